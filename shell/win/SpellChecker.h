#pragma once
// The spell checker over the speller library vtspell.dll, loaded for one
// check: it binds the library's entry points by name, opens the program's
// three dictionaries and hands the library each text to check with the user.

#include <cstdint>
#include <memory>

#include "CString.h"
#include "DLLLoader.h"
#include "VtSpell.h"

class CSpellChecker : public CDLLLoader {
    DECLARE_DYNAMIC(CSpellChecker)
public:
    // The speller handle when VTSpellInit is missing.
    static constexpr int16_t kNoSpeller = 32;
    // Room the caller leaves behind a text for corrections that lengthen it.
    static constexpr int32_t kCorrectionRoom = 1024;

    CSpellChecker();
    ~CSpellChecker() override;

    // Each returns 0 without calling anything when the library is not loaded
    // or its entry point is missing.
    int16_t OpenDictionary(const char* pszPath, int16_t nMode);
    int32_t Action(int16_t nAction, int32_t lValue);
    int32_t TextAction(int16_t nAction, char* pBuffer, int32_t nSize);
    int32_t Info(int16_t nCode);

    // Opens american.vtd, custom.vtd and cooking.vtd from the program's
    // "resource" folder and sets the options; nonzero on success.
    int32_t OpenDictionaries();
    // Checks and corrects `pszText`, whose storage holds at least `nSize`
    // bytes; sets bit 0 of `nFlags` when the text changed. 1 done, 0 failed.
    int16_t CheckText(char* pszText, int32_t nSize, int16_t& nFlags);

    int16_t GetSpeller() const { return m_nSpeller; }
    int16_t GetMainDictionary() const { return m_nMainDictionary; }
    int16_t GetCustomDictionary() const { return m_nCustomDictionary; }
    int16_t GetCookingDictionary() const { return m_nCookingDictionary; }
    int32_t GetBufferSize() const { return m_nBufferSize; }
    const char* GetBuffer() const { return m_pBuffer.get(); }

private:
    int16_t m_nSpeller = 0;
    int16_t m_nMainDictionary = 0;
    int16_t m_nCustomDictionary = 0;
    int16_t m_nCookingDictionary = 0;
    int32_t m_nBufferSize = 0;
    std::unique_ptr<char[]> m_pBuffer;

    VTSpellInitProc m_pfnInit = nullptr;
    VTSpellOpenDictionaryProc m_pfnOpenDictionary = nullptr;
    VTSpellActionProc m_pfnAction = nullptr;
    VTSpellTextActionProc m_pfnTextAction = nullptr;
    VTSpellInfoProc m_pfnInfo = nullptr;
    VTSpellTextInfoProc m_pfnTextInfo = nullptr;
    VTSpellDictStatusProc m_pfnDictStatus = nullptr;
    VTSpellDictInfoProc m_pfnDictInfo = nullptr;
    VTSpellSystemInfoProc m_pfnSystemInfo = nullptr;
};

// What both edit forms do for a check: construct, report a library that did
// not load, open the dictionaries, check each text in turn (each given
// kCorrectionRoom bytes more than it holds) until one fails or the user stops,
// and unload. The last check's result (1 success, 0 failure); `bChanged` is
// set when any text was corrected. The help context is the speller's while
// it runs: the recipe's by default, the meal plan editor has its own.
constexpr uint32_t kRecipeSpellHelp = 2049;
constexpr uint32_t kMealPlanSpellHelp = 2050;
int16_t CheckSpelling(CString* const* ppTexts, int nCount, bool& bChanged, uint32_t nHelpContext = kRecipeSpellHelp);
