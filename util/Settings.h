#pragma once
// The private settings file "VXCULINX.INI": the last cookbook, each cookbook's
// data and media folders, and the shopping list to open.

#include "CString.h"

constexpr UINT IDS_SETTINGS_FILE = 24849;
constexpr UINT IDS_KEY_DATAPATH = 25;
constexpr UINT IDS_KEY_MEDIAPATH = 26;
constexpr UINT IDS_SECTION_SHOPPING = 248;
constexpr UINT IDS_KEY_SHOPFILE = 249;
constexpr UINT IDS_DEFAULT_SHOPFILE = 250;

// The open cookbook's name: the section of its folders.
extern CString g_strCookbookName;

// The value keeps its text (the default) when the key is missing.
void ReadSetting(UINT keyId, const char* section, CString& value);
// A value holding a backslash is written as its folder, up to the last backslash.
void WriteSetting(UINT keyId, const char* value, const char* section);
bool LastUsedFileExists();
CString ReadLastUsed();
void WriteLastUsed(const char* path);
CString GetDataPath();

// The settings file's name as the profile functions take it; tests may place
// it in a folder of their own.
CString SettingsFileName();
void SetSettingsFileOverride(const char* path);
