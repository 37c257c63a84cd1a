/*
 * Wraps the Win32 list box and control messages so that the filing dialogs can work by control id
 * and line number, and holds the photo handling the reference dialogs share. List lines carry a
 * 32-bit record id as item data, which AddLine stores and LineData and FindData read back. In
 * CReferenceDialog, CreatePicture has to run before ShowPicture has any effect, and m_bFilling is
 * raised by SetBox so that change handlers can tell the dialog's writes from typing.
 */
#include "FilingDialog.h"

#include "DialogUtil.h"
#include "FilingRules.h"
#include "MenuData.h"
#include "Messages.h"
#include "PictureWnd.h"
#include "RecipeData.h"
#include "ReferenceShared.h"
#include "Settings.h"
#include "resource.h"

CString CFilingDialog::Text(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text;
}

int CFilingDialog::CurSel(int list) const
{
    return static_cast<int>(::SendMessageA(Item(list), LB_GETCURSEL, 0, 0));
}

int CFilingDialog::LineCount(int list) const
{
    return static_cast<int>(::SendMessageA(Item(list), LB_GETCOUNT, 0, 0));
}

CString CFilingDialog::LineText(int list, int line) const
{
    HWND box = Item(list);
    LRESULT length = ::SendMessageA(box, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0);
    // LB_ERR comes back for a line that does not exist, such as -1 from CurSel; the result is then
    // empty.
    if (length == LB_ERR)
        return CString();
    // The length leaves out the closing null, so "Soups" gives 5 and needs 6 bytes.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(box, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()));
    return CString(text.data());
}

uint32_t CFilingDialog::LineData(int list, int line) const
{
    return static_cast<uint32_t>(::SendMessageA(Item(list), LB_GETITEMDATA, static_cast<WPARAM>(line), 0));
}

std::vector<CString> CFilingDialog::LineTexts(int list) const
{
    std::vector<CString> lines;
    for (int i = 0; i < LineCount(list); ++i)
        lines.push_back(LineText(list, i));
    return lines;
}

int CFilingDialog::AddLine(int list, const char* text, uint32_t data)
{
    // The list box returns where the line really went, which in a sorted list need not be the end.
    // A negative result means the add failed, and no data is set.
    int line = static_cast<int>(::SendMessageA(Item(list), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    if (line >= 0)
        ::SendMessageA(Item(list), LB_SETITEMDATA, static_cast<WPARAM>(line), static_cast<LPARAM>(data));
    return line;
}

// Line -1 clears the selection. LB_SETCURSEL sends no LBN_SELCHANGE, so the dialog's selection
// handler does not run.
void CFilingDialog::SetSel(int list, int line)
{
    ::SendMessageA(Item(list), LB_SETCURSEL, static_cast<WPARAM>(line), 0);
}

void CFilingDialog::Empty(int list)
{
    ::SendMessageA(Item(list), LB_RESETCONTENT, 0, 0);
}

int CFilingDialog::FindData(int list, uint32_t data) const
{
    for (int i = 0; i < LineCount(list); ++i)
        if (LineData(list, i) == data)
            return i;
    return -1;
}

int CFilingDialog::Ask(UINT id, const char* argument, UINT type)
{
    return ShowMessageById(m_hWnd, argument, id, type);
}

void CFilingDialog::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

bool CFilingDialog::MayClose(bool modified, const std::function<void()>& save)
{
    if (!modified)
        return true;
    // Cancel alone keeps the dialog open; No closes without calling save.
    switch (Ask(IDS_FILING_SAVE_BEFORE_CLOSE, nullptr, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL: return false;
    case IDYES: save(); return true;
    default: return true;
    }
}

void CFilingDialog::SetRecordCaption(UINT id, const CRecipeData* recipe, const CMenuData* plan)
{
    CString caption = LoadStringById(id);
    // The plan wins if both are given; with neither, the caption is the loaded text alone.
    if (plan)
        caption += plan->m_strName;
    else if (recipe)
        caption += recipe->m_strTitle;
    SetWindowText(caption);
}

CReferenceDialog::CReferenceDialog(UINT nIDTemplate, CWnd* pParent) : CFilingDialog(nIDTemplate, pParent) {}

// Defined where CPictureWnd is a complete type, which the unique_ptr needs to delete it.
CReferenceDialog::~CReferenceDialog() = default;

void CReferenceDialog::AttachTabs()
{
    m_tabs.Attach(this, IDC_REF_TAB);
}

void CReferenceDialog::ShowTab(int page)
{
    if (m_tabs.IsAttached())
        m_tabs.SetCurrentTab(page);
}

int CReferenceDialog::ActivatedTab(LPVOID params)
{
    return static_cast<int>(VbxEventNumParam(params, 0));
}

void CReferenceDialog::CreatePicture()
{
    // The content box's screen rectangle is turned into dialog coordinates as two points. With the
    // client area at (250,150), a box from (300,200) to (500,350) becomes (50,50) to (250,200).
    RECT content{};
    ::GetWindowRect(Item(IDC_REF_CONTENT), &content);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&content), 2);
    m_pPicture = std::make_unique<CPictureWnd>(this, content);
}

void CReferenceDialog::ShowPicture(const char* name)
{
    if (!m_pPicture)
        return;
    m_pPicture->SetPictureName(name);
    m_pPicture->ShowWindow(SW_SHOW);
    m_pPicture->Invalidate();
    // Paints at once, then the picture is raised above the content box it covers; the zero
    // position and size are ignored.
    m_pPicture->UpdateWindow();
    ::SetWindowPos(m_pPicture->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CReferenceDialog::HidePicture()
{
    if (m_pPicture)
        m_pPicture->ShowWindow(SW_HIDE);
}

void CReferenceDialog::DestroyPicture()
{
    m_pPicture.reset();
}

void CReferenceDialog::SetBox(int id, const char* text)
{
    m_bFilling = true;
    SetDlgItemText(id, text);
    m_bFilling = false;
}

void CReferenceDialog::ShowFileName(const char* stored)
{
    SetDlgItemText(IDC_REF_FILE_LABEL, LoadStringById(IDS_REF_FILENAME) + " " + ShortenPath(stored));
}

bool CReferenceDialog::ChoosePhotoFile(CString& storedPath, CString& title)
{
    // Cancelling returns before either string is written, so the caller's values stay as they
    // were.
    CString path;
    if (!AskForPhotoFile(this, path))
        return false;
    if (!CheckMediaFile(path, GetDataPath(), storedPath)) {
        storedPath.Empty();
        title.Empty();
        return false;
    }
    title = PhotoFileTitle(path);
    // Written without SetBox, so the dialog's change handler counts the title as the user's
    // change.
    SetDlgItemText(IDC_REF_NAME, "");
    SetDlgItemText(IDC_REF_NAME, title);
    ShowFileName(storedPath);
    ShowPicture(storedPath);
    return true;
}
