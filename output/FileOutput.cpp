/*
 * Writes report paragraphs into a file, as plain text or as a Rich Text document. A paragraph
 * comes in through WriteText, is shaped for the format, goes on to WriteLine and reaches the owned
 * report file through Put. The paragraph format is remembered, so a call without one continues in
 * the last. Finish ends the document once, called directly or from a destructor; a caller who
 * needs the outcome has to call it before the device is destroyed.
 */
#include "FileOutput.h"

#include <cstring>
#include <string>

CFileOutput::CFileOutput(std::unique_ptr<CReportFile> file) : m_file(std::move(file)) {}

// By now the derived part is gone and DocumentEnd() answers with the empty base text. That suits
// plain text; a device with its own ending has to call Finish() in its own destructor.
CFileOutput::~CFileOutput()
{
    Finish();
}

bool CFileOutput::Finish()
{
    if (!m_bFinished) {
        // Set before anything is written, so a second call adds no second ending and returns the
        // stored result.
        m_bFinished = true;
        m_file->Write(DocumentEnd());
        m_bResult = m_file->Finish();
    }
    return m_bResult;
}

// ---- Plain text ----

int CTextFileOutput::WriteText(const char* text, const ParaFormat* format)
{
    if (format)
        m_format = *format;
    return WriteLine(text ? text : "");
}

int CTextFileOutput::WriteLine(const char* text)
{
    Put(text);
    Put("\n");
    return 1;
}

// ---- Rich Text ----

