#pragma once
// The Find dialog's decisions below the window: the state that
// outlives the dialog, the opening rules, the modes' entry boxes and prompts,
// the searches of the six modes with narrowing, and the history. The dialog
// (win/FindDlg.h) reads its controls, calls these and shows what they say.
//
// Mended (notes in the Part's digest): modes 2 and 3 give recipe entries
// (CRecipeListItem) as mode 1 does, so the found list goes to the browse
// context as recipes; the search text's "%", "_" and apostrophes stand for
// themselves in every mode (the database's LIKE escapes them).
//
// Added: the field box of the recipe contents mode has a sixth entry, "Title
// Sounds Like" (field 5): a recipe is found when every word of the text
// sounds like some word of its title (the cookbook's four-character sound
// codes, CCookbookDatabase::SearchRecipesBySound).

#include <cstdint>
#include <vector>

#include "CString.h"
#include "CustObList.h"
#include "ObList.h"

class CCookbookDatabase;

// ---- Run-long state (initial values in brackets) ----
extern int16_t g_FindTab;             // [0] 0 recipes, 1 meal plans, 2 ingredients
extern int16_t g_FindRecipeMode;      // [1] 1, 2 or 3
extern int16_t g_FindMealPlanMode;    // [4]
extern int16_t g_FindIngredientMode;  // [6] 6 or 7
extern int16_t g_FindLastTab;         // [0] the tab when the dialog last closed
extern CCustObList g_FindFoundList;   // owning list of list items
extern CStringList g_FindHistory;     // newest first, at most 8
extern CString g_FindLastText;        // the search text of the last closed dialog

// Tests: every value back to its start.
void ResetFindState();

namespace find {

enum Mode : int {
    kFieldFocus = 0,
    kRecipeContents = 1,
    kRecipeCategory = 2,
    kRecipeIngredient = 3,
    kMealPlanName = 4,
    kIngredientName = 6,
    kIngredientCategory = 7
};

enum Field : int { kTitle = 0, kSubtitle = 1, kIntro = 2, kDirections = 3, kSource = 4, kSoundsLike = 5 };
constexpr int kFieldCount = 6;
constexpr int kHistoryMax = 8;

// Which entry box a mode shows.
enum Box : int { kFreeTextBox, kIngredientNameBox, kCategoryBox };

// One message the dialog shows: a string id, the text for its "%s", and
// whether it is the dialog's own product-captioned box (modes 2, 3, 7) or an
// ordinary one.
struct Message {
    UINT id;
    CString argument;
    bool productCaption;
};

int DefaultMode(int tab);
// The mode variable of a tab (and setting it); tabs above 2 have none.
int TabMode(int tab);
void SetTabMode(int tab, int mode);
Box BoxOf(int mode);
UINT PromptOf(int mode, int field = kTitle);
UINT FoundLabelOf(int tab);
uint32_t HelpContextOf(int tab);
// The tab a mode belongs to, -1 for none.
int TabOfMode(int mode);

// Opening step 3: decides from the initial text whether the tab's mode and
// the found list are reset, and gives the text the dialog starts with.
CString ApplyOpeningRules(const char* initialText);
// A tab made current by the user: text and found list emptied, its mode set.
void ActivateTab(int tab);
// A radio button or the field box's focus: the mode stored, the list emptied.
void ChooseMode(int tab, int mode);
// The text at the head of the history; the tail beyond 8 dropped.
void AddToHistory(const CString& text);
// The dialog closes: the tab and text remembered.
void RememberOnClose(const CString& text);

// Steps 2 to 8 of a search (Start Search, or Search Found List with narrow):
// the messages to show, in order. The text is added to the history whenever
// the search ran (step 8).
std::vector<Message> Search(CCookbookDatabase& db, int tab, int mode, const CString& text, int field, bool narrow);

// View/Paste: the found list rewritten in list-box order (each line's entry,
// lines without one keep the list's own entry at that position).
void ReorderFoundList(const std::vector<CObject*>& lineEntries);

// The case-insensitive order of the found list's lines, as a sorted list box
// shows them (for tests and the benchmark).
std::vector<CString> SortedNames(const CObList& list);

}  // namespace find
