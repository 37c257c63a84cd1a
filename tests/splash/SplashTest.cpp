// The splash program as the user meets it: started from its folder, beside a
// stand-in for the main program (vxcmgr.exe) that records what it receives.

#include <gtest/gtest.h>

#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "PngImage.h"
#include "SplashRules.h"
#include "TestSupport.h"
#include "WindowHarness.h"

namespace {

const char kSplashClass[] = "TessalynSplashWindow";
const char kStandInClass[] = "VxcMainProgramStandIn";
constexpr int kPictureWidth = 350;
constexpr int kPictureHeight = 272;
// How long a splash that should stay is watched for closing by itself.
constexpr DWORD kStaysOpenMs = 1000;

UINT KillMessage()
{
    return RegisterWindowMessageA("KILL_SPLASH_SCREEN");
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A fresh program folder: a copy of the splash program and, when asked, the
// stand-in main program. Stand-ins still running from it are ended at the close.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withMainProgram)
    {
        EXPECT_TRUE(CopyFileA(VXC_SPLASH_EXE, SplashPath().c_str(), FALSE)) << VXC_SPLASH_EXE;
        if (withMainProgram) {
            EXPECT_TRUE(CopyFileA(VXC_STANDIN_EXE, MainPath().c_str(), FALSE)) << VXC_STANDIN_EXE;
        }
    }
    ~ProgramFolder()
    {
        for (DWORD id : MainProgramIds()) {
            ChildProcess leftOver;
            if (leftOver.Attach(id))
                leftOver.Terminate();
        }
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    std::string SplashPath() const { return WindowsPath(m_dir.File("splash.exe")); }
    std::string MainPath() const { return WindowsPath(m_dir.File("vxcmgr.exe")); }
    std::string File(const std::string& name) const { return m_dir.File(name); }
    std::vector<std::string> Log() const { return Lines(ReadFileBytes(File("standin.log"))); }

    // The windows of stand-ins running from this folder.
    std::vector<HWND> MainWindows() const
    {
        WindowQuery query;
        query.className = kStandInClass;
        query.visibleOnly = false;
        std::vector<HWND> found;
        for (HWND w : FindTopLevelWindows(query))
            if (SamePath(ImagePath(ProcessOf(w)), MainPath()))
                found.push_back(w);
        return found;
    }

    HWND MainWindow() const
    {
        std::vector<HWND> found = MainWindows();
        return found.empty() ? nullptr : found.front();
    }

    // Closes this folder's stand-in as a user would; true when it ended.
    bool CloseMainProgram() const
    {
        HWND w = nullptr;
        ChildProcess p;
        if (!PumpUntil([&] { return (w = MainWindow()) != nullptr; }) || !p.Attach(ProcessOf(w)))
            return false;
        PostMessageA(w, WM_CLOSE, 0, 0);
        return p.WaitForExit(kDefaultWaitMs);
    }

private:
    std::vector<DWORD> MainProgramIds() const
    {
        std::vector<DWORD> ids;
        for (HWND w : MainWindows())
            ids.push_back(ProcessOf(w));
        return ids;
    }

    static std::string ImagePath(DWORD processId)
    {
        HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
        if (!h)
            return {};
        char path[MAX_PATH] = "";
        DWORD size = MAX_PATH;
        BOOL ok = QueryFullProcessImageNameA(h, 0, path, &size);
        CloseHandle(h);
        return ok ? WindowsPath(path) : std::string();
    }

    TempDir m_dir;
};

HWND SplashWindowOf(const ChildProcess& splash)
{
    WindowQuery query;
    query.className = kSplashClass;
    query.processId = splash.Id();
    return WaitForTopLevelWindow(query);
}

bool EndsWithZero(ChildProcess& process, DWORD timeoutMs = kDefaultWaitMs)
{
    DWORD code = 1;
    return process.WaitForExit(timeoutMs, &code) && code == 0;
}

// The splash picture as the program holds it: the 4-bit DIB of bitmap 101.
class SplashPicture {
public:
    explicit SplashPicture(const std::string& exePath)
        : m_module(LoadLibraryExA(exePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
    }
    ~SplashPicture()
    {
        if (m_module)
            FreeLibrary(m_module);
    }
    SplashPicture(const SplashPicture&) = delete;
    SplashPicture& operator=(const SplashPicture&) = delete;

    HMODULE Module() const { return m_module; }

    const BITMAPINFOHEADER* Header() const
    {
        HRSRC found = m_module ? FindResourceA(m_module, MAKEINTRESOURCEA(101), RT_BITMAP) : nullptr;
        if (!found || SizeofResource(m_module, found) < sizeof(BITMAPINFOHEADER))
            return nullptr;
        return static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(m_module, found)));
    }

    // Decodes the 16-colour picture; false when it is not that.
    bool Pixels(RgbImage& image) const
    {
        const BITMAPINFOHEADER* h = Header();
        if (!h || h->biBitCount != 4 || h->biCompression != BI_RGB || h->biHeight <= 0)
            return false;
        const auto* palette = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(h) + h->biSize);
        const BYTE* bits = reinterpret_cast<const BYTE*>(palette + (h->biClrUsed ? h->biClrUsed : 16));
        const int stride = ((h->biWidth * 4 + 31) / 32) * 4;
        image.width = h->biWidth;
        image.height = h->biHeight;
        image.rgb.assign(static_cast<size_t>(image.width) * image.height * 3, 0);
        for (int y = 0; y < image.height; ++y) {
            const BYTE* row = bits + static_cast<size_t>(image.height - 1 - y) * stride;  // bottom-up
            for (int x = 0; x < image.width; ++x) {
                int index = (x % 2) ? row[x / 2] & 0x0F : row[x / 2] >> 4;
                const RGBQUAD& c = palette[index];
                image.SetPixel(x, y, (uint32_t{c.rgbRed} << 16) | (uint32_t{c.rgbGreen} << 8) | c.rgbBlue);
            }
        }
        return true;
    }

private:
    HMODULE m_module;
};

}  // namespace

