// Categories, references and photos of a recipe read from an earlier
// product's cookbook. Categories are never copied as rows: each is found in
// the open cookbook by name and parent, or inserted below the import's root
// category, and the recipe receives the cookbook's categories. References are
// stored anew; the photo files they name are copied into the open cookbook's
// folder.
//
// A photo's name comes from the source and is taken as a file name only, so a
// copy never reads outside the source's photo folder nor writes outside the
// open cookbook's folder.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "Arbiter.h"
#include "CategoryArray.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "CookbookStartup.h"
#include "FieldValue.h"
#include "MediaCopy.h"
#include "OdbcPaths.h"
#include "PortRecordset.h"
#include "ProgramPaths.h"
#include "RecipeImporter.h"
#include "SchemaIds.h"
#include "SqlText.h"
#include "resource.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoId = "000000";
constexpr const char* kDetachedParent = "999999";

// Of items with the same id the first stays; the others are deleted.
void RemoveDuplicateCategories(CCustObList& categories)
{
    std::set<std::string> seen;
    for (POSITION pos = categories.GetHeadPosition(); pos;) {
        POSITION at = pos;
        CObject* element = categories.GetNext(pos);
        auto* item = dynamic_cast<CategoryListItem*>(element);
        if (!item || seen.insert(item->m_id.GetText()).second)
            continue;
        categories.RemoveAt(at);
        delete element;
    }
}

// The file name a photo's stored name stands for: what follows its last
// folder separator or drive colon. "" when nothing usable is left.
CString PhotoFileName(const CString& stored)
{
    int start = 0;
    for (int i = 0; i < stored.GetLength(); ++i)
        if (stored[i] == '\\' || stored[i] == '/' || stored[i] == ':')
            start = i + 1;
    CString name = stored.Mid(start);
    name.TrimLeft();
    name.TrimRight();
    if (name == "." || name == "..")
        return CString();
    return name;
}

bool IsFile(const CString& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::u8path(path.c_str()), error);
}

bool SameBytes(const CString& a, const CString& b)
{
    std::ifstream first(fs::u8path(a.c_str()), std::ios::binary);
    std::ifstream second(fs::u8path(b.c_str()), std::ios::binary);
    if (!first || !second)
        return false;
    return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

// A name without an extension is the source's .CMP, else its .BMP (as the
// copy takes it); "" when it has neither.
CString SourcePhotoName(const CString& folder, const CString& name)
{
    if (name.IsEmpty() || name.Find('.') >= 0)
        return name;
    for (const char* extension : {".CMP", ".BMP"})
        if (IsFile(folder + name + extension))
            return name + extension;
    return CString();
}

// Where the photo goes in the cookbook's folder: under its own name, or,
// when a different file of that name is there (another recipe's photo),
// under the first of name_2.ext, name_3.ext ... that is free. A name that
// holds the very same file already needs no copy.
struct PhotoPlace {
    CString name;  // "" when no name is free: the cookbook's photos stay as they are
    bool copy = true;
};
PhotoPlace FreePhotoName(const CString& source, const CString& folder, const CString& name)
{
    // Without a source file the copy tells so and writes nothing.
    if (!IsFile(folder + name) || !IsFile(source))
        return {name, true};
    if (SameBytes(source, folder + name))
        return {name, false};
    const int dot = name.ReverseFind('.');
    const CString base = dot >= 0 ? name.Left(dot) : name;
    const CString extension = dot >= 0 ? name.Mid(dot) : CString();
    for (int n = 2; n < 1000; ++n) {
        CString candidate;
        candidate.Format("%s_%d%s", base.c_str(), n, extension.c_str());
        if (!IsFile(folder + candidate))
            return {candidate, true};
        if (SameBytes(source, folder + candidate))
            return {candidate, false};
    }
    return {CString(), false};
}

// The source's photo folder by source type, with a trailing separator.
CString SourcePhotoFolder(UINT sourceType, const CString& sourceFolder)
{
    if (sourceFolder.IsEmpty())
        return sourceFolder;
    if (sourceType == kSourceMarjolaneImport || sourceType == kSourceMarjolaneMaster)
        return sourceFolder + "BITMAPS" + CString(kPathSep, 1);
    // Provendra sources and cookbooks of the current schema keep their
    // photos beside the file.
    return sourceFolder;
}

// The open cookbook's folder (where its photos live), with a trailing
// separator; "" when its connect text names no file.
CString CookbookPhotoFolder(CCookbookDatabase& target)
{
    CString path, name;
    if (!ParseConnectPath(target.GetConnect(), path, name) || path.IsEmpty())
        return CString();
    path = OdbcProgramPath(path);
    const int sep = LastSeparator(path);
    // A file's path is cut before its name; a folder's is taken whole.
    if (sep > 0 && path.Find('.', 1) > 0)
        path = path.Left(sep);
    AppendBackslash(path);
    return path;
}

}  // namespace

