#include "DLLLoader.h"

#include "Messages.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CDLLLoader, CObject)

namespace {

constexpr int kNameRoom = 260;  // 259 characters and the terminator

// The codes the messages are written for, with their strings.
struct LoadErrorText {
    uint16_t code;
    UINT id;
};
constexpr LoadErrorText kLoadErrorTexts[] = {
    {0, 10000},  {2, 10001},  {3, 10002},  {5, 10003},  {6, 10004},  {8, 10005},
    {10, 10006}, {11, 10007}, {12, 10008}, {13, 10009}, {14, 10010}, {15, 10011},
    {16, 10012}, {19, 10013}, {20, 10014}, {21, 10015},
};
// A code with no message of its own.
constexpr uint16_t kUndefinedLoadError = 31;

}  // namespace

CDLLLoader::CDLLLoader(UINT nNameId)
{
    char name[kNameRoom] = {};
    VxcLoadString(nNameId, name, sizeof name);
    Load(name);
}

CDLLLoader::~CDLLLoader()
{
    Free();
}

void CDLLLoader::Load(const char* pszName)
{
    Free();
    m_strName = pszName ? pszName : "";
    m_hModule = ::LoadLibraryA(m_strName);
    if (m_hModule) {
        m_nState = kLoaded;
        m_nLoadError = kNoModule;
    } else {
        m_nState = kLoadFailed;
        m_nLoadError = LoadErrorFromSystem(::GetLastError());
    }
}

void CDLLLoader::Free()
{
    if (m_hModule)
        ::FreeLibrary(m_hModule);
    m_hModule = nullptr;
    if (m_nState == kLoaded)
        m_nState = kFreed;
    if (m_nState == kFreed)
        m_nLoadError = kNoModule;
}

uint16_t CDLLLoader::LoadErrorFromSystem(DWORD dwError)
{
    // Win32 reports a load failure as a system error; the messages name the
    // causes a library load could give before.
    switch (dwError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_MOD_NOT_FOUND: return 2;
    case ERROR_PATH_NOT_FOUND: return 3;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return 5;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return 8;
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH: return 11;
    case ERROR_DLL_INIT_FAILED:
    case ERROR_INVALID_DLL: return 20;
    default: return kUndefinedLoadError;
    }
}

UINT CDLLLoader::MessageIdForLoadError(uint16_t nCode)
{
    for (const LoadErrorText& t : kLoadErrorTexts)
        if (t.code == nCode)
            return t.id;
    return IDS_LOAD_UNDEFINED;
}

void CDLLLoader::ReportLoadError() const
{
    // Only a failed load has a cause to name; a freed library is no error.
    if (m_nState != kLoadFailed)
        return;
    // Some of the texts are longer than the shared message helper's format
    // room: the name goes into the one "%s" here, never read as a format.
    CString text = LoadStringById(MessageIdForLoadError(m_nLoadError));
    int at = text.Find("%s");
    if (at >= 0)
        text = text.Left(at) + m_strName + text.Mid(at + 2);
    VxcMessageBox(VxcMainWindow(), text, LoadStringById(kProductCaption), MB_OK);
}
