#pragma once
// One chapter printed as a small booklet: its name as a heading, a contents
// page of its recipes' titles, then each recipe in the printed layout.

#include <memory>

#include "CustObArray.h"
#include "ListItem.h"
#include "ReportWriter.h"

class CVRcpRecordset;

class CChapterPrintJob : public CReportWriter {
public:
    static constexpr int kFirstSize = 2000;

    CChapterPrintJob(COutputDevice* pDevice, uint32_t chapter);
    ~CChapterPrintJob() override;

    // The heading, the contents and the recipes: 1 when all three did.
    int Run() override;
    int WriteHeading();
    int WriteContents();
    int WriteRecipes();

    TOCListItem m_chapter;
    std::unique_ptr<CVRcpRecordset> m_pRecordset;
    CItemArray m_entries;  // owns its TOCListItem entries
};
