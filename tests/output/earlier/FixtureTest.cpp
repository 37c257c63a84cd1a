// The configuration database and the earlier products' cookbooks that the build
// makes, read through ODBC as the import reads them: the field lists the
// descriptor rows give each source, the scrambled texts of the FoxPro-kind
// files (written by the Python generator, read back by the program's own
// unscrambling), and the damaged files the import must refuse.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "Database.h"
#include "EarlierPaths.h"
#include "FieldValue.h"
#include "MealMasterImporter.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "PortRecordset.h"
#include "SqlText.h"
#include "TestSupport.h"
#include "TextUtil.h"
#include "resource.h"

namespace {

// Ties a type to its file. The type is looked up in the Type column of TableOfTables; the kind
// chooses the ODBC driver and how the recordset treats the source.
struct Source {
    const char* type;
    const char* file;  // below the sources' folder
    UINT kind;
};

// The Import and Master types of one product share a file. What differs between them is their row
// in the configuration, which names the tables to read.
const Source kSources[] = {
    {"Larderon Import", "larderon/LR4001.DBF", IDS_SOURCE_FOXPRO},
    {"Larderon Master", "larderon/LR4001.DBF", IDS_SOURCE_FOXPRO},
    {"Marjolane Import", "marjolane/LR4001.DBF", IDS_SOURCE_FOXPRO},
    {"Marjolane Master", "marjolane/LR4001.DBF", IDS_SOURCE_FOXPRO},
    {"Provendra Import", "provendra/FAVORITE.MDB", IDS_SOURCE_PROVENDRA},
};

// An unknown type throws, so a misspelled name fails the test instead of reading some other
// source. The reference points into kSources; a test that wants another file has to copy the entry
// first.
const Source& SourceOf(const std::string& type)
{
    for (const Source& s : kSources)
        if (type == s.type)
            return s;
    throw std::runtime_error("no source " + type);
}

// A build file as the program names it.
std::string BuildFile(const std::string& unixPath)
{
    return OdbcProgramPath(unixPath.c_str()).c_str();
}

std::string SourcePath(const char* relative)
{
    return BuildFile(std::string(VXC_EARLIER_SOURCES) + "/" + relative);
}

// Two drivers cover all kinds used here: FoxPro gets its own, and whatever else is passed gets the
// Access one.
const char* DriverOf(UINT kind)
{
    return kind == IDS_SOURCE_FOXPRO ? kTestOdbcFoxProDriver : kTestOdbcAccessDriver;
}

// Each test reads a copy: the fixtures stay as the build made them.
class EarlierFixture : public ::testing::Test {
protected:
    // A fresh name per copy: a file a connection still holds is never overwritten.
    std::string Copy(const std::string& from, const std::string& name)
    {
        // The counter makes a folder for each copy, so the file keeps its real name: the first two
        // copies of LR4001.DBF lie in folders 1 and 2. The counter can start at 0 in every test
        // because each test gets a new fixture object with its own temporary folder.
        std::string folder = m_dir.File(std::to_string(++m_copies));
        std::filesystem::create_directories(folder);
        std::string to = folder + "/" + name;
        WriteFileBytes(to, ReadFileBytes(from));
        return to;
    }
    void OpenConfig(CDatabase& db)
    {
        // Opened read-only, and on a copy.
        db.Open(nullptr, FALSE, TRUE, SqliteConnectText(Copy(BuildFile(VXC_EARLIER_CONFIG), "config.mdb")).c_str());
    }
    void OpenSource(CDatabase& db, const Source& s)
    {
        // Just this one file is copied, without its siblings, so the other tables, LR4013 for
        // instance, are read through the same connection.
        std::string copy = Copy(SourcePath(s.file), std::filesystem::path(s.file).filename().string());
        db.Open(nullptr, FALSE, TRUE, SqliteConnectTextFor(DriverOf(s.kind), copy).c_str());
    }
    // The type's row of TableOfTables: logical table -> source table ("" for none).
    std::vector<std::pair<std::string, std::string>> TableRow(CDatabase& config, const char* type)
    {
        // These are column names of TableOfTables, and the result keeps this order. A name added
        // here changes the row size of 17 that the tests assert.
        static const char* const kLogical[] = {"Chapter", "Recipe", "Category", "CatItem", "Quantity", "Ingredient",
                                               "Menu", "MenuItem", "ShopList", "ShopItem", "Misc", "Basic",
                                               "Reference", "RefItem", "HiCat", "Calendar", "Nutrition"};
        std::vector<std::pair<std::string, std::string>> out;
        CPortRecordset rs(&config);
        // The configuration is itself read as the Provendra kind, whatever the kind of the source
        // its row describes.
        rs.m_nSource = IDS_SOURCE_PROVENDRA;
        EXPECT_TRUE(rs.OpenQuery("TableOfTables", "SELECT * FROM TableOfTables", nullptr));
        // The step to the next row sits in the loop head, so the continue for a foreign type still
        // advances; the first matching row ends the search.
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CString t;
            EXPECT_TRUE(rs.GetTextByName("Type", t));
            if (t != type)
                continue;
            for (const char* logical : kLogical) {
                CString table;
                // A logical table the source lacks is kept with an empty name. A known type thus
                // gives 17 pairs, and an empty result means there is no row for the type.
                EXPECT_TRUE(rs.GetTextByName(logical, table)) << logical;
                out.emplace_back(logical, table.c_str());
            }
            break;
        }
        rs.Close();
        return out;
    }
    // The field list the import makes of one source table: the descriptor rows in
    // FieldTag order, each matched by name against the described columns.
    std::vector<std::string> FieldList(CDatabase& config, CDatabase& source, const Source& s, const char* logical,
                                       const std::string& table)
    {
        // All names are collected and the descriptor closed before the source table is opened; the
        // ORDER BY FieldTag is what gives the positions their meaning.
        std::vector<std::string> names;
        CPortRecordset desc(&config);
        desc.m_nSource = IDS_SOURCE_PROVENDRA;
        EXPECT_TRUE(desc.OpenQuery(logical, (std::string("SELECT * FROM ") + logical + " ORDER BY FieldTag").c_str(),
                                   nullptr));
        for (; !desc.IsEOF(); desc.MoveNext()) {
            CString name;
            // The two descriptor columns hold the column names for different kinds: FieldName for
            // Provendra, FieldNumber for FoxPro.
            desc.GetTextByName(s.kind == IDS_SOURCE_PROVENDRA ? "FieldName" : "FieldNumber", name);
            names.push_back(name.c_str());
        }
        desc.Close();
        CPortRecordset rs(&source);
        rs.m_nSource = s.kind;
        EXPECT_TRUE(rs.OpenQuery(table.c_str(), ("SELECT * FROM " + table).c_str(), nullptr)) << table;
        std::vector<std::string> fields;
        // A name with no column in the source is dropped and those after it move up. From names A,
        // B, C and columns C, A the list is A, C, so C is at position 1 although its descriptor
        // row is third. The order of the source's own columns has no effect.
        for (const std::string& name : names)
            for (int i = 0; i < rs.m_columns.GetSize(); ++i)
                if (static_cast<CFieldValue*>(rs.m_columns[i])->m_strName == name.c_str()) {
                    fields.push_back(name);
                    break;
                }
        rs.Close();
        return fields;
    }

