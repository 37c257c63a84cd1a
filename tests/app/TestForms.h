#pragma once
// Form kinds of the tests' own: forms that register with the navigator as the
// program's forms do, and an editing form with a modified flag and a save
// whose answer the test chooses.

#include <cstdint>
#include <vector>

#include "ClassLibUi.h"
#include "CommandForm.h"
#include "EditableForm.h"

class CTestForm : public CFormView {
    DECLARE_DYNCREATE(CTestForm)
public:
    CTestForm();
    ~CTestForm() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    static int s_nLive;         // forms that exist now
    static int s_nMade;         // forms made so far
    int m_nSerial = 0;          // which one this is
    int32_t m_lOpenedWith = 0;  // the navigator's record id at the first update
    float m_fScale = 0.0f;      // what ScaleFormFont answered
    UINT m_nLastCommand = 0;    // the last WM_COMMAND id it received
    LPARAM m_lLastValue = 0;    // and its second parameter
    int m_nUpdates = 0;         // OnUpdate calls after the first update

protected:
    explicit CTestForm(UINT nTemplate);
    DECLARE_MESSAGE_MAP()
};

// The same on a template far larger than the form area.
class CBigTestForm : public CTestForm {
    DECLARE_DYNCREATE(CBigTestForm)
public:
    CBigTestForm();
};

class CTestEditForm : public CTestForm, public CEditableForm {
    DECLARE_DYNCREATE(CTestEditForm)
public:
    int16_t GetModifiedFlag() const override { return m_nModified; }
    void ClearModifiedFlag() override { m_nModified = 0; }
    int16_t SaveIfModified() override
    {
        ++m_nSaves;
        if (m_nSaveAnswer == IDYES)
            m_nModified = 0;
        return m_nSaveAnswer;
    }

    int16_t m_nModified = 0;
    int16_t m_nSaveAnswer = IDYES;
    int m_nSaves = 0;
};

// A form of any kind that answers the application's command rules as the test
// sets it, and handles "Print Chapter" when told to.
class CTestCommandForm : public CTestEditForm, public CCommandForm {
    DECLARE_DYNCREATE(CTestCommandForm)
public:
    BOOL HasIngredientSelection() const override { return m_bIngredientSelection; }
    BOOL CanPaste() const override { return m_bCanPaste; }
    int16_t GetSelectionKind() const override { return m_nSelectionKind; }
    BOOL CanDuplicate() const override { return m_bCanDuplicate; }
    BOOL HasRecipeSelection() const override { return m_bRecipeSelection; }
    BOOL HasSelectedIngredient() const override { return m_bSelectedIngredient; }
    void ApplyFont() override { ++m_nFontsApplied; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    BOOL m_bIngredientSelection = FALSE;
    BOOL m_bCanPaste = FALSE;
    int16_t m_nSelectionKind = 0;
    BOOL m_bCanDuplicate = FALSE;
    BOOL m_bRecipeSelection = FALSE;
    BOOL m_bSelectedIngredient = FALSE;
    BOOL m_bHandlesPrintChapter = FALSE;
    int m_nFontsApplied = 0;
    std::vector<LPARAM> m_printChapterValues;
};
