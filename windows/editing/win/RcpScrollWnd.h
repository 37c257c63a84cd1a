#pragma once
// The recipe editing pane: the fifteen fields of a recipe (RecipeFields.h)
// in a scrolling pane on the left of the recipe edit form. Every change goes
// straight into the working recipe and marks the form modified; the pane
// keeps a current ingredient line, opens the line editor over it and inserts,
// deletes, cuts, copies and pastes lines.

#include <cstdint>
#include <memory>

#include "ClassLibUi.h"
#include "DropListBox.h"
#include "Face.h"
#include "RecipeSave.h"
#include "ScrollWnd.h"

class CFaceListBox;
class CIngData;
class CIngredientLineDlg;
class CIngredientSidePanel;
class CRecipeData;
class CRecipeEditForm;

class CRcpScrollWnd : public CScrollWnd, public CDragPermission {
    DECLARE_DYNAMIC(CRcpScrollWnd)
public:
    // Creates the pane's window over the rectangle (form coordinates).
    CRcpScrollWnd(CRecipeEditForm* pForm, const RECT& rect, CRecipeData* pRecipe);
    ~CRcpScrollWnd() override;

    // The form points the pane at its working recipe before loading it.
    void SetRecipe(CRecipeData* pRecipe) { m_pRecipe = pRecipe; }
    CRecipeData* GetRecipe() const { return m_pRecipe; }
    // Fields from the recipe (load) or the recipe from the fields (save).
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadFields();
    // The save direction: invalid when the exchange refused a field (it has
    // told the user), noTitle when the recipe's title is empty.
    FieldCommit CommitFields();

    void NextField();
    void PreviousField();
    void LineDown();
    void LineUp();

    // The line editor over the current line.
    void OpenLineEditor();
    void CloseLineEditor();
    BOOL IsLineEditorOpen() const { return m_bLineEditorOpen; }
    CIngredientLineDlg* GetLineEditor() const { return m_pLineEditor.get(); }
    CIngredientSidePanel* GetSidePanel() const { return m_pSidePanel; }
    BOOL HasSelectedLines() const;

    CIngData* GetCurrentLine() const { return m_pCurrentLine; }
    int16_t GetCurrentIndex() const { return m_nCurrentIndex; }
    CIngData* SetCurrentLineByIndex(int index);
    void SelectLine(int index);
    void RefreshCurrentLine(BOOL modified);
    void AppendBlankLine();
    void DeleteCurrentLine();
    void InsertLineBefore();
    void CopyLines();
    void CutLines();
    void PasteLines();

    // The field (table index) in view: by its top, or by the caret line (or
    // the current list line).
    void EnsureVisible(int field, BOOL byTop);
    void SetModified();

    CFaceListBox* GetList() const;
    CEdit* GetEdit(unsigned id) const;
    int16_t GetListLines() const { return m_fields[kListIndex].nLines; }
    int16_t GetFieldLines(unsigned id) const;

    void CreateFields() override;
    void OnScrolled() override;

    afx_msg void OnFieldUpdate(UINT nId);
    afx_msg void OnFieldKillFocus(UINT nId);
    afx_msg void OnFieldSetFocus(UINT nId);
    afx_msg void OnListSelChange();
    afx_msg void OnListDblClk();
    afx_msg void OnListSetFocus();
    afx_msg void OnListKillFocus();
    afx_msg void OnDestroy();

protected:
    std::unique_ptr<CWnd> MakeField(const Field& field, const RECT& rect) override;
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kListIndex = 5;

    // Fills the list from the recipe's lines (one blank line for a recipe
    // without any); the items' total height.
    int FillList();
    // Adds or inserts the line's text; the item's height.
    int AddLineText(const CIngData& line, int index = -1);
    CString LineText(const CIngData& line) const;
    int ItemHeight(int index) const;
    // The list as high as its items, in whole lines (at least its start height).
    void FitListToItems();
    // The line the user last clicked or moved to: the one selected line, else
    // the list's caret (0 when there is none).
    int ClickedLine() const;
    CIngData* LineAt(int index) const;
    int LineCount() const;
    // After the current line changed under an open editor: only it selected,
    // the editor over it with its text, the side panel loaded.
    void ShowCurrentInEditor();
    void GrowField(int field);
    // Focus on the field (its text selected where a number is typed, the
    // list's first line selected), then in view by its top.
    void FocusField(int field);
    // Down (1) or Up (-1) in the line editor, the list or an edit field.
    void MoveLine(int step);
    void ReplaceCurrentText();

    CRecipeEditForm* m_pForm;
    CRecipeData* m_pRecipe;
    FaceDescription m_fontDescription{};
    CIngData* m_pCurrentLine = nullptr;  // the recipe's
    int16_t m_nServings = 0;
    int16_t m_nCurrentIndex = -1;
    BOOL m_bLineEditorOpen = FALSE;
    std::unique_ptr<CIngredientLineDlg> m_pLineEditor;
    CIngredientSidePanel* m_pSidePanel = nullptr;  // the viewer's
    // Text written by the pane itself raises no change of the recipe.
    bool m_bLoading = false;
};