    TempDir m_dir;
    int m_copies = 0;
};

TEST_F(EarlierFixture, EveryTypeNamesItsTablesAndLacksTheOthers)
{
    struct Row { const char* type; const char* logical; const char* table; };
    // An empty table name means the source has no such table. Category and HiCat show the
    // difference: Larderon Import has the first, Marjolane Import the second.
    const Row rows[] = {
        {"Larderon Import", "Recipe", "LR4001"},   {"Larderon Import", "Category", "LR4003"},
        {"Larderon Import", "HiCat", ""},          {"Larderon Master", "Calendar", "LR4014"},
        {"Larderon Master", "Reference", ""},      {"Marjolane Import", "HiCat", "LR4017"},
        {"Marjolane Import", "Category", ""},      {"Marjolane Master", "RefItem", "LR4016"},
        {"Provendra Import", "Recipe", "Recipes"}, {"Provendra Import", "HiCat", "Categories"},
        {"Provendra Import", "Calendar", ""},      {"Provendra Import", "Category", ""},
    };
    CDatabase config;
    OpenConfig(config);
    for (const Row& r : rows) {
        auto row = TableRow(config, r.type);
        // Asserted before the search below, because a type without a row would give an empty list.
        ASSERT_EQ(row.size(), 17u) << r.type << " has a row with every logical table";
        bool found = false;
        // The flag makes sure the comparison ran: a logical name that is not among the 17 would
        // otherwise pass unchecked.
        for (auto& [logical, table] : row)
            if (logical == r.logical) {
                EXPECT_EQ(table, r.table) << r.type << " " << r.logical;
                found = true;
            }
        EXPECT_TRUE(found) << r.logical;
    }
    EXPECT_TRUE(TableRow(config, "Provendra 1.2 Import").empty()) << "the current schema is read without the configuration";
}

