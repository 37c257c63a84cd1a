#pragma once
// One recipe as styled paragraphs: the printed layout in one of eight
// templates (the print preferences' choice), or the shorter on-screen layout
// used in text windows and for the recipes used within a recipe.

#include "ReportWriter.h"

class CRecipeData;

class CRecipeReport : public CReportWriter {
public:
    static constexpr int kFirstSize = 2000;
    static constexpr int kIndexCardTemplate = 7;

    explicit CRecipeReport(COutputDevice* pDevice);

    // 0 when written; 1 for no recipe or an aborted device.
    int WriteRecipe(CRecipeData* pRecipe, const PrintLayout* pLayout) override;
    // The on-screen layout; 0 when written, 1 for no recipe.
    int WriteHeader(CRecipeData* pRecipe, const PrintLayout* pLayout);

    // Which part a layout writes next, and in what style.
    enum class Piece { Title, Subtitle, Chapter, Cost, Introduction, Ingredients, Directions,
                       Categories, Nutrition, Source, Servings, TimesBlock };
    struct Step {
        Piece piece;
        int attributes;  // 1 italic, 2 bold, 4 underline
        char kind;       // 0 plain, 'c' centred, 'h' hanging, 'd' tabbed
        int indent;
        int size;        // percent; 0 normal
        int type;        // paragraph type for the Rich Text styles
    };

private:
    void WriteLayout(const Step* steps, int count, int titleBlankLines, bool screen);
    void WriteTitle();
    void WriteSubtitle();
    void WriteChapterName();
    void WriteCost();
    void WriteIntroduction();
    void WriteIngredients(bool screen);
    void WriteDirections();
    void WriteCategories();
    void WriteNutrition();
    void WriteSource();
    void WriteServings();
    void WriteTimes();
    void WriteTimesBlock();
    void WriteFormatted(const char* format, ...);

    CRecipeData* m_pRecipe = nullptr;  // the caller's
};
