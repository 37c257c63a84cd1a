/*
 * Attaches an earlier product's cookbook for import: it copies the named file to a scratch folder,
 * connects to the copy through ODBC, checks its version and prepares the source's record sets.
 * OpenSource drives the sequence. LoadTableOfTables picks the configuration row for the source
 * type, and OpenSourceTables then pairs its table names with the field descriptions. m_TableArray
 * owns the resulting record sets, while m_TableMap finds them by logical number. ReleaseSource
 * deletes them before the connection they use, and removes the copy last. A 1.2 import source is
 * connected and version-checked without these tables.
 */
#include "Arbiter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "CategoryListItem.h"
#include "ConfigDB.h"
#include "CookbookDatabase.h"
#include "Exceptions.h"
#include "FieldValue.h"
#include "Messages.h"
#include "OdbcApi.h"
#include "OdbcInstaller.h"
#include "PortRecordset.h"
#include "ProgramPaths.h"
#include "RecipeImporter.h"
#include "SplashLink.h"
#include "SqlText.h"
#include "resource.h"

#ifdef _WIN32
IMPLEMENT_DYNCREATE(CArbiter, CCmdTarget)
BEGIN_MESSAGE_MAP(CArbiter, CCmdTarget)
    ON_COMMAND(IDM_FILE_NEW, OnFileNew)
    ON_COMMAND(IDM_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()
#else
IMPLEMENT_DYNCREATE(CArbiter, CObject)
#endif

namespace fs = std::filesystem;

namespace {

// The order must stay that of ArbiterTable: the position is the key under which OpenSourceTables
// files a record set in m_TableMap.
const char* const kLogicalTables[kLogicalTableCount] = {
    "Chapter", "Recipe", "Category", "CatItem",   "Quantity", "Ingredient", "Menu",     "MenuItem",  "ShopList",
    "ShopItem", "Misc",  "Basic",    "Reference", "RefItem",  "HiCat",      "Calendar", "Nutrition",
};

const char kTableOfTables[] = "TableOfTables";
const char kTypeColumn[] = "Type";
const char kNoTable[] = "#NULL#";
const char kFieldTag[] = "FieldTag";
const char kFieldName[] = "FieldName";
const char kFieldNumber[] = "FieldNumber";
const char kEncrypted[] = "Encrypted";
const char kIndexed[] = "Indexed";
const char kConfigFolder[] = "resource";
const char kConfigFile[] = "config.mdb";
const char kSelectAll[] = "SELECT * FROM ";
const UINT kVersionTable = 9016;   // "DBVERSION"
const UINT kVersionColumn = 9202;  // "VERSION"
const UINT kSourceCaption = 24851;

CString Upper(const char* text)
{
    CString s = text ? text : "";
    s.MakeUpper();
    return s;
}

// The error code keeps a path that cannot be examined from throwing; it counts as not there, as do
// a folder and an empty or null path.
bool FileIsThere(const char* path)
{
    std::error_code ec;
    return path && *path && fs::is_regular_file(fs::path(path), ec);
}

// The tables of a FoxPro table set travel with their memo and index files.
bool IsFoxProTableFile(const fs::path& p)
{
    CString ext = Upper(p.extension().string().c_str());
    return ext == ".DBF" || ext == ".FPT" || ext == ".CDX";
}

}  // namespace

const char* LogicalTableName(int index)
{
    return index >= 0 && index < kLogicalTableCount ? kLogicalTables[index] : "";
}

CArbiter::CArbiter()
{
    // Init is virtual, but inside a constructor the call stays with this class's version. A failed
    // open is not reported here; LoadTableOfTables tries again when it finds no configuration
    // database.
    Init(nullptr);
}

CArbiter::CArbiter(CRecipeImporter* owner)
{
    Init(owner);
}

CArbiter::CArbiter(UINT sourceKind, UINT sourceType, const char* path, CCookbookDatabase* target)
{
    // Init has to come first: it sets the database pointers to none, so after OpenSource it would
    // lose the connected source. No owner is set yet, so Progress answers FALSE and the indexing
    // cannot be cancelled.
    Init(nullptr);
    OpenSource(sourceKind, sourceType, path);
    SetTargetDatabase(target);
}

CArbiter::~CArbiter()
{
    for (int i = 0; i < m_TableArray.GetSize(); ++i) {
        CPortRecordset* rs = static_cast<CPortRecordset*>(m_TableArray[i]);
        // This runs while m_bTablesReady is still TRUE and the connection still exists, because
        // DropIndexes needs both before it sends a statement.
        DropIndexes(rs);
        delete rs;
    }
    m_TableArray.RemoveAll();
    m_TableMap.RemoveAll();
    m_PositionMaps.clear();
    m_bTablesReady = FALSE;
    m_SourceCategoryTree.clear();
    delete m_pConfigDB;
    m_pConfigDB = nullptr;
    delete m_pSourceDB;
    m_pSourceDB = nullptr;
    RemoveScratchCopy();
    m_ChapterList.DeleteAll();
}

// Expects an engine that owns no databases yet, as the pointers are overwritten without a delete.
BOOL CArbiter::Init(CRecipeImporter* owner)
{
    m_pOwner = owner;
    m_pConfigDB = nullptr;
    m_pSourceDB = nullptr;
    m_pTargetDB = nullptr;
    m_bTablesReady = FALSE;
    return OpenConfigDatabase();
}

CCookbookDatabase* CArbiter::Target() const
{
    // Resolved at each call, so an engine with no target set follows g_pDatabase when that
    // changes.
    return m_pTargetDB ? m_pTargetDB : g_pDatabase;
}

CCookbookDatabase* CArbiter::TargetDatabase() const
{
    return Target();
}

BOOL CArbiter::Progress(const char* text, int line)
{
    return m_pOwner && m_pOwner->UpdateProgress(text, line) ? TRUE : FALSE;
}

BOOL CArbiter::SetOwner(CRecipeImporter* owner)
{
    m_pOwner = owner;
    return owner == nullptr;
}

void CArbiter::SetTargetDatabase(CCookbookDatabase* target)
{
    m_pTargetDB = target;
}

BOOL CArbiter::OpenConfigDatabase()
{
    CString path = CString(GetProgramFolder());
    if (!path.IsEmpty() && !IsPathSeparator(path[path.GetLength() - 1]))
        path += kPathSep;
    path += CString(kConfigFolder) + kPathSep + kConfigFile;
    // When the file is there, this overwrites m_nSourceKind and m_nSourceType with the
    // configuration's own values; the type -1 becomes 65535 in 16 bits.
    RegisterSource(kSourceKindProvendra, -1, path);

    const CString name = LoadStringById(IDS_CONFIG_DATA_SOURCE);
    delete m_pConfigDB;
    m_pConfigDB = new CConfigDB(name);
    if (m_pConfigDB->IsOpen())
        return TRUE;
    // TRUE here means registered, not connected, so code that needs the connection must still ask
    // IsOpen. If registering fails, the name may already be defined, and one direct open is tried
    // below.
    if (RegisterDataSource(kSourceKindProvendra, m_pConfigDB->m_strDriverName, name, path))
        return TRUE;  // connected by LoadTableOfTables
    if (m_pConfigDB->Open(name) && m_pConfigDB->IsOpen())
        return TRUE;
    delete m_pConfigDB;
    m_pConfigDB = nullptr;
    return FALSE;
}

BOOL CArbiter::RegisterSource(UINT sourceKind, int nameId, const char* path)
{
    if (!path || !*path)
        return FALSE;
    m_strSourcePath = Upper(path);
    // The upper-casing lets one comparison take any case: Cook.mdb gives .MDB. By now
    // m_strSourcePath has been replaced, even if the path is refused below.
    CString ext = m_strSourcePath.Right(4);
    if (ext != ".MDB" && ext != ".DBF")
        return FALSE;
    // The name keeps its case: the host's file names have one.
    if (!FileIsThere(path))
        return FALSE;
    CString driver = LoadStringById(sourceKind);
    CString name = nameId < 0 ? LoadStringById(IDS_CONFIG_DATA_SOURCE) : LoadStringById(static_cast<UINT>(nameId));
    m_nSourceKind = static_cast<uint16_t>(sourceKind);
    m_nSourceType = static_cast<uint16_t>(nameId);
    return RegisterDataSource(sourceKind, driver, name, path);
}

CString CArbiter::OriginalFolder() const
{
    int at = LastSeparator(m_strOriginalPath);
    // Left(at + 1) keeps the separator: in /home/a/cook.mdb it is at position 7, so the first 8
    // characters, /home/a/, are returned.
    return at < 0 ? CString() : m_strOriginalPath.Left(at + 1);
}

// m_nSourceKind must be set before the call, because it helps decide whether the sibling tables
// come along. On failure the name is empty, and a folder already made is left for the caller to
// remove.
CString CArbiter::MakeScratchCopy(const char* path)
{
    RemoveScratchCopy();
    std::error_code ec;
    fs::path source = fs::path(path);
    fs::path temp = fs::temp_directory_path(ec);
    if (ec)
        return CString();
    // One folder per engine: two imports at once never share a copy.
    static std::atomic<unsigned> counter{0};
    fs::path folder;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[64];
        std::snprintf(name, sizeof name, "vxc-import-%lu-%u", static_cast<unsigned long>(std::rand()),
                      counter.fetch_add(1));
        folder = temp / name;
        // create_directory answers false for a name that is already taken as well as for an error,
        // so either way the next counter value is tried. Clearing the path each time makes an
        // empty folder after the loop mean that all 100 attempts failed.
        if (fs::create_directory(folder, ec))
            break;
        folder.clear();
    }
    if (folder.empty())
        return CString();
    // Recorded before the copying starts, so that RemoveScratchCopy can clear the folder away even
    // when a copy below fails.
    m_strScratchFolder = folder.string().c_str();
    fs::path copy = folder / source.filename();
    if (!fs::copy_file(source, copy, fs::copy_options::overwrite_existing, ec))
        return CString();
    if (m_nSourceKind == kSourceKindFoxPro || Upper(source.extension().string().c_str()) == ".DBF") {
        // The other tables of the set sit beside the one named.
        for (fs::directory_iterator it(source.parent_path().empty() ? fs::path(".") : source.parent_path(), ec), end;
             !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec) || !IsFoxProTableFile(it->path()) || it->path().filename() == source.filename())
                continue;
            fs::copy_file(it->path(), folder / it->path().filename(), fs::copy_options::overwrite_existing, ec);
            // One sibling that cannot be copied does not end the loop. Without this clear, the !ec
            // test would stop there and the tables after it would be absent from the copy.
            ec.clear();
        }
    }
    // The copy is ours to index; the user's file may well be read-only.
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    return CString(copy.string().c_str());
}

