/*
 * Picks a cookbook file, opens it through a fresh g_pDatabase and records the outcome in the
 * settings and the window title. Start-up tries the registered data source, then the default file,
 * then the chooser in a loop, while File > Open goes straight to the chooser. Both chooser routes
 * end in OpenChosenCookbook, which replaces the database object, so no pointer to the old one may
 * be kept across a call.
 */
#include "CookbookStartup.h"

#include <cstring>

#include "RMDatabase.h"
#include "ConnectText.h"
#include "CookbookFileDialog.h"
#include "Messages.h"
#include "OdbcPaths.h"
#include "ProgramPaths.h"
#include "Settings.h"
#include "SplashLink.h"
#include "resource.h"

namespace {

CookbookFileChooser& Chooser()
{
    // Built on first use, so a chooser can be installed before this file's other statics exist.
    static CookbookFileChooser chooser;
    return chooser;
}

BOOL ChooseCookbookFile(HWND parent, CString& path, CString& title)
{
    if (Chooser())
        return Chooser()(parent, path, title);
    return ShowCookbookFileDialog(parent, path, title);
}

// The value of key in a connect text: the key must start an attribute.
void RecordOpened(const char* path, const char* name, bool lastUsed)
{
    WriteSetting(IDS_KEY_DATAPATH, path, name);
    if (lastUsed)
        WriteLastUsed(path);
    SetCookbookTitle(name);
}

}  // namespace

CookbookFileChooser SetCookbookFileChooser(CookbookFileChooser chooser)
{
    // Copied before the overwrite; handing an empty result back later brings the program's dialog
    // into use again.
    CookbookFileChooser previous = Chooser();
    Chooser() = std::move(chooser);
    return previous;
}

BOOL ParseConnectPath(const char* connect, CString& path, CString& name)
{
    if (!connect)
        return FALSE;
    const char* found = nullptr;
    // The first key present wins, even with an empty value.
    // "DBQ=D:\Food\Soup.prv;DefaultDir=D:\Food;" gives the path D:\Food\Soup.prv and the name
    // Soup.
    for (const char* key : {"DBQ", "Database", "DefaultDir"}) {
        bool has = false;
        ConnectValue(connect, key, &has);
        if (has) {
            found = key;
            break;
        }
    }
    // A value that ends the text may have been cut short.
    if (!found || !ConnectValueEnded(connect, found))
        return FALSE;
    path = ConnectValue(connect, found);
    int folder = -1;
    for (int i = path.GetLength() - 1; i >= 0; --i)
        if (IsPathSeparator(path[i])) {
            folder = i;
            break;
        }
    // A path without a separator leaves name as the caller passed it.
    if (folder >= 0) {
        name = path.Mid(folder + 1);
        // Only the last extension goes: "Soup.v2.prv" becomes "Soup.v2".
        int dot = name.ReverseFind('.');
        if (dot >= 0)
            name = name.Left(dot);
    }
    return TRUE;
}

void SetCookbookTitle(const char* name)
{
    g_strCookbookName = name ? name : "";
#ifdef _WIN32
    // Without a main window only g_strCookbookName changes.
    if (HWND main = VxcMainWindow()) {
        CString title;
        title.LoadString(IDS_MAIN_TITLE);
        title += " - " + g_strCookbookName;
        SetWindowTextA(main, title);
    }
#endif
}

BOOL OpenCookbookAtStartup(HWND parent)
{
    delete g_pDatabase;
    g_pDatabase = new CRMDatabase;

    // The data source as registered by the last open.
    if (LastUsedFileExists() && g_pDatabase->OpenDataSource(IDS_COOKBOOK_DATA_SOURCE)) {
        CString path, name;
        if (ParseConnectPath(g_pDatabase->GetConnect(), path, name)) {
            path = OdbcProgramPath(path);
            WriteSetting(IDS_KEY_DATAPATH, path, name);
        }
        SetCookbookTitle(name);
        return TRUE;
    }

    CString name;
    name.LoadString(IDS_DEFAULT_COOKBOOK);
    CString extension;
    extension.LoadString(IDS_COOKBOOK_EXT);
    CString path;
    ResolveMediaPath(path, name, extension);
    // The empty connect text tells OpenCookbook that there is no earlier cookbook to point the
    // data source back to.
    if (g_pDatabase->OpenCookbook(path, "")) {
        RecordOpened(path, name, true);
        return TRUE;
    }

    KillSplashScreen();
    CString format, text, caption;
    format.LoadString(IDS_CANNOT_OPEN_DEFAULT);
    text.Format(format, path.c_str());
    caption.LoadString(IDS_PRODUCT_CAPTION);
    VxcMessageBox(parent, text, caption, MB_OK);
    // Without a cookbook there is nothing to run on: every failed choice is
    // told and the dialog comes again, until one opens or the user cancels.
    CString chosen, title;
    while (ChooseCookbookFile(parent, chosen, title))
        if (OpenChosenCookbook(parent, chosen, title))
            return TRUE;
    return FALSE;
}

BOOL SelectAndOpenCookbook(HWND parent)
{
    // The dialog starts in the folder of the cookbook that is open.
    CString path, title, name;
    if (g_pDatabase && ParseConnectPath(g_pDatabase->GetConnect(), path, name)) {
        path = OdbcProgramPath(path);
        int folder = -1;
        for (int i = path.GetLength() - 1; i >= 0 && folder < 0; --i)
            if (IsPathSeparator(path[i]))
                folder = i;
        // Cuts before the last separator: "D:\Food\Soup.prv" has it at 7, leaving "D:\Food".
        path = folder >= 0 ? path.Left(folder) : CString();
    } else {
        path.Empty();
    }
    if (!ChooseCookbookFile(parent, path, title))
        return FALSE;
    return OpenChosenCookbook(parent, path, title);
}

BOOL OpenChosenCookbook(HWND parent, const CString& path, const CString& title)
{
    // Taken before the delete, because OpenCookbook needs the old text to reconnect the previous
    // cookbook when the new file fails.
    CString previous = g_pDatabase ? g_pDatabase->GetConnect() : CString();
    delete g_pDatabase;
    // Keeps the global from dangling should constructing the new object throw.
    g_pDatabase = nullptr;
    g_pDatabase = new CRMDatabase;
    if (g_pDatabase->OpenCookbook(path, previous)) {
        RecordOpened(path, title, true);
        return TRUE;
    }
    // The settings and title still name the previous cookbook here, since RecordOpened runs only
    // after success.
    ShowMessageById(parent, nullptr, IDS_CANNOT_OPEN_SELECTED, MB_OK);
    return FALSE;
}
