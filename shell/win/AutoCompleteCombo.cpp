/*
 * Fills a combo box with the ingredient names found for a prefix and completes what the user
 * types. Refill searches for m_strPrefix and rebuilds the list, so its callers set that field
 * first. Emptying the list also clears the edit text, which is why each caller writes m_strCurrent
 * back afterwards.
 */
#include "AutoCompleteCombo.h"

#include "CookbookDatabase.h"
#include "CustObList.h"
#include "DialogUtil.h"
#include "EditRules.h"
#include "ListItem.h"

void CAutoCompleteCombo::Refill(BOOL all)
{
    // A longer prefix cannot find what a shorter one did not, as long as it
    // begins with that one: a new word is looked up again.
    if (m_bNothingFound && m_nPrefixLength < m_strPrefix.GetLength() &&
        m_strPrefix.Left(m_nPrefixLength) == m_strRefilled)
        return;
    BeginWait();
    CCustObList names;
    if (g_pDatabase)
        g_pDatabase->SearchIngredients(names, m_strPrefix.c_str(), TRUE, all);
    ++m_nSearches;
    m_nMatchCount = static_cast<int16_t>(names.GetCount());
    m_bNothingFound = m_nMatchCount == 0;
    m_nPrefixLength = static_cast<int16_t>(m_strPrefix.GetLength());
    m_strRefilled = m_strPrefix;
    ResetContent();
    for (POSITION pos = names.GetHeadPosition(); pos;) {
        const CListItem* item = dynamic_cast<const CListItem*>(names.GetNext(pos));
        if (!item)
            continue;
        int at = AddString(item->m_strName.c_str());
        // The row's item data holds the ingredient's number, set at the position AddString
        // returned.
        if (at >= 0)
            SetItemData(at, static_cast<DWORD_PTR>(item->m_id.GetNumber()));
    }
    EndWait();
    names.DeleteAll();
}

void CAutoCompleteCombo::SetText(const char* text)
{
    m_strCurrent = text ? text : "";
    if (m_strCurrent.IsEmpty())
        return;
    m_strPrefix = m_strCurrent;
    Refill(FALSE);
    SetWindowText(m_strCurrent.c_str());
    m_strDropLetter = m_strPrefix;
}

void CAutoCompleteCombo::OnDropDown()
{
    if (m_strCurrent.IsEmpty())
        return;
    m_strPrefix = m_strCurrent.Left(1);
    if (GetCount() > 1 && m_strPrefix == m_strDropLetter)
        return;
    Refill(TRUE);
    SetWindowText(m_strCurrent.c_str());
    m_strDropLetter = m_strPrefix;
}

void CAutoCompleteCombo::OnEditUpdate()
{
    GetWindowText(m_strCurrent);
    const int caret = CaretAfterEdit(m_strPrevious.c_str(), m_strCurrent.c_str());
    const int length = m_strCurrent.GetLength();
    // Deleting characters starts no search; a single letter replaced by another does, though the
    // length is the same.
    const bool grew = m_strTyped.GetLength() < length;
    const bool firstChanged = length == 1 && !m_strTyped.IsEmpty() && m_strTyped[0] != m_strCurrent[0];
    if (grew || firstChanged) {
        m_strPrefix = m_strCurrent;
        Refill(FALSE);
        SetWindowText(m_strCurrent.c_str());
        // Selecting up to the caret and then dropping the selection leaves the caret there after
        // SetWindowText moved it.
        SetEditSel(0, length == 1 ? -1 : caret);
        SetEditSel(-1, 0);
    }
    CompleteComboText(this, m_strCurrent, m_strTyped);
    // Kept last, as the next edit's caret is found by comparing with this text.
    m_strPrevious = m_strCurrent;
}
