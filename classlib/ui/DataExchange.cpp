/*
 * Moves values between dialog controls and variables, in the direction given by
 * m_bSaveAndValidate: TRUE reads and checks the controls, FALSE fills them. Each DDX function
 * first looks up its control through PrepareCtrl or PrepareEditCtrl, which also remember it as the
 * last control. A DDV check relies on that memory, so it must directly follow the DDX call for the
 * same control. Bad input goes through FailWith, which shows a message, and Fail, which returns
 * the focus to the control and throws CUserException, so the rest of the exchange is skipped.
 * Variables transferred before the failure keep their new values.
 */
#include "DataExchange.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "WinApp.h"
#include "Wnd.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

namespace {

// Compares without regard to case. If the class name can't be read, the buffer stays empty and
// matches neither name used here.
bool IsClass(HWND h, const char* cls)
{
    char name[32] = {};
    ::GetClassNameA(h, name, sizeof(name));
    return lstrcmpiA(name, cls) == 0;
}

CString WindowText(HWND h)
{
    int n = ::GetWindowTextLengthA(h);
    CString s;
    char* buf = s.GetBufferSetLength(n);
    // The count includes the terminator, hence n + 1. The reported length may exceed the real one,
    // so the string is cut to what was actually copied.
    int got = ::GetWindowTextA(h, buf, n + 1);
    s.ReleaseBuffer(got);
    return s;
}

// Sets the text only when it differs, so an unchanged edit keeps its caret and
// does not flicker.
void SetText(HWND h, const char* text)
{
    if (WindowText(h) != text)
        ::SetWindowTextA(h, text);
}

[[noreturn]] void FailWith(CDataExchange* pDX, UINT id, const char* a = nullptr, const char* b = nullptr)
{
    // The values arrive as text, so the message strings in the resources must take them as string
    // arguments, whatever the numeric type.
    CString format = LoadStringById(id);
    CString text;
    if (a && b)
        text.Format(format, a, b);
    else if (a)
        text.Format(format, a);
    else
        text = format;
    // The message comes first, because Fail moves the focus and does not return.
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString Text(long long v)
{
    CString s;
    s.Format("%lld", v);
    return s;
}

CString Text(unsigned long long v)
{
    CString s;
    s.Format("%llu", v);
    return s;
}

CString Text(double v, int digits)
{
    CString s;
    // Prints up to the given number of significant digits without trailing zeros: 2.50 appears as
    // 2.5.
    s.Format("%.*g", digits, v);
    return s;
}

// A signed whole number: blanks around it, an optional sign, digits. FALSE for
// anything else or a number outside the 64-bit range.
bool ParseSigned(const char* text, long long& out)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    const char* p = text;
    // The sign is skipped only for the check below; strtoll starts at text and reads the sign
    // itself.
    if (*p == '+' || *p == '-')
        ++p;
    // Requires a digit right after the sign, which rejects an empty field, a lone "-" and "- 5".
    if (*p < '0' || *p > '9')
        return false;
    // strtoll reports overflow only through errno and does not clear it on success, so it must be
    // zero beforehand.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    // Anything left after the trailing blanks makes the input invalid, so "12 " passes and "12a"
    // or "1 2" does not.
    if (*end)
        return false;
    out = v;
    return true;
}

bool ParseUnsigned(const char* text, unsigned long long& out)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    const char* p = text;
    // Only a plus sign is skipped. strtoull would accept "-1" and wrap it to a huge value, so the
    // digit check has to reject the minus.
    if (*p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(p, &end, 10);
    if (errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end)
        return false;
    out = v;
    return true;
}

// A decimal number with an optional exponent; no hexadecimal, infinities or NaNs.
bool ParseReal(const char* text, double& out)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    if (!*text)
        return false;
    // strtod also accepts hexadecimal, "inf" and "nan"; limiting the characters keeps those out.
    // Malformed mixes such as "1e5e" pass here and fail at the check for leftover characters.
    for (const char* p = text; *p; ++p)
        if (!std::strchr("0123456789.eE+- \t", *p))
            return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // end equals text when no number was found, as for "+-". ERANGE covers values too large, such
    // as 1e999, and can also reject ones too close to zero.
    if (end == text || errno == ERANGE || !std::isfinite(v))
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end)
        return false;
    out = v;
    return true;
}

// Parses in 64 bits and checks lo and hi before narrowing, since the cast alone would silently
// change the value. For a short, "40000" parses but exceeds 32767 and gives the range message;
// text beyond 64 bits gives the parse message. On failure FailWith throws, so value keeps its old
// content.
template <class T>
void ExchangeSigned(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        if (!ParseSigned(WindowText(h), v))
            FailWith(pDX, IDS_DDX_PARSE_INT);
        if (v < lo || v > hi)
            FailWith(pDX, IDS_DDX_RANGE_INT, Text(lo), Text(hi));
        value = static_cast<T>(v);
    } else {
        SetText(h, Text(static_cast<long long>(value)));
    }
}

