/*
 * Holds the open shopping list with its recipes and meal plans, and the pantry and frequent lists,
 * and moves them between memory and archive files. Reading tells a missing file from an unreadable
 * one, and the refused flags carry that difference to the later save. m_nState decides whether
 * OpenList reads a file and whether it first saves the list it is leaving. Adding works downwards:
 * a meal plan is taken apart into recipes and a recipe into scaled ingredient lines, with recipes
 * inside recipes handled by recursion, and the lines end in m_MainList.
 */
#include "ShopMgr.h"

#include <cctype>
#include <memory>

#include "Archive.h"
#include "CookbookDatabase.h"
#include "File.h"
#include "ListItem.h"
#include "LoadStatus.h"
#include "MenuData.h"
#include "Messages.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "SafeFile.h"
#include "Settings.h"
#include "System.h"
#include "resource.h"

IMPLEMENT_SERIAL(CShopMgr, CObject, 10)

CShopMgr* g_pShopMgr = nullptr;

namespace {

constexpr int kArchiveBuffer = 512;

bool FileExists(const char* name)
{
    CFileStatus status;
    return CFile::GetStatus(name, status) != FALSE;
}

// On Windows the system's own character tables decide, so letters beyond A to Z can pass.
// Elsewhere std::isalnum needs the cast, because a negative char is undefined behaviour there.
bool IsNameCharacter(char c)
{
#ifdef _WIN32
    return ::IsCharAlphaNumericA(c) != FALSE;
#else
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
#endif
}

void ShowFileMessage(UINT id, const char* fileName)
{
    ShowMessageById(nullptr, fileName, id, MB_OK | MB_ICONEXCLAMATION);
}

// Reads the whole file into the object through an archive; anything left
// over after the object's form makes the file foreign.
template <class Reader>
bool ReadArchive(const char* fileName, Reader&& read, bool& missing)
{
    CFile file;
    missing = false;
    if (!file.Open(fileName, CFile::modeRead | CFile::typeBinary)) {
        // Only a file that is not there counts as missing. One that exists but will not open,
        // because it is locked for example, is treated like a damaged one and so is kept from
        // being replaced by an empty list.
        missing = !FileExists(fileName);
        return false;
    }
    try {
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        read(ar);
        BYTE extra;
        // Reading one byte more must give 0 bytes. If it gives 1, the file is longer than the form
        // just read and the result is false, although the object has been filled by then; the
        // callers empty it.
        bool whole = ar.Read(&extra, 1) == 0;
        ar.Close();
        return whole;
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    }
    return false;
}

// Writes the object to a new file and puts it in place of the old one.
template <class Writer>
bool WriteArchive(const char* fileName, Writer&& write)
{
    CSafeFile file;
    if (!file.Open(fileName, CFile::modeWrite | CFile::modeCreate | CFile::typeBinary))
        return false;
    try {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        write(ar);
        // Close hands the last buffered bytes, up to 512, to the file, so it has to come before
        // Commit. When the writer or Close throws, Commit is not reached.
        ar.Close();
        return file.Commit() != FALSE;
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    }
    return false;  // the new file goes with `file`; the old one is untouched
}

}  // namespace

CShopMgr::CShopMgr()
{
    if (g_pSystem)
        m_nShowDetail = g_pSystem->GetSettings().nShopDetailed;
    // Lists of earlier versions had another extension; a list already
    // under the new name wins.
    if (FileExists(kOldListFile) && !FileExists("shopping.shp")) {
        // A failed rename is passed over: the old file stays under its old name and start-up goes
        // on without it.
        try {
            CFile::Rename(kOldListFile, "shopping.shp");
        } catch (const CFileException&) {
        }
    }
    ReadListFileName();
    LoadItemLists();
}

CShopMgr::~CShopMgr()
{
    SaveItemLists();
}

// ---- Files ----

CShopMgr::Transfer CShopMgr::ReadItemList(const char* fileName, CShoppingList& list)
{
    bool missing = false;
    if (ReadArchive(fileName, [&](CArchive& ar) { list.Serialize(ar); }, missing))
        return Transfer::ok;
    // A read that failed half-way may have left some items behind, so the list is emptied before
    // the outcome is looked at. A missing file gives an empty list without a message.
    list.DeleteAll();
    if (missing)
        return Transfer::missing;
    ShowFileMessage(IDS_SHOP_FILE_DAMAGED, fileName);
    return Transfer::refused;
}

