/*
 * Converts between seconds since 1970 and calendar fields, text and archive data. The calendar
 * getters and formatters of CTime go through ToTm, which hands back an all-zero structure for a
 * time it cannot convert, and FormatTm turns the fields into text. CTimeSpan is a plain count of
 * seconds with a small formatter of its own. The archive operators store both as 32-bit values.
 */
#include "Time.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "Archive.h"

namespace {

// The broken-down time, or all zero for a time the C library cannot show.
bool ToTm(time_t t, bool local, struct tm& out)
{
    std::memset(&out, 0, sizeof out);
    // Negative times are refused on every platform, which covers the -1 that the CTime constructor
    // stores for a date it cannot represent.
    if (t < 0)
        return false;
#ifdef _WIN32
    errno_t rc = local ? localtime_s(&out, &t) : gmtime_s(&out, &t);
    if (rc != 0) {
        // Cleared again because the failed call may have changed the fields, and some callers read
        // them without checking the result.
        std::memset(&out, 0, sizeof out);
        return false;
    }
#else
    if (!(local ? localtime_r(&t, &out) : gmtime_r(&t, &out))) {
        std::memset(&out, 0, sizeof out);
        return false;
    }
#endif
    return true;
}

CString FormatTm(const struct tm& tm, const char* pFormat)
{
    if (!pFormat || !*pFormat)
        return CString();
    // strftime gives 0 both for "too small" and for an empty result; stop growing
    // at a size no sensible format needs.
    for (size_t size = 128; size <= 65536; size *= 4) {
        // The sizes tried are 128, 512, 2048, 8192 and 32768; the next step, 131072, is past the
        // limit.
        std::vector<char> buf(size);
        size_t n = std::strftime(buf.data(), size, pFormat, &tm);
        if (n > 0)
            return CString(std::string(buf.data(), n));
    }
    return CString();
}

}  // namespace

// Days, hours and minutes are widened to time_t before multiplying, so the products are not
// computed in int. Parts are not range-checked but simply add up: 1 day and 25 hours give 86400 +
// 90000 = 176400 seconds, or 2 days and 1 hour.
CTimeSpan::CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
    : m_timeSpan(static_cast<time_t>(lDays) * 86400 + static_cast<time_t>(nHours) * 3600 +
                 static_cast<time_t>(nMins) * 60 + nSecs)
{
}

CString CTimeSpan::Format(const char* pFormat) const
{
    CString result;
    if (!pFormat)
        return result;
    char buf[32];
    for (const char* p = pFormat; *p; ++p) {
        // A '%' that ends the format has no code after it and is copied as text.
        if (*p != '%' || !p[1]) {
            result += *p;
            continue;
        }
        switch (*++p) {
        case 'D': std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(GetDays())); result += buf; break;
        case 'H': std::snprintf(buf, sizeof buf, "%02d", GetHours()); result += buf; break;
        case 'M': std::snprintf(buf, sizeof buf, "%02d", GetMinutes()); result += buf; break;
        case 'S': std::snprintf(buf, sizeof buf, "%02d", GetSeconds()); result += buf; break;
        case '%': result += '%'; break;
        default: result += '%'; result += *p; break;
        }
    }
    return result;
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm tm;
    std::memset(&tm, 0, sizeof tm);
    // struct tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    // mktime reads the fields as local time and carries excess days over: 30 February 2023 becomes
    // 2 March.
    tm.tm_year = nYear - 1900;
    tm.tm_mon = nMonth - 1;
    tm.tm_mday = nDay;
    tm.tm_hour = nHour;
    tm.tm_min = nMin;
    tm.tm_sec = nSec;
    tm.tm_isdst = nDST;
    time_t t = std::mktime(&tm);
    // Natively mktime also gives times before 1970; the Windows library gives
    // -1. Both builds agree on -1.
    m_time = t < 0 ? -1 : t;
}

CTime CTime::GetCurrentTime()
{
    return CTime(std::time(nullptr));
}

int CTime::GetYear() const
{
    struct tm tm;
    return ToTm(m_time, true, tm) ? tm.tm_year + 1900 : 0;
}

int CTime::GetMonth() const
{
    struct tm tm;
    return ToTm(m_time, true, tm) ? tm.tm_mon + 1 : 0;
}

int CTime::GetDay() const
{
    struct tm tm;
    // The result needs no check: a failed conversion leaves tm_mday at 0, which is no real day.
    ToTm(m_time, true, tm);
    return tm.tm_mday;
}

int CTime::GetHour() const
{
    struct tm tm;
    // Here 0 means midnight or a failed conversion; GetYear returning 0 tells them apart.
    ToTm(m_time, true, tm);
    return tm.tm_hour;
}

int CTime::GetMinute() const
{
    struct tm tm;
    ToTm(m_time, true, tm);
    return tm.tm_min;
}

int CTime::GetSecond() const
{
    struct tm tm;
    ToTm(m_time, true, tm);
    return tm.tm_sec;
}

int CTime::GetDayOfWeek() const
{
    struct tm tm;
    // Sunday is 1 and Saturday 7, leaving 0 for failure.
    return ToTm(m_time, true, tm) ? tm.tm_wday + 1 : 0;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    // The caller's structure is filled, and its pointer comes back even when the conversion failed
    // and left it zeroed.
    if (ptm)
        ToTm(m_time, true, *ptm);
    return ptm;
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const
{
    if (ptm)
        ToTm(m_time, false, *ptm);
    return ptm;
}

CString CTime::Format(const char* pFormat) const
{
    struct tm tm;
    ToTm(m_time, true, tm);
    return FormatTm(tm, pFormat);
}

CString CTime::FormatGmt(const char* pFormat) const
{
    struct tm tm;
    ToTm(m_time, false, tm);
    return FormatTm(tm, pFormat);
}

CArchive& operator<<(CArchive& ar, CTime time)
{
    // Unsigned 32 bits carry times from 1970 into 2106; the reader below must use the same width.
    return ar << static_cast<uint32_t>(time.GetTime());
}

CArchive& operator>>(CArchive& ar, CTime& rtime)
{
    uint32_t t;
    ar >> t;
    rtime = CTime(static_cast<time_t>(t));
    return ar;
}

CArchive& operator<<(CArchive& ar, CTimeSpan span)
{
    // Signed, unlike a time, so that negative spans survive the round trip.
    return ar << static_cast<int32_t>(span.GetTimeSpan());
}

CArchive& operator>>(CArchive& ar, CTimeSpan& rspan)
{
    int32_t s;
    ar >> s;
    rspan = CTimeSpan(static_cast<time_t>(s));
    return ar;
}