namespace {

// Colours count from 1, since the empty entry right after \colortbl is number 0: \cf2 is blue 255,
// \cf9 is blue 128. StyleOfType repeats some of these styles, so change both together.
const char* const kHead[] = {
    "{\\rtf1\\ansi \\deff4\\deflang1033",
    "{\\fonttbl",
    "{\\f4\\froman\\fcharset0\\fprq2 Times New Roman;}",
    "{\\f5\\fswiss\\fcharset0\\fprq2 Arial;}",
    "}",
    "{\\colortbl;",
    "\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;\\red0\\green255\\blue0;",
    "\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red255\\green255\\blue255;",
    "\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;\\red128\\green0\\blue128;",
    "\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;\\red192\\green192\\blue192;",
    "}{\\stylesheet {\\f4\\fs20 \\snext0 Normal;}",
    "{\\s1\\qc \\b\\scaps\\f4\\fs32\\expnd1\\expndtw5 \\sbasedon0\\snext1 heading 1;}",
    "{\\s2\\sb120\\sa120 \\b\\f4\\fs20 \\sbasedon0\\snext2 heading 2;}",
    "{\\s3\\sa120 \\f4\\fs20 \\sbasedon0\\snext3 heading 3;}",
    "{\\*\\cs10 \\additive Default Paragraph Font;}",
    "{\\s15\\li-720\\ri-720\\tqc\\tx5040\\tqr\\tx10080 \\f4\\fs20 \\sbasedon0\\snext15 footer;}",
    "{\\s16\\li-720\\ri-720\\tqr\\tx10080 \\i\\f4\\fs18 \\sbasedon0\\snext16 header;}",
    "{\\s17 \\f4\\fs20 \\sbasedon0\\snext17 footnote text;}",
    "{\\s18\\li720 \\f4\\fs20 \\sbasedon0\\snext18 Normal Indent;}",
    "{\\s19 \\f4\\fs20\\ul\\cf13 \\sbasedon20\\snext19 ReferenceTitle;}",
    "{\\s20 \\f4\\fs20\\ul\\cf12 \\sbasedon21\\snext20 KitchenTips;}",
    "{\\s21 \\f4\\fs20\\cf13 \\sbasedon0\\snext21 Reference;}",
    "{\\s22\\fi-720\\li720 \\b\\f4\\fs20\\cf9 \\sbasedon23\\snext22 IngPrepBefore;}",
    "{\\s23\\fi-720\\li720 \\b\\f4\\fs20 \\sbasedon0\\snext23 Ingredient;}",
    "{\\s24\\qc\\sb240\\sa120 \\b\\f4\\fs28 \\sbasedon0\\snext24 Title;}",
    "{\\s25\\qc \\i\\f4\\fs20 \\sbasedon0\\snext25 Subtitle;}",
    "{\\s26 \\f4\\fs20\\cf2 \\sbasedon0\\snext26 Category;}",
    "{\\s27\\qc \\i\\f4\\fs20 \\sbasedon0\\snext27 Introduction;}",
    "{\\s28\\qc \\f4\\fs20 \\sbasedon0\\snext28 Serving;}",
    "{\\s29\\qc \\f4\\fs20\\cf12 \\sbasedon0\\snext29 Yield;}",
    "{\\s30 \\f4\\fs20\\cf9 \\sbasedon0\\snext30 Description;}",
    "{\\s31 \\f4\\fs20\\cf11 \\sbasedon0\\snext31 Nutrition;}",
    "{\\s32 \\f4\\fs20 \\sbasedon0\\snext32 Source;}",
    "{\\s33 \\f4\\fs20 \\sbasedon0\\snext33 Cost;}",
    "{\\s34 \\f4\\fs20\\cf13 \\sbasedon0\\snext34 Timings;}",
    "{\\s35 \\f4\\fs20\\ul \\sbasedon0\\snext35 MenuItem;}",
    "{\\s36 \\b\\f4\\fs20\\ul \\sbasedon0\\snext36 MenuTitle;}",
    "{\\s37\\sa120 \\f4\\fs20 \\sbasedon0\\snext37 Normal+;}",
    "{\\s38\\li-720\\ri-720 \\f4\\fs20 \\sbasedon0\\snext38 Normal Outdent;}",
    "{\\s39 \\f4\\fs20 \\sbasedon0\\snext39 JumpR;}",
    "{\\s40 \\f4\\fs20 \\sbasedon0\\snext40 Imbedded;}",
    "{\\s41 \\f4\\fs20\\cf13 \\sbasedon34\\snext41 TimingText;}",
    "{\\s42 \\b\\f4\\fs20\\cf14 \\sbasedon0\\snext42 JumpM;}",
    "{\\s43 \\b\\caps\\f4\\fs20\\cf10 \\sbasedon0\\snext43 Photo;}",
    "{\\s44 \\f4\\fs20\\ul\\cf13 \\sbasedon21\\snext44 Reference Title;}",
    "{\\s45\\sb240\\sa120 \\b\\f5\\cf9 \\sbasedon24\\snext45 Chapter;}",
    "{\\s46 \\b\\f4\\fs20\\cf10 \\sbasedon0\\snext46 EmbeddedRecipe;}",
    "{\\s47\\fi-720\\li720 \\b\\f4\\fs20\\cf14 \\sbasedon23\\snext47 OptionalIngredient;}",
    "}",
    "{\\info",
    "{\\author Tessalyn Publishing }",
    "{\\doccomm Tessalyn Publishing RTF Exporter, v1.0}}",
    "\\margl1440\\margr1440\\margb1627",
    "\\widowctrl\\ftnbj\\aenddoc\\hyphhotz0",
    "\\noextrasprl\\prcolbl\\cvmme\\sprsspbf",
    "\\brkfrm\\swpbdr\\hyphcaps0 ",
    "\\fet0\\sectd ",
    "\\pgnrestart\\linex0\\footery864\\endnhere ",
};
// A comma lost between two entries would silently join them into one string; the count catches
// that.
static_assert(sizeof kHead / sizeof kHead[0] == 58, "the document head is 58 lines");

}  // namespace

CRtfFileOutput::CRtfFileOutput(std::unique_ptr<CReportFile> file) : CFileOutput(std::move(file))
{
    for (const char* line : kHead) {
        Put(line);
        Put("\n");
    }
}

CRtfFileOutput::~CRtfFileOutput()
{
    Finish();  // here, while DocumentEnd() still answers for Rich Text
}

