#pragma once
// The help topic of the window in front, kept while a dialog or form shows its
// own: the kept topic comes back when the window goes, once, however it ends,
// and only while the topic is still the one shown here (the next form is made
// before the old one goes, and its topic stays).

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
    uint32_t m_nShown = 0;
    bool m_bKept = false;
};
