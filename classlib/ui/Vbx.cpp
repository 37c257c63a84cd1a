/*
 * Hosts controls from outside libraries in dialogs, in two passes around the dialog's creation.
 * Before it, the template is rewritten: a class field of the form "file;class" makes the file load
 * and is cut to the plain class name. After it, a resource of text lines is parsed and each line
 * is sent to its control as a property. Those lines and the CVBControl accessors share one route,
 * SendProperty, which passes a VBXPROPERTY record in a registered window message. Loaded modules,
 * event ids and the enabled flag live in one shared static state, so AfxEnableVBX has to run
 * before a template is prepared.
 */
#include "Vbx.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "WinApp.h"

IMPLEMENT_DYNAMIC(CVBControl, CWnd)

namespace {

constexpr WORD kDlgInitType = 240;  // RT_DLGINIT

struct VbxState {
    BOOL enabled = FALSE;
    // Append-only: an id is a position plus one, so removing or reordering entries would change
    // ids that callers already hold.
    std::vector<std::string> events;                 // id - 1 -> name (upper case)
    // Each entry owns one LoadLibrary reference, given back in AfxTermVBX.
    std::map<std::string, HMODULE> files;            // upper-case file name -> module
    // Kept beside the map because the map sorts its keys and holds them in upper case.
    std::vector<std::string> loadOrder;              // as the templates gave them
    std::map<std::string, BOOL> missing;             // tests
};

VbxState& State()
{
    // Built on first use, so a global variable initialised with AfxRegisterVBEvent works whatever
    // order the source files' globals are initialised in.
    static VbxState s;
    return s;
}

std::string Upper(const char* text)
{
    std::string s(text ? text : "");
    if (!s.empty())
        ::CharUpperBuffA(&s[0], static_cast<DWORD>(s.size()));
    return s;
}

// Loads a control file once; null when it cannot be had.
HMODULE LoadVbxFile(const std::string& file)
{
    VbxState& s = State();
    std::string key = Upper(file.c_str());
    // Tested before the loaded files, so a file can be made to look missing even after it was
    // loaded.
    auto miss = s.missing.find(key);
    if (miss != s.missing.end() && miss->second)
        return nullptr;
    auto it = s.files.find(key);
    if (it != s.files.end())
        return it->second;
    // A failed load is not recorded: the next template that names the file tries again.
    HMODULE m = ::LoadLibraryA(file.c_str());
    if (!m)
        return nullptr;
    s.files[key] = m;
    s.loadOrder.push_back(file);
    return m;
}

// ---- dialog template reading and writing --------------------------------------------

class Reader {
public:
    Reader(const std::vector<BYTE>& d) : m_d(d) {}
    bool ok() const { return m_ok; }
    size_t pos() const { return m_pos; }
    void seek(size_t p) { m_pos = p; }
    WORD word()
    {
        // Failure is sticky: nothing sets m_ok back to true, so a caller can make several reads
        // and test ok() once afterwards.
        if (m_pos + 2 > m_d.size()) {
            m_ok = false;
            return 0;
        }
        // Low byte first: the bytes 34 12 (hex) give 0x1234.
        WORD w = static_cast<WORD>(m_d[m_pos] | (m_d[m_pos + 1] << 8));
        m_pos += 2;
        return w;
    }
    void skip(size_t n)
    {
        if (m_pos + n > m_d.size())
            m_ok = false;
        // The position moves even when the skip fails, so ok() must be tested before pos() is used
        // as an index.
        m_pos += n;
    }
    // Rounds up to a multiple of 4 counted from the start of the template: 18 becomes 20, 20 stays
    // 20. There is no bounds test here; the next read makes it.
    void align4() { m_pos = (m_pos + 3) & ~static_cast<size_t>(3); }
    // A name or ordinal: 0 (none), 0xFFFF + WORD, or a zero-terminated wide text.
    void skipSzOrOrd()
    {
        WORD w = word();
        if (w == 0xFFFF) {
            word();
            return;
        }
        while (m_ok && w != 0)
            w = word();
    }
    // Reads a wide text (not an ordinal) as narrow text; ordinal: empty, *isOrd set.
    std::string szOrOrd(bool* isOrd)
    {
        *isOrd = false;
        std::string out;
        WORD w = word();
        if (w == 0xFFFF) {
            word();
            *isOrd = true;
            return out;
        }
        while (m_ok && w != 0) {
            // The narrow text serves to find and split a VBX class field. Other controls are
            // copied as raw bytes, so their wide class names lose nothing.
            out.push_back(w < 256 ? static_cast<char>(w) : '?');
            w = word();
        }
        return out;
    }

private:
    // A reference, not a copy: the vector must outlive the reader and keep its contents while it
    // is being read.
    const std::vector<BYTE>& m_d;
    size_t m_pos = 0;
    bool m_ok = true;
};

void PutWord(std::vector<BYTE>& out, WORD w)
{
    out.push_back(static_cast<BYTE>(w & 0xFF));
    out.push_back(static_cast<BYTE>(w >> 8));
}

void PutWide(std::vector<BYTE>& out, const std::string& s)
{
    // The cast to BYTE stops sign extension where char is signed: 0xE9 has to become 0x00E9, not
    // 0xFFE9.
    for (char c : s)
        PutWord(out, static_cast<BYTE>(c));
    PutWord(out, 0);
}

void Align4(std::vector<BYTE>& out)
{
    while (out.size() % 4)
        out.push_back(0);
}

}  // namespace