// The \s number merely names a style, so its formatting is written out after it as well. Types not
// listed are written as Normal.
const char* CRtfFileOutput::StyleOfType(int type)
{
    switch (type) {
    case 4: case 7: case 16: case 25:
        return "\\s24\\qc\\sb240\\sa120 \\b\\f4\\fs28 ";
    case 5: case 11: case 27:
        return "\\s30 \\f4\\fs20\\cf9 ";
    case 8: case 17: case 26:
        return "\\s27\\qc \\i\\f4\\fs20 ";
    case 9: case 18:
        return "\\s26 \\f4\\fs20\\cf2 ";
    case 10:
        return "\\s23\\fi-720\\li720 \\b\\f4\\fs20 ";
    case 12:
        return "\\s31 \\f4\\fs20\\cf11\\tx1980\\tqdec\\tx2700\\tx2880\\tqdec\\tx3600";
    case 14:
        return "\\s34 \\f4\\fs20\\cf13 ";
    default:
        return "\\s0 \\f4\\fs20 ";
    }
}

// A page break the reader honours: the form feed the old exporter wrote is
// not Rich Text, and readers drop it.
int CRtfFileOutput::NewPage()
{
    WriteLine("\\page\n");
    return 1;
}

int CRtfFileOutput::WriteText(const char* text, const ParaFormat* format)
{
    if (format)
        m_format = *format;
    // Paragraph formatting carries over from one \par to the next, so a style is written when the
    // type changes. \pard\plain first clears what the former style set, such as centring or bold.
    if (m_format.nTypeCode != m_nLastType) {
        m_nLastType = m_format.nTypeCode;
        WriteLine("\\pard\\plain ");
        WriteLine(StyleOfType(m_nLastType));
    }
    UpdateMetrics();
    const char* p = text ? text : "";
    const size_t length = std::strlen(p);
    std::string buffer;
    buffer.reserve(length + 1000);
    int counted = 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = p[i];
        ++counted;
        switch (c) {
        case '\\':
            buffer += "\\\\";
            break;
        case '{':
        case '}':
            buffer += '\\';
            buffer += c;
            break;
        case '\t':
            // The blank ends the control word and is not shown; blanks that follow the tab in the
            // text are dropped.
            buffer += "\\tab ";
            while (i + 1 < length && p[i + 1] == ' ')
                ++i;
            break;
        case '\r':
            // The CR of a CR LF is dropped; the LF after it ends the paragraph.
            if (i + 1 < length && p[i + 1] == '\n')
                break;
            buffer += c;
            break;
        case '\n':
            // A line end inside the text ends a Rich Text paragraph, so "one", LF, "two" gives two
            // paragraphs in the same style.
            WriteLine(buffer.c_str());
            WriteLine("\\par\n");
            buffer.clear();
            break;
        case ' ':
            buffer += c;
            // Readers ignore a bare line end in Rich Text, so this just keeps the file's lines
            // short; the blank before it must stay to part the words. The 61st character counted
            // is the first that can break.
            if (counted > kSoftBreakCount) {
                buffer += '\n';
                counted = 0;
            }
            break;
        default:
            buffer += c;
            break;
        }
    }
    WriteLine(buffer.c_str());
    // A text ending in LF had its last paragraph closed in the loop, and another \par would add an
    // empty one. An empty or null text gives one empty paragraph.
    if (length == 0 || p[length - 1] != '\n')
        WriteLine("\\par \n");
    return 1;
}

int CRtfFileOutput::WriteRule(int thickness)
{
    COutputDevice::WriteRule(thickness);
    // A line end after the control word: text that follows would otherwise
    // run into it ("\\parSome") and be swallowed by the reader.
    WriteLine("\\par\n");
    return 1;
}

// Adds no line end, unlike the plain text device: callers put it into the text themselves.
int CRtfFileOutput::WriteLine(const char* text)
{
    Put(text);
    return 1;
}