BOOL CArbiter::CollectRecipeCategoryIds(const CString& recipeId, CPortRecordset*& links, CStringList& ids)
{
    if (!links)
        return FALSE;
    const CFieldValue* linkType = OrdinalAt(links, 2);
    const CFieldValue* linked = OrdinalAt(links, 3);
    if (!linkType || !linked)
        return FALSE;
    const CString filter =
        Quoted(linkType) + "=" + SqlLiteral("R") + " AND " + Quoted(linked) + "=" + SqlLiteral(recipeId);
    if (!OpenFiltered(links, filter, LoadStringById(IDS_LABEL_IMPORT_CATEGORIES)))
        return CloseAndFail(links);
    const bool hadRows = !links->IsEOF();
    while (!links->IsEOF()) {
        const CFieldValue* category = OrdinalAt(links, 1);
        CString id;
        if (!category || !links->GetTextByName(category->m_strName, id))
            return CloseAndFail(links);
        ids.AddTail(id);
        links->MoveNext();
    }
    if (hadRows)
        links->Close();
    return TRUE;
}

BOOL CArbiter::EnsureImportRoot(UINT nameId)
{
    m_strImportRootId = kNoId;
    auto item = std::make_unique<CategoryListItem>();
    item->m_idLink.SetText(kNoId);
    item->m_strName = LoadStringById(nameId);
    item->m_cKind = 'R';
    const BOOL added = AddCategory(item.get());
    if (added)
        m_strImportRootId = m_strLastCategoryId;
    return added;
}

BOOL CArbiter::AddCategory(CategoryListItem* item)
{
    CCookbookDatabase* target = Target();
    if (!item || !target)
        return FALSE;
    const char kind = item->m_cKind == CItem::kEmptyKind ? 'R' : item->m_cKind;
    CCategoryArray& tree = target->LoadCategoryTree();
    const std::string key = CRecipeImporter::CategoryKey(item->m_strName, item->m_idLink);
    for (int k = 0; k <= tree.GetHighestKey(); ++k) {
        const CategoryListItem* node = tree.Lookup(k);
        // Meal-plan categories are a tree of their own.
        if (node && node->m_cKind == kind && CRecipeImporter::CategoryKey(node->m_strName, node->m_idLink) == key) {
            item->m_id = node->m_id;
            m_strLastCategoryId = item->m_id.GetText();
            return TRUE;
        }
    }
    if (item->m_idLink.EqualsText(kNoId))
        item->m_idLink.SetText(m_strImportRootId);
    item->m_id.SetText(kNoId);
    item->m_cKind = kind;
    item->m_nFirstKid = CategoryListItem::kNoNode;
    if (!target->InsertCategory(*item))
        return FALSE;
    m_strLastCategoryId = item->m_id.GetText();
    target->CloseRecordsets();
    return TRUE;
}

BOOL CArbiter::AddMappedCategory(CategoryListItem* item)
{
    if (!item)
        return FALSE;
    const CString sourceId = item->m_id.GetText();
    if (item->m_idLink.EqualsText(kNoId))
        item->m_idLink.SetText(m_strImportRootId);
    if (!AddCategory(item))
        return FALSE;
    CString known;
    if (!m_SourceCategoryIds.Lookup(sourceId, known))
        m_SourceCategoryIds.SetAt(sourceId, item->m_id.GetText());
    return TRUE;
}

BOOL CArbiter::CollectLinkedCategories(const CString& recipeId, CStringList& ids, bool report)
{
    if (report && Progress(LoadStringById(IDS_RETRIEVING_CATEGORIES), 2))
        return FALSE;
    CPortRecordset* links = GetSourceTable(kTableCatItem);
    return CollectRecipeCategoryIds(recipeId, links, ids);
}

