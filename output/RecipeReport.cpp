/*
 * Writes one recipe to the output device, following a table of steps that fixes the order and
 * style of its parts. WriteRecipe picks one of the printed tables by template number and
 * WriteHeader takes the screen table; both store the recipe and apply the print options before
 * WriteLayout runs. WriteLayout sets the style of each step and calls the matching part writer.
 * The part writers read m_pRecipe without a test, so they depend on that entry path.
 */
#include "RecipeReport.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "CategoryListItem.h"
#include "CustObList.h"
#include "IngredientFormatter.h"
#include "Messages.h"
#include "NutritionReport.h"
#include "Nutrition.h"
#include "OutputDevice.h"
#include "ParaFormat.h"
#include "RecipeData.h"

namespace {

using Piece = CRecipeReport::Piece;
using Step = CRecipeReport::Step;

// The first three are separate bits that a step may combine, as in B | U = 2 + 4 = 6. The other
// three are paragraph kinds, and a step takes one of them or 0.
constexpr int I = 1, B = 2, U = 4;
constexpr char C = kParaCentred, H = kParaHanging, D = kParaTabbedRow;

// The templates' parts in the order they are written.
const Step kTemplate1[] = {
    {Piece::Title, B, C, 0, 160, 7},        {Piece::Subtitle, I, C, 0, 0, 8},
    {Piece::Servings, 0, C, 0, 0, 0},       {Piece::Introduction, I, 0, 0, 0, 8},
    {Piece::Ingredients, 0, H, 7, 0, 10},   {Piece::Directions, 0, 0, 0, 0, 11},
    {Piece::Nutrition, 0, D, 4, 0, 12},
};
const Step kTemplate2[] = {
    {Piece::Title, B, C, 0, 160, 0},        {Piece::Subtitle, I, C, 0, 0, 0},
    {Piece::Servings, 0, C, 0, 0, 0},       {Piece::Introduction, 0, C, 0, 0, 0},
    {Piece::Ingredients, I, H, 7, 0, 0},    {Piece::Directions, 0, 0, 0, 0, 0},
    {Piece::Source, 0, 0, 0, 0, 0},         {Piece::Nutrition, 0, D, 4, 0, 0},
};
// The only table with the times block. Categories and cost appear here and in the fourth table.
const Step kTemplate3[] = {
    {Piece::Title, B, 0, 0, 160, 0},        {Piece::Subtitle, I, 0, 0, 0, 0},
    {Piece::Servings, 0, 0, 0, 0, 0},       {Piece::Categories, 0, 0, 0, 0, 0},
    {Piece::TimesBlock, 0, 0, 0, 0, 0},     {Piece::Cost, 0, 0, 0, 0, 0},
    {Piece::Introduction, 0, 0, 0, 0, 0},   {Piece::Ingredients, B, H, 7, 0, 0},
    {Piece::Directions, 0, 0, 0, 0, 0},     {Piece::Source, 0, 0, 0, 0, 0},
    {Piece::Nutrition, I, D, 4, 0, 0},
};
const Step kTemplate4[] = {
    {Piece::Title, B | U, 0, 0, 160, 0},    {Piece::Subtitle, B | I, 0, 0, 0, 0},
    {Piece::Categories, B, 0, 0, 0, 0},     {Piece::Cost, 0, 0, 0, 0, 0},
    {Piece::Introduction, 0, 0, 0, 0, 0},   {Piece::Ingredients, B, H, 7, 0, 0},
    {Piece::Directions, 0, 0, 0, 0, 0},     {Piece::Servings, 0, 0, 0, 0, 0},
    {Piece::Source, 0, 0, 0, 0, 0},         {Piece::Nutrition, I, D, 4, 0, 0},
};
const Step kTemplate5[] = {
    {Piece::Title, B, 0, 0, 160, 0},        {Piece::Subtitle, I, 0, 0, 0, 0},
    {Piece::Introduction, 0, 0, 0, 0, 0},   {Piece::Servings, 0, 0, 0, 0, 0},
    {Piece::Ingredients, B, H, 7, 0, 0},    {Piece::Directions, 0, 0, 0, 0, 0},
    {Piece::Source, 0, 0, 0, 0, 0},         {Piece::Nutrition, 0, D, 4, 0, 0},
};
const Step kTemplate6[] = {
    {Piece::Title, B | U, C, 0, 160, 0},    {Piece::Subtitle, I, C, 0, 0, 0},
    {Piece::Servings, B, C, 0, 0, 0},       {Piece::Introduction, 0, 0, 0, 0, 0},
    {Piece::Ingredients, I, H, 7, 0, 0},    {Piece::Directions, 0, 0, 0, 0, 0},
    {Piece::Source, 0, 0, 0, 0, 0},         {Piece::Nutrition, 0, D, 4, 0, 0},
};
const Step kTemplate7[] = {
    {Piece::Title, B | U, 0, 0, 160, 0},    {Piece::Subtitle, I, 0, 0, 0, 0},
    {Piece::Introduction, I, 0, 0, 0, 0},   {Piece::Ingredients, B | I, H, 7, 0, 0},
    {Piece::Directions, 0, 0, 0, 0, 0},     {Piece::Servings, B, 0, 0, 0, 0},
    {Piece::Source, 0, 0, 0, 0, 0},         {Piece::Nutrition, 0, D, 4, 0, 0},
};
// A shortened set: subtitle, introduction and source are left out, so those texts do not appear on
// a card.
const Step kIndexCard[] = {
    {Piece::Title, B, C, 0, 160, 0},        {Piece::Ingredients, 0, H, 7, 0, 0},
    {Piece::Directions, 0, 0, 0, 0, 0},     {Piece::Servings, 0, 0, 0, 0, 0},
    {Piece::Nutrition, 0, D, 4, 0, 0},
};
// The only table with the chapter name. The servings come after the introduction, and WriteLayout
// relies on that place to change the line spacing.
const Step kScreen[] = {
    {Piece::Title, 0, C, 0, 160, 7},        {Piece::Subtitle, I, C, 0, 0, 7},
    {Piece::Chapter, I, C, 0, 0, 7},        {Piece::Introduction, 0, 0, 0, 0, 8},
    {Piece::Servings, 0, C, 0, 0, 0},       {Piece::Ingredients, B, H, 6, 0, 10},
    {Piece::Directions, 0, 0, 0, 0, 11},
};

// The tables differ in length, so each pointer travels with its step count.
struct Layout {
    const Step* steps;
    int count;
};
// Works only on the array itself; with a pointer the division would not give the number of steps.
#define LAYOUT(t) {t, static_cast<int>(sizeof t / sizeof t[0])}
// The position is the template number counted from 0, so number 3 selects kTemplate4. Reordering
// the entries would change what a stored number prints, and the index card has to stay at
// kIndexCardTemplate.
const Layout kPrinted[] = {LAYOUT(kTemplate1), LAYOUT(kTemplate2), LAYOUT(kTemplate3), LAYOUT(kTemplate4),
                           LAYOUT(kTemplate5), LAYOUT(kTemplate6), LAYOUT(kTemplate7), LAYOUT(kIndexCard)};
#undef LAYOUT

// The pointer leads into the caller's string and is good only while that string is unchanged.
const char* TimeText(const CString& t)
{
    return t.IsEmpty() ? "0:00" : t.c_str();
}

}  // namespace