TEST(SplashRules, CentresThePictureRoundingTowardZero)
{
    struct Row {
        int screenW, screenH, bitmapW, bitmapH, x, y;
    } rows[] = {
        {640, 480, 350, 272, 145, 104},   // the classic VGA screen
        {1024, 768, 350, 272, 337, 248},  // the test display
        {801, 601, 351, 273, 225, 164},   // odd sizes: each half is cut down
        {300, 200, 350, 272, -25, -36},   // a picture wider than the screen sticks out both sides
    };
    for (const Row& r : rows) {
        SplashOrigin o = CentredSplashOrigin(r.screenW, r.screenH, r.bitmapW, r.bitmapH);
        EXPECT_EQ(r.x, o.x) << r.screenW << "x" << r.screenH;
        EXPECT_EQ(r.y, o.y) << r.screenW << "x" << r.screenH;
    }
}

TEST(SplashRules, NoKillAnywhereInAnyCase)
{
    struct Row {
        const char* commandLine;
        bool keeps;
    } rows[] = {
        {"", false},               // the usual start
        {"NOKILL", true},          // as documented
        {"nokill", true},          // lower case
        {"/NoKill", true},         // mixed case behind a switch character
        {"xxNOKILLyy", true},      // inside another word
        {"-a -b nokill", true},    // last of several words
        {"NOKIL", false},          // one letter short
        {"NO KILL", false},        // split by a blank
        {"n\xd3KILL", false},      // only a to z are folded
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.keeps, CommandLineKeepsSplash(r.commandLine)) << "[" << r.commandLine << "]";
}

