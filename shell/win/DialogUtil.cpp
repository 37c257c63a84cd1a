/*
 * Reads, checks and fills dialog controls, and routes help requests. The overloads that fill combo
 * boxes share one template, AddRecord, which is given a small function to take text and id out of
 * each record type. Help goes from OpenHelpTopic to ShowHelp, which tries the installed handler
 * before WinHelp. State that outlives a call sits in two function statics, the float behind
 * GetDlgItemFloat and the help handler, while CompleteComboText leaves its memory to the caller.
 */
#include "DialogUtil.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "AppGlobals.h"
#include "BitmapButton.h"
#include "CmdTarget.h"
#include "Controls.h"
#include "IngData.h"
#include "ListItem.h"
#include "Maps.h"
#include "Messages.h"
#include "ObArray.h"
#include "ObList.h"
#include "System.h"
#include "resource.h"

namespace {

// The format's "%s" marks filled in order with the arguments; nothing else of
// the format or the arguments is read as a format.
CString FillMarks(const char* format, std::initializer_list<const char*> args)
{
    // The search goes on behind the last mark in the format, so a "%s" inside an argument stays
    // text. "%s must be %s" with "Name" and "20" gives "Name must be 20". Surplus arguments are
    // dropped, surplus marks stay, and a null argument fills in as nothing.
    CString out;
    const char* p = format;
    for (const char* arg : args) {
        const char* mark = std::strstr(p, "%s");
        if (!mark)
            break;
        out += CString(p).Left(static_cast<int>(mark - p));
        out += arg ? arg : "";
        p = mark + 2;
    }
    out += p;
    return out;
}

bool IsEditControl(HWND window)
{
    char name[16] = "";
    ::GetClassNameA(window, name, sizeof name);
    return lstrcmpiA(name, "Edit") == 0;
}

template <class Record, class TextAndId>
void AddRecord(CComboBox* pCombo, CObject* pObject, CMapStringToOb* pMap, TextAndId textAndId)
{
    // A null element or one of another class gives null here and is skipped.
    Record* record = dynamic_cast<Record*>(pObject);
    if (!record)
        return;
    CString text, id;
    textAndId(*record, text, id);
    // In a sorted combo box the entry can land anywhere, so the item data must go to the index
    // AddString returns. A record that could not be added stays out of the map too.
    int at = pCombo->AddString(text);
    if (at == CB_ERR || at == CB_ERRSPACE)
        return;
    // The entry points at the list's record; the list keeps owning it.
    pCombo->SetItemDataPtr(at, record);
    if (pMap)
        pMap->SetAt(id, record);
}

void ItemTextAndId(const CListItem& item, CString& text, CString& id)
{
    text = item.m_strName;
    id = item.m_id.GetText();
}

void UnitTextAndId(const CUnitRec& unit, CString& text, CString& id)
{
    text = unit.m_strText;
    id = unit.m_idUnit.GetText();
}

HelpHandler& HelpSlot()
{
    // Built on first use, so a handler can be set even while other statics are being initialised.
    static HelpHandler handler;
    return handler;
}

}  // namespace

BOOL BeepIfEnabled(UINT beepType)
{
    if (g_pSystem && g_pSystem->GetLayout().nBeep == 0)
        return FALSE;
    ::MessageBeep(beepType);
    return TRUE;
}

void BeginWait()
{
    // Begin and End each use a throwaway object, so the wait state cannot live in either of them.
    CCmdTarget().BeginWaitCursor();
}

void EndWait()
{
    CCmdTarget().EndWaitCursor();
}

BOOL CheckFieldLength(CWnd* pEdit, int nMax, const char* fieldName, const char* maxText)
{
    if (!pEdit || !pEdit->m_hWnd)
        return FALSE;
    // A negative limit counts as 0: any text is then too long and is emptied.
    if (nMax < 0)
        nMax = 0;
    CString text;
    pEdit->GetWindowText(text);
    if (text.GetLength() <= nMax)
        return FALSE;

    char format[256];
    VxcLoadString(IDS_FIELD_TOO_LONG, format, sizeof format);
    char caption[16];
    VxcLoadString(kProductCaption, caption, sizeof caption);
    // The box comes before the cut, so the user still sees the full text while reading it.
    VxcMessageBox(::GetParent(pEdit->m_hWnd), FillMarks(format, {fieldName, maxText}), caption, MB_OK);

    pEdit->SetWindowText(text.Left(nMax));
    // Typing goes on at the end, not before the text that was kept.
    if (IsEditControl(pEdit->m_hWnd))
        pEdit->SendMessage(EM_SETSEL, nMax, nMax);
    return TRUE;
}