void CArbiter::RemoveScratchCopy()
{
    // An empty name means no folder was made, so remove_all is given nothing but a path that
    // MakeScratchCopy created.
    if (m_strScratchFolder.IsEmpty())
        return;
    std::error_code ec;
    fs::remove_all(fs::path(m_strScratchFolder.c_str()), ec);
    m_strScratchFolder.Empty();
    m_strScratchPath.Empty();
}

// Detaches the source but keeps the configuration database, the owner and the target for the next
// one. The category ids and the last chapter are forgotten too, since an id from one source could
// match an unrelated row of another.
void CArbiter::ReleaseSource()
{
    // Record sets of the old connection go before it does.
    for (int i = 0; i < m_TableArray.GetSize(); ++i) {
        CPortRecordset* rs = static_cast<CPortRecordset*>(m_TableArray[i]);
        DropIndexes(rs);
        delete rs;
    }
    m_TableArray.RemoveAll();
    m_TableMap.RemoveAll();
    m_PositionMaps.clear();
    // DropIndexes leaves entries behind when the tables were never made ready; they must not pass
    // to the next source, which may have tables of the same names.
    m_TableIndexes.clear();
    m_CreatedIndexes.RemoveAll();
    m_bTablesReady = FALSE;
    m_SourceCategoryTree.clear();
    m_SourceCategoryIds.RemoveAll();
    m_ChapterList.DeleteAll();
    m_idLastChapter = CRecordId();
    delete m_pSourceDB;
    m_pSourceDB = nullptr;
    RemoveScratchCopy();
}