TEST(SplashRules, PathsCompareAsTheFileSystemDoes)
{
    struct Row {
        const char* a;
        const char* b;
        bool same;
    } rows[] = {
        {"C:\\Prog\\VXCMGR.EXE", "c:\\prog\\vxcmgr.exe", true},  // case is ignored
        {"C:/Prog/vxcmgr.exe", "C:\\Prog\\vxcmgr.exe", true},    // so is the slash
        {"C:\\Prog\\vxcmgr.exe", "D:\\Prog\\vxcmgr.exe", false}, // another drive
        {"C:\\Prog\\vxcmgr.exe", "C:\\Prog\\vxcmgr.ex", false},  // a prefix is not the same
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.same, SamePath(r.a, r.b)) << r.a << " | " << r.b;
}

TEST(SplashProgram, CarriesItsPictureTitleAndMainProgramName)
{
    SplashPicture picture(VXC_SPLASH_EXE);
    ASSERT_TRUE(picture.Module());
    const BITMAPINFOHEADER* h = picture.Header();
    ASSERT_TRUE(h);
    EXPECT_EQ(kPictureWidth, h->biWidth);
    EXPECT_EQ(kPictureHeight, h->biHeight);
    EXPECT_EQ(4, h->biBitCount);  // 16 colours
    RgbImage pixels;
    ASSERT_TRUE(picture.Pixels(pixels));

    char text[128];
    ASSERT_GT(LoadStringA(picture.Module(), 1, text, sizeof text), 0);
    EXPECT_STREQ("Tessalyn Publishing", text);
    ASSERT_GT(LoadStringA(picture.Module(), 2, text, sizeof text), 0);
    EXPECT_STREQ("vxcmgr.exe", text);
    EXPECT_TRUE(FindResourceA(picture.Module(), MAKEINTRESOURCEA(102), RT_GROUP_ICON));
}

TEST(SplashProgram, ShowsCentredTopmostAndStartsTheMainProgram)
{
    ProgramFolder folder(true);
    ChildProcess splash;
    ASSERT_TRUE(splash.Start(folder.SplashPath(), "", SW_SHOWNOACTIVATE));
    HWND window = SplashWindowOf(splash);
    ASSERT_TRUE(window);

    RECT r;
    GetWindowRect(window, &r);
    SplashOrigin centre = CentredSplashOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                              kPictureWidth, kPictureHeight);
    EXPECT_EQ(centre.x, r.left);
    EXPECT_EQ(centre.y, r.top);
    EXPECT_EQ(kPictureWidth, r.right - r.left);
    EXPECT_EQ(kPictureHeight, r.bottom - r.top);
    LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_TRUE(style & WS_DLGFRAME);
    EXPECT_FALSE(style & WS_BORDER) << "a caption would show";
    EXPECT_EQ("Tessalyn Publishing", ControlText(window));
    EXPECT_EQ(nullptr, GetParent(window));

    // The main program is started once, with the splash program's show value.
    ASSERT_TRUE(PumpUntil([&] { return folder.Log().size() == 1; })) << "main program not started";
    EXPECT_EQ("start show=4", folder.Log()[0]);

    // The main program writes its progress into the title; the splash leaves it be.
    SetWindowTextA(window, "Initializing Cookbook...Please Wait.");
    EXPECT_EQ("Initializing Cookbook...Please Wait.", ControlText(window));

    PostMessageA(window, KillMessage(), 0, 0);
    EXPECT_TRUE(EndsWithZero(splash));
    EXPECT_TRUE(folder.CloseMainProgram());
    EXPECT_EQ(1u, folder.Log().size());
}

