// The month calendar window: draws the model's month under a title with the
// two month arrows, answers the mouse and the keys, and speaks the VBX host's
// protocol: properties by name, MOUSEUP and KEYUP events to its parent.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <ctime>
#include <memory>

#include "CalendarModel.h"
#include "VbxProtocol.h"

using vxccal::CalendarModel;
using vxccal::Cell;

namespace {

const char kClassName[] = "Mh3dCalendar";
// Stays 0 until DllMain registers the message. The number is known only at run time, so
// CalendarProc compares it with an if instead of a case label.
UINT g_property = 0;

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[7] = {"S", "M", "T", "W", "T", "F", "S"};

// The local date as a serial, with the time of day dropped. It is read once for each window, when
// WM_NCCREATE builds the model.
int32_t Today()
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return vxccal::SerialFromDate(now.wYear, now.wMonth, now.wDay);
}

// The pointer lives in the window's extra bytes, which Windows zeroes at creation. It is therefore
// null before WM_NCCREATE and again after WM_NCDESTROY, and callers test it.
CalendarModel* ModelOf(HWND window)
{
    return reinterpret_cast<CalendarModel*>(::GetWindowLongPtrA(window, 0));
}

VBXEVENTPARAM Number(double value)
{
    VBXEVENTPARAM param{VBXT_NUMBER, value, nullptr};
    return param;
}

// MOUSEUP: button (1 left, 2 right), shift (1 Shift, 2 Ctrl), x, y in pixels.
void RaiseMouseUp(HWND window, int button, int shift, int x, int y)
{
    const VBXEVENTPARAM params[4] = {Number(button), Number(shift), Number(x), Number(y)};
    VbxRaiseEvent(window, "MOUSEUP", params, 4);
}

// KEYUP: the virtual key.
void RaiseKeyUp(HWND window, int key)
{
    const VBXEVENTPARAM params[1] = {Number(key)};
    VbxRaiseEvent(window, "KEYUP", params, 1);
}

