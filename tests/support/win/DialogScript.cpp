/*
 * Steps are queued in m_steps and consumed by Look, which a thread timer calls whenever this
 * thread dispatches messages, the modal loops of dialogs included. Each look first checks the
 * dialog last acted on, then compares new windows with the step at m_next. The thread-local
 * t_active leads the plain timer callback back to its object, and m_known keeps old and finished
 * windows out of later looks. The script must exist before the call that opens a dialog, since
 * that call does not return until the dialog is closed.
 */
#include "DialogScript.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr UINT kLookEveryMs = 30;
const char kDialogClass[] = "#32770";

thread_local DialogScript* t_active = nullptr;

BOOL CALLBACK CollectThreadWindow(HWND window, LPARAM param)
{
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    return TRUE;
}

std::vector<HWND> ThreadWindows(DWORD thread)
{
    std::vector<HWND> windows;
    EnumThreadWindows(thread, CollectThreadWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string TitleOf(HWND window)
{
    char title[512] = "";
    GetWindowTextA(window, title, sizeof title);
    return title;
}

// WS_CAPTION is made of two style bits, so the whole mask is compared; a window with a mere border
// has only one of them. A modeless dialog leaves its owner enabled and so is not taken for a modal
// one.
bool IsModalDialog(HWND window)
{
    // A captionless popup (a progress window, an editor laid over a list)
    // waits for no answer, whoever owns it.
    if (ClassNameOf(window) != kDialogClass || (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
        return false;
    HWND owner = GetWindow(window, GW_OWNER);
    return owner == nullptr || !IsWindowEnabled(owner);
}

bool StepMatches(HWND window, const WindowQuery& query)
{
    if (!query.className.empty() && lstrcmpiA(ClassNameOf(window).c_str(), query.className.c_str()) != 0)
        return false;
    return query.title.empty() || query.title == TitleOf(window);
}

void Cancel(HWND window)
{
    // EndDialog ends a modal dialog's loop; other windows are asked to close.
    if (ClassNameOf(window) == kDialogClass)
        EndDialog(window, IDCANCEL);
    else
        PostMessageA(window, WM_CLOSE, 0, 0);
}

}  // namespace

DialogScript::DialogScript(DWORD stuckAfterMs) : m_stuckAfterMs(stuckAfterMs), m_thread(GetCurrentThreadId())
{
    if (t_active)
        ADD_FAILURE() << "a dialog script is already active on this thread";
    // Windows already open are remembered, so that no step matches them and none is reported as
    // unexpected.
    for (HWND w : ThreadWindows(m_thread))
        m_known.insert(w);
    t_active = this;
    // With no window given, the timer belongs to the thread, and whichever loop dispatches
    // WM_TIMER runs OnTimer.
    m_timer = SetTimer(nullptr, 0, kLookEveryMs, OnTimer);
}

DialogScript::~DialogScript()
{
    if (m_timer)
        KillTimer(nullptr, m_timer);
    if (t_active == this)
        t_active = nullptr;
    for (size_t i = m_next; i < m_steps.size(); ++i)
        ADD_FAILURE() << "scripted window never appeared: class \"" << m_steps[i].query.className
                      << "\" title \"" << m_steps[i].query.title << "\"";
}

DialogScript& DialogScript::OnDialog(const std::string& title, Action action)
{
    WindowQuery query;
    query.className = kDialogClass;
    query.title = title;
    return OnWindow(query, std::move(action));
}

DialogScript& DialogScript::OnWindow(const WindowQuery& query, Action action)
{
    m_steps.push_back({query, std::move(action)});
    return *this;
}

void CALLBACK DialogScript::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (t_active)
        t_active->Look();
}

std::vector<HWND> DialogScript::NewWindows() const
{
    std::vector<HWND> fresh;
    // Hidden or disabled windows are passed over without being marked known, so they can still
    // match on a later tick, for instance when a nested dialog has closed and its owner is enabled
    // again.
    for (HWND w : ThreadWindows(m_thread))
        if (!m_known.count(w) && IsWindowVisible(w) && IsWindowEnabled(w))
            fresh.push_back(w);
    return fresh;
}

void DialogScript::Look()
{
    // Only a modal dialog can hold the test up; other windows may stay.
    if (m_lastActedOn && (!IsWindow(m_lastActedOn) || !IsModalDialog(m_lastActedOn)))
        m_lastActedOn = nullptr;
    // The exchange clears the field, so a stuck dialog is reported and cancelled once and not at
    // every tick.
    if (m_lastActedOn && GetTickCount64() - m_lastActedAt > m_stuckAfterMs) {
        HWND stuck = std::exchange(m_lastActedOn, nullptr);
        ADD_FAILURE() << "window still open after its step: \"" << TitleOf(stuck) << "\"";
        Cancel(stuck);
        return;
    }
    // One window per tick: an action may open a nested modal loop, in which this
    // runs again for the next step.
    for (HWND w : NewWindows()) {
        if (m_next < m_steps.size() && StepMatches(w, m_steps[m_next].query)) {
            // All bookkeeping comes before the action: if the action opens another dialog, Look
            // runs again inside it and must find this window known and m_next already on the
            // following step.
            m_known.insert(w);
            m_seenTitles.push_back(TitleOf(w));
            m_lastActedOn = w;
            m_lastActedAt = GetTickCount64();
            // The action is copied because steps added while it runs could make m_steps reallocate
            // underneath it.
            Action action = m_steps[m_next++].action;
            action(w);
            return;
        }
        // Reached only when the next step does not match. Cancelling lets the blocked modal call
        // return, so the test can go on to its end.
        if (IsModalDialog(w)) {
            m_known.insert(w);
            ADD_FAILURE() << "unexpected dialog: \"" << TitleOf(w) << "\"";
            Cancel(w);
            return;
        }
    }
}
