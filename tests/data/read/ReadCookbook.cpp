/*
 * Copies cookbook files, runs SQL on them and turns ingredient lines into text that tests can
 * compare. OpenCopy makes the copy before opening it in m_db, so what a test writes goes to the
 * copy and not to the built file. ExecuteOn and QueryText open a connection of their own on each
 * call, apart from m_db.
 */
#include "ReadCookbook.h"

#include <cstdio>
#include <filesystem>

#include "Database.h"
#include "IngData.h"
#include "OdbcHandles.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"

std::string CopyCookbook(const char* buildPath, const TempDir& dir, const char* name)
{
    std::string from = OdbcProgramPath(buildPath).c_str();
    std::string to = dir.File(name);
    // Replacing a file in place fails with MinGW's library: remove it first.
    std::filesystem::remove(to);
    std::filesystem::copy_file(from, to);
    return to;
}

void ExecuteOn(const std::string& path, const std::vector<std::string>& statements)
{
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, SqliteConnectText(path).c_str());
    for (const std::string& s : statements)
        db.ExecuteSQL(s.c_str());
    db.Close();
}

std::string QueryText(const std::string& path, const char* sql)
{
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, SqliteConnectText(path).c_str());
    CString value;
    {
        // The inner scope ends the statement before its connection is closed. Only the first
        // column of the first row is read; no row gives an empty string.
        COdbcStatement stmt = db.AllocStatement();
        stmt.ExecDirect(sql);
        if (stmt.Fetch() != SQL_NO_DATA)
            stmt.GetText(1, value);
    }
    db.Close();
    return value.c_str();
}

std::string DescribeLine(const CIngData& l)
{
    char text[1024];
    // A line longer than 1023 characters is cut off, not written past the buffer.
    std::snprintf(text, sizeof text,
                  "#%d %s %s name=%s plural=%s prep=%s seas=%d qty=%.9g..%.9g w=%.9g/%.9g/%.9g opt=%d sw=%d "
                  "grp=%s:%s unit=%s:%s type=%d value=%.9g f=%.9g/%.9g sys=%d",
                  static_cast<int>(l.m_lLineKey), l.m_strType.c_str(), l.m_idItem.GetText(), l.m_strName.c_str(),
                  l.m_strPlural.c_str(), l.m_strPreparation.c_str(), l.m_nSeasoning, l.m_dMinQty, l.m_dMaxQty,
                  l.m_dPieceWeight, l.m_dLiquidWeight, l.m_dDryWeight, l.m_nOptional, l.m_nSwitch,
                  l.m_idGrouping.GetText(), l.m_strGrouping.c_str(), l.m_idUnit.GetText(), l.m_strUnit.c_str(),
                  l.m_nUnitType, l.m_dUnitValue, l.m_dUnitFactor1, l.m_dUnitFactor2, l.m_nSystem);
    return text;
}

std::vector<std::string> DescribeLines(const CCustObList& lines)
{
    std::vector<std::string> out;
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        const auto* line = dynamic_cast<const CIngData*>(lines.GetNext(pos));
        // An entry of another type still gets its place, so positions and the count match the
        // list.
        out.push_back(line ? DescribeLine(*line) : "(not a line)");
    }
    return out;
}

void ReadCookbookTest::OpenCopy(const char* buildPath)
{
    OdbcTestEnv::Get();
    m_path = CopyCookbook(buildPath, m_dir);
    // A failed ASSERT_TRUE returns from this function only, not from its caller.
    ASSERT_TRUE(m_db.OpenCookbook(m_path.c_str(), ""));
}
