#pragma once
// The chart of where a recipe's calories come from: a pie of the protein,
// carbohydrate, alcohol and fat shares with percentage labels and a legend
// below; "Nutrition Unavailable" when there is none.

#include <memory>

#include "ClassLibUi.h"
#include "Graph.h"
#include "Nutrition.h"

class CNutritionChartWnd : public CWnd {
public:
    CNutritionChartWnd(CWnd* pParent, const RECT& rect);
    ~CNutritionChartWnd() override;

    // The window keeps its own copy of the record.
    void SetNutrition(const NUTRITION& nutrition);
    const NUTRITION* GetNutrition() const { return m_pNutrition.get(); }
    void SetColors(COLORREF crBackground, COLORREF crText);
    COLORREF GetBackgroundColour() const { return m_crBackground; }
    COLORREF GetTextColour() const { return m_crText; }

    // The description of the last paint, its slices and their labels.
    int GetSliceCount() const { return m_nSlices; }
    double GetValue(int i) const { return m_values[i]; }
    int16_t GetExplode(int i) const { return m_explode[i]; }
    COLORREF GetSliceColour(int i) const { return m_colours[i]; }
    const CString& GetLabel(int i) const { return m_labels[i]; }

    afx_msg void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<NUTRITION> m_pNutrition;
    double m_values[kGraphSeries] = {};
    int16_t m_explode[kGraphSeries] = {};
    COLORREF m_colours[kGraphSeries] = {};
    CString m_labels[kGraphSeries];
    int m_nSlices = 0;
    COLORREF m_crBackground;
    COLORREF m_crText;
    int16_t m_nBackgroundMode = 0;
};
