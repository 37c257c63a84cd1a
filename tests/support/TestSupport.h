#pragma once
// Shared test helpers: fresh temporary folders, scripted message boxes, fixtures.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "WinSeam.h"

// A fresh folder under the build tree, removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Answers the program's message boxes from a script and records what they said.
// While a script is installed, a box with no answer left fails the test.
class MessageBoxScript {
public:
    struct Shown {
        std::string text;
        std::string caption;
        UINT type;
    };

    MessageBoxScript();
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    void Answer(int button) { m_answers.push_back(button); }
    const std::vector<Shown>& Boxes() const { return m_shown; }

private:
    std::deque<int> m_answers;
    std::vector<Shown> m_shown;
    MessageBoxHandler m_previous;
};

std::string SourceDir();   // the repository's top folder
std::string BuildDir();    // the build folder of this build
// Where a window test saves a screenshot: <build>/screenshots/<name> (the
// folder the README's pictures are taken from), made on first use.
std::string ScreenshotFile(const std::string& name);
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// Writes the low `width` bytes of `value` at `at`, least significant first.
void PutLittleEndian(std::string& bytes, size_t at, uint32_t value, int width);

#ifndef _WIN32
// Runs the work in a child process whose files cannot grow past maxBytes (a
// full disk made real; writes past it fail with EFBIG). Returns the work's
// answer, or -1 when the child did not end normally.
int RunWithFileSizeLimit(long maxBytes, const std::function<int()>& work);
#endif
