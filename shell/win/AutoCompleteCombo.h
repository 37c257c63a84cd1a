#pragma once
// A drop-down combo box that completes typed ingredient names from the
// cookbook: typing asks for the first name that begins with the text, a
// drop-down lists every name of the first letter. After a prefix that found
// nothing, a longer text beginning with it is not asked for.

#include <cstdint>

#include "ClassLibUi.h"

class CAutoCompleteCombo : public CComboBox {
public:
    CAutoCompleteCombo() = default;

    // Sets the text and fills the list for it.
    void SetText(const char* text);
    // The owner calls these on CBN_DROPDOWN and CBN_EDITUPDATE.
    void OnDropDown();
    void OnEditUpdate();

    int16_t GetMatchCount() const { return m_nMatchCount; }
    const CString& GetCurrentText() const { return m_strCurrent; }
    // Searches made so far (each refill that asked the cookbook).
    int GetSearchCount() const { return m_nSearches; }

protected:
    // Refills the list for the search prefix: every name of the prefix's
    // sound-alike range with all, else the first name beginning with it.
    void Refill(BOOL all);

private:
    int16_t m_nMatchCount = 0;
    CString m_strPrefix;
    CString m_strDropLetter;
    CString m_strCurrent;
    CString m_strTyped;
    int16_t m_nPrefixLength = 0;
    int16_t m_bNothingFound = 0;
    CString m_strPrevious;
    CString m_strRefilled;  // the prefix of the last refill
    int m_nSearches = 0;
};
