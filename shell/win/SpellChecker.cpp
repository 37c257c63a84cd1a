/*
 * Checks a list of texts with the user through a speller library bound at run time. CheckSpelling
 * makes a CSpellChecker, whose constructor loads the library, looks up its entry points and gets a
 * speller handle. It then opens the dictionaries and passes each text's own storage to CheckText,
 * which lets the library work on a private copy and writes the result back. The wrapper methods
 * test the load state and their entry point, so a library that lacks one yields 0 instead of a
 * crash.
 */
#include "SpellChecker.h"

#include <cstring>
#include <new>

#include "HelpTopicKeeper.h"
#include "AppGlobals.h"
#include "CString.h"
#include "ProgramPaths.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CSpellChecker, CDLLLoader)

namespace {

constexpr int32_t kLineBreakOptions = 7;
constexpr int32_t kDialogOptions = 246;

template <typename Proc>
void Bind(HMODULE module, const char* name, Proc& proc)
{
    // GetProcAddress gives null for a name the library does not export, and the callers test for
    // that.
    proc = reinterpret_cast<Proc>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

CSpellChecker::CSpellChecker() : CDLLLoader(IDS_SPELL_LIBRARY)
{
    if (GetState() == kLoaded) {
        HMODULE m = GetModule();
        Bind(m, "VTSpellInit", m_pfnInit);
        Bind(m, "VTSpellOpenDictionary", m_pfnOpenDictionary);
        Bind(m, "VTSpellAction", m_pfnAction);
        Bind(m, "VTSpellTextAction", m_pfnTextAction);
        Bind(m, "VTSpellInfo", m_pfnInfo);
        Bind(m, "VTSpellTextInfo", m_pfnTextInfo);
        Bind(m, "VTSpellDictStatus", m_pfnDictStatus);
        Bind(m, "VTSpellDictInfo", m_pfnDictInfo);
        Bind(m, "VTSpellSystemInfo", m_pfnSystemInfo);
    }
    // Without the library the pointer is still null, so the handle becomes kNoSpeller.
    m_nSpeller = m_pfnInit ? m_pfnInit() : kNoSpeller;
}

CSpellChecker::~CSpellChecker()
{
    // The end action must run here, while the library is still loaded.
    if (m_pfnAction)
        Action(vtspell::kActionEnd, 0);
    m_pBuffer.reset();
    m_nBufferSize = 0;
    // The base destructor frees the library.
}

int16_t CSpellChecker::OpenDictionary(const char* pszPath, int16_t nMode)
{
    if (GetState() != kLoaded || !m_pfnOpenDictionary)
        return 0;
    return m_pfnOpenDictionary(m_nSpeller, pszPath, nMode);
}

int32_t CSpellChecker::Action(int16_t nAction, int32_t lValue)
{
    if (GetState() != kLoaded || !m_pfnAction)
        return 0;
    return m_pfnAction(m_nSpeller, nAction, lValue, 0);
}

int32_t CSpellChecker::TextAction(int16_t nAction, char* pBuffer, int32_t nSize)
{
    if (GetState() != kLoaded || !m_pfnTextAction)
        return 0;
    return m_pfnTextAction(m_nSpeller, nAction, pBuffer, nSize);
}

int32_t CSpellChecker::Info(int16_t nCode)
{
    if (GetState() != kLoaded || !m_pfnInfo)
        return 0;
    return m_pfnInfo(m_nSpeller, nCode);
}

int32_t CSpellChecker::OpenDictionaries()
{
    InitProgramFolder();
    CString folder = GetProgramFolder();
    AppendBackslash(folder);
    folder += LoadStringById(IDS_RESOURCE_FOLDER);
    AppendBackslash(folder);

    // All three are opened even when one fails.
    m_nMainDictionary = OpenDictionary(folder + LoadStringById(IDS_SPELL_MAIN_DICTIONARY), vtspell::kModeMain);
    m_nCustomDictionary = OpenDictionary(folder + LoadStringById(IDS_SPELL_CUSTOM_DICTIONARY), vtspell::kModeUser);
    m_nCookingDictionary =
        OpenDictionary(folder + LoadStringById(IDS_SPELL_COOKING_DICTIONARY), vtspell::kModeSupplement);
    // One missing dictionary fails the whole opening, and no options are set.
    if (!m_nMainDictionary || !m_nCustomDictionary || !m_nCookingDictionary)
        return 0;

    // Each option is set only if the one before succeeded, so the result is nonzero only when all
    // three calls were.
    int32_t result = Action(vtspell::kActionOptions, kLineBreakOptions);
    if (result) {
        // An array rather than a literal, because TextAction takes a writable pointer.
        char lineBreak[] = "\r\n";
        result = TextAction(vtspell::kTextLineBreak, lineBreak, 0);
    }
    if (result)
        result = Action(vtspell::kActionDialogOptions, kDialogOptions);
    return result;
}

int16_t CSpellChecker::CheckText(char* pszText, int32_t nSize, int16_t& nFlags)
{
    if (!pszText || nSize <= 0)
        return 0;
    // A buffer too small is replaced; a large enough one is used again.
    if (m_pBuffer && m_nBufferSize < nSize) {
        m_pBuffer.reset();
        m_nBufferSize = 0;
    }
    if (!m_pBuffer) {
        m_pBuffer.reset(new (std::nothrow) char[static_cast<size_t>(nSize)]);
        if (!m_pBuffer)
            return 0;
        m_nBufferSize = nSize;
    }
    // The text and its terminator within the room given.
    size_t length = strnlen(pszText, static_cast<size_t>(nSize) - 1);
    // The length is at most nSize - 1, which leaves a byte for the terminator: with nSize 5 no
    // more than 4 characters are copied.
    std::memcpy(m_pBuffer.get(), pszText, length);
    m_pBuffer[length] = '\0';

    // On failure the caller's text is still untouched, since the library saw only the copy.
    if (TextAction(vtspell::kTextCheck, m_pBuffer.get(), nSize) == 0)
        return 0;
    // A terminator in the last byte keeps strlen inside the buffer and the copy back, checked + 1
    // bytes, within nSize.
    m_pBuffer[static_cast<size_t>(nSize) - 1] = '\0';
    size_t checked = std::strlen(m_pBuffer.get());
    // The lengths are compared first, because memcmp over the old length would miss text added at
    // the end.
    if (checked != length || std::memcmp(m_pBuffer.get(), pszText, length) != 0)
        nFlags |= 1;
    std::memcpy(pszText, m_pBuffer.get(), checked + 1);
    return 1;
}

int16_t CheckSpelling(CString* const* ppTexts, int nCount, bool& bChanged, uint32_t nHelpContext)
{
    CHelpTopicKeeper helpTopic;
    helpTopic.Keep(nHelpContext);
    int16_t result = 0;
    {
        CSpellChecker checker;
        if (checker.GetState() != CDLLLoader::kLoaded) {
            checker.ReportLoadError();
        } else if (checker.OpenDictionaries()) {
            // With no texts to check the result is success.
            result = 1;
            for (int i = 0; i < nCount; ++i) {
                CString& text = *ppTexts[i];
                // A text of 10 characters gets 1034 bytes, its terminator included.
                int32_t size = text.GetLength() + CSpellChecker::kCorrectionRoom;
                int16_t flags = 0;
                char* storage = text.GetBuffer(size);
                result = checker.CheckText(storage, size, flags);
                // Takes the length from the terminator again, since the corrected text may be
                // longer or shorter.
                text.ReleaseBuffer();
                if (flags & 1)
                    bChanged = true;
                // Stopping by the user leaves the result of CheckText as it is, so it does not
                // count as a failure.
                if (result == 0 || checker.Info(vtspell::kInfoStatus) == vtspell::kStatusCancelled)
                    break;
            }
        }
    }
    return result;
}
