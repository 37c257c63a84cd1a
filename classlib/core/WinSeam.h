#pragma once
// The seam between portable code and Windows. Portable code includes this header
// and nothing of the Windows user interface: on Windows it brings the real API,
// natively the few types and functions below with the same meaning.

#include <cstddef>
#include <cstdint>
#include <functional>

#ifdef _WIN32
#include <windows.h>
#else
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int INT;
typedef char CHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef void* HANDLE;
typedef intptr_t LPARAM;
typedef uintptr_t WPARAM;
typedef intptr_t LRESULT;
typedef struct HWND__* HWND;
typedef struct HINSTANCE__* HINSTANCE;

#define TRUE 1
#define FALSE 0
#define MAX_PATH 260

#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP 0x0010
#define MB_ICONERROR 0x0010
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONWARNING 0x0030
#define MB_ICONINFORMATION 0x0040
#define MB_ICONASTERISK 0x0040
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_TYPEMASK 0x000F
#define MB_DEFMASK 0x0F00

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText,
                              LPSTR buffer, DWORD size, LPCSTR file);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
#endif

// Loads string `id` of the program's string table into `buffer` (at most size - 1
// characters and a terminator); returns the number of characters, 0 when missing.
int VxcLoadString(UINT id, char* buffer, int size);

// Every message box of the program goes through here, so that a test can answer it.
using MessageBoxHandler = std::function<int(HWND owner, const char* text, const char* caption, UINT type)>;
int VxcMessageBox(HWND owner, const char* text, const char* caption, UINT type);
// Installs a handler (an empty one restores the default); returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The order of names in the program's lists: the same on both builds. Like the
// Windows list order it ignores case first and puts lower case before upper case
// on a tie; accented letters sort beside their base letter.
int VxcCompareNames(const char* a, const char* b);

// The application's main window, owner of its message boxes (0 until it exists).
HWND VxcMainWindow();
void VxcSetMainWindow(HWND window);

// Module that holds the resources (the executable itself); 0 natively.
HINSTANCE VxcResourceInstance();
void VxcSetResourceInstance(HINSTANCE instance);
