/*
 * Saves the global help context on the first Keep, so repeated calls still restore the topic from
 * before the first.
 */
#include "HelpTopicKeeper.h"

#include "AppGlobals.h"

void CHelpTopicKeeper::Keep(uint32_t topic)
{
    if (!m_bKept) {
        m_nKept = g_nHelpContext;
        m_bKept = true;
    }
    if (topic != 0)
        g_nHelpContext = topic;
    m_nShown = g_nHelpContext;
}

void CHelpTopicKeeper::Restore()
{
    if (!m_bKept)
        return;
    if (g_nHelpContext == m_nShown)
        g_nHelpContext = m_nKept;
    m_bKept = false;
}
