/*
 * Records message box texts by swapping in a handler that answers OK, and restores the previous
 * one on destruction.
 */
#include "LaterReads.h"

#include <string>

namespace {

const char kUnbuiltSuffix[] = " is not available in this build.";

bool IsUnbuiltBox(const std::string& text)
{
    const std::string suffix = kUnbuiltSuffix;
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

BoxRecorder::BoxRecorder()
{
    m_previous = SetMessageBoxHandler([this](HWND, const char* text, const char*, UINT) {
        if (!IsUnbuiltBox(text))
            m_texts.push_back(text);
        return IDOK;
    });
}

BoxRecorder::~BoxRecorder()
{
    // Nested recorders must end in reverse order, or a dead one's handler is restored.
    SetMessageBoxHandler(std::move(m_previous));
}