BOOL CArbiter::OpenSource(UINT sourceKind, UINT sourceType, const char* path)
{
    CString driver;
    if (sourceType != kSourceProvendra12Import) {
        // Comes before ReleaseSource, so a type the configuration does not list leaves the current
        // source connected with its record sets. Failures further down happen after the release,
        // when the old source is already gone.
        if (!LoadTableOfTables(sourceType))
            return FALSE;
        driver = LoadStringById(sourceKind);
    } else {
        driver = LoadStringById(kSourceKindProvendra);
    }
    // Set after LoadTableOfTables, which can overwrite both by way of OpenConfigDatabase, and
    // before MakeScratchCopy, which reads the kind.
    m_nSourceKind = static_cast<uint16_t>(sourceKind);
    m_nSourceType = static_cast<uint16_t>(sourceType);
    ReleaseSource();
    if (!path || !*path || !FileIsThere(path))
        return FALSE;
    m_strOriginalPath = path;
    m_strScratchPath = MakeScratchCopy(path);
    if (m_strScratchPath.IsEmpty()) {
        ShowMessageById(nullptr, path, IDS_SOURCE_COPY_FAILED, MB_OK | MB_ICONSTOP);
        RemoveScratchCopy();
        return FALSE;
    }
    m_pSourceDB = new CRMDatabase;
    const CString name = LoadStringById(sourceType);
    // RegisterSource refuses names that do not end in .mdb or .dbf and takes the driver name from
    // the string table. When it fails, registration is tried once more directly, except for a 1.2
    // source with the driver name the configuration database gives for the kind.
    if (!RegisterSource(sourceKind, static_cast<int>(sourceType), m_strScratchPath)) {
        if (m_pConfigDB) {
            m_pConfigDB->GetDriverName(sourceKind);
            if (sourceType != kSourceProvendra12Import)
                driver = m_pConfigDB->m_strSourceDriverName;
        }
        if (!RegisterDataSource(sourceKind, driver, name, m_strScratchPath)) {
            delete m_pSourceDB;
            m_pSourceDB = nullptr;
            return FALSE;
        }
    }
    // What the engine keeps of the source names the user's file, not the copy.
    m_strSourcePath = Upper(path);
    m_nSourceKind = static_cast<uint16_t>(sourceKind);
    m_nSourceType = static_cast<uint16_t>(sourceType);
    PumpMessages();
    try {
        m_pSourceDB->SetImportSource(TRUE);
        BOOL connected = FALSE;
        if (sourceType == kSourceProvendra12Import)
            connected = m_pSourceDB->OpenDataSource(kSourceProvendra12Import);
        else
            // Writable: the indexes go into the copy.
            connected = m_pSourceDB->Open(name, FALSE, FALSE, "ODBC;");
        if (!connected || !m_pSourceDB->IsOpen()) {
            delete m_pSourceDB;
            m_pSourceDB = nullptr;
            return FALSE;
        }
    } catch (const CDBException&) {
        delete m_pSourceDB;
        m_pSourceDB = nullptr;
        return FALSE;
    }
    // Has to be known before OpenSourceTables, since CreateIndexes words its statements by it. It
    // must not change before ReleaseSource has run, because the old source's indexes are dropped
    // in the old source's wording.
    m_bSourceIsSqlite = SourceIsSqlite();
    // A refused version leaves the database connected until ReleaseSource or the destructor
    // deletes it, so a non-null SourceDatabase() does not prove that OpenSource succeeded.
    if (!CheckSourceVersion(sourceType))
        return FALSE;
    // m_bTablesReady stays FALSE on this path although the source is usable.
    if (sourceType == kSourceProvendra12Import)
        return TRUE;
    return OpenSourceTables(m_pSourceDB);
}