BOOL CArbiter::ImportCategories(const CString& recipeId, CCustObList& categories)
{
    CStringList ids;
    if (!CollectLinkedCategories(recipeId, ids))
        return FALSE;
    if (ids.IsEmpty())
        return TRUE;
    CPortRecordset* rows = GetSourceTable(kTableCategory);
    // Both Larderon types file their categories below one root.
    if (!EnsureImportRoot(kSourceLarderonImport) || !rows)
        return rows ? CloseAndFail(rows) : FALSE;
    const CFieldValue* key = OrdinalAt(rows, 0);
    if (!key)
        return CloseAndFail(rows);
    const CString filter = Quoted(key) + "=?";
    const CString label = LoadStringById(IDS_LABEL_IMPORT_CATEGORIES);

    for (POSITION pos = ids.GetHeadPosition(); pos;) {
        if (!OpenWithParameter(rows, filter, 0, ids.GetNext(pos), label))
            return CloseAndFail(rows);
        if (rows->IsEOF())
            continue;  // a link to a category the source does not have
        CString parentText;
        if (!TextField(rows, 2, parentText) || parentText.IsEmpty())
            continue;
        auto item = std::make_unique<CategoryListItem>();
        TextField(rows, 1, item->m_strName);
        item->m_cKind = 'R';
        item->m_nHasRecipes = 1;
        const long parentNumber = std::atol(parentText.c_str());
        if (parentNumber != 0) {
            CString mapped;
            if (!m_SourceCategoryIds.Lookup(parentText, mapped)) {
                const long n = parentNumber < 0 || parentNumber > 12 ? 11 : parentNumber;
                CategoryListItem top;
                top.m_idLink.SetText(m_strImportRootId);
                top.m_strName = LoadStringById(IDS_FLAT_TOP_CATEGORY_FIRST + static_cast<UINT>(n));
                top.m_cKind = 'R';
                if (!AddCategory(&top))
                    return CloseAndFail(rows);
                mapped = top.m_id.GetText();
                m_SourceCategoryIds.SetAt(parentText, mapped);
            }
            item->m_idLink.SetText(mapped);
        } else {
            item->m_idLink.SetText(kNoId);
        }
        if (!AddCategory(item.get()))
            return CloseAndFail(rows);
        categories.AddTail(item.release());
    }
    rows->Close();
    RemoveDuplicateCategories(categories);
    return TRUE;
}

BOOL CArbiter::LoadSourceCategoryTree(CPortRecordset*& hiCat)
{
    if (!hiCat || !hiCat->IsOpen() || !m_SourceCategoryTree.empty())
        return TRUE;
    const CString typeColumn = LoadStringById(kCategoryType);
    while (!hiCat->IsEOF()) {
        auto item = std::make_unique<CategoryListItem>();
        if (!RecordIdField(hiCat, 0, item->m_id) || !RecordIdField(hiCat, 1, item->m_idLink) ||
            !TextField(hiCat, 2, item->m_strName)) {
            hiCat->Close();
            return FALSE;
        }
        ShortValueField(hiCat, 3, item->m_nHasRecipes);
        ShortValueField(hiCat, 4, item->m_nHasMenus);
        ShortField(hiCat, 5, item->m_nRelIndex);
        ShortField(hiCat, 6, item->m_nFirstKid);
        ShortField(hiCat, 7, item->m_nSibling);
        item->m_cKind = 'R';
        if (m_nSourceType == kSourceProvendraImport) {
            char kind = 0;
            if (hiCat->GetCharByName(typeColumn, kind) && kind)
                item->m_cKind = kind;
        }
        const uint32_t number = static_cast<uint32_t>(item->m_id.GetNumber());
        m_SourceCategoryTree.emplace(number, std::move(item));
        hiCat->MoveNext();
    }
    hiCat->Close();
    return TRUE;
}

