#pragma once
// Driving real windows from a test: finding them, sending what a user's mouse and
// keyboard send, reading what they show, and keeping the message queue moving.
// Works on the test's own windows and, where Windows allows, on other processes'.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "PngImage.h"

// What a top-level window must match; empty or 0 fields match anything.
struct WindowQuery {
    std::string className;
    std::string title;
    DWORD processId = 0;
    bool visibleOnly = true;
};

// How an input message reaches its window: sent (handled before the call returns)
// or posted (queued, as the hardware would).
enum class Delivery { Send, Post };

constexpr DWORD kDefaultWaitMs = 10000;

// Messages.
void PumpQueuedMessages();                                        // dispatch what is queued now
void PumpFor(DWORD milliseconds);                           // keep dispatching for a while
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = kDefaultWaitMs);

// Finding windows.
std::vector<HWND> FindTopLevelWindows(const WindowQuery& query);
HWND FindTopLevelWindow(const WindowQuery& query);          // the first match or nullptr
HWND WaitForTopLevelWindow(const WindowQuery& query, DWORD timeoutMs = kDefaultWaitMs);
bool WaitForWindowGone(HWND window, DWORD timeoutMs = kDefaultWaitMs);
HWND FindChild(HWND parent, int controlId);                 // searches all descendants
std::string ClassNameOf(HWND window);
DWORD ProcessOf(HWND window);

// Reading controls.
std::string ControlText(HWND control);                      // WM_GETTEXT
std::vector<std::string> ListBoxItems(HWND listBox);
std::vector<std::string> ComboBoxItems(HWND comboBox);
bool IsChecked(HWND button);

// Acting on controls as a user does.
void ClickButton(HWND button);                              // BM_CLICK
void ClickAt(HWND window, POINT client, Delivery how = Delivery::Send);
void RightClickAt(HWND window, POINT client, Delivery how = Delivery::Send);
void MouseDown(HWND window, POINT client, Delivery how = Delivery::Send);
// buttons: the MK_ flags held while moving.
void MouseMove(HWND window, POINT client, WPARAM buttons = 0, Delivery how = Delivery::Send);
void MouseUp(HWND window, POINT client, Delivery how = Delivery::Send);
// A key press: WM_KEYDOWN, WM_CHAR when the key types a character, WM_KEYUP.
void PressKey(HWND window, UINT virtualKey, Delivery how = Delivery::Send);
void TypeText(HWND window, const std::string& text, Delivery how = Delivery::Send);
void SetControlText(HWND control, const std::string& text);  // WM_SETTEXT
// WM_COMMAND as a control sends it: id and code in wParam, the control in lParam.
LRESULT SendCommand(HWND target, int id, int notifyCode = 0, HWND control = nullptr);
// The same from a child control to its parent, with the control's own id.
LRESULT SendNotification(HWND control, int notifyCode);

// Pictures of windows. A shown window of this process is read from its own surface
// (a hidden one is asked to print itself); another process's window is copied from
// the screen, where it must be uncovered.
bool CaptureWindow(HWND window, RgbImage& image);
bool SaveWindowPng(HWND window, const std::string& path);
// The window's client area origin within its captured picture.
POINT ClientOriginInCapture(HWND window);
