/*
 * Holds back a selected key until it has rested: SelectionChanged restarts the wait, and repeated
 * calls to Poll hand the key out once.
 */
#include "PreviewDelay.h"

#include <utility>

CPreviewDelay::CPreviewDelay(Clock clock, int64_t& lastShown, uint32_t delayMs)
    : m_clock(std::move(clock)), m_lastShown(lastShown), m_nDelay(delayMs)
{
}

void CPreviewDelay::SelectionChanged(int64_t key)
{
    m_key = key;
    m_nStart = m_clock();
    m_bWaiting = true;
}

uint32_t CPreviewDelay::Remaining() const
{
    if (!m_bWaiting)
        return 0;
    // Unsigned difference: right across the tick count's wrap.
    uint32_t waited = m_clock() - m_nStart;
    // Started at 0xFFFFFF00 and read at 0x00000100, the wait is 512, leaving 88 of 600.
    return waited >= m_nDelay ? 0 : m_nDelay - waited;
}

int64_t CPreviewDelay::Poll()
{
    if (!m_bWaiting || Remaining() > 0)
        return kNone;
    m_bWaiting = false;
    if (m_key == m_lastShown)
        return kNone;
    m_lastShown = m_key;
    return m_key;
}
