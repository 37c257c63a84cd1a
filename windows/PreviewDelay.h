#pragma once
// The list form's delayed preview: a selection change starts the wait again,
// and the entry is shown only once the selection has rested for the delay,
// and only when it is not the entry shown last. The clock is given, so the
// form passes the system's tick count and the tests their own.

#include <cstdint>
#include <functional>

class CPreviewDelay {
public:
    using Clock = std::function<uint32_t()>;  // milliseconds, wrapping
    static constexpr uint32_t kDelayMs = 600;
    static constexpr int64_t kNone = -1;

    // lastShown outlives the form: a list opened again does not show the
    // entry it showed before once more.
    CPreviewDelay(Clock clock, int64_t& lastShown, uint32_t delayMs = kDelayMs);

    // The selection is now key (a recipe id number or a plan's index).
    void SelectionChanged(int64_t key);
    bool IsWaiting() const { return m_bWaiting; }
    // How long until the entry is due; 0 when it is, or when nothing waits.
    uint32_t Remaining() const;
    // The entry to show now, or kNone: nothing waits, the wait is not over,
    // or it is the entry shown last. The wait ends either way once it is over.
    int64_t Poll();

private:
    Clock m_clock;
    int64_t& m_lastShown;
    uint32_t m_nDelay;
    bool m_bWaiting = false;
    uint32_t m_nStart = 0;
    int64_t m_key = kNone;
};
