#pragma once
// Answers the modal dialogs that the code under test opens, one step per dialog,
// in order. A thread timer looks at this thread's windows from inside the modal
// loop; the first new window that matches the next step gets that step's action.
//
// A new modal dialog (class "#32770", owner disabled or none) that no step expects
// fails the test and is cancelled, as is a modal dialog still open long after its
// step ran; a step left over when the script goes fails the test too. Only one script
// is active per thread.

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "WindowHarness.h"

class DialogScript {
public:
    using Action = std::function<void(HWND window)>;

    explicit DialogScript(DWORD stuckAfterMs = kDefaultWaitMs);
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The next dialog with this caption (any caption when empty).
    DialogScript& OnDialog(const std::string& title, Action action);
    // The next window matching the query; the process is always this one.
    DialogScript& OnWindow(const WindowQuery& query, Action action);

    size_t Handled() const { return m_next; }
    bool Done() const { return m_next == m_steps.size(); }
    // Captions of the windows the steps acted on, in order.
    const std::vector<std::string>& Seen() const { return m_seenTitles; }

private:
    struct Step {
        WindowQuery query;
        Action action;
    };

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Look();
    std::vector<HWND> NewWindows() const;

    std::vector<Step> m_steps;
    size_t m_next = 0;
    std::set<HWND> m_known;  // windows that were there before, or are done with
    std::vector<std::string> m_seenTitles;
    HWND m_lastActedOn = nullptr;
    ULONGLONG m_lastActedAt = 0;
    DWORD m_stuckAfterMs;
    UINT_PTR m_timer = 0;
    DWORD m_thread;
};