// ---- the host's state ----------------------------------------------------------------

BOOL AfxEnableVBX()
{
    State().enabled = TRUE;
    return TRUE;
}

BOOL AfxIsVBXEnabled()
{
    return State().enabled;
}

void AfxTermVBX()
{
    VbxState& s = State();
    // Windows of these controls must be gone by now, since freeing the last reference unmaps the
    // code of their window procedures.
    for (auto& f : s.files)
        ::FreeLibrary(f.second);
    // Emptying the map lets a later AfxEnableVBX start afresh with new loads. Event ids and the
    // missing marks are kept.
    s.files.clear();
    s.loadOrder.clear();
    s.enabled = FALSE;
}

uint16_t AfxRegisterVBEvent(const char* lpszEventName)
{
    if (!lpszEventName || !*lpszEventName)
        return 0;
    // Looking first keeps ids unique: with "CLICK" registered as 1, "Click" gives 1 again and the
    // next new name gets 2.
    if (uint16_t id = AfxFindVBEvent(lpszEventName))
        return id;
    VbxState& s = State();
    s.events.push_back(Upper(lpszEventName));
    return static_cast<uint16_t>(s.events.size());
}

uint16_t AfxFindVBEvent(const char* lpszEventName)
{
    if (!lpszEventName || !*lpszEventName)
        return 0;
    std::string key = Upper(lpszEventName);
    const VbxState& s = State();
    for (size_t i = 0; i < s.events.size(); ++i)
        if (s.events[i] == key)
            return static_cast<uint16_t>(i + 1);
    return 0;
}

void VxcSetVbxFileMissing(const char* fileName, BOOL missing)
{
    State().missing[Upper(fileName)] = missing;
}

std::vector<CString> VxcLoadedVbxFiles()
{
    std::vector<CString> out;
    for (const std::string& f : State().loadOrder)
        out.emplace_back(f.c_str());
    return out;
}

// ---- templates -------------------------------------------------------------------------

