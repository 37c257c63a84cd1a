#pragma once
// The virtual list boxes: list objects on a VLIST control of TNVLIST.DLL,
// which asks its parent (the host) for its rows. The host hands every message
// first to its list's Dispatch; a nonzero answer ends the message with 1.
//
//   CVListBase      the list box over the control; routes its notifications
//   CVListBox       rows from a paged record set through a 50-row cache
//   CDragVListBox   pressing selects the row; rows can be dragged to the tool bar
//   CFaceVListBox   owner-drawn rows: a rating picture, the title, a right column
//   CRecipeVListBox recipe rows in one of the ten sort orders
//
// The first CVListBox made loads the library, the last one destroyed frees it.

#include <cstdint>

#include "ClassLibUi.h"
#include "DropListBox.h"
#include "Face.h"
#include "RecipeDataSource.h"
#include "VListAnswers.h"
#include "VListProtocol.h"

class CRecordId;
class CSortedRecipeListItem;

// The control id of the VLIST controls in the dialog templates.
const UINT kVListControlId = 10404;

// The number of live CVListBox objects.
extern int16_t g_nVListUseCount;

// Loads TNVLIST.DLL when it is not loaded (the result is not tested).
void LoadVListLibrary();
// The library's module while it is loaded, else 0.
HMODULE GetVListLibrary();
// Sends the command; TRUE when the control's answer has a low word of 0.
BOOL SendVListCommand(CWnd* pList, UINT command, int32_t argument);

class CVListBase : public CListBox, public CVListAnswers {
    DECLARE_DYNAMIC(CVListBase)
public:
    CVListBase() = default;

    // The control's current row; -1 for none.
    virtual int32_t GetCurrentRow();
    // The one procedure slot all list classes share.
    virtual void SetSavedWndProc(WNDPROC proc);
    WNDPROC* GetSuperWndProcAddr() override;

    // The rows are the control's: the list box's own owner-draw operations do nothing.
    void DrawItem(LPDRAWITEMSTRUCT) override {}
    void MeasureItem(LPMEASUREITEMSTRUCT) override {}
    int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }
    void DeleteItem(LPDELETEITEMSTRUCT) override {}

protected:
    int GetOwnControlId() const override;

private:
    static WNDPROC s_pfnSaved;
};

class CVListBox : public CVListBase {
    DECLARE_DYNAMIC(CVListBox)
public:
    CVListBox();
    ~CVListBox() override;

    // 0 chapter, 1 all recipes, 2 category; takes effect at the first open.
    void SetSourceType(int16_t type) { m_Source.SetSourceType(type); }
    // Opens the item source on a chapter, category or media key ("000000":
    // all); tells the control once the record set was newly made.
    void Open(const CRecordId& key);
    // Empties the page cache and has the control ask for its rows again.
    void Reset();
    // The cached item of the row (fetched when needed), or 0; valid until the
    // cache drops it.
    CSortedRecipeListItem* GetItem(int32_t row);
    CVListCache& GetCache() { return m_Source.GetCache(); }
    // The row's rectangle (record value = row, text = RECT) in client coordinates.
    int32_t GetItemRect(VListNotify& record);
    int32_t GetRowCount();
    int32_t GetTopRow();
    int32_t GetVisibleRows();
};

class CDragVListBox : public CVListBox {
    DECLARE_DYNAMIC(CDragVListBox)
public:
    CDragVListBox() = default;

    // Drags are allowed while drag enabled is set and the permission allows it.
    void SetDragSource(CDragPermission* permission) { m_pPermission = permission; }
    // The row under the point (client coordinates of the control), or -1.
    int32_t HitTest(POINT point);

    int OnMouse(unsigned message, uintptr_t keys, int x, int y) override;

    int16_t m_bDragging = 0;
    int16_t m_bDragEnabled = 1;

protected:
    bool DragAllowed() const;
    int OnLButtonDown(uintptr_t keys, POINT point);
    int OnLButtonUp(uintptr_t keys, POINT point);
    int OnMouseMove(uintptr_t keys, POINT point);
    int OnRButtonDown(uintptr_t keys, POINT point);

private:
    CDragPermission* m_pPermission = nullptr;
};

class CFaceVListBox : public CDragVListBox {
    DECLARE_DYNAMIC(CFaceVListBox)
public:
    CFaceVListBox();

    void SetColors(COLORREF normal, COLORREF selected);
    // The rows' font and text colour; with ratings the rows are at least 20
    // pixels high, so that the pictures fit.
    void SetFont(const LOGFONTA& font, COLORREF text);
    // A row: its rating picture at the left, the title, the sort column at the right.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    CFace& Face() { return m_face; }

    int16_t m_bShowRatings = 0;

private:
    CFace m_face;
    COLORREF m_crText = RGB(0, 0, 0);  // on both the normal and the selected rows
};

class CRecipeVListBox : public CFaceVListBox {
    DECLARE_DYNAMIC(CRecipeVListBox)
public:
    CRecipeVListBox() = default;

    // Opens on the key in the sort order (0-9); the rows show its column.
    void OpenSorted(const CRecordId& key, int16_t sortType);
    int16_t GetSortType() const { return m_nSortType; }
    // Answers the row with the title and, for sorts 2-9, the sort column.
    int FillRow(VListNotify& record, int32_t row, CSortedRecipeListItem* item) override;

private:
    int16_t m_nSortType = 0;
};

// A dialog whose control 10404 lists every recipe.
class CVListDialog : public CDialog {
public:
    explicit CVListDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CVListBox m_List;
};