BOOL CArbiter::ImportHierarchicalCategories(const CString& recipeId, CCustObList& categories)
{
    if (Progress(LoadStringById(IDS_RETRIEVING_CATEGORIES), 2))
        return FALSE;
    categories.DeleteAll();
    CStringList ids;
    if (!CollectLinkedCategories(recipeId, ids, false))
        return FALSE;
    if (ids.IsEmpty())
        return TRUE;
    CPortRecordset* links = GetSourceTable(kTableCatItem);
    CPortRecordset* hiCat = GetSourceTable(kTableHiCat);
    auto fail = [&]() {
        if (links)
            links->Close();
        if (hiCat)
            hiCat->Close();
        return FALSE;
    };
    if (!EnsureImportRoot(m_nSourceType) || Progress(LoadStringById(IDS_RETRIEVING_CATEGORIES), 2) || !hiCat)
        return fail();
    const CFieldValue* parentField = FieldAt(hiCat, 1);
    if (!parentField)
        return fail();
    CString filter;
    if (m_nSourceType == kSourceProvendraImport) {
        const CString typeColumn = LoadStringById(kCategoryType);
        bool hasType = false;
        for (int k = 0; !hasType && FieldAt(hiCat, k); ++k)
            hasType = FieldAt(hiCat, k)->m_strName == typeColumn;
        if (!hasType)
            return fail();
        filter = "\"" + typeColumn + "\"=" + SqlLiteral("R") + " AND ";
    }
    filter += Quoted(parentField) + "<>" + SqlLiteral(kDetachedParent);
    if (!OpenFiltered(hiCat, filter, LoadStringById(IDS_LABEL_HIERARCHICAL_CATS)))
        return fail();
    if (!LoadSourceCategoryTree(hiCat))
        return fail();

    for (POSITION pos = ids.GetHeadPosition(); pos;) {
        const CString id = ids.GetNext(pos);
        // The chain from the category up to the source's top level; a loop in
        // the source's tree ends it where it comes back.
        std::vector<CategoryListItem> chain;
        std::set<uint32_t> seen;
        uint32_t number = static_cast<uint32_t>(std::atol(id.c_str()));
        for (auto found = m_SourceCategoryTree.find(number);
             found != m_SourceCategoryTree.end() && seen.insert(number).second;) {
            chain.push_back(*found->second);
            number = static_cast<uint32_t>(found->second->m_idLink.GetNumber());
            if (number == 0)
                break;
            found = m_SourceCategoryTree.find(number);
        }
        if (chain.empty())
            continue;  // not in the tree: a category whose parent is 999999, or none at all
        // A top-most entry whose parent the tree lacks (it hangs below a
        // detached category, or the tree has a gap) goes to the import's
        // root rather than below an id the open cookbook does not have.
        if (chain.back().m_idLink.GetNumber() != 0)
            chain.back().m_idLink.SetText(kNoId);
        CRecordId above;
        for (auto entry = chain.rbegin(); entry != chain.rend(); ++entry) {
            if (entry != chain.rbegin())
                entry->m_idLink = above;
            entry->m_nFirstKid = CategoryListItem::kNoNode;
            entry->m_nSibling = CategoryListItem::kNoNode;
            if (!AddMappedCategory(&*entry) || Progress(LoadStringById(IDS_RETRIEVING_CATEGORIES), 2))
                return fail();
            above = entry->m_id;
        }
        categories.AddTail(new CategoryListItem(chain.front()));
    }
    if (links)
        links->Close();
    hiCat->Close();
    // Two links to one category list it once.
    RemoveDuplicateCategories(categories);
    return TRUE;
}

BOOL CArbiter::IsKeptReference(char kind)
{
    return kind == 'P' || kind == 'S' || kind == 'T' || kind == 'V';
}

BOOL CArbiter::StoreImportedReference(RefListItem& reference)
{
    CCookbookDatabase* target = Target();
    if (!target)
        return FALSE;
    // The stored name is what the photo windows will open: a name only.
    if (reference.m_cKind == 'P')
        reference.m_strContent = PhotoFileName(reference.m_strContent);
    reference.m_id.SetText(kNoId);
    return target->SaveReference(reference);
}

