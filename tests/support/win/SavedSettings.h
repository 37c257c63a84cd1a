#pragma once
// The program's settings file lies in the Windows folder, shared with every
// run of the program in this Wine prefix: a test that starts the program keeps
// what was there, starts from no settings, and puts them back afterwards, so
// no test sees the cookbook or list an earlier one left behind.

#include <string>

class SavedSettings {
public:
    SavedSettings();
    ~SavedSettings();
    SavedSettings(const SavedSettings&) = delete;
    SavedSettings& operator=(const SavedSettings&) = delete;
    // A value the program wrote since ("" when none).
    std::string Read(const char* section, const char* key) const;

private:
    std::string m_path;
    bool m_had;
    std::string m_text;
};
