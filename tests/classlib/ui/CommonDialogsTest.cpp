// The common dialogs the program opens, answered by the test: the file dialog
// takes its filter from '|'-separated pairs and gives back the chosen path, the
// font dialog starts from a LOGFONT and gives back the size in tenths of a point.

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "DialogScript.h"
#include "TestSupport.h"
#include "UiTestWindows.h"
#include "WindowHarness.h"

namespace {

// The file name field: the combo box of the new dialog style or the edit of the old.
HWND FileNameField(HWND dialog)
{
    HWND combo = FindChild(dialog, 0x47C);
    if (combo) {
        HWND edit = ::FindWindowExA(combo, nullptr, "Edit", nullptr);
        return edit ? edit : combo;
    }
    return FindChild(dialog, 0x480);
}

TEST(CommonDialogs, FileDialogReturnsThePathTheUserTyped)
{
    UiFixtureWindows windows;
    TempDir dir;
    std::string target = WindowsPath(dir.File("recipes.mjt"));
    WriteFileBytes(dir.File("recipes.mjt"), "x");
    struct Row {
        int button;
        INT_PTR result;
    } rows[] = {{IDOK, IDOK}, {IDCANCEL, IDCANCEL}};
    for (const Row& row : rows) {
        CFileDialog dlg(TRUE, "mjt", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR,
                        "Recipe Text (*.mjt)|*.mjt|All Files (*.*)|*.*||", windows.Frame());
        dlg.m_ofn.lpstrTitle = "Select File To Import";
        // The filter became zero-separated pairs with two zeros at the end.
        const char* f = dlg.m_ofn.lpstrFilter;
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f, "Recipe Text (*.mjt)");
        EXPECT_STREQ(f + strlen(f) + 1, "*.mjt");
        DialogScript script;
        script.OnDialog("Select File To Import", [&](HWND w) {
            HWND field = FileNameField(w);
            ASSERT_NE(field, nullptr);
            SetControlText(field, target);
            ClickButton(FindChild(w, row.button));
        });
        EXPECT_EQ(dlg.DoModal(), row.result);
        EXPECT_TRUE(script.Done());
        if (row.result == IDOK) {
            EXPECT_STREQ(dlg.GetPathName(), target.c_str());
            EXPECT_STREQ(dlg.GetFileName(), "recipes.mjt");
            EXPECT_STREQ(dlg.GetFileExt(), "mjt");
            EXPECT_STREQ(dlg.GetFileTitle(), "recipes");
        }
    }
}

TEST(CommonDialogs, FontDialogStartsFromTheLogfontAndGivesTheSize)
{
    UiFixtureWindows windows;
    LOGFONTA lf = {};
    HDC screen = ::GetDC(nullptr);
    lf.lfHeight = -MulDiv(12, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(nullptr, screen);
    lf.lfWeight = FW_BOLD;
    lstrcpyA(lf.lfFaceName, "Arial");
    CFontDialog dlg(&lf, CF_SCREENFONTS | CF_EFFECTS, nullptr, windows.Frame());
    DialogScript script;
    script.OnDialog("", [&](HWND w) { ClickButton(FindChild(w, IDOK)); });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSize(), 120) << "12 points in tenths";
    EXPECT_TRUE(dlg.IsBold());
    EXPECT_FALSE(dlg.IsItalic());
    LOGFONTA chosen = {};
    dlg.GetCurrentFont(&chosen);
    EXPECT_EQ(chosen.lfHeight, lf.lfHeight);
}

}  // namespace
