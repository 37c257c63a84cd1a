/*
 * Buffers report text in memory and sends it to disk in blocks of at least 16 KB, with the
 * remainder going out in Finish. A failed open or write sets m_bFailed; from then on Write and
 * Flush do nothing, and Finish abandons the new file instead of committing it.
 */
#include "ReportFile.h"

namespace {
constexpr size_t kFlushSize = 16 * 1024;
}

bool CReportFile::Open(const char* path)
{
    CFileException error;
    m_bOpen = m_file.Open(path, CFile::modeWrite | CFile::modeCreate | CFile::typeBinary, &error) != FALSE;
    m_bFailed = !m_bOpen;
    return m_bOpen;
}

void CReportFile::Write(const char* text)
{
    if (!m_bOpen || m_bFailed || !text)
        return;
    for (const char* p = text; *p; ++p) {
        // m_chLast outlives the call, so a "\r\n" split between two calls does not get a second
        // "\r".
        if (*p == '\n' && m_chLast != '\r')
            m_buffer += '\r';
        m_buffer += *p;
        m_chLast = *p;
    }
    if (m_buffer.size() >= kFlushSize)
        Flush();
}

void CReportFile::Flush()
{
    if (m_buffer.empty() || m_bFailed)
        return;
    try {
        m_file.Write(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    } catch (const CFileException&) {
        m_bFailed = true;
    }
    m_buffer.clear();
}

bool CReportFile::Finish()
{
    if (!m_bOpen)
        return false;
    Flush();
    m_bOpen = false;
    if (m_bFailed) {
        m_file.Abort();
        return false;
    }
    if (!m_file.Commit()) {
        m_bFailed = true;
        return false;
    }
    return true;
}