BOOL CArbiter::ImportReferences(const CString& recipeId, CRefList& references)
{
    if (Progress(LoadStringById(IDS_RETRIEVING_REFERENCES), 2))
        return FALSE;
    CPortRecordset* rows = GetSourceTable(kTableReference);
    CPortRecordset* links = GetSourceTable(kTableRefItem);
    if (!rows || !links)
        return FALSE;
    const int first = m_nSourceType == kSourceProvendraImport ? 1 : 0;
    const CFieldValue* linkType = FieldAt(links, first);
    const CFieldValue* linked = FieldAt(links, first + 1);
    const CFieldValue* referenceId = FieldAt(links, first + 2);
    if (!linkType || !linked || !referenceId)
        return FALSE;
    links->Close();
    const CString linkFilter =
        Quoted(linkType) + "=" + SqlLiteral("R") + " AND " + Quoted(linked) + "=" + SqlLiteral(recipeId);
    if (!OpenFiltered(links, linkFilter, LoadStringById(IDS_LABEL_IMPORT_REF_ITEMS)))
        return FALSE;
    if (links->IsEOF()) {
        links->Close();
        return TRUE;
    }
    // Only the references of this read: what the list held before was
    // stored already and carries the open cookbook's ids.
    const int start = references.GetSize();
    while (!links->IsEOF()) {
        auto item = std::make_unique<RefListItem>();
        links->GetRecordIdByName(referenceId->m_strName, item->m_id);
        references.Add(item.release());
        links->MoveNext();
    }
    links->Close();
    rows->Close();

    const CFieldValue* key = FieldAt(rows, 0);
    if (!key)
        return FALSE;
    const CString filter = Quoted(key) + "=?";
    const CString label = LoadStringById(IDS_LABEL_IMPORT_REFERENCES);
    for (int i = start; i < references.GetSize();) {
        CObject* element = references.GetAt(i);
        auto* reference = dynamic_cast<RefListItem*>(element);
        CString type;
        bool keep = false;
        if (reference) {
            // The parameter takes the type of its column: a number where the
            // source stores numbers, else the text.
            if (!OpenWithParameter(rows, filter, 0, reference->m_id.GetText(), label))
                return CloseAndFail(rows);
            // A link to a reference the source lacks names nothing the open
            // cookbook could show: it goes like a kind that is not kept.
            keep = !rows->IsEOF() && TextField(rows, 1, type) && !type.IsEmpty() && IsKeptReference(type[0]);
        }
        if (!keep) {
            references.RemoveAt(i);
            delete element;
            continue;
        }
        reference->m_cKind = type[0];
        if (!TextField(rows, 2, reference->m_strName) || !TextField(rows, 3, reference->m_strContent) ||
            !StoreImportedReference(*reference))
            return CloseAndFail(rows);
        ++i;
    }
    rows->Close();
    return CopyPhotos(references);
}

BOOL CArbiter::RemoveRecipeItems(CCustObArray& items)
{
    for (int i = items.GetSize() - 1; i >= 0; --i) {
        CItem* item = dynamic_cast<CItem*>(items.GetAt(i));
        if (item && item->m_cKind == 'R') {
            items.RemoveAt(i);
            delete item;
        }
    }
    return TRUE;
}

BOOL CArbiter::CopyPhotos(CRefList& references)
{
    CCookbookDatabase* target = Target();
    CString from, to;
    bool foldersKnown = false;
    for (int i = 0; i < references.GetSize(); ++i) {
        RefListItem* reference = references.GetItem(i);
        if (!reference || reference->m_cKind != 'P')
            continue;
        if (!foldersKnown) {
            from = SourcePhotoFolder(m_nSourceType, OriginalFolder());
            to = target ? CookbookPhotoFolder(*target) : CString();
            if (from.IsEmpty() || to.IsEmpty())
                return FALSE;
            foldersKnown = true;
        }
        const CString name = SourcePhotoName(from, PhotoFileName(reference->m_strContent));
        if (name.IsEmpty())
            continue;
        const PhotoPlace place = FreePhotoName(from + name, to, name);
        if (place.name.IsEmpty())
            continue;
        const CString& stored = place.name;
        if (place.copy) {
            const CString source = from + name;
            const CString destination = to + stored;
            const int result = CopyMediaFile(source, destination);
            // A photo the source lacks or cannot give is passed over.
            if (result == kSourceNotFound || result == kSourceUnreadable)
                continue;
            if (result != kCopied) {
                ShowCopyError(result, source, destination);
                return FALSE;
            }
        }
        if (stored != name || PhotoFileName(reference->m_strContent) != reference->m_strContent) {
            // The reference names the file as it lies in the cookbook's folder.
            reference->m_strContent = stored;
            if (!reference->m_id.IsEmpty() && target && !target->SaveReference(*reference))
                return FALSE;
        }
    }
    return TRUE;
}