TEST_F(EarlierFixture, FieldPositionsLandOnTheirColumnsThroughTheDriver)
{
    // Positions count matched columns only: the nutrients and the reference links
    // sit further on in the Access-kind source, whose extra columns come first.
    struct Row { const char* type; const char* logical; size_t position; const char* column; };
    // The same field has different positions by kind. Protein is at 1 in the FoxPro nutrients and
    // at 5 in the Provendra ones, the unit quantity at 13 and 17, a shift of four in both cases.
    // In RefItem the link type moves from 0 to 1 and the reference id from 2 to 3.
    const Row rows[] = {
        {"Larderon Import", "Recipe", 3, "TITLE"},          {"Provendra Import", "Recipe", 3, "Title"},
        {"Larderon Master", "Recipe", 22, "DIRECTIONS"},    {"Provendra Import", "Recipe", 21, "Introduction"},
        {"Marjolane Import", "Nutrition", 0, "ITEM_ID"},    {"Marjolane Import", "Nutrition", 1, "PROTEIN"},
        {"Larderon Import", "Nutrition", 13, "UNIT_QTY"},   {"Provendra Import", "Nutrition", 5, "Protein"},
        {"Provendra Import", "Nutrition", 17, "UnitQuantity"},
        {"Marjolane Master", "RefItem", 0, "LINK_TYPE"},    {"Marjolane Master", "RefItem", 2, "REF_ID"},
        {"Provendra Import", "RefItem", 1, "LinkType"},     {"Provendra Import", "RefItem", 3, "ReferenceId"},
        {"Provendra Import", "HiCat", 8, "TYPE"},           {"Marjolane Import", "HiCat", 7, "SIBLING"},
        {"Larderon Master", "Category", 2, "CAT_PARENT"},   {"Larderon Import", "Quantity", 9, "SWITCH"},
        {"Provendra Import", "Ingredient", 9, "Dry"},       {"Marjolane Import", "Chapter", 1, "CHAP_TITLE"},
    };
    CDatabase config;
    OpenConfig(config);
    for (const Row& r : rows) {
        const Source& s = SourceOf(r.type);
        // Stays empty if the logical table is unknown or the source lacks it, and the assertion
        // then stops the test before a query without a table name is built.
        std::string table;
        for (auto& [logical, t] : TableRow(config, r.type))
            if (logical == r.logical)
                table = t;
        ASSERT_FALSE(table.empty()) << r.type << " " << r.logical;
        CDatabase source;
        OpenSource(source, s);
        std::vector<std::string> fields = FieldList(config, source, s, r.logical, table);
        // Guards the index below: a list made short by unmatched names has to fail here and not be
        // read past its end.
        ASSERT_LT(r.position, fields.size()) << r.type << " " << r.logical;
        EXPECT_EQ(fields[r.position], r.column) << r.type << " " << r.logical << " field " << r.position;
        source.Close();
    }
    // The FoxPro kind has no own id, item type, description or portion columns:
    // its nutrient list is four shorter.
    CDatabase fox, access;
    OpenSource(fox, SourceOf("Larderon Import"));
    OpenSource(access, SourceOf("Provendra Import"));
    // These lengths agree with the positions tested above: the unit quantity at 13 is the last of
    // 14 fields, and at 17 the last of 18.
    EXPECT_EQ(FieldList(config, fox, SourceOf("Larderon Import"), "Nutrition", "LR4013").size(), 14u);
    EXPECT_EQ(FieldList(config, access, SourceOf("Provendra Import"), "Nutrition", "Nutrition").size(), 18u);
}