TEST(SplashProgram, ScreenshotShowsThePicture)
{
    SplashPicture picture(VXC_SPLASH_EXE);
    RgbImage expected;
    ASSERT_TRUE(picture.Pixels(expected));

    ProgramFolder folder(false);
    ChildProcess splash;
    ASSERT_TRUE(splash.Start(folder.SplashPath(), "NOKILL"));
    HWND window = SplashWindowOf(splash);
    ASSERT_TRUE(window);

    // The client area shows the picture from its top-left corner; the dialog
    // frame covers the rest.
    RECT client;
    GetClientRect(window, &client);
    ASSERT_GT(client.right, 0);
    ASSERT_GT(client.bottom, 0);
    RgbImage shot;
    std::string mismatch;
    bool same = PumpUntil([&] {
        if (!CaptureWindow(window, shot))
            return false;
        POINT at = ClientOriginInCapture(window);
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                if (shot.Pixel(at.x + x, at.y + y) != expected.Pixel(x, y)) {
                    std::ostringstream s;
                    s << "client (" << x << ", " << y << ") is " << std::hex << shot.Pixel(at.x + x, at.y + y)
                      << ", picture " << expected.Pixel(x, y);
                    mismatch = s.str();
                    return false;
                }
        return true;
    });
    EXPECT_TRUE(same) << mismatch;

    const std::string path = "splash-screenshot.png";
    DeleteFileA(path.c_str());
    ASSERT_TRUE(WritePngFile(path, shot));
    const std::string bytes = ReadFileBytes(path);
    int width = 0, height = 0;
    ASSERT_TRUE(ReadPngSize(bytes, width, height));
    EXPECT_EQ(kPictureWidth, width);
    EXPECT_EQ(kPictureHeight, height);
    RgbImage back;
    std::string error;
    ASSERT_TRUE(DecodeStoredPng(bytes, back, error)) << error;
    EXPECT_EQ(shot.rgb, back.rgb);

    PostMessageA(window, KillMessage(), 0, 0);
    EXPECT_TRUE(EndsWithZero(splash));
}

TEST(SplashProgram, ClicksAndKeysCloseItUnlessNoKill)
{
    enum class Input { LeftClick, RightClick, Key };
    struct Row {
        const char* commandLine;
        Input input;
        bool closes;
    } rows[] = {
        {"", Input::LeftClick, true},        // a click closes the picture
        {"", Input::Key, true},              // and so does a key
        {"", Input::RightClick, false},      // the right button never does
        {"NOKILL", Input::LeftClick, false}, // as documented
        {"nokill", Input::Key, false},       // any case
        {"/NoKill", Input::LeftClick, false},
        {"xxNOKILLyy", Input::Key, false},   // inside another word
        {"-a nokill -b", Input::LeftClick, false},  // anywhere on the line
    };
    // No main program in the folder: a start that fails is not reported and the
    // splash simply waits.
    ProgramFolder folder(false);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("command line [") + r.commandLine + "]");
        ChildProcess splash;
        ASSERT_TRUE(splash.Start(folder.SplashPath(), r.commandLine));
        HWND window = SplashWindowOf(splash);
        ASSERT_TRUE(window);
        POINT middle{kPictureWidth / 2, kPictureHeight / 2};
        switch (r.input) {
        case Input::LeftClick: ClickAt(window, middle, Delivery::Post); break;
        case Input::RightClick: RightClickAt(window, middle, Delivery::Post); break;
        case Input::Key: PressKey(window, 'A', Delivery::Post); break;
        }
        if (r.closes) {
            EXPECT_TRUE(EndsWithZero(splash));
        } else {
            EXPECT_FALSE(splash.WaitForExit(kStaysOpenMs)) << "closed by the input";
            EXPECT_TRUE(IsWindow(window));
            PostMessageA(window, KillMessage(), 0, 0);  // still answers the main program
            EXPECT_TRUE(EndsWithZero(splash));
        }
    }
}