BOOL CArbiter::CheckSourceVersion(UINT sourceType)
{
    if (!m_pSourceDB || !m_pSourceDB->IsOpen())
        return FALSE;
    CPortRecordset rs(m_pSourceDB);
    rs.m_nSource = m_nSourceKind;
    auto open = [&](const CString& table) {
        return rs.OpenQuery(table, m_pSourceDB->BuildSelect(table, nullptr, nullptr, nullptr), nullptr);
    };
    // Whether a table is there, asked without the driver's message.
    auto exists = [&](const char* table) {
        try {
            COdbcStatement stmt = m_pSourceDB->AllocStatement();
            // The condition holds for no row, so the statement tests whether the table can be
            // selected from without fetching anything.
            stmt.ExecDirect(CString(kSelectAll) + table + " WHERE 1=0");
            return true;
        } catch (const CDBException&) {
            return false;
        }
    };
    switch (sourceType) {
    case kSourceLarderonImport:
    case kSourceLarderonMaster: {
        if (!exists("LR4014") || !open("LR4014")) {
            ShowMessageById(nullptr, nullptr, IDS_LARDERON_UPDATE, MB_OK);
            return FALSE;
        }
        rs.Close();
        BOOL ok = open("LR4013");
        rs.Close();
        return ok;
    }
    case kSourceMarjolaneImport:
    case kSourceMarjolaneMaster: {
        BOOL ok = open("LR4017");
        rs.Close();
        return ok;
    }
    case kSourceProvendraImport:
    case kSourceProvendra12Import: {
        if (!open(LoadStringById(kVersionTable)))
            return FALSE;
        // A version table without rows is accepted for both source types.
        if (rs.IsEOF()) {
            rs.Close();
            return TRUE;
        }
        CString text;
        BOOL read = rs.GetTextById(kVersionColumn, text);
        rs.Close();
        if (!read)
            return FALSE;
        // strtod gives 0 for text that does not start with a number; such a version passes the
        // first test below and fails the second.
        double v = std::strtod(text.c_str(), nullptr);
        // The hundredth keeps binary rounding from deciding at the limits: 1.2 is refused here
        // because the bound is 1.19, and 1.3 is accepted below because the bound is 1.31. Version
        // 1.1 passes both tests.
        if (sourceType == kSourceProvendraImport)
            return v < 1.2 - 0.01;
        return v > 1.0 && v <= 1.3 + 0.01;
    }
    default:
        return FALSE;
    }
}

