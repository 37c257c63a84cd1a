#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "WinSeam.h"

namespace {

// The program's settings file under its bare name lands in the Windows folder
// under Wine, which every test program of the build shares, and natively in
// the working folder, which the programs of one test folder share. A program
// that leaves it changed hands its state to whichever program runs next, so
// each test that writes settings gives itself a file of its own.
class SharedSettingsGuard : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_path = SharedSettingsPath();
        m_bExisted = Read(m_path, m_before);
    }
    void TearDown() override
    {
        std::string after;
        const bool exists = Read(m_path, after);
        if (exists != m_bExisted || after != m_before)
            ADD_FAILURE() << m_path << " was changed by this program: settings every test program shares "
                          << "(give the test its own file with SetSettingsFileOverride)";
    }

private:
    static std::string SharedSettingsPath()
    {
#ifdef _WIN32
        char folder[MAX_PATH] = {};
        ::GetWindowsDirectoryA(folder, MAX_PATH);
        return std::string(folder) + "\\VXCULINX.INI";
#else
        return (std::filesystem::current_path() / "VXCULINX.INI").string();
#endif
    }
    static bool Read(const std::string& path, std::string& bytes)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
        return true;
    }

    std::string m_path;
    std::string m_before;
    bool m_bExisted = false;
};

}  // namespace

// Outside a script, a message box is a failure of the test that raised it.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new SharedSettingsGuard);
    SetMessageBoxHandler([](HWND, const char* text, const char* caption, UINT) {
        ADD_FAILURE() << "message box outside a script: [" << caption << "] " << text;
        return IDCANCEL;
    });
    return RUN_ALL_TESTS();
}
