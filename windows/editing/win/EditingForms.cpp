/*
 * Connects the recipe edit form and the ingredient side panel to the parts of the program that
 * open them.
 */
#include "EditingForms.h"

#include "FormFrames.h"
#include "IngredientPanel.h"
#include "Navigator.h"
#include "RecipeDocuments.h"
#include "RecipeEditForm.h"
#include "ViewerServices.h"
#include "resource.h"

void RegisterEditingForms(CNavigator& navigator)
{
    auto* pTemplate = new CMultiDocTemplate(IDR_GENERIC_DOC, RUNTIME_CLASS(CRcpDoc), RUNTIME_CLASS(CGenericFrame),
                                            RUNTIME_CLASS(CRecipeEditForm));
    // A template the navigator did not accept is still owned here.
    if (!navigator.RegisterFormTemplate(FormTemplate::RecipeEdit, pTemplate))
        delete pTemplate;
    // The whole set is read, changed and written back, so the other services keep their values.
    ViewerServices services = GetViewerServices();
    services.makeIngredientPanel = MakeIngredientPanel;
    SetViewerServices(services);
}
