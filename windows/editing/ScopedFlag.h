#pragma once
// Sets a flag for a scope and puts back what it was: the editors mark the
// texts they write themselves, so that their change handlers leave them alone.

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = m_before; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_before;
};
