#pragma once
// What the ingredient line editor decides about the texts it commits, apart
// from its window: the typed quantity, the unit found among the cookbook's
// units and the ingredient found among the sound-alike candidates of the
// cookbook's search.

#include "CString.h"

class CCustObList;
class CIngItem;
class CUnitRec;

// Amounts above this are refused ("Quantity too large.").
constexpr double kMaxQuantity = 2147483647.0;

// The typed quantity as both ends of its range (the amount parser's rules);
// false, with both 0, when either end is too large.
bool ParseLineQuantity(const char* text, double& minimum, double& maximum);

// The unit that the typed text names: its stored name or its plural, both
// compared without regard to case. The plural is the parenthesised part of a
// name that carries one ("leaf(leaves)"), else the name with the plural
// suffix the reports give units ("cups", "dashes"). matched gets the form
// that matched, as stored; null when no unit matches.
const CUnitRec* MatchUnit(const CCustObList& units, const char* text, CString& matched);

// The first candidate (the search's CIngItem entries, in its order) whose
// name, or whose plural for an ingredient with a plural suffix, is the text
// without regard to case; null when none.
const CIngItem* MatchIngredient(const CCustObList& candidates, const char* text);