// In recipe id order, since ReadTitles sorts by id and the titles are compared by index. The
// repeated Tomato Soup is intended: two recipes carry that title.
const char* const kTitles[] = {"Grandma's Walnut Bread", "Sourdough Starter", "Tomato Soup", "Tomato Soup",
                               "Plain Broth",            "Loop Cake A",       "Loop Cake B", "Lemon Tart"};

// The recipe titles and subtitles of a source, with the columns flagged as the
// configuration flags them (or not at all).
std::vector<std::pair<std::string, std::string>> ReadTitles(CDatabase& db, const Source& s, bool flagged)
{
    // The kind decides every name in the query: the FoxPro table and columns are in capitals, the
    // Provendra ones in mixed case.
    const bool fox = s.kind == IDS_SOURCE_FOXPRO;
    const char* table = fox ? "LR4001" : "Recipes";
    const char* title = fox ? "TITLE" : "Title";
    const char* subtitle = fox ? "SUBTITLE" : "Subtitle";
    const char* number = fox ? "RCP_ID" : "RecipeId";
    CPortRecordset rs(&db);
    rs.m_nSource = s.kind;
    std::vector<std::pair<std::string, std::string>> out;
    EXPECT_TRUE(rs.OpenQuery(table, (std::string("SELECT * FROM ") + table + " ORDER BY " + number).c_str(), nullptr));
    // The flags go on the column objects of the open recordset, after the query and before the
    // first text is fetched, so each row is read with them in effect. Without them the texts come
    // back as they are stored.
    for (int i = 0; i < rs.m_columns.GetSize(); ++i) {
        CFieldValue* c = static_cast<CFieldValue*>(rs.m_columns[i]);
        if (flagged && (c->m_strName == title || c->m_strName == subtitle))
            c->m_bEncrypted = 1;
    }
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CString t, sub;
        EXPECT_TRUE(rs.GetTextByName(title, t));
        EXPECT_TRUE(rs.GetTextByName(subtitle, sub));
        out.emplace_back(t.c_str(), sub.c_str());
    }
    rs.Close();
    return out;
}

