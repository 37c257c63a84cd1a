// The Set Media Path dialog, run modally and driven as the user drives it:
// what it shows, what OK writes into the settings file, the folder it makes and
// the question about it, the refusals that keep it open, and its Help button.

#include <gtest/gtest.h>

#include <filesystem>

#include "AppGlobals.h"
#include "DialogScript.h"
#include "MediaPathDialog.h"
#include "PngImage.h"
#include "ProgramPaths.h"
#include "ShellDialogTestWindows.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

const char kTitle[] = "Set Media Path";

class MediaPath : public ::testing::Test {
protected:
    TestMainWindow m_main;
    TestProgramFolder m_folder;

    // Runs the dialog; the action acts on its window from inside the modal loop.
    INT_PTR Run(const DialogScript::Action& action)
    {
        MediaPathDialog dlg(m_main.Get());
        DialogScript script;
        script.OnDialog(kTitle, action);
        INT_PTR result = dlg.DoModal();
        EXPECT_TRUE(script.Done());
        return result;
    }

    static HWND Edit(HWND dialog) { return FindChild(dialog, IDC_MEDIA_DIRECTORY); }
};

// The client area out of a capture of the whole window: without a window
// manager nobody draws the caption, which comes out black.
RgbImage ClientPart(HWND window, const RgbImage& whole)
{
    POINT origin = ClientOriginInCapture(window);
    RECT client{};
    ::GetClientRect(window, &client);
    RgbImage part;
    part.width = client.right;
    part.height = client.bottom;
    part.rgb.resize(static_cast<size_t>(part.width) * part.height * 3);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            part.SetPixel(x, y, whole.Pixel(origin.x + x, origin.y + y));
    return part;
}

// What a click on the button ends in: its BN_CLICKED to the dialog. Sent as
// such, a click cannot be lost when another program takes the activation
// between the button's mouse-down and mouse-up.
void Press(HWND dialog, int id)
{
    SendNotification(FindChild(dialog, id), BN_CLICKED);
}

bool IsFolder(const std::string& path)
{
    return std::filesystem::is_directory(path);
}

