/*
 * Sets one INI file aside for the lifetime of an object: the constructor keeps its bytes and
 * deletes it, and the destructor deletes whatever was written since and restores them.
 */
#include "SavedSettings.h"

#include <windows.h>

#include <filesystem>

#include "TestSupport.h"

namespace {

std::string WindowsSettingsFile()
{
    char dir[MAX_PATH] = {};
    ::GetWindowsDirectoryA(dir, sizeof dir);
    return std::string(dir) + "\\VXCULINX.INI";
}

}  // namespace

SavedSettings::SavedSettings() : m_path(WindowsSettingsFile()), m_had(FileExists(m_path))
{
    if (m_had)
        m_text = ReadFileBytes(m_path);
    std::error_code ec;
    std::filesystem::remove(m_path, ec);
}

SavedSettings::~SavedSettings()
{
    std::error_code ec;
    std::filesystem::remove(m_path, ec);
    // With no file there before, none is left afterwards.
    if (m_had)
        WriteFileBytes(m_path, m_text);
}

std::string SavedSettings::Read(const char* section, const char* key) const
{
    char value[300] = {};
    ::GetPrivateProfileStringA(section, key, "", value, sizeof value, m_path.c_str());
    return value;
}