BOOL CArbiter::LoadTableOfTables(UINT sourceType)
{
    if (!m_pConfigDB)
        OpenConfigDatabase();
    if (!m_pConfigDB)
        return FALSE;
    if (!m_pConfigDB->IsOpen()) {
        try {
            // The qualified name calls the base class's Open directly, past any Open of
            // CConfigDB's own.
            m_pConfigDB->CDatabase::Open(LoadStringById(IDS_CONFIG_DATA_SOURCE), FALSE, FALSE, "ODBC;");
        } catch (const CDBException&) {
            return FALSE;
        }
    }
    CPortRecordset rows(m_pConfigDB);
    rows.m_nSource = kSourceKindProvendra;
    if (!rows.OpenQuery(kTableOfTables, CString(kSelectAll) + kTableOfTables, nullptr))
        return FALSE;
    const CString type = LoadStringById(sourceType);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        CString text;
        if (!rows.GetTextByName(kTypeColumn, text))
            return FALSE;
        if (text == type)
            break;
    }
    // The type was not found, and the lists of the previous source type are still as they were.
    // Otherwise the set now stands on the matching row, from which the loop below reads, so it
    // must not be moved before Close.
    if (rows.IsEOF())
        return FALSE;
    // A source attached again starts from its own row, not after the last one.
    for (int i = 0; i < m_pConfigDB->m_descriptors.GetSize(); ++i)
        delete m_pConfigDB->m_descriptors[i];
    m_pConfigDB->m_descriptors.RemoveAll();
    m_pConfigDB->m_descriptors.SetSize(kLogicalTableCount);
    m_pConfigDB->m_tableList.RemoveAll();
    // Each pass adds one entry to both lists, so position i means logical table i in either, and
    // OpenSourceTables can walk them side by side. A column that cannot be read gives no
    // descriptor set and #NULL#; an empty one gives a descriptor set and #NULL#, so its
    // descriptions are opened but no source record set is made.
    for (int i = 0; i < kLogicalTableCount; ++i) {
        CString table;
        if (rows.GetTextByName(kLogicalTables[i], table)) {
            auto* descriptors = new CPortRecordset(m_pConfigDB);
            descriptors->m_nSource = kSourceKindProvendra;
            descriptors->m_strName = kLogicalTables[i];
            m_pConfigDB->m_descriptors.SetAt(i, descriptors);
            table.TrimRight();
            m_pConfigDB->m_tableList.AddTail(table.IsEmpty() ? CString(kNoTable) : table);
        } else {
            m_pConfigDB->m_descriptors.SetAt(i, nullptr);
            m_pConfigDB->m_tableList.AddTail(CString(kNoTable));
        }
    }
    rows.Close();
    return TRUE;
}