TEST(SplashProgram, MainProgramClosesItOnceItsWindowIsUp)
{
    ProgramFolder folder(true);
    WriteFileBytes(folder.File("standin-kills-splash"), "");
    ChildProcess splash;
    ASSERT_TRUE(splash.Start(folder.SplashPath(), "NOKILL"));
    // The stand-in posts KILL_SPLASH_SCREEN to every top-level window, as the main program does.
    EXPECT_TRUE(EndsWithZero(splash));
    EXPECT_TRUE(folder.CloseMainProgram());
    EXPECT_EQ(std::vector<std::string>{"start show=1"}, folder.Log());
}

TEST(SplashProgram, SecondCopyEndsAtOnce)
{
    ProgramFolder folder(true);
    ChildProcess first;
    ASSERT_TRUE(first.Start(folder.SplashPath(), "NOKILL"));
    HWND window = SplashWindowOf(first);
    ASSERT_TRUE(window);
    ASSERT_TRUE(PumpUntil([&] { return folder.Log().size() == 1; }));

    ChildProcess second;
    ASSERT_TRUE(second.Start(folder.SplashPath(), "NOKILL"));
    EXPECT_TRUE(EndsWithZero(second));
    WindowQuery splashes;
    splashes.className = kSplashClass;
    splashes.visibleOnly = false;
    splashes.processId = second.Id();
    EXPECT_TRUE(FindTopLevelWindows(splashes).empty());

    PostMessageA(window, KillMessage(), 0, 0);
    EXPECT_TRUE(EndsWithZero(first));
    // The second copy neither started the main program nor brought it to the front.
    EXPECT_TRUE(folder.CloseMainProgram());
    EXPECT_EQ(std::vector<std::string>{"start show=1"}, folder.Log());
}

TEST(SplashProgram, BringsARunningMainProgramToTheFront)
{
    struct Row {
        bool runningHere;  // the running main program is this folder's, not another's
        bool shortPath;    // the splash program is started by the 8.3 form of its path
        std::vector<std::string> log;
    } rows[] = {
        // Found running: told to come to the front once, not started again.
        {true, false, {"start show=1", "BRING_TO_TOP"}},
        // The short spelling of the folder names the same program.
        {true, true, {"start show=1", "BRING_TO_TOP"}},
        // The same file name in another folder is another program: this one starts.
        {false, false, {"start show=1"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.runningHere ? (r.shortPath ? "running here, short path" : "running here")
                                   : "running elsewhere");
        ProgramFolder folder(true);
        ProgramFolder elsewhere(true);
        const ProgramFolder& running = r.runningHere ? folder : elsewhere;
        ChildProcess mainProgram;
        ASSERT_TRUE(mainProgram.Start(running.MainPath()));
        ASSERT_TRUE(PumpUntil([&] { return running.MainWindow() != nullptr; }));

        std::string splashPath = folder.SplashPath();
        if (r.shortPath) {
            char shortForm[MAX_PATH];
            DWORD n = GetShortPathNameA(splashPath.c_str(), shortForm, MAX_PATH);
            ASSERT_TRUE(n > 0 && n < MAX_PATH);
            splashPath = shortForm;
            EXPECT_FALSE(SamePath(splashPath, folder.SplashPath())) << "no short form to test with";
        }
        ChildProcess splash;
        ASSERT_TRUE(splash.Start(splashPath, "NOKILL"));
        HWND window = SplashWindowOf(splash);
        ASSERT_TRUE(window);
        ASSERT_TRUE(PumpUntil([&] { return folder.Log().size() == r.log.size(); }));
        // Either way the splash waits to be told to go.
        EXPECT_TRUE(IsWindow(window));
        PostMessageA(window, KillMessage(), 0, 0);
        EXPECT_TRUE(EndsWithZero(splash));

        // Messages posted before the close are all handled before it.
        EXPECT_TRUE(folder.CloseMainProgram());
        EXPECT_EQ(r.log, folder.Log());
        if (!r.runningHere) {
            EXPECT_TRUE(elsewhere.CloseMainProgram());
            EXPECT_EQ(std::vector<std::string>{"start show=1"}, elsewhere.Log());
        }
    }
}