TEST_F(MediaPath, OpensOnTheMediaFolderElseTheDataFolder)
{
    struct Row {
        const char* dataPath;   // nullptr: not in the settings file
        const char* mediaPath;
        const char* shown;
    } rows[] = {
        {nullptr, nullptr, ""},                              // a new cookbook: nothing to show
        {"D:\\BOOKS\\", nullptr, "D:\\BOOKS\\"},             // the media folder defaults to the data folder
        {"D:\\BOOKS\\", "E:\\PICTURES\\", "E:\\PICTURES\\"}, // a media folder of its own wins
    };
    for (const Row& row : rows) {
        m_folder.Write("DataPath", row.dataPath);
        m_folder.Write("MediaPath", row.mediaPath);
        g_nHelpContext = 2000;
        std::string shown;
        uint32_t topicWhileOpen = 0;
        POINT centre{}, parentCentre = ClientCentreOf(m_main.Handle());
        INT_PTR result = Run([&](HWND w) {
            shown = ControlText(Edit(w));
            topicWhileOpen = g_nHelpContext;
            centre = CentreOf(w);
            Press(w, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(topicWhileOpen, MediaPathDialog::kHelpTopic);
        EXPECT_EQ(g_nHelpContext, 2000u) << "the topic of before comes back when the dialog goes";
        EXPECT_LE(std::abs(centre.x - parentCentre.x), 1) << "centred over the main window's client area";
        EXPECT_LE(std::abs(centre.y - parentCentre.y), 1);
        EXPECT_EQ(m_folder.Setting("MediaPath"), row.mediaPath ? row.mediaPath : "") << "Cancel writes nothing";
    }
}

TEST_F(MediaPath, ExistingFolderIsWrittenWithoutAQuestion)
{
    std::string media = m_folder.Path("MEDIA");
    std::filesystem::create_directory(media);
    struct Row {
        std::string typed;
        std::string written;
    } rows[] = {
        {media + "\\", media + "\\"},  // typed with its backslash
        {media, media + "\\"},         // the backslash is added
    };
    for (const Row& row : rows) {
        m_folder.Write("MediaPath", nullptr);
        MessageBoxScript boxes;  // no answers: any box fails the test
        INT_PTR result = Run([&](HWND w) {
            SetControlText(Edit(w), row.typed);
            Press(w, IDOK);
        });
        EXPECT_EQ(result, IDOK) << row.typed;
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(m_folder.Setting("MediaPath"), row.written);
        EXPECT_EQ(m_folder.Setting("DataPath"), "") << "only the media folder is written";
    }
}

TEST_F(MediaPath, NewFolderIsMadeThenTheUserIsAsked)
{
    struct Row {
        int answer;
        bool kept;  // the folder stays, the setting is written and the dialog ends
    } rows[] = {
        {IDYES, true},      // Yes keeps the new folder
        {IDNO, false},      // No takes it away again and leaves the dialog open
        {IDCANCEL, false},  // Cancel too
    };
    for (const Row& row : rows) {
        std::string media = m_folder.Path("NEW" + std::to_string(row.answer));
        m_folder.Write("MediaPath", nullptr);
        std::vector<std::string> asked;
        bool existedWhenAsked = false;
        MessageBoxHandler previous = SetMessageBoxHandler([&](HWND, const char* text, const char* caption, UINT type) {
            asked.push_back(std::string(caption) + "|" + text);
            existedWhenAsked = IsFolder(media);
            EXPECT_EQ(type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
            return row.answer;
        });
        bool openAfterOk = false;
        INT_PTR result = Run([&](HWND w) {
            SetControlText(Edit(w), media + "\\");
            Press(w, IDOK);
            openAfterOk = ::IsWindow(w) && ::IsWindowVisible(w);
            if (openAfterOk)
                Press(w, IDCANCEL);
        });
        SetMessageBoxHandler(std::move(previous));

        ASSERT_EQ(asked.size(), 1u) << row.answer;
        EXPECT_EQ(asked[0], "Culinex|Directory does not exist.  Create it?");
        EXPECT_TRUE(existedWhenAsked) << "the question comes after the folder was made";
        EXPECT_EQ(IsFolder(media), row.kept);
        EXPECT_EQ(openAfterOk, !row.kept);
        EXPECT_EQ(result, row.kept ? IDOK : IDCANCEL);
        EXPECT_EQ(m_folder.Setting("MediaPath"), row.kept ? media + "\\" : "");
    }
}

TEST_F(MediaPath, RefusedEntriesKeepTheDialogOpen)
{
    std::string file = m_folder.Path("PICTURE.BMP");
    WriteFileBytes(file, "BM");
    struct Row {
        std::string typed;
        const char* message;
    } rows[] = {
        {"", "No path specified."},                                                        // nothing typed
        {m_folder.Path("MISSING\\SUB"), "Unable to create directory.  Please specify a different path."},  // no parent folder
        {file, "Unable to create directory.  Please specify a different path."},          // a file is no folder
    };
    for (const Row& row : rows) {
        m_folder.Write("MediaPath", nullptr);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        bool stayedOpen = false;
        std::string textAfter;
        INT_PTR result = Run([&](HWND w) {
            SetControlText(Edit(w), row.typed);
            Press(w, IDOK);
            stayedOpen = ::IsWindow(w) && ::IsWindowVisible(w);
            textAfter = ControlText(Edit(w));
            Press(w, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL) << row.typed;
        EXPECT_TRUE(stayedOpen) << row.typed;
        EXPECT_EQ(textAfter, row.typed) << "the entry stays for the user to mend";
        ASSERT_EQ(boxes.Boxes().size(), 1u) << row.typed;
        EXPECT_EQ(boxes.Boxes()[0].text, row.message);
        EXPECT_EQ(boxes.Boxes()[0].caption, "Culinex");
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
        EXPECT_EQ(m_folder.Setting("MediaPath"), "");
    }
    EXPECT_FALSE(IsFolder(m_folder.Path("MISSING")));
}

TEST_F(MediaPath, HelpShowsTheDialogsTopic)
{
    HelpRecorder help;
    HWND dialog = nullptr;
    Run([&](HWND w) {
        dialog = w;
        Press(w, IDC_HELP_BUTTON);
        Press(w, IDCANCEL);
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].owner, dialog);
    EXPECT_EQ(help.Requests()[0].file, "VXCULINX.HLP");
    EXPECT_EQ(help.Requests()[0].command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(help.Requests()[0].data, MediaPathDialog::kHelpTopic);
}

// The picture of the dialog, saved in the test's folder for a person to look at.
TEST_F(MediaPath, Screenshot)
{
    m_folder.Write("DataPath", "C:\\CULINEX\\FAVORITE\\");
    RgbImage image;
    SIZE size{};
    std::string label;
    Run([&](HWND w) {
        RECT r{};
        ::GetClientRect(w, &r);
        size = {r.right, r.bottom};
        RgbImage whole;
        EXPECT_TRUE(CaptureWindow(w, whole));
        image = ClientPart(w, whole);
        label = ControlText(FindChild(w, IDC_HELP_BUTTON));
        Press(w, IDCANCEL);
    });
    EXPECT_EQ(label, "&Help");
    ASSERT_EQ(image.width, size.cx);
    ASSERT_EQ(image.height, size.cy);
    ASSERT_TRUE(WritePngFile("media-path-dialog.png", image));
    RgbImage back;
    std::string error;
    ASSERT_TRUE(DecodeStoredPng(ReadFileBytes("media-path-dialog.png"), back, error)) << error;
    EXPECT_EQ(back.rgb, image.rgb);
    // The dialog's grey background shows between its controls, at the lower left.
    EXPECT_EQ(image.Pixel(6, image.height - 6), 0xC0C0C0u);
}

}  // namespace