CRecipeReport::CRecipeReport(COutputDevice* pDevice) : CReportWriter(pDevice, kFirstSize) {}

// Returns 1 when nothing was written, because of a missing recipe or device or an aborted job, and
// 0 otherwise.
int CRecipeReport::WriteRecipe(CRecipeData* pRecipe, const PrintLayout* pLayout)
{
    if (!pRecipe)
        return 1;
    m_pRecipe = pRecipe;
    if (!m_pDevice || m_pDevice->IsAborted() == 1)
        return 1;
    ApplyPrintOptions(pLayout);
    // 1 to 7 are "Template 2" to the index card; anything else is template 1.
    const int index = m_nTemplate >= 1 && m_nTemplate <= kIndexCardTemplate ? m_nTemplate : 0;
    const Layout& l = kPrinted[index];
    WriteLayout(l.steps, l.count, index == kIndexCardTemplate ? 1 : 0, false);
    return 0;
}

// Uses the screen table whatever template number is set.
int CRecipeReport::WriteHeader(CRecipeData* pRecipe, const PrintLayout* pLayout)
{
    if (!pRecipe)
        return 1;
    m_pRecipe = pRecipe;
    ApplyPrintOptions(pLayout);
    WriteLayout(kScreen, static_cast<int>(sizeof kScreen / sizeof kScreen[0]), 0, true);
    return 0;
}

