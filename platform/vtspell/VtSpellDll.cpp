// vtspell.dll: the speller library's entry points over its sessions. A session
// lives from VTSpellInit to the end action; its dictionaries are read when
// opened and the user's additions are saved as they are made.

#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CheckDialog.h"
#include "SpellSession.h"
#include "VtSpell.h"

namespace {

// Kept from the attach call, because the check dialog is constructed with it.
HINSTANCE g_module = nullptr;
// Ending a session empties its slot without removing it, so the handles of the others stay valid.
std::vector<std::unique_ptr<vtspell::SpellSession>> g_sessions;  // slot n is handle n + 1
constexpr std::size_t kMaxSessions = 16;

// Gives null for a handle out of range and for a slot whose session has ended, so each entry point
// tests the result before using it.
vtspell::SpellSession* SessionOf(int16_t handle)
{
    if (handle < 1 || static_cast<std::size_t>(handle) > g_sessions.size())
        return nullptr;
    return g_sessions[static_cast<std::size_t>(handle - 1)].get();
}

// Without a buffer the result is the full length, which lets a caller ask for the room needed;
// with one it is the number of bytes copied. "butter" with size 5 stores "butt" and a zero, and
// returns 4.
int32_t CopyOut(const std::string& text, char* buffer, int32_t size)
{
    if (!buffer || size <= 0)
        return static_cast<int32_t>(text.size());
    // One byte is held back for the ending zero, so size 1 yields an empty string and 0.
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int32_t>(n);
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        g_module = instance;
    if (reason == DLL_PROCESS_DETACH)
        g_sessions.clear();
    return TRUE;
}

// Takes the first emptied slot before growing the list: with handles 1 to 3 given out and 2 ended,
// the next call returns 2. A caller must therefore drop a handle once it has ended it, or it may
// reach a later session.
__declspec(dllexport) int16_t VTSPELL_CALL VTSpellInit(void)
{
    for (std::size_t i = 0; i < g_sessions.size(); ++i) {
        if (!g_sessions[i]) {
            g_sessions[i] = std::make_unique<vtspell::SpellSession>();
            return static_cast<int16_t>(i + 1);
        }
    }
    // Reached only when no slot is empty, so the limit counts live sessions.
    if (g_sessions.size() >= kMaxSessions)
        return 0;
    g_sessions.push_back(std::make_unique<vtspell::SpellSession>());
    return static_cast<int16_t>(g_sessions.size());
}

__declspec(dllexport) int16_t VTSPELL_CALL VTSpellOpenDictionary(int16_t speller, const char* path, int16_t mode)
{
    vtspell::SpellSession* session = SessionOf(speller);
    // A null path is refused here, since a std::string cannot be built from one.
    return session && path ? session->OpenDictionary(path, mode) : 0;
}

__declspec(dllexport) int32_t VTSPELL_CALL VTSpellAction(int16_t speller, int16_t action, int32_t value,
                                                         int32_t reserved)
{
    vtspell::SpellSession* session = SessionOf(speller);
    if (!session)
        return 0;
    int32_t result = session->Action(action, value);
    // The session must answer the action before it is destroyed, so its result is taken first.
    // SessionOf has already shown the index to be in range.
    if (action == vtspell::kActionEnd)
        g_sessions[static_cast<std::size_t>(speller - 1)].reset();
    return result;
}

__declspec(dllexport) int32_t VTSPELL_CALL VTSpellTextAction(int16_t speller, int16_t action, char* buffer,
                                                             int32_t size)
{
    vtspell::SpellSession* session = SessionOf(speller);
    if (!session || !buffer)
        return 0;
    switch (action) {
    case vtspell::kTextLineBreak:
        session->SetLineBreak(buffer);
        return 1;
    case vtspell::kTextCheck: {
        // The dialog lives for this one check; the session sees it only as the SpellPrompt it
        // asks.
        vtspell::CheckDialog dialog(g_module);
        return session->CheckText(buffer, size, dialog);
    }
    default:
        return 0;
    }
}

__declspec(dllexport) int32_t VTSPELL_CALL VTSpellInfo(int16_t speller, int16_t code)
{
    vtspell::SpellSession* session = SessionOf(speller);
    // An unknown handle also gives 0, the same value that kInfoStatus uses for a finished check.
    return session ? session->Info(code) : 0;
}

__declspec(dllexport) int32_t VTSPELL_CALL VTSpellTextInfo(int16_t speller, int16_t code, char* buffer,
                                                           int32_t size)
{
    vtspell::SpellSession* session = SessionOf(speller);
    if (!session || code != vtspell::kTextInfoLastWord)
        return 0;
    return CopyOut(session->LastWord(), buffer, size);
}

__declspec(dllexport) int32_t VTSPELL_CALL VTSpellDictStatus(int16_t speller, int16_t dictionary)
{
    vtspell::SpellSession* session = SessionOf(speller);
    const vtspell::SpellDictionary* words = session ? session->Dictionary(dictionary) : nullptr;
    // An open dictionary without words gives 0, so -1 is kept for a handle that is not open.
    return words ? static_cast<int32_t>(words->Size()) : -1;
}

__declspec(dllexport) int32_t VTSPELL_CALL VTSpellDictInfo(int16_t speller, int16_t dictionary, char* buffer,
                                                           int32_t size)
{
    vtspell::SpellSession* session = SessionOf(speller);
    return session ? CopyOut(session->DictionaryPath(dictionary), buffer, size) : 0;
}

// Works without a session, so it can be called before VTSpellInit. An unknown code gives 0.
__declspec(dllexport) int32_t VTSPELL_CALL VTSpellSystemInfo(int16_t code)
{
    if (code == vtspell::kSystemVersion)
        return vtspell::kVersion;
    if (code == vtspell::kSystemSessions) {
        int32_t live = 0;
        // Emptied slots stay in the list, so its size alone would count ended sessions too.
        for (const auto& s : g_sessions)
            live += s ? 1 : 0;
        return live;
    }
    return 0;
}

}  // extern "C"
