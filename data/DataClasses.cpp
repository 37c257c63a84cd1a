/*
 * Hands the run-time class of each listed record, container and list item to
 * CRuntimeClass::Register in one pass. Naming a class in the table refers to its static class
 * object, and that reference is what makes the linker keep the class's object file. The pass has
 * to run before an archive looks up one of these classes by name.
 */
#include "DataClasses.h"

#include "CalendarItem.h"
#include "CatData.h"
#include "CategoryListItem.h"
#include "CustObArray.h"
#include "CustObList.h"
#include "IngData.h"
#include "ListItem.h"
#include "MenuData.h"
#include "MenuRecipe.h"
#include "Nutrition.h"
#include "PhotoItem.h"
#include "RecipeData.h"
#include "RecipeList.h"
#include "RecipeListItem.h"
#include "ShoppingList.h"

void RegisterDataClasses()
{
    // A new class that archives must create by name needs an entry here and its header above.
    // CListItem and ListItem, like CRecipeListItem and RecipeListItem, are separate classes, so
    // neither entry stands in for the other.
    static const CRuntimeClass* const kClasses[] = {
        // Records.
        RUNTIME_CLASS(CRecipeData),
        RUNTIME_CLASS(CCatData),
        RUNTIME_CLASS(CIngData),
        RUNTIME_CLASS(CIngRec),
        RUNTIME_CLASS(CUnitRec),
        RUNTIME_CLASS(CPhotoItem),
        RUNTIME_CLASS(NUTRITION),
        // Containers.
        RUNTIME_CLASS(CCustObArray),
        RUNTIME_CLASS(CRecipeList),
        RUNTIME_CLASS(CCustObList),
        // List items.
        RUNTIME_CLASS(CItem),
        RUNTIME_CLASS(CListItem),
        RUNTIME_CLASS(CIngItem),
        RUNTIME_CLASS(RefListItem),
        RUNTIME_CLASS(TOCListItem),
        RUNTIME_CLASS(MenuListItem),
        RUNTIME_CLASS(CRecipeListItem),
        RUNTIME_CLASS(CSortedRecipeListItem),
        RUNTIME_CLASS(CLinkItem),
        RUNTIME_CLASS(CategoryListItem),
        RUNTIME_CLASS(CCalendarItem),
        // Meal plans.
        RUNTIME_CLASS(CMenuData),
        RUNTIME_CLASS(CMenuItem),
        RUNTIME_CLASS(CMenuRecipe),
        RUNTIME_CLASS(CMenuRecipeList),
        // Shopping files.
        RUNTIME_CLASS(CShoppingList),
        RUNTIME_CLASS(CShoppingListItem),
        RUNTIME_CLASS(ListItem),
        RUNTIME_CLASS(RecipeListItem),
        RUNTIME_CLASS(RecipeList),
    };
    for (const CRuntimeClass* cls : kClasses)
        CRuntimeClass::Register(cls);
}