BOOL VxcPrepareVbxTemplate(std::vector<BYTE>& tmpl, BOOL* hasVbx)
{
    // Cleared before any parsing, so the caller has a defined value even when the template is
    // rejected.
    if (hasVbx)
        *hasVbx = FALSE;
    Reader r(tmpl);
    // An extended template starts with the words 1 and 0xFFFF; in a plain one the same four bytes
    // are the style. The two layouts differ in their offsets: the control count is at byte 16 in
    // the extended form and at byte 8 in the plain one.
    const bool extended = tmpl.size() >= 4 && tmpl[0] == 1 && tmpl[1] == 0 && tmpl[2] == 0xFF && tmpl[3] == 0xFF;
    DWORD style;
    size_t countAt;
    if (extended) {
        r.skip(12);
        style = static_cast<DWORD>(r.word()) | (static_cast<DWORD>(r.word()) << 16);
        countAt = r.pos();
        r.skip(2 + 8);
    } else {
        style = static_cast<DWORD>(r.word()) | (static_cast<DWORD>(r.word()) << 16);
        r.skip(4);
        countAt = r.pos();
        r.skip(2 + 8);
    }
    // This test is what makes indexing tmpl at countAt valid below.
    if (!r.ok())
        return FALSE;
    const WORD count = static_cast<WORD>(tmpl[countAt] | (tmpl[countAt + 1] << 8));
    r.skipSzOrOrd();  // menu
    r.skipSzOrOrd();  // class
    r.skipSzOrOrd();  // title
    // The font fields are present only with this style bit. Missing them would shift the start of
    // the first control.
    if (style & DS_SETFONT) {
        r.word();
        if (extended)
            r.skip(4);
        r.skipSzOrOrd();
    }
    if (!r.ok())
        return FALSE;
    const size_t headerEnd = r.pos();

    // The header is copied unchanged, so countAt is valid in the output too. All work goes into
    // this copy, and a FALSE return leaves the caller's template as it was.
    std::vector<BYTE> out(tmpl.begin(), tmpl.begin() + static_cast<std::ptrdiff_t>(headerEnd));
    WORD kept = 0;
    bool changed = false;
    for (WORD i = 0; i < count; ++i) {
        r.align4();
        const size_t start = r.pos();
        r.skip(extended ? 24 : 18);  // up to the class field
        const size_t classAt = r.pos();
        bool isOrd;
        std::string cls = r.szOrOrd(&isOrd);
        const size_t classEnd = r.pos();
        r.skipSzOrOrd();  // title
        WORD extra = r.word();
        r.skip(extra);
        if (!r.ok())
            return FALSE;
        const size_t end = r.pos();
        // An ordinal stands for a predefined class and has no text to search.
        const size_t semi = isOrd ? std::string::npos : cls.find(';');
        // Aligns the output separately from the reader, because a shortened or dropped control
        // puts later ones at different offsets.
        Align4(out);
        if (semi == std::string::npos) {
            out.insert(out.end(), tmpl.begin() + static_cast<std::ptrdiff_t>(start),
                       tmpl.begin() + static_cast<std::ptrdiff_t>(end));
            ++kept;
            continue;
        }
        if (hasVbx)
            *hasVbx = TRUE;
        changed = true;
        // "fptab10.vbx;fpTab" splits at 11 into the file "fptab10.vbx" and the class "fpTab". The
        // field shrinks from 36 bytes to 12, terminators included.
        std::string file = cls.substr(0, semi);
        std::string className = cls.substr(semi + 1);
        // The enabled flag comes first, so a disabled host loads no file. Such a control still
        // counts as a change, and hasVbx stays TRUE.
        if (!State().enabled || className.empty() || !LoadVbxFile(file))
            continue;  // left out: the dialog has no such control
        out.insert(out.end(), tmpl.begin() + static_cast<std::ptrdiff_t>(start),
                   tmpl.begin() + static_cast<std::ptrdiff_t>(classAt));
        PutWide(out, className);
        out.insert(out.end(), tmpl.begin() + static_cast<std::ptrdiff_t>(classEnd),
                   tmpl.begin() + static_cast<std::ptrdiff_t>(end));
        ++kept;
    }
    if (!changed)
        return TRUE;
    // The count must match the controls actually written, or the dialog manager would read past
    // the last one.
    out[countAt] = static_cast<BYTE>(kept & 0xFF);
    out[countAt + 1] = static_cast<BYTE>(kept >> 8);
    tmpl.swap(out);
    return TRUE;
}

namespace {

// Sets one "Name=value" or "Name(i)=value" line on a control.
void ApplyInitLine(HWND control, const std::string& line)
{
    // Splits at the first '=', so the value may itself contain that sign. Lines with no '=' or no
    // name are ignored.
    size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0)
        return;
    std::string name = line.substr(0, eq);
    std::string value = line.substr(eq + 1);
    int index = 0;
    size_t open = name.find('(');
    if (open != std::string::npos) {
        // "TabCaption(2)" gives index 2, as atoi stops at the bracket; the name is then cut to
        // "TabCaption". Without brackets the index is 0.
        index = std::atoi(name.c_str() + open + 1);
        name.erase(open);
    }
    VBXPROPERTY p = {};
    p.cbSize = sizeof p;
    p.nAction = VBXP_SET;
    p.pszName = name.c_str();
    p.nIndex = index;
    p.nType = VBXT_STRING;
    std::snprintf(p.szValue, sizeof p.szValue, "%s", value.c_str());
    char* endp = nullptr;
    // The end pointer shows whether the whole text was a number: "12.5" is sent as a number, "12
    // px" as a string. An empty value would also end at its terminator, hence the separate test
    // for it.
    p.dValue = std::strtod(value.c_str(), &endp);
    // A text that is a whole number goes as a number too: the control takes
    // whichever its property is.
    if (endp && *endp == 0 && !value.empty())
        p.nType = VBXT_NUMBER;
    // A control may refuse a number for a text property, such as a caption of "2024", so the same
    // value is offered again as a string.
    if (!CVBControl::SendProperty(control, p) && p.nType == VBXT_NUMBER) {
        p.nType = VBXT_STRING;
        CVBControl::SendProperty(control, p);
    }
}

}  // namespace