// In print the title gets its own spacing and every later part gets 1. On screen the spacing stays
// at 0 from the title through the introduction and becomes 1 at the servings.
void CRecipeReport::WriteLayout(const Step* steps, int count, int titleBlankLines, bool screen)
{
    for (int i = 0; i < count; ++i) {
        const Step& s = steps[i];
        if (s.piece == Piece::Title)
            m_nBlankLines = static_cast<int16_t>(titleBlankLines);
        // On screen the parts up to the introduction follow each other closely.
        if (screen && s.piece == Piece::Servings)
            m_nBlankLines = 1;
        // Set before the part is written, and for every step, so a part without text does not
        // leave its neighbour with the wrong style.
        SetStyle(s.attributes, s.kind, s.indent, s.size, s.type, 0, 0);
        switch (s.piece) {
        case Piece::Title: WriteTitle(); break;
        case Piece::Subtitle: WriteSubtitle(); break;
        case Piece::Chapter: WriteChapterName(); break;
        case Piece::Cost: WriteCost(); break;
        case Piece::Introduction: WriteIntroduction(); break;
        case Piece::Ingredients: WriteIngredients(screen); break;
        case Piece::Directions: WriteDirections(); break;
        case Piece::Categories: WriteCategories(); break;
        case Piece::Nutrition: WriteNutrition(); break;
        case Piece::Source: WriteSource(); break;
        case Piece::Servings: WriteServings(); break;
        case Piece::TimesBlock: WriteTimesBlock(); break;
        }
        if (s.piece == Piece::Title && !screen)
            m_nBlankLines = 1;
    }
}

// Formats into the shared line buffer, and text beyond its size is cut. Long texts such as the
// introduction and the directions therefore go to WriteText directly.
void CRecipeReport::WriteFormatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(m_szLine, sizeof m_szLine, format, args);
    va_end(args);
    WriteText(m_szLine, 0);
}

void CRecipeReport::WriteTitle()
{
    std::snprintf(m_szLine, sizeof m_szLine, "%s", m_pRecipe->m_strTitle.c_str());
    ShowStatusText("Preparing: %s", m_pRecipe->m_strTitle.c_str());
    // The whole title: the line buffer would cut one past 199 characters.
    WriteText(m_pRecipe->m_strTitle, 0);
    EndLine(0);
}

// The line is ended even without a subtitle, unlike WriteCost, which leaves no trace when it has
// nothing to say.
void CRecipeReport::WriteSubtitle()
{
    if (!m_pRecipe->m_strSubtitle.IsEmpty())
        WriteText(m_pRecipe->m_strSubtitle + "\n", 0);
    EndLine(0);
}

void CRecipeReport::WriteChapterName()
{
    if (!m_pRecipe->m_strChapter.IsEmpty())
        WriteText(m_pRecipe->m_strChapter + "\n", 0);
    EndLine(0);
}

void CRecipeReport::WriteCost()
{
    // A cost of exactly 0 counts as none given. A cost of 3.5 with the unit "per loaf" prints as
    // "Cost:  $3.50 per loaf".
    if (m_pRecipe->m_dCost == 0.0)
        return;
    WriteFormatted("Cost:  $%.2lf %s\n", m_pRecipe->m_dCost, m_pRecipe->m_strCostUnit.c_str());
    EndLine(0);
}

void CRecipeReport::WriteIntroduction()
{
    if (!m_pRecipe->m_strIntro.IsEmpty())
        WriteText(m_pRecipe->m_strIntro, 0);
    EndLine(0);
}

// The formatter is given the recipe's own servings. Recipes used as ingredients become links on
// screen only, and that switch has to be set before FormatAll.
void CRecipeReport::WriteIngredients(bool screen)
{
    CIngredientFormatter formatter(m_pDevice, &m_pRecipe->GetIngredients(), m_pRecipe->m_nServings);
    formatter.SetLinkRecipes(screen);
    formatter.FormatAll(m_pLayout);
    EndLine(0);
}