BOOL CArbiter::OpenSourceTables(CRMDatabase* source)
{
    if (!m_pConfigDB || !source)
        return FALSE;
    CObArray& descriptorSets = m_pConfigDB->m_descriptors;
    POSITION pos = m_pConfigDB->m_tableList.GetHeadPosition();
    for (int i = 0; i < descriptorSets.GetSize() && pos; ++i) {
        CString table = m_pConfigDB->m_tableList.GetNext(pos);
        CPortRecordset* descriptors = static_cast<CPortRecordset*>(descriptorSets[i]);
        if (!descriptors)
            continue;
        if (!descriptors->OpenQuery(kLogicalTables[i], CString(kSelectAll) + kLogicalTables[i], nullptr))
            return FALSE;
        // Closed and opened again so that the rows come in FieldTag order. That order numbers the
        // descriptor rows, and the ordinals kept in m_PositionMaps depend on it.
        descriptors->Close();
        descriptors->m_strSort = kFieldTag;
        if (!OpenOrRequery(descriptors))
            return FALSE;
        if (table != kNoTable) {
            auto* rs = new CPortRecordset(source);
            rs->m_nSource = m_nSourceKind;
            // The order of the chain matters: LoadFieldList compares against the columns of the
            // opened set, and CreateIndexes relies on the Indexed flags that LoadFieldList puts on
            // them. Progress answers TRUE on a cancel, which fails the attachment like any other
            // step.
            bool ok = rs->OpenQuery(table, CString(kSelectAll) + table, nullptr) && OpenOrRequery(rs) &&
                      !Progress(LoadStringById(IDS_INDEXING_TABLE) + table, 1) && LoadFieldList(rs, descriptors) &&
                      CreateIndexes(rs);
            if (ok) {
                // From here on the set reads its field list: column k is field k,
                // and each column carries its field's Encrypted flag.
                CStringList names(10);
                for (int k = 0; k < rs->m_descriptors.GetSize(); ++k)
                    names.AddTail(Quoted(static_cast<CFieldValue*>(rs->m_descriptors[k])));
                ok = !names.IsEmpty() && rs->OpenQuery(table, CString(kSelectAll) + table, &names);
            }
            if (!ok) {
                // The map is keyed by the pointer, so the entry has to go with the set: a later
                // record set could be given the same address. Sets finished in earlier passes stay
                // in m_TableArray until ReleaseSource or the destructor deletes them.
                m_PositionMaps.erase(rs);
                delete rs;
                if (descriptors->IsOpen())
                    descriptors->Close();
                return FALSE;
            }
            if (rs->IsOpen())
                rs->Close();
            m_TableMap.SetAt(static_cast<WORD>(i), rs);
            m_TableArray.Add(rs);
        }
        if (descriptors->IsOpen())
            descriptors->Close();
    }
    // Reached once all listed tables are through; after a failure the flag stays FALSE and
    // DropIndexes just closes the sets.
    m_bTablesReady = TRUE;
    return TRUE;
}