void VxcApplyVbxInitData(HWND hDlg, LPCSTR lpszTemplateName)
{
    if (!hDlg || !lpszTemplateName)
        return;
    HINSTANCE res = AfxGetResourceHandle();
    HRSRC info = ::FindResourceA(res, lpszTemplateName, MAKEINTRESOURCEA(kDlgInitType));
    if (!info)
        return;
    HGLOBAL handle = ::LoadResource(res, info);
    const BYTE* data = handle ? static_cast<const BYTE*>(::LockResource(handle)) : nullptr;
    const DWORD size = ::SizeofResource(res, info);
    if (!data)
        return;
    size_t pos = 0;
    while (pos + 2 <= size) {
        WORD id = static_cast<WORD>(data[pos] | (data[pos + 1] << 8));
        pos += 2;
        if (id == 0)
            break;
        std::string text;
        // Bounded by the resource size as well, so a last text without its zero ends with the
        // data.
        while (pos < size && data[pos] != 0)
            text.push_back(static_cast<char>(data[pos++]));
        ++pos;  // the terminating zero
        HWND control = ::GetDlgItem(hDlg, id);
        // The text has already been consumed, so the loop goes on with the next record. This is
        // the normal path for controls left out of the template.
        if (!control)
            continue;
        size_t start = 0;
        // Equality is allowed so that a text ending in a newline gives one last empty line, which
        // ApplyInitLine ignores, and the loop then leaves by the break.
        while (start <= text.size()) {
            size_t nl = text.find('\n', start);
            std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            ApplyInitLine(control, line);
            if (nl == std::string::npos)
                break;
            start = nl + 1;
        }
    }
}

// ---- events ----------------------------------------------------------------------------

int VbxEventParamCount(LPVOID lpParams)
{
    auto* ev = static_cast<const VBXEVENT*>(lpParams);
    return ev ? ev->nParams : 0;
}

double VbxEventNumParam(LPVOID lpParams, int i)
{
    auto* ev = static_cast<const VBXEVENT*>(lpParams);
    if (!ev || i < 0 || i >= ev->nParams || !ev->pParams)
        return 0.0;
    const VBXEVENTPARAM& p = ev->pParams[i];
    // Converts to what the caller asked for: a string parameter "12.5" reads as 12.5, and text
    // without a leading number as 0.
    if (p.nType == VBXT_STRING)
        return p.pszValue ? std::atof(p.pszValue) : 0.0;
    return p.dValue;
}

CString VbxEventStrParam(LPVOID lpParams, int i)
{
    auto* ev = static_cast<const VBXEVENT*>(lpParams);
    if (!ev || i < 0 || i >= ev->nParams || !ev->pParams)
        return CString();
    const VBXEVENTPARAM& p = ev->pParams[i];
    if (p.nType == VBXT_STRING)
        return CString(p.pszValue ? p.pszValue : "");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", p.dValue);
    return CString(buf);
}

const char* VbxEventName(LPVOID lpParams)
{
    auto* ev = static_cast<const VBXEVENT*>(lpParams);
    // Gives an empty string instead of null, so the result can be compared directly.
    return ev && ev->pszEventName ? ev->pszEventName : "";
}

// ---- CVBControl --------------------------------------------------------------------------

BOOL CVBControl::SendProperty(HWND hWnd, VBXPROPERTY& prop)
{
    // Registering the same text gives the same message number in every module, which is how host
    // and control file agree on it. One registration is enough.
    static const UINT message = ::RegisterWindowMessageA(VBX_PROPERTY_MESSAGE);
    if (!hWnd || !::IsWindow(hWnd))
        return FALSE;
    prop.cbSize = sizeof prop;
    // SendMessage returns only after the control has handled the message, so the record and the
    // strings it points to may be locals of the caller. The control answers a read by filling in
    // the same record. A window that does not know the message normally returns 0, which becomes
    // FALSE.
    return ::SendMessageA(hWnd, message, 0, reinterpret_cast<LPARAM>(&prop)) != 0;
}

BOOL CVBControl::AttachDlgItem(CWnd* pDialog, int nID)
{
    // Released first, so a failed lookup leaves the object unbound, not still bound to the
    // previous control.
    DetachControl();
    HWND h = pDialog && pDialog->m_hWnd ? ::GetDlgItem(pDialog->m_hWnd, nID) : nullptr;
    if (!h)
        return FALSE;
    if (!Attach(h))
        m_hWnd = h;  // another object holds the window already: use it as it is
    return TRUE;
}

void CVBControl::DetachControl()
{
    // Detach is called only when the handle map names this object. A handle borrowed in
    // AttachDlgItem belongs to another object's entry, so it is merely forgotten.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        Detach();
    m_hWnd = nullptr;
}