void CompleteComboText(CComboBox* pCombo, CString& text, CString& previous)
{
    pCombo->GetWindowText(text);
    int n = text.GetLength();
    char first = n ? text[0] : '\0';
    char previousFirst = previous.IsEmpty() ? '\0' : previous[0];
    // After "bu", "but" is longer and gets completed; after "but", "bu" is not; after "but", "c"
    // is, because the first letter changed.
    bool complete = previous.GetLength() < n || first != previousFirst;
    // Must be stored before the completion is appended. With "b" completed to "butter", typing "u"
    // over the tail gives "bu", which has to be compared with "b", not with "butter".
    previous = text;
    // No longer than before, same first letter: the user is deleting, and a
    // completion would undo it.
    if (!complete)
        return;

    int found = pCombo->FindString(-1, text);
    if (found != CB_ERR) {
        CString entry;
        pCombo->GetLBText(found, entry);
        text += entry.Mid(n);  // the typed characters keep their case
        pCombo->SetWindowText(text);
    }
    // Set after SetWindowText, which resets the selection. For "but" completed to "butter" this
    // selects "ter"; without a match it only puts the caret at the end.
    pCombo->SetEditSel(n, -1);
}

float* GetDlgItemFloat(CWnd* pDialog, int nId)
{
    static float s_value;
    char buf[16] = "";
    ::GetDlgItemTextA(pDialog->GetSafeHwnd(), nId, buf, sizeof buf);
    // A failed sscanf leaves s_value alone, so without the reset the caller would get the number
    // of an earlier call. Text after a number is ignored: "12.5 g" reads as 12.5.
    if (std::sscanf(buf, "%f", &s_value) != 1)
        s_value = 0.0f;
    return &s_value;
}

void SetDlgItemFloat(CWnd* pDialog, int nId, float value)
{
    double v = value;
    // Written as 0.0 too: zero (so -0.0 does not show "-0.") and NaN.
    if (!(v > 0.0 && v <= 1e12))
        v = 0.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    // Cuts behind the point, not before it. A small value such as 0.004 prints as "0.00" and so
    // shows "0." as well.
    if (char* zeros = std::strstr(buf, ".00"))
        zeros[1] = '\0';
    ::SetDlgItemTextA(pDialog->GetSafeHwnd(), nId, buf);
}

BOOL SetupBitmapButton(CWnd* pDialog, CBitmapButton& button, int nId, const char* up, const char* down,
                       const char* focused, const char* disabled)
{
    BOOL loaded = button.LoadBitmaps(up, down, focused, disabled);
    // A button that already has a window is not subclassed again, so this can be called repeatedly
    // to change the bitmaps. FALSE can mean a failed binding or, with the button bound, failed
    // bitmaps.
    BOOL attached = button.m_hWnd ? TRUE : button.SubclassDlgItem(nId, pDialog);
    if (!attached)
        return FALSE;
    button.SizeToContent();
    button.Invalidate();
    button.UpdateWindow();
    return loaded;
}

void FillComboFromItems(CComboBox* pCombo, const CObList& items, CMapStringToOb* pMap)
{
    for (POSITION pos = items.GetHeadPosition(); pos;)
        AddRecord<CListItem>(pCombo, items.GetNext(pos), pMap, ItemTextAndId);
}

void FillComboFromItems(CComboBox* pCombo, const CObArray& items, CMapStringToOb* pMap)
{
    for (int i = 0; i < items.GetSize(); ++i)
        AddRecord<CListItem>(pCombo, items.GetAt(i), pMap, ItemTextAndId);
}

void FillComboFromUnits(CComboBox* pCombo, const CObList& units, CMapStringToOb* pMap)
{
    for (POSITION pos = units.GetHeadPosition(); pos;)
        AddRecord<CUnitRec>(pCombo, units.GetNext(pos), pMap, UnitTextAndId);
}

void AddStringRange(HWND control, bool combo, UINT firstId, UINT lastId)
{
    // lastId is included; a firstId above it adds nothing. The temporary string lives until
    // SendMessage returns, which is long enough for the control to take the text.
    for (UINT id = firstId; id <= lastId; ++id)
        ::SendMessageA(control, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LoadStringById(id).c_str()));
}

BOOL OpenHelpTopic(HWND owner)
{
    char file[64];
    VxcLoadString(IDS_HELP_FILE, file, sizeof file);
    return ShowHelp(owner, file, HELP_CONTEXT, g_nHelpContext);
}

BOOL ShowHelp(HWND owner, const char* file, UINT command, DWORD_PTR data)
{
    // The handler comes before the file check, so while one is installed no box about a missing
    // file appears here.
    const HelpHandler& handler = HelpSlot();
    if (handler)
        return handler(owner, file, command, data);
    // A missing file is told here, over the owner, which is active again when
    // the box closes; the help program's own box would leave it inactive.
    if (command != HELP_QUIT && command != HELP_HELPONHELP && file && *file &&
        ::GetFileAttributesA(file) == INVALID_FILE_ATTRIBUTES) {
        CString text;
        text.Format(LoadStringById(IDS_HELP_FILE_MISSING), file);
        VxcMessageBox(owner, text, LoadStringById(IDS_APP_TITLE), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return ::WinHelpA(owner, file, command, data);
}

HelpHandler SetHelpHandler(HelpHandler handler)
{
    // The moved-from slot has no defined content until the next line assigns it. The caller can
    // pass the returned handler back later to restore it, even an empty one.
    HelpHandler previous = std::move(HelpSlot());
    HelpSlot() = std::move(handler);
    return previous;
}
