/*
 * Keeps tests apart by tying scratch folders and message box handlers to the lifetime of an
 * object. The free functions find build paths, read and write whole files as bytes, and run work
 * under a file size limit in a forked child.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

}  // namespace

std::string SourceDir() { return EnvOr("VXC_SOURCE_DIR", "."); }
std::string BuildDir() { return EnvOr("VXC_BUILD_DIR", "."); }

std::string ScreenshotFile(const std::string& name)
{
    const std::string dir = BuildDir() + "/screenshots";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir + "/" + name;
}

TempDir::TempDir()
{
    // Two folders in one test get different names, such as Suite.Name.0 and Suite.Name.1.
    // Numbering restarts with each process, so leftovers of an earlier run are removed below.
    static std::atomic<int> counter{0};
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "tmp";
    // Parameterised test names hold slashes, which would otherwise nest folders.
    for (char& c : name)
        if (c == '/' || c == '\\')
            c = '_';
    fs::path base = fs::current_path() / "tmp";
    fs::path p = base / (name + "." + std::to_string(counter++));
    fs::remove_all(p);
    fs::create_directories(p);
    m_path = p.generic_string();
}

TempDir::~TempDir()
{
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

MessageBoxScript::MessageBoxScript()
{
    m_previous = SetMessageBoxHandler([this](HWND, const char* text, const char* caption, UINT type) {
        // Recorded before the answer is looked up, so an unexpected box is listed too.
        m_shown.push_back({text, caption, type});
        if (m_answers.empty()) {
            ADD_FAILURE() << "unexpected message box: [" << caption << "] " << text;
            return IDCANCEL;
        }
        int a = m_answers.front();
        m_answers.pop_front();
        return a;
    });
}

MessageBoxScript::~MessageBoxScript()
{
    // Puts back the handler found at construction, so nested scripts must end in reverse order.
    SetMessageBoxHandler(std::move(m_previous));
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

void PutLittleEndian(std::string& bytes, size_t at, uint32_t value, int width)
{
    // 0x1234 with width 2 stores 0x34, then 0x12. The bytes must already exist, as the string is
    // not grown, and width is at most 4.
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}

#ifndef _WIN32
int RunWithFileSizeLimit(long maxBytes, const std::function<int()>& work)
{
    // The child inherits unflushed output, which could then be written twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // By default this signal would end the child; ignored, it lets the write fail and the work
        // see the error.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {static_cast<rlim_t>(maxBytes), static_cast<rlim_t>(maxBytes)};
        // 99 means the limit could not be set and the work never ran. Only the low 8 bits of a
        // code reach the parent.
        int code = setrlimit(RLIMIT_FSIZE, &limit) == 0 ? work() : 99;
        _exit(code);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
#endif