namespace {

BOOL Get(HWND h, const char* name, int nProp, int index, VBXPROPERTY& p)
{
    // Clears the caller's record even if the read then fails, so no old values remain in it.
    std::memset(&p, 0, sizeof p);
    p.nAction = VBXP_GET;
    p.pszName = name;
    p.nProp = nProp;
    p.nIndex = index;
    return CVBControl::SendProperty(h, p);
}

BOOL SetNum(HWND h, const char* name, int nProp, int index, double value)
{
    VBXPROPERTY p = {};
    p.nAction = VBXP_SET;
    p.pszName = name;
    p.nProp = nProp;
    p.nIndex = index;
    p.nType = VBXT_NUMBER;
    p.dValue = value;
    // Both forms are filled in. The text is rounded to six significant digits by %g, while dValue
    // keeps the full value.
    std::snprintf(p.szValue, sizeof p.szValue, "%g", value);
    return CVBControl::SendProperty(h, p);
}

BOOL SetStr(HWND h, const char* name, int nProp, int index, const char* value)
{
    VBXPROPERTY p = {};
    p.nAction = VBXP_SET;
    p.pszName = name;
    p.nProp = nProp;
    p.nIndex = index;
    p.nType = VBXT_STRING;
    // Null is sent as an empty text, and a text longer than the buffer is cut to fit.
    std::snprintf(p.szValue, sizeof p.szValue, "%s", value ? value : "");
    p.dValue = std::atof(p.szValue);
    return CVBControl::SendProperty(h, p);
}

double NumOf(const VBXPROPERTY& p)
{
    // The control chooses the type of its answer, so the getters convert here and in StrOf and do
    // not assume the type they asked for.
    return p.nType == VBXT_STRING ? std::atof(p.szValue) : p.dValue;
}

CString StrOf(const VBXPROPERTY& p)
{
    if (p.nType == VBXT_STRING)
        return CString(p.szValue);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", p.dValue);
    return CString(buf);
}

}  // namespace

BOOL CVBControl::GetProperty(const char* name, VBXPROPERTY& value, int index) const
{
    return Get(m_hWnd, name, 0, index, value);
}

BOOL CVBControl::SetProperty(const char* name, const VBXPROPERTY& value, int index)
{
    // Works on a copy, so the caller's record keeps its own action, name and index.
    VBXPROPERTY p = value;
    p.nAction = VBXP_SET;
    p.pszName = name;
    p.nIndex = index;
    return SendProperty(m_hWnd, p);
}

LONG CVBControl::GetNumProperty(const char* name, int index) const
{
    VBXPROPERTY p;
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2. A failed read also gives 0;
    // GetProperty is the way to tell the two apart.
    return Get(m_hWnd, name, 0, index, p) ? static_cast<LONG>(NumOf(p)) : 0;
}

BOOL CVBControl::SetNumProperty(const char* name, LONG value, int index)
{
    return SetNum(m_hWnd, name, 0, index, value);
}

float CVBControl::GetFloatProperty(const char* name, int index) const
{
    VBXPROPERTY p;
    return Get(m_hWnd, name, 0, index, p) ? static_cast<float>(NumOf(p)) : 0.0f;
}

BOOL CVBControl::SetFloatProperty(const char* name, float value, int index)
{
    return SetNum(m_hWnd, name, 0, index, value);
}

CString CVBControl::GetStrProperty(const char* name, int index) const
{
    VBXPROPERTY p;
    return Get(m_hWnd, name, 0, index, p) ? StrOf(p) : CString();
}

BOOL CVBControl::SetStrProperty(const char* name, const char* value, int index)
{
    return SetStr(m_hWnd, name, 0, index, value);
}

LONG CVBControl::GetNumProperty(int nProp, int index) const
{
    VBXPROPERTY p;
    // A null name marks access by number; the overloads by name pass 0 as the number instead.
    return Get(m_hWnd, nullptr, nProp, index, p) ? static_cast<LONG>(NumOf(p)) : 0;
}

BOOL CVBControl::SetNumProperty(int nProp, LONG value, int index)
{
    return SetNum(m_hWnd, nullptr, nProp, index, value);
}

CString CVBControl::GetStrProperty(int nProp, int index) const
{
    VBXPROPERTY p;
    return Get(m_hWnd, nullptr, nProp, index, p) ? StrOf(p) : CString();
}

BOOL CVBControl::SetStrProperty(int nProp, const char* value, int index)
{
    return SetStr(m_hWnd, nullptr, nProp, index, value);
}
