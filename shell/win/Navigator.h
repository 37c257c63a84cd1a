#pragma once
// The navigator: the one object that switches the form below the tool bar.
// It owns the templates of the form kinds, knows the kind on screen, keeps the
// history of visited forms and the entries of the category level the category
// form shows, and asks before a form with unsaved changes is left.

#include <cstdint>

#include "CategoryArray.h"
#include "ClassLibUi.h"
#include "FormKind.h"
#include "HistoryList.h"
#include "RecordId.h"

class CToolForm;

// The navigator's commands (first argument of Navigate).
enum NavCommand : int16_t {
    NAV_START = 1,
    NAV_CLOSE = 2,
    NAV_OPEN = 3,
    NAV_LEVEL_BACK = 4,
    NAV_UP = 5,
    NAV_GOTO = 6,
    NAV_BACK = 7,
    NAV_HOME = 8,
};

// The eleven templates, in the order they are made.
enum class FormTemplate : int {
    Toolbar,
    Start,
    Contents,
    Category,
    List,
    RecipeView,
    MealPlanView,
    Shopping,
    Specials,
    RecipeEdit,
    MealPlanEdit,
    Count
};

class CNavigator;
// Registers the templates of forms that live above the shell.
using FormRegistrar = void (*)(CNavigator& navigator);

class CNavigator : public CCategoryArray {
public:
    explicit CNavigator(CWnd* pMainFrame);
    ~CNavigator() override;
    CNavigator(const CNavigator&) = delete;
    CNavigator& operator=(const CNavigator&) = delete;

    // Makes the templates whose forms exist (tool bar and start-up form); the
    // others are registered when their forms are there.
    void CreateDocTemplates();
    // Adds a template to the application (which owns it from then on) and
    // serves it for the slot's form kinds. FALSE, and the caller keeps it,
    // when the slot is taken or there is no application.
    BOOL RegisterFormTemplate(FormTemplate slot, CDocTemplate* pTemplate);
    // The program's forms are above the shell, which does not link them: the
    // program names their registrar before start-up, and CreateDocTemplates
    // runs it after making its own.
    static void SetFormRegistrar(FormRegistrar registrar) { s_pfnRegistrar = registrar; }
    CDocTemplate* GetFormTemplate(FormTemplate slot) const;
    // The template slot of a form kind; FALSE for the kinds without a form.
    static BOOL TemplateSlotForKind(int16_t nKind, FormTemplate& slot);
    // TRUE when a form of that kind can be opened now.
    BOOL CanOpenKind(int16_t nKind) const;

    // 1 when nothing new was opened (cancelled at the save question, a
    // category level entered in the same form, a form that cannot be opened),
    // else 0.
    int16_t Navigate(int16_t nCommand, int16_t nKindOrIndex = 0, int32_t lRecordId = 0);
    // IDYES (6) when the form may be left, IDNO (7) when the user declined
    // saving, IDCANCEL (2) when the user cancelled.
    int16_t QuerySaveCurrent();
    void OpenForm(int32_t lRecordId);
    BOOL LoadLevel(int32_t lRecordId);
    int16_t CategoryHasItems(int32_t lRecordId);
    void SetCategoryTitle(int32_t lRecordId);
    // Removes the numbered window entries that the MDI client appends to the
    // Tools menu, and their separator.
    void RemoveWindowListItems();
    // Scales a form larger than the form area; the vertical ratio, 1.0 when the
    // form fits. Every form calls it at the start of its first update.
    static float ScaleFormFont(CFormView* pForm);

    int16_t GetFormKind() const { return m_nFormKind; }
    int16_t GetSelectionKind() const { return m_nSelectionKind; }
    void SetSelectionKind(int16_t nKind) { m_nSelectionKind = nKind; }
    // Null once the form's window is gone.
    CFormView* GetCurrentForm() const;
    void SetCurrentForm(CFormView* pForm);
    CToolForm* GetToolForm() const;
    void SetToolForm(CToolForm* pForm);
    RECT* GetFormRect() { return &m_rectForm; }
    const char* GetTitle() const;
    int16_t GetCurrentSelIndex() const;
    void SetCurrentEntryId(int32_t lRecordId);
    // The record id the current form was opened with.
    int32_t GetCurrentRecordId() const { return m_lRecordId; }
    void SetEditRecipeId(CRecordId id) { m_EditRecipeId = id; }
    CRecordId GetEditRecipeId() const { return m_EditRecipeId; }
    void SetMealPlanId(CRecordId id) { m_MealPlanId = id; }
    CRecordId GetMealPlanId() const { return m_MealPlanId; }
    void SetSelectedMealPlanId(CRecordId id) { m_SelectedMealPlanId = id; }
    CRecordId GetSelectedMealPlanId() const { return m_SelectedMealPlanId; }
    const CHistoryList& GetHistory() const { return m_History; }

private:
    void MakeTemplate(FormTemplate slot, const CRuntimeClass* pDoc, const CRuntimeClass* pFrame,
                      const CRuntimeClass* pForm);
    int16_t OpenCategory(int16_t nKindOrIndex, int32_t lRecordId);
    int16_t OpenLeafCategory(int16_t nKindBefore, int32_t lRecordId);
    void Push(int32_t lRecordId);
    void KeepCurrentAsPrevious();
    int16_t RefuseUnavailable();

    static FormRegistrar s_pfnRegistrar;

    CRect m_rectForm;
    CString m_strTitle;
    int16_t m_nFormKind = FORM_START;
    int32_t m_lRecordId = 0;
    CRect m_rectInitial;
    CHistoryList m_History;
    CHistoryItem* m_pCurrentEntry = nullptr;  // owned by m_History
    CWnd* m_pMainFrame;
    int16_t m_nSelectionKind = 0;
    // The forms are windows of the frames the templates make; the handles
    // tell whether the objects still exist.
    CFormView* m_pCurrentForm = nullptr;
    HWND m_hCurrentForm = nullptr;
    CFormView* m_pPreviousForm = nullptr;
    CToolForm* m_pToolForm = nullptr;
    HWND m_hToolForm = nullptr;
    // Owned by the application.
    CDocTemplate* m_pTemplates[static_cast<int>(FormTemplate::Count)] = {};
    CRecordId m_EditRecipeId;
    CRecordId m_MealPlanId;
    CRecordId m_SelectedMealPlanId;
};

extern CNavigator* g_pNavigator;
