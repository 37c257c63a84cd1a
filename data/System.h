#pragma once
// Program-wide options kept in the system data file "mjinfo.dat": page and print
// settings, the display font, layout values, and the meal names.

#include <cstdint>
#include <cstdio>
#include <string>

#include "CString.h"
#include "ObArray.h"

#pragma pack(push, 1)
// The logical font description as the file holds it (16-bit fields).
struct LogFont16 {
    int16_t lfHeight;
    int16_t lfWidth;  // the chosen point size in tenths
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;
    uint8_t lfItalic;
    uint8_t lfUnderline;
    uint8_t lfStrikeOut;
    uint8_t lfCharSet;
    uint8_t lfOutPrecision;
    uint8_t lfClipPrecision;
    uint8_t lfQuality;
    uint8_t lfPitchAndFamily;
    char lfFaceName[32];
};

// Page, print, font and list options; x86 byte order is the file's.
struct SystemSettings {
    double dPageWidth;           // inches
    double dPageHeight;
    int16_t nCardsPerSheet;
    double dTopMargin;
    double dBottomMargin;
    double dLeftMargin;
    double dRightMargin;
    int16_t nPageValue;          // kept by the page setup
    int16_t nRecipeTemplate;     // recipe printing template
    int16_t nPaperType;          // 0 to 5
    int16_t nPrintEmbedded;      // recipes within recipes
    int16_t nOption58;
    int16_t nRecipeNutrition;    // nutrition summary with a recipe
    int16_t nShopDetailed;       // shopping list with detailed items
    int16_t nOption64;
    int16_t nOnePerPageInverse;  // 0: one recipe per page
    int16_t nPrintToFile;
    int16_t nChapterCount;
    int16_t nFixedFont;
    LogFont16 font;
    int16_t nOption124;
    int16_t nOption126;
    int16_t nOption128;
    int16_t nOption130;
    int16_t nMealPlanNutrition;  // nutrition summary with a meal plan
    int16_t nMealPlanRecipes;    // recipe printouts with a meal plan
    uint8_t unused[2];
};

// Display and print layout values; the report writer and browse context give
// the words their meaning.
struct SystemLayout {
    int16_t nWord0;
    int16_t nWord2;
    int16_t nWord4;
    int16_t nWord6;
    int16_t nWord8;
    int16_t nSeasoningPercent;   // below 2 in a file means 150
    int16_t nWord12;
    uint8_t reserved14[8];
    int16_t nBeep;               // the beep option
    int16_t nWord24;
    uint8_t unused[2];
};
#pragma pack(pop)

static_assert(sizeof(LogFont16) == 50, "the file's font description is 50 bytes");
static_assert(sizeof(SystemSettings) == 138, "the settings block is 138 bytes");
static_assert(sizeof(SystemLayout) == 28, "the layout block is 28 bytes");

class CSystem {
public:
    static constexpr const char* kFileName = "mjinfo.dat";
    static constexpr int16_t kVersion = 1000;
    static constexpr int kBlockSize = 512;
    static constexpr int kThirdSize = 348;
    static constexpr int kHeaderSize = 106;
    static constexpr long kFileSize = kHeaderSize + 3 * kBlockSize;  // 1642
    static constexpr uint8_t kPadByte = 254;

    CSystem();   // reads the file; the defaults when it is missing or foreign
    ~CSystem();  // writes the file
    CSystem(const CSystem&) = delete;
    CSystem& operator=(const CSystem&) = delete;

    SystemSettings& GetSettings() { return m_settings; }
    SystemLayout& GetLayout() { return m_layout; }
    uint8_t* GetThirdBlock() { return m_third; }
    CStringArray& GetMealNames();
    int16_t GetFileVersion() const { return m_nFileVersion; }

    void SetDefaults();
    // Replaces the file whole; false (the file as it was) when it cannot.
    bool Write();

private:
    bool Read();
    bool ReadHeader(FILE* f);
    void WriteHeader(std::string& out);
    bool ReadBlock(FILE* f, void* block, int size);
    // The block masked, then padded to kBlockSize.
    void WriteBlock(std::string& out, const void* block, int size);
    static void MaskBlock(void* block, int size);
    bool PadIn(FILE* f, int size);

    SystemSettings m_settings;
    SystemLayout m_layout;
    uint8_t m_third[kThirdSize];
    CStringArray m_mealNames;
    int16_t m_nFileVersion = 0;
};

extern CSystem* g_pSystem;
