#include "System.h"

#include <cstring>
#include <string>

#include "ErrorReporter.h"
#include "SafeFile.h"

CSystem* g_pSystem = nullptr;

namespace {

// Every block byte is combined with this value on disk; the same operation
// masks and unmasks.
constexpr uint8_t kMask = 0xA7;

const char* const kMealNames[] = {"None", "Breakfast", "Morning Snack", "Lunch",
                                  "Afternoon Snack", "Dinner", "Evening Snack"};

}  // namespace

CSystem::CSystem()
{
    if (!Read())
        SetDefaults();
}

CSystem::~CSystem()
{
    Write();
}

CStringArray& CSystem::GetMealNames()
{
    if (m_mealNames.GetSize() == 0)
        for (const char* name : kMealNames)
            m_mealNames.Add(name);
    return m_mealNames;
}

void CSystem::SetDefaults()
{
    std::memset(&m_settings, 0, sizeof m_settings);
    std::memset(&m_layout, 0, sizeof m_layout);
    std::memset(m_third, 0, sizeof m_third);
    SystemSettings& s = m_settings;
    s.dPageWidth = 8.5;
    s.dPageHeight = 11.0;
    s.nCardsPerSheet = 1;
    s.dTopMargin = s.dBottomMargin = s.dLeftMargin = s.dRightMargin = 0.75;
    s.nPrintEmbedded = 1;
    s.nRecipeNutrition = 1;
    s.nChapterCount = 1;
    s.font.lfHeight = -16;
    s.font.lfWidth = 120;
    s.font.lfWeight = 400;
    s.font.lfOutPrecision = 4;
    s.font.lfClipPrecision = 2;
    s.font.lfQuality = 1;
    s.font.lfPitchAndFamily = 0x12;
    CString face = LoadStringById(89);
    std::strncpy(s.font.lfFaceName, face, sizeof s.font.lfFaceName - 1);
    s.nOption128 = 1;
    s.nMealPlanNutrition = 1;
    SystemLayout& l = m_layout;
    l.nWord0 = 1000;
    l.nWord4 = 10;
    l.nWord6 = 3;
    l.nSeasoningPercent = 150;
    l.nWord12 = 1;
    l.nBeep = 1;
    l.nWord24 = 1;
}

bool CSystem::Read()
{
    FILE* f = std::fopen(kFileName, "rb");
    if (!f)
        return false;
    bool ok = ReadHeader(f) && ReadBlock(f, &m_layout, sizeof m_layout) &&
              ReadBlock(f, &m_settings, sizeof m_settings) && ReadBlock(f, m_third, kThirdSize);
    std::fclose(f);
    if (!ok)
        return false;
    if (m_layout.nSeasoningPercent < 2)
        m_layout.nSeasoningPercent = 150;
    // The face name must end inside its field whatever the file held.
    m_settings.font.lfFaceName[sizeof m_settings.font.lfFaceName - 1] = '\0';
    return true;
}

bool CSystem::ReadHeader(FILE* f)
{
    uint8_t header[kHeaderSize];
    if (std::fread(header, 1, sizeof header, f) != sizeof header)
        return false;
    m_nFileVersion = static_cast<int16_t>(header[102] | (header[103] << 8));
    return m_nFileVersion == kVersion;
}

void CSystem::WriteHeader(std::string& out)
{
    uint8_t header[kHeaderSize] = {};
    // A banner that shows when the file is typed, then an end-of-file mark.
    static const char banner[] = "Culinex system data file\r\n";
    std::memcpy(header, banner, sizeof banner - 1);
    header[100] = 26;
    header[101] = 0;
    header[102] = static_cast<uint8_t>(kVersion & 0xFF);
    header[103] = static_cast<uint8_t>(kVersion >> 8);
    header[104] = static_cast<uint8_t>(kBlockSize & 0xFF);
    header[105] = static_cast<uint8_t>(kBlockSize >> 8);
    out.append(reinterpret_cast<const char*>(header), sizeof header);
}

void CSystem::MaskBlock(void* block, int size)
{
    uint8_t* p = static_cast<uint8_t*>(block);
    for (int i = 0; i < size; ++i)
        p[i] ^= kMask;
}

bool CSystem::ReadBlock(FILE* f, void* block, int size)
{
    // Read into a copy so a short file leaves the block as it was.
    uint8_t buf[kBlockSize];
    if (size > kBlockSize)
        return PadIn(f, size);
    if (std::fread(buf, 1, static_cast<size_t>(size), f) != static_cast<size_t>(size))
        return false;
    MaskBlock(buf, size);
    std::memcpy(block, buf, static_cast<size_t>(size));
    return PadIn(f, size);
}

void CSystem::WriteBlock(std::string& out, const void* block, int size)
{
    if (size >= kBlockSize)
        ReportFatalError(12, "CSystem::WriteBlock");
    const uint8_t* p = static_cast<const uint8_t*>(block);
    for (int i = 0; i < size; ++i)
        out += static_cast<char>(p[i] ^ kMask);
    out.append(static_cast<size_t>(kBlockSize - size), static_cast<char>(kPadByte));
}

bool CSystem::PadIn(FILE* f, int size)
{
    if (size > kBlockSize)
        ReportFatalError(11, "CSystem::PadIn");
    return std::fseek(f, kBlockSize - size, SEEK_CUR) == 0;
}

bool CSystem::Write()
{
    std::string bytes;
    bytes.reserve(kFileSize);
    WriteHeader(bytes);
    WriteBlock(bytes, &m_layout, sizeof m_layout);
    WriteBlock(bytes, &m_settings, sizeof m_settings);
    WriteBlock(bytes, m_third, kThirdSize);
    // Written beside the old file and renamed over it when whole: a failed
    // write leaves every option as it was on disk. No message: the program
    // is on its way out.
    return CSafeFile::WriteWhole(kFileName, bytes.data(), bytes.size()) != FALSE;
}