// Unsigned counterpart with zero as the fixed lower limit. For a BYTE, "300" parses but is above
// 255 and is refused before the cast.
template <class T>
void ExchangeUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long hi)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        unsigned long long v = 0;
        if (!ParseUnsigned(WindowText(h), v))
            FailWith(pDX, IDS_DDX_PARSE_UINT);
        if (v > hi)
            FailWith(pDX, IDS_DDX_RANGE_UINT, Text(0ULL), Text(hi));
        value = static_cast<T>(v);
    } else {
        SetText(h, Text(static_cast<unsigned long long>(value)));
    }
}

// Checks the variable after its DDX call has stored it, so a refused value is already in the
// variable when the exception is thrown. Both limits are allowed values.
template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, UINT id)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal) {
        // Selects the text conversion at compile time. Floating limits are shown with the digits
        // their type can hold, so a float limit of 0.1 reads 0.1 and not 0.100000001490116.
        if constexpr (std::is_floating_point<T>::value)
            FailWith(pDX, id, Text(static_cast<double>(minVal), sizeof(T) == sizeof(float) ? FLT_DIG : DBL_DIG),
                     Text(static_cast<double>(maxVal), sizeof(T) == sizeof(float) ? FLT_DIG : DBL_DIG));
        else if constexpr (std::is_signed<T>::value)
            FailWith(pDX, id, Text(static_cast<long long>(minVal)), Text(static_cast<long long>(maxVal)));
        else
            FailWith(pDX, id, Text(static_cast<unsigned long long>(minVal)),
                     Text(static_cast<unsigned long long>(maxVal)));
    }
}

}  // namespace

// Finds the control and makes it the one Fail and DDV_MaxChars act on. The result is never null: a
// missing dialog or control throws, so callers do not test it.
HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND h = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : nullptr;
    if (!h) {
        // A caller's mistake (no such control): the exchange stops without a message.
        ::OutputDebugStringA("DDX: the window has no control with that id\n");
        throw CUserException();
    }
    m_hWndLastControl = h;
    // Cleared for each new control, so Fail does not send edit messages to a list or button that
    // follows an edit.
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND h = PrepareCtrl(nIDC);
    // Must come after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return h;
}

// Returns the user to the control that failed and ends the exchange. For controls with text the
// whole content is selected, so typing replaces it.
void CDataExchange::Fail()
{
    if (m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) {
            // A combo box takes a different message from an edit, with start and end packed into
            // one parameter; 0 and -1 select everything in both.
            if (IsClass(m_hWndLastControl, "ComboBox"))
                ::SendMessageA(m_hWndLastControl, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
            else
                ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
        }
    }
    // Thrown by value, so a handler must catch the object or a reference, not a pointer.
    throw CUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(h);
    else
        SetText(h, value);
}

// The integer overloads differ only in the limits passed, which are those of the variable's own
// type.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeSigned(pDX, nIDC, value, INT_MIN, INT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { ExchangeSigned(pDX, nIDC, value, SHRT_MIN, SHRT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeSigned(pDX, nIDC, value, LONG_MIN, LONG_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeUnsigned(pDX, nIDC, value, UINT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) { ExchangeUnsigned(pDX, nIDC, value, 0xFFFFFFFFULL); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { ExchangeUnsigned(pDX, nIDC, value, 255); }

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseReal(WindowText(h), v))
            FailWith(pDX, IDS_DDX_PARSE_REAL);
        value = v;
    } else {
        // 15 significant digits, which a double can hold without showing rounding noise such as
        // 0.10000000000000001.
        SetText(h, Text(value, DBL_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        // A number can be valid as a double and still not fit: "1e39" is above FLT_MAX and is
        // refused before the cast.
        if (!ParseReal(WindowText(h), v) || std::fabs(v) > FLT_MAX)
            FailWith(pDX, IDS_DDX_PARSE_REAL);
        value = static_cast<float>(v);
    } else {
        SetText(h, Text(static_cast<double>(value), FLT_DIG));
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(h, BM_GETCHECK, 0, 0));
    } else {
        // The three button states are 0, 1 and 2 (indeterminate); other values load as unchecked.
        int state = value >= 0 && value <= 2 ? value : 0;
        ::SendMessageA(h, BM_SETCHECK, static_cast<WPARAM>(state), 0);
    }
}

// The value is the zero-based position of the checked button among the radio buttons of its group.
// nIDC must name the first button, since the walk goes only forward.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND first = pDX->PrepareCtrl(nIDC);
    // Stays -1 if no button in the group is checked.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // The group runs from the first button to the next control that starts a group.
    for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        // The first button normally has WS_GROUP itself, so it is exempt from the test that ends
        // the group.
        if (h != first && (::GetWindowLongPtrA(h, GWL_STYLE) & WS_GROUP))
            break;
        // Other controls inside the group are passed over without using up an index. With a
        // button, a label and a second button, the second button has index 1.
        if (::SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = index;
            } else {
                ::SendMessageA(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++index;
        }
    }
}

