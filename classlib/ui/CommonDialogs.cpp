/*
 * Wraps the Windows file, print and font dialogs: a constructor fills the Win32 structure its
 * object holds, DoModal adds the owner window and hands the structure to Windows, and the
 * accessors read the answers back out. The file and font structures point into their own objects,
 * so such an object must stay in place while its structure is in use. Run DoModal, or GetDefaults
 * for the printer, before asking what was chosen.
 */
#include "CommonDialogs.h"

#include <cstring>

#include "DC.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)
IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)
IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

namespace {
// Climbs from a child to its top-level window, the one a modal dialog has to block. Without a
// parent window the main window serves, and VxcMainWindow answers when there is no main window
// object.
HWND OwnerFor(CWnd* parent)
{
    if (parent && parent->m_hWnd)
        return ::GetAncestor(parent->m_hWnd, GA_ROOT);
    CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : VxcMainWindow();
}
}  // namespace

// --- file dialog -----------------------------------------------------------------------

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd), m_bOpenFileDialog(bOpenFileDialog)
{
    m_ofn.lStructSize = sizeof(m_ofn);
    // Windows reads the suggested name from this buffer and writes the chosen path back into it.
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = MAX_PATH;
    m_ofn.Flags = dwFlags;
    m_ofn.hInstance = AfxGetInstanceHandle();
    if (lpszDefExt) {
        // The structure keeps a bare pointer, so the text is held in a member that lives as long
        // as m_ofn.
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName)
        lstrcpynA(m_szFileName, lpszFileName, MAX_PATH);
    if (lpszFilter) {
        // "Text (*.txt)|*.txt||" becomes zero-separated pairs ending in two zeros.
        m_strFilter = lpszFilter;
        for (char& c : m_strFilter)
            if (c == '|')
                c = '\0';
        // These zeros end the list even if the caller's filter lacks its closing bars.
        m_strFilter.push_back('\0');
        m_strFilter.push_back('\0');
        // Taken after the last push_back, since growing the string can move its characters.
        m_ofn.lpstrFilter = m_strFilter.c_str();
    }
}

INT_PTR CFileDialog::DoModal()
{
    m_ofn.hwndOwner = OwnerFor(m_pParentWnd);
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetFileName() const
{
    // For C:\docs\a.txt the offset is 8, which gives a.txt. An empty buffer fails the test, and -1
    // + 1 then makes Mid start at 0 and return nothing.
    if (m_ofn.nFileOffset < std::strlen(m_szFileName))
        return CString(m_szFileName + m_ofn.nFileOffset);
    CString path(m_szFileName);
    return path.Mid(path.ReverseFind('\\') + 1);
}

// The last dot decides: a.tar.gz gives gz, and a name without a dot gives an empty string.
CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

// --- print dialog ----------------------------------------------------------------------

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd)
{
    m_pd.lStructSize = sizeof(m_pd);
    // Setup alone needs no printer DC; otherwise Windows creates one and leaves it in m_pd.hDC.
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nCopies = 1;
    m_pd.nFromPage = m_pd.nToPage = 1;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.hInstance = AfxGetInstanceHandle();
}

CPrintDialog::~CPrintDialog()
{
    if (m_pd.hDevMode) {
        // GetDevMode leaves the block locked, so the lock is dropped before the memory is freed.
        if (m_bDevModeLocked)
            ::GlobalUnlock(m_pd.hDevMode);
        ::GlobalFree(m_pd.hDevMode);
    }
    if (m_pd.hDevNames)
        ::GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal()
{
    m_pd.hwndOwner = OwnerFor(m_pParentWnd);
    return ::PrintDlgA(&m_pd) ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    DWORD saved = m_pd.Flags;
    // Makes PrintDlg answer without a window, which requires both memory handles to be null on
    // entry. The old flags come back afterwards so that a later DoModal does show the dialog.
    m_pd.Flags |= PD_RETURNDEFAULT;
    m_pd.hwndOwner = nullptr;
    BOOL ok = ::PrintDlgA(&m_pd);
    m_pd.Flags = saved;
    return ok;
}

HDC CPrintDialog::CreatePrinterDC()
{
    LPDEVMODEA mode = GetDevMode();
    // A null mode gives the DC the driver's default settings.
    m_pd.hDC = ::CreateDCA(GetDriverName(), GetDeviceName(), nullptr, mode);
    return m_pd.hDC;
}

LPDEVMODEA CPrintDialog::GetDevMode()
{
    if (!m_pd.hDevMode)
        return nullptr;
    m_bDevModeLocked = TRUE;
    return static_cast<LPDEVMODEA>(::GlobalLock(m_pd.hDevMode));
}

CString CPrintDialog::DevNamesText(int which) const
{
    if (!m_pd.hDevNames)
        return CString();
    const DEVNAMES* names = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    if (!names)
        return CString();
    // Offsets count characters from the start of the block; which must be 0, 1 or 2.
    WORD offsets[3] = {names->wDriverOffset, names->wDeviceOffset, names->wOutputOffset};
    // The text is copied out while the block is still locked.
    CString text(reinterpret_cast<const char*>(names) + offsets[which]);
    ::GlobalUnlock(m_pd.hDevNames);
    return text;
}

CString CPrintDialog::GetDriverName() const { return DevNamesText(0); }
CString CPrintDialog::GetDeviceName() const { return DevNamesText(1); }
CString CPrintDialog::GetPortName() const { return DevNamesText(2); }

int CPrintDialog::GetCopies() const
{
    // With this flag the count lives in the DEVMODE; without a DEVMODE nCopies is used.
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        if (m_pd.hDevMode) {
            const DEVMODEA* mode = static_cast<const DEVMODEA*>(::GlobalLock(m_pd.hDevMode));
            int copies = mode ? mode->dmCopies : 1;
            ::GlobalUnlock(m_pd.hDevMode);
            return copies;
        }
    }
    return m_pd.nCopies;
}

// --- font dialog -----------------------------------------------------------------------

CFontDialog::CFontDialog(const LOGFONTA* lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd)
{
    m_cf.lStructSize = sizeof(m_cf);
    // ChooseFont writes the chosen font straight into m_lf.
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    if (lplfInitial) {
        m_lf = *lplfInitial;
        // Without this flag ChooseFont ignores the font passed in.
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter) {
        m_cf.hDC = pdcPrinter->m_hDC;
        m_cf.Flags |= CF_PRINTERFONTS;
    }
    m_cf.hInstance = AfxGetInstanceHandle();
}

INT_PTR CFontDialog::DoModal()
{
    m_cf.hwndOwner = OwnerFor(m_pParentWnd);
    return ::ChooseFontA(&m_cf) ? IDOK : IDCANCEL;
}
