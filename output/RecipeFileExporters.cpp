/*
 * Turns a recipe into text lines and writes each as a paragraph: the base class checks the device
 * and does the writing, while the three subclasses only choose the composer that fills the lines.
 */
#include "RecipeFileExporters.h"

#include "MasterCookExport.h"
#include "MealMasterExport.h"
#include "OutputDevice.h"
#include "TextRecipeExport.h"

int CRecipeFileExporter::WriteRecipe(CRecipeData* recipe, const PrintLayout*)
{
    if (!recipe || !m_pDevice || m_pDevice->IsAborted())
        return 1;
    // A plain paragraph; the text file output writes each one as a line.
    SetStyle(0, 0, 0, 0, 0, 0, -1);
    // The lines are complete before the first is written, so composing never touches the device.
    RecipeLines lines;
    Compose(*recipe, lines);
    for (const CString& line : lines)
        WriteText(line, 0);
    return 0;
}

void CTextRecipeExporter::Compose(const CRecipeData& recipe, RecipeLines& lines) const
{
    ComposeTextRecipe(recipe, lines);
}

void CMealMasterExporter::Compose(const CRecipeData& recipe, RecipeLines& lines) const
{
    ComposeMealMaster(recipe, lines);
}

void CMasterCookExporter::Compose(const CRecipeData& recipe, RecipeLines& lines) const
{
    ComposeMasterCook(recipe, lines);
}