// An index of -1 stands for no selection in both directions: the list box reports it that way, and
// setting it clears the selection.
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(h, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

namespace {
// Reads one entry of a list box or combo box; the caller passes the matching pair of messages. A
// bad index makes the length negative and gives an empty string.
CString ListText(HWND h, UINT lenMsg, UINT textMsg, int index)
{
    CString s;
    LRESULT n = ::SendMessageA(h, lenMsg, static_cast<WPARAM>(index), 0);
    if (n < 0)
        return s;
    char* buf = s.GetBufferSetLength(static_cast<int>(n));
    LRESULT got = ::SendMessageA(h, textMsg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buf));
    // The length message may overstate the size, so the string is cut to the count actually
    // copied, or to nothing on an error.
    s.ReleaseBuffer(got < 0 ? 0 : static_cast<int>(got));
    return s;
}
}  // namespace

// Saving with no selection gives an empty string. Loading selects the first entry that begins with
// the value, ignoring case, so "Item 1" can select "Item 10" if that comes first; with no match
// the selection is cleared.
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int sel = static_cast<int>(::SendMessageA(h, LB_GETCURSEL, 0, 0));
        value = sel >= 0 ? ListText(h, LB_GETTEXTLEN, LB_GETTEXT, sel) : CString();
    } else if (::SendMessageA(h, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str())) ==
               LB_ERR) {
        ::SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

// Loading needs a match of the whole entry, though still without regard to case. Saving is the
// same as in DDX_LBString, so it is passed on.
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        DDX_LBString(pDX, nIDC, value);
        return;
    }
    // Starting at -1 searches the list from the top.
    LRESULT i = ::SendMessageA(h, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    ::SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(i == LB_ERR ? -1 : i), 0);
}

// Uses the index of the chosen entry, -1 for none. It prepares the box as a plain control, so a
// failure sets the focus without selecting text.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(h, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    // The two low style bits hold the kind of combo box; only the drop-down list kind has no edit
    // field.
    bool hasEdit = (::GetWindowLongPtrA(h, GWL_STYLE) & 3) != CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        if (hasEdit) {
            value = WindowText(h);
        } else {
            // Without an edit field the text is taken from the selected entry, and is empty if
            // nothing is selected.
            int sel = static_cast<int>(::SendMessageA(h, CB_GETCURSEL, 0, 0));
            value = sel >= 0 ? ListText(h, CB_GETLBTEXTLEN, CB_GETLBTEXT, sel) : CString();
        }
    } else if (::SendMessageA(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str())) ==
               CB_ERR) {
        // Not in the list: a box with an edit shows the text anyway.
        if (hasEdit)
            SetText(h, value);
    }
}

// Like DDX_CBString, but loading accepts only an entry that equals the value apart from case.
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, nIDC, value);
        return;
    }
    LRESULT i = ::SendMessageA(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    if (i != CB_ERR)
        ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    else if ((::GetWindowLongPtrA(h, GWL_STYLE) & 3) != CBS_DROPDOWNLIST)
        SetText(h, value);
}

// Binds the control on the first exchange and does nothing once rControl has a window, so it can
// run in each later exchange in either direction.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd)
        return;
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(h)) {
        // Another object has this control already: a caller's mistake.
        ::OutputDebugStringA("DDX_Control: the control is bound to another object\n");
        throw CUserException();
    }
}

// The limit itself is allowed: with nChars 10, ten characters pass and eleven fail.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars)
            FailWith(pDX, IDS_DDX_MAX_CHARS, Text(static_cast<long long>(nChars)));
        return;
    }
    // Loading: the control itself refuses longer input.
    HWND h = pDX->m_hWndLastControl;
    if (!h)
        return;
    // Combo boxes and edits take different limit messages; a control of another class is left
    // alone.
    if (IsClass(h, "ComboBox"))
        ::SendMessageA(h, CB_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    else if (IsClass(h, "Edit"))
        ::SendMessageA(h, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
}

// The DDV range functions act only while saving. They differ in value type and in the message
// used, whose wording must suit two limits passed as text.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) { CheckRange(pDX, value, minVal, maxVal, IDS_DDX_RANGE_INT); }
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) { CheckRange(pDX, value, minVal, maxVal, IDS_DDX_RANGE_UINT); }
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) { CheckRange(pDX, value, minVal, maxVal, IDS_DDX_RANGE_INT); }
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) { CheckRange(pDX, value, minVal, maxVal, IDS_DDX_RANGE_INT); }
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) { CheckRange(pDX, value, minVal, maxVal, IDS_DDX_RANGE_UINT); }
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) { CheckRange(pDX, value, minVal, maxVal, IDS_DDX_RANGE_UINT); }
// The real-number versions share one message; the limits in it are rounded to 6 digits for float
// and 15 for double, while the comparison uses the exact values.
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal) { CheckRange(pDX, value, minVal, maxVal, IDS_DDX_RANGE_REAL); }
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) { CheckRange(pDX, value, minVal, maxVal, IDS_DDX_RANGE_REAL); }