void CRecipeReport::WriteDirections()
{
    if (!m_pRecipe->m_strDirections.IsEmpty())
        WriteText(m_pRecipe->m_strDirections, 0);
    EndLine(0);
}

void CRecipeReport::WriteCategories()
{
    const CCustObList& categories = m_pRecipe->GetCategories();
    if (categories.IsEmpty())
        return;
    std::string text;
    const size_t room = static_cast<size_t>(m_nFirstSize) - 2;  // "\n" and the terminator
    for (POSITION p = categories.GetHeadPosition(); p;) {
        const CListItem* c = dynamic_cast<const CListItem*>(categories.GetNext(p));
        if (!c)
            continue;
        std::string next = text.empty() ? c->m_strName.c_str() : ", " + std::string(c->m_strName.c_str());
        // Skipping instead of stopping lets a later, shorter name still fit. With room for 20,
        // "Desserts" takes 8, ", Italian cooking" would make 25 and is skipped, and ", Cakes"
        // makes 15 and is kept.
        if (text.size() + next.size() > room)
            continue;  // names that no longer fit are left off
        text += next;
    }
    text += "\n";
    WriteText(text.c_str(), 0);
    EndLine(0);
}

void CRecipeReport::WriteNutrition()
{
    // Only the value 1 turns the panel on; without settings it is left out.
    if (!m_pSettings || m_pSettings->nRecipeNutrition != 1)
        return;
    // A copy: printing must not change the caller's record.
    NUTRITION n;
    n.CopyFrom(*m_pRecipe->GetNutrition());
    n.ClampValues();
    CNutritionReport report(m_pDevice);
    report.WriteWidePanel(n);
    EndLine(0);
}

// The date goes on a tabbed line below the page when there is one, and otherwise on a line of its
// own. The line is ended only if at least one part was written, so a recipe without source data
// adds nothing.
void CRecipeReport::WriteSource()
{
    m_szLine[0] = '\0';
    const CRecipeData& r = *m_pRecipe;
    bool wrote = false;
    if (!r.m_strSource.IsEmpty()) {
        WriteFormatted("Source: %s\n", r.m_strSource.c_str());
        wrote = true;
    }
    if (!r.m_strPage.IsEmpty()) {
        std::string text = "Page(s): " + std::string(r.m_strPage.c_str()) + "\n";
        if (!r.m_strDate.IsEmpty())
            text += "\tDate Published: " + std::string(r.m_strDate.c_str()) + "\n";
        WriteText(text.c_str(), 0);
        wrote = true;
    } else if (!r.m_strDate.IsEmpty()) {
        WriteFormatted("Date Published: %s\n", r.m_strDate.c_str());
        wrote = true;
    }
    if (!r.m_strOrigin.IsEmpty()) {
        WriteFormatted("%s\n", r.m_strOrigin.c_str());
        wrote = true;
    }
    if (wrote)
        EndLine(0);
}

void CRecipeReport::WriteServings()
{
    const int own = m_pRecipe->m_nServings;
    // Both numbers are shown only if scaling is on and the target is set and differs. A recipe for
    // 4 scaled to 6 prints " 6  Servings  (Originally served  4)".
    if (m_nScaling && m_nServings != 0 && m_nServings != own)
        WriteFormatted("%2d  Servings  (Originally served %2d)\n", m_nServings, own);
    else
        WriteFormatted("%2d  Servings\n", own);
    EndLine(0);
}

// The total is the recipe's stored text and is not added up from the other three, so it can show
// "0:00" beside real times.
void CRecipeReport::WriteTimes()
{
    const CRecipeData& r = *m_pRecipe;
    WriteFormatted("Prep  %s   Cook  %s   Stand  %s   Total  %s", TimeText(r.m_strPrepTime),
                   TimeText(r.m_strCookTime), TimeText(r.m_strStandTime), TimeText(r.m_strTotalTime));
    EndLine(0);
}

void CRecipeReport::WriteTimesBlock()
{
    WriteTimes();
    // WriteTimes has already ended its line, so this second call sets the block apart from the
    // next part.
    EndLine(0);
}
