#pragma once
// The help topic of the window in front, kept while a dialog shows its own:
// the kept topic comes back when the dialog's window goes, once, however the
// dialog ends.

#include <cstdint>

class CHelpTopicKeeper {
public:
    CHelpTopicKeeper() = default;
    CHelpTopicKeeper(const CHelpTopicKeeper&) = delete;
    CHelpTopicKeeper& operator=(const CHelpTopicKeeper&) = delete;
    ~CHelpTopicKeeper() { Restore(); }

    // Keeps the current topic and, when topic is not 0, shows that one.
    void Keep(uint32_t topic = 0);
    void Restore();

private:
    uint32_t m_nKept = 0;
    bool m_bKept = false;
};