TEST_F(EarlierFixture, ScrambledTextsReadBackThroughTheEncryptedFlag)
{
    // One type for each of the three source files; the Master types would read the same files
    // again.
    for (const char* type : {"Larderon Import", "Marjolane Import", "Provendra Import"}) {
        const Source& s = SourceOf(type);
        CDatabase db;
        OpenSource(db, s);
        auto plain = ReadTitles(db, s, true);
        // Asserted because the loop and the look at title 7 below index by position.
        ASSERT_EQ(plain.size(), std::size(kTitles)) << type;
        for (size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(plain[i].first, kTitles[i]) << type;
        // Characters outside the printable ASCII codes are stored as they are.
        EXPECT_EQ(plain[7].second, "Tarte au citron, cr\xE8me fra\xEE" "che") << type;

        // The same table is read a second time on the same connection without the flags, which
        // shows the stored form.
        auto stored = ReadTitles(db, s, false);
        for (size_t i = 0; i < stored.size(); ++i) {
            CString expect = kTitles[i];
            // Only the FoxPro kind stores its titles scrambled. For Provendra the expected text
            // stays plain, so the flagged and the unflagged reading give the same titles.
            if (s.kind == IDS_SOURCE_FOXPRO) {
                // EncodeFieldText works in place on the characters, so it needs the string's own
                // writable buffer. ReleaseBuffer then sets the length again from the terminating
                // zero.
                char* b = expect.GetBuffer(expect.GetLength());
                EncodeFieldText(b);
                expect.ReleaseBuffer();
                EXPECT_NE(stored[i].first, kTitles[i]) << type << ": stored scrambled";
            }
            EXPECT_EQ(stored[i].first, expect.c_str()) << type << ": the generator scrambles as the program does";
        }
    }
}

TEST_F(EarlierFixture, AScrambledTitleIsFoundByItsLiteral)
{
    // The scramble turns "W" into an apostrophe: the literal must double it.
    CString scrambled = "Grandma's Walnut Bread";
    char* b = scrambled.GetBuffer(scrambled.GetLength());
    EncodeFieldText(b);
    scrambled.ReleaseBuffer();
    // A check on the test itself: without an apostrophe in the scrambled title, the search below
    // would pass even if the literal did not double it.
    ASSERT_GE(scrambled.Find('\''), 0);

    struct Row { const char* title; int rows; };
    // The match is on the whole title: "Tomato Soup" finds both recipes, while "Loop Cake" finds
    // none although Loop Cake A and Loop Cake B are in the table.
    const Row rows[] = {{"Grandma's Walnut Bread", 1}, {"Tomato Soup", 2}, {"Loop Cake", 0}};
    const Source& s = SourceOf("Marjolane Import");
    CDatabase db;
    OpenSource(db, s);
    for (const Row& r : rows) {
        // The table holds scrambled titles, so the searched title is scrambled first and quoted by
        // SqlLiteral afterwards. In the other order the quotes and doubled apostrophes would be
        // scrambled along with the text.
        CString stored = r.title;
        char* p = stored.GetBuffer(stored.GetLength());
        EncodeFieldText(p);
        stored.ReleaseBuffer();
        CPortRecordset rs(&db);
        rs.m_nSource = s.kind;
        CString sql = CString("SELECT * FROM LR4001 WHERE TITLE=") + SqlLiteral(stored);
        ASSERT_TRUE(rs.OpenQuery("LR4001", sql, nullptr)) << r.title;
        int n = 0;
        for (; !rs.IsEOF(); rs.MoveNext())
            ++n;
        EXPECT_EQ(n, r.rows) << r.title;
        rs.Close();
    }
}

TEST_F(EarlierFixture, VersionTablesSayWhatTheImportTests)
{
    struct Row { const char* file; int rows; const char* version; };
    // Version 1.19 begins with the text 1.1, so a comparison of the first characters could not
    // tell the two apart. The last file has the table but no row, which leaves the version string
    // empty.
    const Row rows[] = {
        {"provendra/FAVORITE.MDB", 1, "1.1"},
        {"damaged/version119/provendra/FAVORITE.MDB", 1, "1.19"},
        {"damaged/versionless/provendra/FAVORITE.MDB", 0, ""},
    };
    for (const Row& r : rows) {
        CDatabase db;
        db.Open(nullptr, FALSE, TRUE, SqliteConnectTextFor(kTestOdbcAccessDriver, Copy(SourcePath(r.file), "v.mdb")).c_str());
        CPortRecordset rs(&db);
        rs.m_nSource = IDS_SOURCE_PROVENDRA;
        ASSERT_TRUE(rs.OpenQuery("DBVERSION", "SELECT * FROM DBVERSION", nullptr)) << r.file;
        int n = 0;
        CString version;
        // Rows are counted in the loop head; with the expected count of one, the version kept is
        // that row's.
        for (; !rs.IsEOF(); rs.MoveNext(), ++n)
            EXPECT_TRUE(rs.GetTextByName("VERSION", version));
        EXPECT_EQ(n, r.rows) << r.file;
        EXPECT_EQ(version, r.version) << r.file;
        rs.Close();
        db.Close();
    }
}

// Opens the file and reads every row of the tables; false at the first failure.
bool ReadsWhole(const std::string& path, const char* driver, const std::vector<std::string>& tables)
{
    MessageBoxScript boxes;
    // One answer more than there are tables: with two tables three are prepared, enough for a box
    // at the open and one at each table.
    for (size_t i = 0; i <= tables.size(); ++i)
        boxes.Answer(IDOK);
    // Failure shows itself in two ways, an OpenQuery that returns false or a CDBException from the
    // open or a later read. Both end as false, so the caller sees one result.
    try {
        CDatabase db;
        db.Open(nullptr, FALSE, TRUE, SqliteConnectTextFor(driver, path).c_str());
        for (const std::string& t : tables) {
            CPortRecordset rs(&db);
            if (!rs.OpenQuery(t.c_str(), ("SELECT * FROM " + t).c_str(), nullptr))
                return false;
            // The empty body is enough: moving through every row makes the driver fetch them all,
            // so damage that lies behind the first rows is met as well.
            for (; !rs.IsEOF(); rs.MoveNext()) {
            }
            rs.Close();
        }
        return true;
    } catch (const CDBException&) {
        return false;
    }
}

TEST_F(EarlierFixture, DamagedFilesCannotBeReadAndTheGoodOnesCan)
{
    struct Row { const char* file; bool reads; const char* why; };
    // The two good files go through the same steps as the damaged ones, which shows that a false
    // result comes from the damage and not from the table list or the driver.
    const Row rows[] = {
        {"larderon/LR4001.DBF", true, "the good Larderon file"},
        {"provendra/FAVORITE.MDB", true, "the good Provendra file"},
        {"damaged/cut/larderon/LR4001.DBF", false, "cut short"},
        {"damaged/cut/provendra/FAVORITE.MDB", false, "cut short"},
        {"damaged/text/larderon/LR4001.DBF", false, "a text file"},
        {"damaged/text/provendra/FAVORITE.MDB", false, "a text file"},
    };
    CDatabase config;
    OpenConfig(config);
    for (const Row& r : rows) {
        // The folder name in the path decides the type, the driver and the table list; rows
        // without "larderon" are taken as Provendra.
        const bool fox = std::string(r.file).find("larderon") != std::string::npos;
        std::vector<std::string> tables;
        // The table names come from the intact configuration, not from the file under test.
        // Logical tables without a source table are skipped, as there is nothing to select from.
        for (auto& [logical, table] : TableRow(config, fox ? "Larderon Import" : "Provendra Import"))
            if (!table.empty())
                tables.push_back(table);
        // The version table is not among the logical tables, so it has to be added by hand to be
        // read too.
        if (!fox)
            tables.push_back("DBVERSION");
        std::string copy = Copy(SourcePath(r.file), "damaged.db");
        // Compared after the read, for good and damaged files alike; the copy is used because the
        // connection opens it in place.
        std::string before = ReadFileBytes(copy);
        EXPECT_EQ(ReadsWhole(copy, fox ? kTestOdbcFoxProDriver : kTestOdbcAccessDriver, tables), r.reads)
            << r.file << ": " << r.why;
        EXPECT_EQ(ReadFileBytes(copy), before) << r.file << ": reading changes nothing";
    }
}

TEST_F(EarlierFixture, SiblingFilesAndPhotosLieWhereTheImportLooks)
{
    struct Row { const char* file; bool exists; };
    // The missing files matter as much as the present ones. In the nolr4014 folder LR4001.DBF is
    // there and LR4014.DBF is not, so a refusal of that set can be put down to the sibling;
    // GONE.BMP has to stay absent in both photo folders.
    const Row rows[] = {
        {"larderon/LR4013.DBF", true},          {"larderon/LR4014.DBF", true},
        {"marjolane/LR4017.DBF", true},         {"damaged/nolr4014/larderon/LR4001.DBF", true},
        {"damaged/nolr4014/larderon/LR4014.DBF", false},
        {"marjolane/BITMAPS/WALNUT.BMP", true}, {"marjolane/BITMAPS/TART.BMP", true},
        {"provendra/WALNUT.BMP", true},         {"provendra/TART.BMP", true},
        {"marjolane/BITMAPS/GONE.BMP", false},  {"provendra/GONE.BMP", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FileExists(SourcePath(r.file)), r.exists) << r.file;
    // Photos are real Windows bitmaps: "BM" and their own length in the header.
    for (const char* photo : {"marjolane/BITMAPS/WALNUT.BMP", "provendra/TART.BMP"}) {
        std::string bytes = ReadFileBytes(SourcePath(photo));
        // A bitmap's file header takes 14 bytes and its usual info header 40, so a picture with
        // pixels is longer than 54. The assertion also makes the reads of bytes 2 to 5 below
        // valid.
        ASSERT_GT(bytes.size(), 54u) << photo;
        EXPECT_EQ(bytes.substr(0, 2), "BM") << photo;
        // The length is stored lowest byte first: bytes 0x36, 0x10, 0, 0 give 54 + 16 * 256 =
        // 4150. The unsigned char casts keep bytes from 0x80 up from turning negative, and the top
        // byte is widened before its shift so that it cannot run into the sign bit of an int.
        uint32_t size = static_cast<unsigned char>(bytes[2]) | static_cast<unsigned char>(bytes[3]) << 8 |
                        static_cast<unsigned char>(bytes[4]) << 16 | static_cast<uint32_t>(static_cast<unsigned char>(bytes[5])) << 24;
        EXPECT_EQ(size, bytes.size()) << photo;
    }
}

TEST_F(EarlierFixture, TheProgramFolderHoldsTheConfigurationUnderTheNamesAskedFor)
{
    std::string config = ReadFileBytes(BuildFile(VXC_EARLIER_CONFIG));
    ASSERT_FALSE(config.empty());
    // Both spellings must open. Where file names are case-sensitive these are two different paths,
    // and each has to lead to the same bytes.
    for (const char* name : {"/RESOURCE/CONFIG.MDB", "/resource/config.mdb"}) {
        std::string path = BuildFile(std::string(VXC_EARLIER_PROGRAM_DIR) + name);
        EXPECT_EQ(ReadFileBytes(path), config) << name;
    }
}

TEST_F(EarlierFixture, TheGeneratedSourcesAndTheirMealMasterFileHoldTheSameRecipes)
{
    CMealMasterImporter mm;
    ASSERT_EQ(mm.OpenFile(SourcePath("large/recipes20.mm").c_str()), 1);
    ASSERT_NE(mm.ReadTitles(), 0);
    std::vector<std::string> fromText;
    for (const CString& t : mm.GetTitles())
        fromText.push_back(t.c_str());
    // Checked before the comparison, so that two empty lists cannot pass as equal.
    ASSERT_EQ(fromText.size(), 20u);

    for (const char* type : {"Larderon Import", "Provendra Import"}) {
        // A copy, not a reference: the file is changed on the next line, and kSources has to keep
        // the small file for the other tests.
        Source s = SourceOf(type);
        s.file = s.kind == IDS_SOURCE_FOXPRO ? "large/larderon/LR4001.DBF" : "large/provendra/FAVORITE.MDB";
        CDatabase db;
        OpenSource(db, s);
        std::vector<std::string> fromSource;
        for (auto& [title, subtitle] : ReadTitles(db, s, true))
            fromSource.push_back(title);
        // Compares whole lists, so the order counts too: the sources sorted by recipe id must
        // follow the order of the text file.
        EXPECT_EQ(fromSource, fromText) << type;
    }
}

}  // namespace
