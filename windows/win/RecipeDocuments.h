#pragma once
// The documents of the recipe forms (view, meal plan recipe, Specials recipe,
// linked recipe, edit) and of the meal plan forms (view, linked, edit). They
// are never saved or read from a file; they only load the record their form
// shows. Every recipe form shares g_CurrentRecipe; a meal plan document owns
// its plan.

#include "ClassLibUi.h"
#include "CurrentRecipe.h"

class CRcpDoc : public CDocument {
    DECLARE_DYNCREATE(CRcpDoc)
public:
    CRcpDoc() = default;
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;

    // The shared record with id and at least the parts asked for; null when
    // the cookbook has no such recipe.
    static CRecipeData* LoadRecipe(const CRecordId& id, BYTE parts);

protected:
    DECLARE_MESSAGE_MAP()
};

class CMenuDoc : public CDocument {
    DECLARE_DYNCREATE(CMenuDoc)
public:
    CMenuDoc() = default;
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;

    // The document's plan read again; null when the cookbook has no such plan.
    CMenuData* LoadMealPlan(const CRecordId& id);
    CMenuData& GetMealPlan() { return m_MealPlan; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    CMenuData m_MealPlan;
};