void CShopMgr::WriteItemList(const char* fileName, CShoppingList& list, bool refused)
{
    // The flag blocks only an empty list. Once the user has put items in, the list is written and
    // takes the place of the unreadable file.
    if (refused && list.IsEmpty())
        return;  // the unreadable file stays for the user to look at
    list.RemoveNulls();
    if (!WriteArchive(fileName, [&](CArchive& ar) { list.Serialize(ar); }))
        ShowFileMessage(IDS_SHOP_FILE_NOT_WRITTEN, fileName);
}

BOOL CShopMgr::LoadItemLists()
{
    m_bPantryRefused = ReadItemList(kPantryFile, m_PantryList) == Transfer::refused;
    m_bFrequentRefused = ReadItemList(kFrequentFile, m_FrequentList) == Transfer::refused;
    return TRUE;
}

BOOL CShopMgr::SaveItemLists()
{
    WriteItemList(kPantryFile, m_PantryList, m_bPantryRefused);
    WriteItemList(kFrequentFile, m_FrequentList, m_bFrequentRefused);
    return TRUE;
}

CString CShopMgr::ReadListFileName()
{
    CString name = LoadStringById(IDS_DEFAULT_SHOPFILE);
    ReadSetting(IDS_KEY_SHOPFILE, LoadStringById(IDS_SECTION_SHOPPING), name);
    m_strListName = name;
    return m_strListName;
}

