#pragma once
// What the browsing forms do alike: the browsing accelerators come before the
// form's own keys, a virtual list's notifications before the form's handlers,
// the tool bar's commands and the add-to commands are answered before the
// form's own, and F1 opens the form's help topic.

#include "ClassLibUi.h"

class CVListBase;
class CRecipeListItem;
class MenuListItem;

class CBrowsingFormView : public CFormView {
    DECLARE_DYNAMIC(CBrowsingFormView)
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    explicit CBrowsingFormView(UINT nTemplate) : CFormView(nTemplate) {}

    // The first step of every initial update: the accelerators and the scaled font.
    void PrepareForm();
    // The list whose notifications this form's messages go to first, or none.
    void SetNotifyingList(CVListBase* list) { m_pNotifyingList = list; }
    // The recipe or meal plan the add-to commands act on; none by default.
    virtual void GetAddToItem(const CRecipeListItem*& recipe, const MenuListItem*& plan)
    {
        recipe = nullptr;
        plan = nullptr;
    }
    // A key the form handles itself, asked after the accelerators.
    virtual BOOL PreTranslateFormKey(MSG*) { return FALSE; }
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    HACCEL m_hAccel = nullptr;
    CVListBase* m_pNotifyingList = nullptr;
};