// Draws from back to front: white ground, title band, weekday letters, then the days, since each
// later step paints over the earlier ones. The two created brushes are deleted here; stock objects
// need no deleting.
void Paint(HWND window, CalendarModel& model)
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(window, &ps);
    RECT client;
    ::GetClientRect(window, &client);
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    ::SetBkMode(dc, TRANSPARENT);

    const int title = model.TitleHeight();
    RECT titleRect = {0, 0, client.right, title};
    HBRUSH titleBrush = ::CreateSolidBrush(RGB(0, 0, 128));
    ::FillRect(dc, &titleRect, titleBrush);
    ::DeleteObject(titleBrush);
    ::SetTextColor(dc, RGB(255, 255, 255));
    char text[64];
    // Months count from 1 and the table from 0, so month 3 takes kMonths[2], "March".
    std::snprintf(text, sizeof text, "%s %d", kMonths[model.ShownMonth() - 1], model.ShownYear());
    ::DrawTextA(dc, text, -1, &titleRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The arrows take the outer sevenths of the title: 0 to 30 and 180 to 210 in a 210-pixel
    // client. Clicks are matched by the model's ArrowAt, not by these rectangles, so a new width
    // has to be made in both places.
    RECT left = {0, 0, client.right / 7, title};
    RECT right = {client.right - client.right / 7, 0, client.right, title};
    ::DrawTextA(dc, "<", -1, &left, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::DrawTextA(dc, ">", -1, &right, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    ::SetTextColor(dc, RGB(0, 0, 0));
    for (int w = 0; w < 7; ++w) {
        // Multiplying before dividing spreads the rounding over the columns. A width of 200 gives
        // edges 0, 28, 57, 85, 114, 142, 171 and 200, so the last column still ends at the
        // client's edge.
        RECT r = {w * client.right / 7, title, (w + 1) * client.right / 7, model.GridTop()};
        ::DrawTextA(dc, kWeekdays[w], -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    HBRUSH selected = ::CreateSolidBrush(RGB(164, 200, 240));
    Cell cell;
    // DayCell answers false for the first day past the month's end, and that ends the loop.
    for (int day = 1; model.DayCell(day, cell); ++day) {
        RECT r = {cell.left, cell.top, cell.right, cell.bottom};
        const int32_t serial = vxccal::SerialFromDate(model.ShownYear(), model.ShownMonth(), day);
        // The fill comes before the frame and the number, which it would otherwise cover.
        // DrawFocusRect inverts pixels, so it too has to follow the fill.
        if (model.Selection().count(serial))
            ::FillRect(dc, &r, selected);
        // The focus day is dotted while this window has the keyboard and framed in grey otherwise,
        // which is why both focus messages repaint.
        if (serial == model.Focus() && ::GetFocus() == window)
            ::DrawFocusRect(dc, &r);
        else if (serial == model.Focus())
            ::FrameRect(dc, &r, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
        std::snprintf(text, sizeof text, "%d", day);
        ::DrawTextA(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    ::DeleteObject(selected);
    ::SelectObject(dc, oldFont);
    ::EndPaint(window, &ps);
}

LRESULT CALLBACK CalendarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CalendarModel* model = ModelOf(window);
    // A failed registration leaves 0, which is also WM_NULL. Without the second test a WM_NULL
    // would have its lParam read as a property request.
    if (message == g_property && g_property != 0) {
        auto* property = reinterpret_cast<VBXPROPERTY*>(lParam);
        // Every property is known by name only.
        if (!model || !property || property->cbSize != sizeof(VBXPROPERTY) || !property->pszName)
            return FALSE;
        vxccal::Value value;
        if (property->nAction == VBXP_SET) {
            // A string is turned into a number first, so "12.5" sets 12.5; the model receives only
            // the number, with an empty text.
            value.number = property->nType == VBXT_STRING ? std::atof(property->szValue) : property->dValue;
            if (!model->Set(property->pszName, property->nIndex, value))
                return FALSE;
            ::InvalidateRect(window, nullptr, TRUE);
            return TRUE;
        }
        if (!model->Get(property->pszName, property->nIndex, value))
            return FALSE;
        // Dates are texts; every other property is a number.
        const std::string name = property->pszName;
        // The type tells the caller which form to read, though both the number and the text are
        // filled in.
        property->nType = name == "Date" || name == "DateArr" ? VBXT_STRING : VBXT_NUMBER;
        property->dValue = value.number;
        std::snprintf(property->szValue, sizeof property->szValue, "%s", value.text.c_str());
        return TRUE;
    }
    switch (message) {
    // Falls out to DefWindowProcA, whose TRUE lets the creation go on.
    case WM_NCCREATE:
        ::SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(new CalendarModel(Today())));
        break;
    case WM_NCDESTROY:
        delete model;
        ::SetWindowLongPtrA(window, 0, 0);
        break;
    case WM_SIZE:
        if (model)
            model->SetSize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    // Inside a dialog the arrow keys would otherwise move between controls and never arrive as
    // WM_KEYDOWN. Tab is not claimed, so it still leaves the calendar.
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        ::InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        if (model) {
            Paint(window, *model);
            return 0;
        }
        // With no model, DefWindowProcA validates the area; otherwise WM_PAINT would keep coming.
        break;
    case WM_LBUTTONDOWN: {
        if (!model)
            break;
        ::SetFocus(window);
        // The casts keep the sign: a coordinate of -1 would otherwise read as 65535.
        const int x = static_cast<short>(LOWORD(lParam));
        const int y = static_cast<short>(HIWORD(lParam));
        // Both lookups answer 0 for a miss, so a click on neither an arrow nor a day leaves the
        // model unchanged.
        if (const int arrow = model->ArrowAt(x, y)) {
            model->MoveMonths(arrow);
        } else if (const int day = model->DayAt(x, y)) {
            const int32_t serial = vxccal::SerialFromDate(model->ShownYear(), model->ShownMonth(), day);
            model->SetFocus(serial);
            // Ctrl toggles the day; plain and Shift clicks are the program's to decide.
            if ((wParam & MK_CONTROL) && !(wParam & MK_SHIFT))
                model->Toggle(serial);
        }
        ::InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        // The shift value adds up: 1 for Shift, 2 for Ctrl, 3 for both. For the left button, the
        // press has already moved the focus when this goes out.
        RaiseMouseUp(window, message == WM_LBUTTONUP ? 1 : 2,
                     ((wParam & MK_SHIFT) ? 1 : 0) | ((wParam & MK_CONTROL) ? 2 : 0),
                     static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        ::InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_KEYDOWN:
        if (!model)
            break;
        // Up and Down step a week. The month shown follows the focus, so Left on 1 March shows
        // February. Keys not listed return without a repaint.
        switch (wParam) {
        case VK_LEFT: model->MoveFocus(-1); break;
        case VK_RIGHT: model->MoveFocus(1); break;
        case VK_UP: model->MoveFocus(-7); break;
        case VK_DOWN: model->MoveFocus(7); break;
        case VK_PRIOR: model->MoveMonths(-1); break;
        case VK_NEXT: model->MoveMonths(1); break;
        case VK_SPACE: model->Toggle(model->Focus()); break;
        default: return 0;
        }
        ::InvalidateRect(window, nullptr, TRUE);
        return 0;
    // Every key's release is reported, including keys that WM_KEYDOWN ignores.
    case WM_KEYUP:
        RaiseKeyUp(window, static_cast<int>(wParam));
        return 0;
    default:
        break;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH: {
        DisableThreadLibraryCalls(module);
        g_property = ::RegisterWindowMessageA(VBX_PROPERTY_MESSAGE);
        WNDCLASSA wc{};
        // CS_GLOBALCLASS lets other modules of the process create this window. The redraw styles
        // repaint all of it on a resize, since the columns scale with the width.
        wc.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = CalendarProc;
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hInstance = module;
        wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        wc.lpszClassName = kClassName;
        // FALSE here makes LoadLibrary fail.
        return ::RegisterClassA(&wc) != 0 ? TRUE : FALSE;
    }
    case DLL_PROCESS_DETACH:
        // A null reserved means the library is being unloaded while the process lives on, so the
        // class must not outlast the code of its window procedure.
        if (reserved == nullptr)
            ::UnregisterClassA(kClassName, module);
        return TRUE;
    default:
        return TRUE;
    }
}
