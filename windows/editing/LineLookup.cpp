/*
 * Matches typed pieces of an ingredient line, the quantity, unit and ingredient, against limits
 * and candidate lists. Both list lookups ignore case, try singular and plural forms, and return
 * the first hit as a pointer into the caller's list, or null for empty text or no match.
 */
#include "LineLookup.h"

#include <cstring>

#include "AmountText.h"
#include "CustObList.h"
#include "IngData.h"
#include "ListItem.h"

namespace {

// The plural the reports give a unit without a parenthesised one.
CString UnitPlural(const CString& name)
{
    CString plural = name;
    ApplyPluralForm(plural, 2);
    // A changed name already has its plural. Otherwise an ending is added by sound: "cup" gives
    // "cups", "dash" gives "dashes".
    if (plural != name || name.IsEmpty())
        return plural;
    const CString last = name.Right(1);
    const CString lastTwo = name.Right(2);
    const bool sibilant = last == "s" || last == "x" || last == "z" || lastTwo == "sh" || lastTwo == "ch";
    return name + (sibilant ? "es" : "s");
}

}  // namespace

bool ParseLineQuantity(const char* text, double& minimum, double& maximum)
{
    minimum = 0;
    maximum = 0;
    ParseAmountRange(text ? text : "", &minimum, &maximum);
    // One bound over the limit clears both, and this is the only cause of a false result; the
    // limit itself still passes.
    if (minimum > kMaxQuantity || maximum > kMaxQuantity) {
        minimum = 0;
        maximum = 0;
        return false;
    }
    return true;
}

const CUnitRec* MatchUnit(const CCustObList& units, const char* text, CString& matched)
{
    if (!text || !*text)
        return nullptr;
    for (POSITION pos = units.GetHeadPosition(); pos;) {
        const auto* unit = dynamic_cast<const CUnitRec*>(units.GetNext(pos));
        if (!unit || unit->m_strText.IsEmpty())
            continue;
        CString singular = unit->m_strText;
        ApplyPluralForm(singular, 1);
        // The stored text is compared as well, but the singular is handed back for either. On no
        // match, matched keeps its old value.
        if (singular.CompareNoCase(text) == 0 || unit->m_strText.CompareNoCase(text) == 0) {
            matched = singular;
            return unit;
        }
        const CString plural = UnitPlural(unit->m_strText);
        if (plural.CompareNoCase(text) == 0) {
            matched = plural;
            return unit;
        }
    }
    return nullptr;
}

const CIngItem* MatchIngredient(const CCustObList& candidates, const char* text)
{
    if (!text || !*text)
        return nullptr;
    for (POSITION pos = candidates.GetHeadPosition(); pos;) {
        const auto* candidate = dynamic_cast<const CIngItem*>(candidates.GetNext(pos));
        if (!candidate)
            continue;
        // The plural suffix ("s", "es", "-ies") is the entry's second text.
        const CString& suffix = candidate->m_strText2;
        // Works on a copy, as the suffix call changes its argument and the candidate must stay
        // intact.
        CString name = candidate->m_strName;
        AppendPluralSuffix(name, 1, suffix, false);
        if (name.CompareNoCase(text) == 0)
            return candidate;
        // An entry without a suffix is tried in its singular form only.
        if (!suffix.IsEmpty()) {
            CString plural = candidate->m_strName;
            AppendPluralSuffix(plural, 3, suffix, false);
            if (plural.CompareNoCase(text) == 0)
                return candidate;
        }
    }
    return nullptr;
}
