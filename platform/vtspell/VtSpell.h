#pragma once
// The interface of the speller library vtspell.dll: its entry points, looked up
// by name, and the numbers its callers pass. The program binds these at run
// time; the library's own code (dictionaries, suggestions, the check dialog)
// stays inside the DLL.

#include <cstdint>

#ifdef _WIN32
#define VTSPELL_CALL __stdcall
#else
#define VTSPELL_CALL
#endif

extern "C" {
// A new speller session; its handle, or 0 when none can be had.
typedef int16_t(VTSPELL_CALL* VTSpellInitProc)(void);
// Opens a dictionary file for the session in one of the modes below; a
// dictionary handle, 0 on failure.
typedef int16_t(VTSPELL_CALL* VTSpellOpenDictionaryProc)(int16_t speller, const char* path, int16_t mode);
typedef int32_t(VTSPELL_CALL* VTSpellActionProc)(int16_t speller, int16_t action, int32_t value, int32_t reserved);
// The size is 32-bit: a recipe's directions can be longer than 32 767 bytes.
typedef int32_t(VTSPELL_CALL* VTSpellTextActionProc)(int16_t speller, int16_t action, char* buffer, int32_t size);
typedef int32_t(VTSPELL_CALL* VTSpellInfoProc)(int16_t speller, int16_t code);
// A text the session can report (the last word it stopped at); its length.
typedef int32_t(VTSPELL_CALL* VTSpellTextInfoProc)(int16_t speller, int16_t code, char* buffer, int32_t size);
// The number of words in an open dictionary, -1 when the handle is not open.
typedef int32_t(VTSPELL_CALL* VTSpellDictStatusProc)(int16_t speller, int16_t dictionary);
// The path of an open dictionary; its length.
typedef int32_t(VTSPELL_CALL* VTSpellDictInfoProc)(int16_t speller, int16_t dictionary, char* buffer, int32_t size);
// The library's version (code 0) or its number of live sessions (code 1).
typedef int32_t(VTSPELL_CALL* VTSpellSystemInfoProc)(int16_t code);
}

namespace vtspell {

// Dictionary modes.
constexpr int16_t kModeMain = 180;        // the main word list, read only
constexpr int16_t kModeUser = 159;        // the user's list: made when missing, additions saved
constexpr int16_t kModeSupplement = 31;   // a further word list, read only

// Actions.
constexpr int16_t kActionOptions = 81;        // value: the kOption bits
constexpr int16_t kActionDialogOptions = 86;  // value: the kDialog bits
constexpr int16_t kActionEnd = 91;            // ends the session

constexpr int32_t kOptionIgnoreCapitals = 0x01;   // words all in capitals
constexpr int32_t kOptionIgnoreDigits = 0x02;     // words with digits in them
constexpr int32_t kOptionIgnoreSingle = 0x04;     // words of one letter

constexpr int32_t kDialogSuggest = 0x02;     // fill the suggestions at once
constexpr int32_t kDialogAdd = 0x04;         // offer "Add"
constexpr int32_t kDialogIgnoreAll = 0x10;   // offer "Ignore All"
constexpr int32_t kDialogChangeAll = 0x20;   // offer "Change All"
constexpr int32_t kDialogEdit = 0x40;        // the replacement may be typed
constexpr int32_t kDialogContext = 0x80;     // show the line around the word

// Text actions.
constexpr int16_t kTextLineBreak = 4;  // the text that ends a line, shown as context
constexpr int16_t kTextCheck = 8;      // check the buffer with the user, correcting it in place

// Information codes.
constexpr int16_t kInfoStatus = 30;        // 0 finished, kStatusCancelled, or kStatusFailed
constexpr int16_t kInfoWordsChecked = 31;  // words looked at by the last check
constexpr int16_t kInfoChanges = 32;       // words the last check replaced
constexpr int32_t kStatusCancelled = -3;
constexpr int32_t kStatusFailed = -1;

constexpr int16_t kTextInfoLastWord = 1;
constexpr int16_t kSystemVersion = 0;
constexpr int16_t kSystemSessions = 1;
constexpr int32_t kVersion = 0x0100;

}  // namespace vtspell