// Expects the descriptors open on their first row and leaves them at the end. A row that matches
// no column still uses up its ordinal: if rows 0, 1 and 2 name A, B and C and the source lacks B,
// the map holds 0 to 0 and 2 to 1. Callers can therefore use fixed row numbers whatever the source
// lacks.
BOOL CArbiter::LoadFieldList(CPortRecordset*& rs, CPortRecordset*& descriptors)
{
    if (!rs || !descriptors || !descriptors->IsOpen() || descriptors->IsEOF())
        return FALSE;
    for (int i = 0; i < rs->m_descriptors.GetSize(); ++i)
        delete rs->m_descriptors[i];
    rs->m_descriptors.RemoveAll();
    std::map<int, int>& positions = m_PositionMaps[rs];
    positions.clear();
    const char* nameColumn = m_nSourceKind == kSourceKindProvendra ? kFieldName : kFieldNumber;
    for (int ordinal = 0; !descriptors->IsEOF(); descriptors->MoveNext(), ++ordinal) {
        int16_t encrypted = 0, indexed = 0;
        descriptors->GetShortByName(kEncrypted, encrypted);
        descriptors->GetShortByName(kIndexed, indexed);
        CString column;
        descriptors->GetTextByName(nameColumn, column);
        for (int c = 0; c < rs->m_columns.GetSize(); ++c) {
            CFieldValue* value = static_cast<CFieldValue*>(rs->m_columns[c]);
            if (column.IsEmpty() || value->m_strName != column)
                continue;
            // The flags go on the column before it is copied, so that the entry in the field list
            // carries them too.
            value->m_bEncrypted = encrypted;
            value->m_nIndexed = indexed;
            positions[ordinal] = rs->m_descriptors.GetSize();
            rs->m_descriptors.Add(new CFieldValue(*value));
            break;
        }
    }
    return TRUE;
}

bool CArbiter::SourceIsSqlite() const
{
    if (!m_pSourceDB || !m_pSourceDB->IsOpen())
        return false;
    char name[64] = {};
    SQLSMALLINT length = 0;
    // One byte is held back so that the zeroed buffer stays terminated. A driver that does not
    // answer counts as not SQLite and gets the plain index statements.
    if (!SQL_SUCCEEDED(SQLGetInfo(m_pSourceDB->GetConnectionHandle(), SQL_DBMS_NAME, name, sizeof name - 1, &length)))
        return false;
    return Upper(name).Find("SQLITE") >= 0;
}

BOOL CArbiter::CreateIndexes(CPortRecordset*& rs)
{
    if (!rs || !rs->m_pDatabase)
        return FALSE;
    CDatabase* db = rs->m_pDatabase;
    if (rs->IsOpen())
        rs->Close();
    const CString table = rs->m_strName;
    const int n = rs->m_columns.GetSize();
    for (int i = 0; i < n; ++i) {
        CString percent;
        // With 8 columns the fourth (i = 3) gives 3 / 8 * 100 = 37.5, which the cast cuts to 37. A
        // table without columns never enters the loop, so n is not 0 here.
        percent.Format("%s%d%%", LoadStringById(IDS_PERCENT_COMPLETE).c_str(),
                       static_cast<int>(static_cast<float>(i) / static_cast<float>(n) * 100.0f));
        if (Progress(percent, 2))
            return FALSE;
        CFieldValue found;
        CFieldValue* column = static_cast<CFieldValue*>(rs->m_columns[i]);
        if (!rs->GetFieldByName(column->m_strName, found) || !found.m_nIndexed)
            continue;
        // Table LR4014 and a column QTY give ILRQTY, and on SQLite ILRQTY_LR4014. Without the
        // suffix, two tables sharing their first two letters and a column name would collide
        // there, and IF NOT EXISTS would pass over the second index silently.
        CString index = CString("I") + table.Left(2) + column->m_strName;
        CString sql;
        if (m_bSourceIsSqlite) {
            // Index names are the database's, not the table's: the table makes it unique.
            index += CString("_") + table;
            sql = CString("CREATE INDEX IF NOT EXISTS \"") + index + "\" ON \"" + table + "\"(\"" + column->m_strName +
                  "\")";
        } else {
            sql = CString("CREATE INDEX ") + index + " ON " + table + "(" + column->m_strName + ")";
        }
        // An index only speeds the reads up: one the driver refuses is done without.
        try {
            db->ExecuteSQL(sql);
        } catch (const CDBException&) {
            continue;
        }
        // Recorded after the statement has succeeded, so DropIndexes is not asked to drop an index
        // the driver refused.
        m_CreatedIndexes.AddTail(index);
        m_TableIndexes[table.str()].push_back(index);
        if (rs->IsOpen())
            rs->Close();
    }
    return TRUE;
}