namespace {

// FALSE, after the message, for a name the list's file cannot take.
bool AcceptListName(const CString& text)
{
    // "Week12" passes and "Week 12" stops at the blank. Dots and path separators are stopped as
    // well, which keeps the file in the current folder. An empty name runs through the loop and is
    // accepted here; SaveList is what turns it away.
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!IsNameCharacter(text[i])) {
            ShowMessageById(nullptr, nullptr, IDS_ILLEGAL_FILENAME, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

}  // namespace

BOOL CShopMgr::SetListName(const char* name)
{
    CString text = name ? name : "";
    if (!AcceptListName(text))
        return FALSE;
    m_strListName = text;
    WriteSetting(IDS_KEY_SHOPFILE, text, LoadStringById(IDS_SECTION_SHOPPING));
    return TRUE;
}

// Empties the open list without touching m_nState, so a caller sets the state that fits. The two
// options cleared here are stored in the list file and must not pass from one list to the next.
void CShopMgr::ResetList()
{
    m_MainList.DeleteAll();
    m_Recipes.DeleteAll();
    m_MealPlans.DeleteAll();
    m_nRemovePantry = 0;
    m_nAddFrequent = 0;
}

BOOL CShopMgr::OpenList(const char* name)
{
    CString text = name ? name : "";
    // Asking for the name already open skips this block. If that list is loaded or modified, the
    // call then returns TRUE without reading, so changes in memory are not lost to the older file.
    if (text != m_strListName) {
        // A refused name changes nothing: the list in memory still belongs
        // to the old name's file.
        if (!AcceptListName(text))
            return FALSE;
        // The save has to come before the name changes, because SaveList builds the file name from
        // m_strListName. Done later, it would write the old list into the new list's file.
        if (m_nState == kModified && !SaveList())
            return FALSE;
        ResetList();
        m_nState = kNothingLoaded;
        m_bListRefused = false;
        if (!SetListName(text))
            return FALSE;
    }
    if (m_nState != kNothingLoaded)
        return TRUE;
    // On failure the state stays kNothingLoaded, so the next call with this name tries the file
    // again. A list that has no file yet also returns FALSE; IsListRefused tells that case from an
    // unreadable file.
    Transfer result = ReadListFile();
    m_bListRefused = result == Transfer::refused;
    if (result != Transfer::ok)
        return FALSE;
    m_nState = kLoaded;
    return TRUE;
}

CShopMgr::Transfer CShopMgr::ReadListFile()
{
    CString fileName = m_strListName + kListExtension;
    bool missing = false;
    if (ReadArchive(fileName, [&](CArchive& ar) { Serialize(ar); }, missing))
        return Transfer::ok;
    // Serialize may have filled some of the lists before it failed, so they are all emptied rather
    // than left half read.
    ResetList();
    if (missing)
        return Transfer::missing;
    ShowFileMessage(IDS_SHOP_FILE_DAMAGED, fileName);
    return Transfer::refused;
}

BOOL CShopMgr::WriteListFile()
{
    CString fileName = m_strListName + kListExtension;
    if (WriteArchive(fileName, [&](CArchive& ar) { Serialize(ar); }))
        return TRUE;
    ShowFileMessage(IDS_SHOP_FILE_NOT_WRITTEN, fileName);
    return FALSE;
}

BOOL CShopMgr::SaveList()
{
    if (m_strListName.IsEmpty())
        return FALSE;
    // Null entries go first, so that a main list holding nothing else counts as empty in the test
    // below.
    m_MainList.RemoveNulls();
    if (m_bListRefused && m_MainList.IsEmpty() && m_Recipes.IsEmpty() && m_MealPlans.IsEmpty())
        return FALSE;  // an empty list never replaces a file that could not be read
    if (!WriteListFile()) {
        m_nState = kModified;  // the changes are still only here
        return FALSE;
    }
    // The file now holds what is in memory, so there is nothing unreadable left to protect, and a
    // later empty list may be saved over it.
    m_bListRefused = false;
    m_nState = kLoaded;
    return TRUE;
}

// Both directions use the same order: main list, recipes, meal plans, then the three options. A
// change to one branch needs the same change in the other, or existing files no longer read.
void CShopMgr::Serialize(CArchive& ar)
{
    m_MainList.Serialize(ar);
    m_Recipes.Serialize(ar);
    m_MealPlans.Serialize(ar);
    if (ar.IsLoading()) {
        // The array can hold other item classes, so each entry is checked after loading. The
        // exception is caught in ReadArchive, which makes the whole file count as unreadable.
        for (int i = 0; i < m_MealPlans.GetSize(); ++i)
            if (!dynamic_cast<MenuListItem*>(m_MealPlans.GetAt(i)))
                throw CArchiveException(CArchiveException::badClass);
        ar >> m_nRecipeNames >> m_nRemovePantry >> m_nAddFrequent;
    } else {
        ar << m_nRecipeNames << m_nRemovePantry << m_nAddFrequent;
    }
}

// Taking the mark away affects only a modified list. With nothing loaded the state stays as it is,
// so OpenList will still read the file.
void CShopMgr::SetModified(BOOL bModified)
{
    if (bModified)
        m_nState = kModified;
    else if (m_nState == kModified)
        m_nState = kLoaded;
}

int16_t CShopMgr::GetDisplayMode()
{
    // The stored setting wins over the member each time, so a change made elsewhere in the
    // settings is picked up. Without the system object the last known value is returned.
    if (g_pSystem)
        m_nShowDetail = g_pSystem->GetSettings().nShopDetailed;
    return m_nShowDetail;
}

void CShopMgr::SetDisplayMode(int16_t nValue)
{
    m_nShowDetail = nValue;
    if (g_pSystem)
        g_pSystem->GetSettings().nShopDetailed = nValue;
}

// ---- Adding to the list ----

BOOL CShopMgr::AddRecipe(const CRecipeListItem& recipe, int16_t nServings, CLoadStatus* pProgress)
{
    // The entry goes first: it stays even when the recipe cannot be read.
    auto entry = std::make_unique<RecipeListItem>(recipe);
    // The pointer is released only after Add has returned; if Add throws, `entry` still owns the
    // object and frees it.
    m_Recipes.Add(entry.get());
    entry.release();

    // The set holds the chain of recipes now being added. If A uses B and B uses A, it holds A and
    // B when B's line for A comes up, and the recursion ends there.
    std::string id = recipe.m_id.GetText();
    if (!m_AddingRecipes.insert(id).second)
        return FALSE;  // already being added further out: a recipe inside itself
    BOOL added = FALSE;
    try {
        added = AddRecipeLines(recipe, nServings, pProgress);
    } catch (...) {
        // The id must leave the set on an exception too. Otherwise this recipe would be turned
        // away as already being added for as long as the manager lives.
        m_AddingRecipes.erase(id);
        throw;
    }
    m_AddingRecipes.erase(id);
    return added;
}

BOOL CShopMgr::AddRecipeLines(const CRecipeListItem& recipe, int16_t nServings, CLoadStatus* pProgress)
{
    if (!g_pDatabase)
        return FALSE;
    CRecipeData data;
    data.m_idRecipe = recipe.m_id;
    if (g_pDatabase->LoadRecipe(data, RECIPE_PART_INGREDIENTS) != 0)
        return FALSE;
    if (pProgress)
        pProgress->SetText(recipe.m_strName, 2);

    // A recipe without servings of its own is taken as it stands.
    const double factor = (nServings == 0 || recipe.m_nServings == 0)
                              ? 1.0
                              : static_cast<double>(nServings) / static_cast<double>(recipe.m_nServings);
    const RecipeListItem source(recipe);
    CCustObList& lines = data.GetIngredients();
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        const CIngData* line = dynamic_cast<const CIngData*>(lines.GetNext(pos));
        if (!line)
            continue;
        // A line of type "R" stands for another recipe, whose ingredients are added in its place.
        // The wanted servings are passed down unchanged, so the inner recipe is scaled by its own
        // servings. Its result is not looked at: an inner recipe that cannot be read does not fail
        // the outer one.
        if (line->m_strType == "R") {
            CRecipeListItem inner;
            inner.m_id = line->m_idItem;
            // AddRecipe makes the same test, but only after it has put an entry into m_Recipes.
            // Testing here keeps a circular recipe from being listed twice.
            if (m_AddingRecipes.count(inner.m_id.GetText()) == 0 && g_pDatabase->GetRecipeListItem(&inner, 1))
                AddRecipe(inner, nServings, nullptr);
            continue;
        }
        if (line->m_strName.IsEmpty())
            continue;
        auto item = std::make_unique<CShoppingListItem>(*line, source, factor);
        // Six servings wanted from a recipe for four give 6 / 4 = 1.5, so 2 to 3 becomes 3 to 4.5.
        // A missing maximum is 0 and stays 0. With no servings wanted the amounts are left as
        // read.
        if (nServings != 0) {
            item->Line().m_dMinQty *= factor;
            item->Line().m_dMaxQty *= factor;
        }
        m_MainList.AddItem(std::move(item));
    }
    return TRUE;
}

BOOL CShopMgr::AddRecipeById(const char* recipeId, int16_t nServings, CLoadStatus* pProgress)
{
    if (!g_pDatabase || !recipeId)
        return FALSE;
    CRecipeListItem recipe;
    recipe.m_id.SetText(recipeId);
    if (!g_pDatabase->GetRecipeListItem(&recipe, 1))
        return FALSE;
    return AddRecipe(recipe, nServings, pProgress);
}

// TRUE says only that the array was gone through. A recipe that could not be added is passed over,
// as is an entry that is no CItem.
BOOL CShopMgr::AddRecipes(const CCustObArray& items, int16_t nServings, CLoadStatus* pProgress)
{
    for (int i = 0; i < items.GetSize(); ++i)
        if (const CItem* item = dynamic_cast<const CItem*>(items.GetAt(i)))
            AddRecipeById(item->m_id.GetText(), nServings, pProgress);
    return TRUE;
}

BOOL CShopMgr::AddMealPlan(MenuListItem& plan, CLoadStatus* pProgress)
{
    if (!g_pDatabase)
        return FALSE;
    CMenuData data;
    data.m_idMenu = plan.m_id;
    if (g_pDatabase->LoadMealPlan(data) != 0)
        return FALSE;
    // Nothing is recorded until the plan has been loaded, unlike AddRecipe, which enters the
    // recipe first.
    if (data.m_idMenu.IsEmpty())
        return FALSE;
    // The caller's plan is updated as well, so that it and the copy stored below carry the
    // servings just loaded.
    plan.m_nServings = data.m_nServings;
    auto entry = std::make_unique<MenuListItem>(plan);
    m_MealPlans.Add(entry.get());
    entry.release();

    CCustObList& items = data.GetItems();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        const CMenuItem* item = dynamic_cast<const CMenuItem*>(items.GetNext(pos));
        if (!item || item->m_strType != "R")
            continue;
        // The plan's servings go before the item's own: with 4 and 6 the recipe is added for 4,
        // with 0 and 6 for 6. If both are 0, the recipe is taken unscaled.
        int16_t servings = data.m_nServings != 0 ? data.m_nServings : item->m_nServings;
        AddRecipeById(item->m_idItem.GetText(), servings, pProgress);
    }
    return TRUE;
}

