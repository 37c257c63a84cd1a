#pragma once
// Loads a library named by a string id and turns a load failure into the
// message that names its cause.

#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Object.h"

class CDLLLoader : public CObject {
    DECLARE_DYNAMIC(CDLLLoader)
public:
    enum State : int16_t { kLoadFailed = 0, kFreed = 1, kLoaded = 2 };
    // Module value after Free: none.
    static constexpr uint16_t kNoModule = 32;

    explicit CDLLLoader(UINT nNameId);
    ~CDLLLoader() override;
    CDLLLoader(const CDLLLoader&) = delete;
    CDLLLoader& operator=(const CDLLLoader&) = delete;

    void Load(const char* pszName);
    void Free();
    // A message box naming why the load failed; nothing when it did not fail.
    void ReportLoadError() const;

    int16_t GetState() const { return m_nState; }
    // The load error in the codes the messages are written for (below 32);
    // kNoModule when loaded or freed.
    uint16_t GetLoadError() const { return m_nLoadError; }
    HMODULE GetModule() const { return m_hModule; }
    const CString& GetName() const { return m_strName; }
    // The message string for a load error code.
    static UINT MessageIdForLoadError(uint16_t nCode);
    // The load error code for what Win32 reports after LoadLibrary failed.
    static uint16_t LoadErrorFromSystem(DWORD dwError);

private:
    int16_t m_nState = kLoadFailed;
    uint16_t m_nLoadError = kNoModule;
    HMODULE m_hModule = nullptr;
    CString m_strName;
};