BOOL CArbiter::DropIndexes(CPortRecordset*& rs)
{
    if (!rs)
        return FALSE;
    if (m_bTablesReady && rs->m_pDatabase && rs->m_pDatabase->IsOpen()) {
        const CString table = rs->m_strName;
        auto it = m_TableIndexes.find(table.str());
        if (it != m_TableIndexes.end()) {
            for (const CString& index : it->second) {
                CString sql = m_bSourceIsSqlite ? CString("DROP INDEX IF EXISTS \"") + index + "\""
                                                : CString("DROP INDEX ") + table + "." + index;
                try {
                    rs->m_pDatabase->ExecuteSQL(sql);
                } catch (const CDBException&) {
                    // After one refusal the table's other indexes are left alone; they live in the
                    // scratch copy, which is deleted with the source.
                    break;
                }
            }
            m_TableIndexes.erase(it);
        }
    }
    if (rs->IsOpen())
        rs->Close();
    return TRUE;
}

std::vector<CString> CArbiter::IndexesOn(const char* table) const
{
    // The name must be spelled as the record set's m_strName, since the map compares it exactly;
    // null is looked up as an empty name.
    auto it = m_TableIndexes.find(table ? table : "");
    return it == m_TableIndexes.end() ? std::vector<CString>() : it->second;
}

CPortRecordset* CArbiter::GetSourceTable(int index)
{
    void* found = nullptr;
    // A negative index is refused before the cast, which would turn -1 into 65535.
    if (index < 0 || !m_TableMap.Lookup(static_cast<WORD>(index), found) || !found)
        return nullptr;
    CPortRecordset* rs = static_cast<CPortRecordset*>(found);
    // The same record set is handed out on each call and stays the engine's, so asking for a table
    // again ends a read still in progress on it.
    if (rs->IsOpen())
        rs->Close();
    return rs;
}

BOOL CArbiter::OpenOrRequery(CPortRecordset*& rs)
{
    if (!rs)
        return FALSE;
    try {
        if (rs->IsOpen())
            return rs->Requery() ? TRUE : FALSE;
        return rs->Open() ? TRUE : FALSE;
    } catch (const CDBException&) {
        // Turning the exception into FALSE lets callers chain this call in one condition, as
        // OpenSourceTables does.
        return FALSE;
    }
}

BOOL CArbiter::ReconnectSource()
{
    if (!m_pSourceDB)
        return FALSE;
    if (!m_pSourceDB->IsOpen()) {
        try {
            m_pSourceDB->Open(LoadStringById(m_nSourceType), FALSE, FALSE, "ODBC;");
        } catch (const CDBException& e) {
            VxcMessageBox(VxcMainWindow(), e.GetErrorText(), LoadStringById(kSourceCaption), MB_OK);
            return FALSE;
        }
    }
    // The sets are closed even when the connection was still open, so that each starts its next
    // read with a new query.
    for (int i = 0; i < m_TableArray.GetSize(); ++i) {
        CPortRecordset* rs = static_cast<CPortRecordset*>(m_TableArray[i]);
        if (rs->IsOpen())
            rs->Close();
    }
    return TRUE;
}

BOOL CArbiter::CloseAndFail(CPortRecordset*& rs)
{
    // Accepts a null record set, and closes without deleting, since m_TableArray may own it.
    if (rs && rs->IsOpen())
        rs->Close();
    return FALSE;
}

void CArbiter::ForgetImportedCategories()
{
    // m_SourceCategoryTree is kept: it describes the source, which a rollback in the open cookbook
    // does not change.
    m_SourceCategoryIds.RemoveAll();
    m_strLastCategoryId.Empty();
    m_strImportRootId.Empty();
}