BOOL CShopMgr::AddItem(const CShoppingListItem* pItem)
{
    if (!pItem || pItem->Name().IsEmpty())
        return FALSE;
    m_MainList.AddItem(std::make_unique<CShoppingListItem>(*pItem, false));
    SetModified(TRUE);
    return TRUE;
}

// The index belongs to whichever list had the item, the main list being searched first. A summary
// item lives only until the next FormatLines, which deletes and rebuilds that list, so its pointer
// must not be kept.
CShoppingListItem* CShopMgr::FindItem(uint32_t number, int* pIndex) const
{
    if (CShoppingListItem* item = m_MainList.FindByKey(number, pIndex))
        return item;
    return m_SummaryList.FindByKey(number, pIndex);
}

BOOL CShopMgr::RemoveItem(uint32_t number)
{
    int index = -1;
    CShoppingListItem* item = m_MainList.FindByKey(number, &index);
    if (!item)
        return FALSE;
    m_MainList.RemoveAt(index);
    delete item;
    SetModified(TRUE);
    return TRUE;
}

BOOL CShopMgr::RemoveRecipe(const char* name)
{
    CString text = name ? name : "";
    // After a removal the next item slides into place i, so the index moves on only when an item
    // stays. The text must match exactly, including case.
    for (int i = 0; i < m_MainList.GetSize();) {
        CShoppingListItem* item = m_MainList.GetItemAt(i);
        if (item && item->m_strText == text) {
            m_MainList.RemoveAt(i);
            delete item;
        } else {
            ++i;
        }
    }
    for (int i = 0; i < m_Recipes.GetSize(); ++i) {
        RecipeListItem* entry = m_Recipes.GetEntry(i);
        if (entry && entry->m_strText == text) {
            m_Recipes.RemoveAt(i);
            delete entry;
            break;
        }
    }
    SetModified(TRUE);
    return TRUE;
}

// Unlike ResetList this is an edit of the open list: the options stay and the list is marked
// modified, so the emptied list gets saved.
void CShopMgr::ClearAll()
{
    m_MainList.DeleteAll();
    m_Recipes.DeleteAll();
    m_MealPlans.DeleteAll();
    SetModified(TRUE);
}

int CShopMgr::AddStandingItem(CShoppingList& list, const CShoppingListItem& item, UINT textId)
{
    // The standing list gets a copy of its own, checked from the start. Its text becomes the
    // list's label instead of a recipe name, and BuildCheckListLines later compares that text to
    // choose the title. The open list is not marked modified, since SaveItemLists writes these
    // lists.
    auto copy = std::make_unique<CShoppingListItem>(item, true);
    copy->m_nChecked = 1;
    copy->m_nMerged = 0;
    copy->m_nConverted = 0;
    copy->m_strText = LoadStringById(textId);
    copy->Line().m_strPreparation.Empty();
    return list.AddItem(std::move(copy));
}

int CShopMgr::AddPantryItem(const CShoppingListItem& item)
{
    return AddStandingItem(m_PantryList, item, IDS_PANTRY_ITEM);
}

int CShopMgr::AddFrequentItem(const CShoppingListItem& item)
{
    return AddStandingItem(m_FrequentList, item, IDS_FREQUENT_ITEM);
}

BOOL CShopMgr::HasRecipe(const CRecordId& id) const
{
    return m_Recipes.Find(id) != nullptr;
}

BOOL CShopMgr::HasMealPlanEntry(int16_t nValue) const
{
    return m_MealPlans.FindByIndex(nValue) != nullptr;
}
