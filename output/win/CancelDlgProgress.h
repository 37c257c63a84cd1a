#pragma once
// The import's progress display on Windows: the cancel dialog over the parent
// window, for as long as the importer holds it.

#include <memory>

#include "ImportProgress.h"

class CCancelDlg;
class CWnd;

class CCancelDlgProgress : public CImportProgress {
public:
    CCancelDlgProgress(CWnd* parent, const char* title);
    ~CCancelDlgProgress() override;
    int16_t SetStatus(const char* text, int nLine) override;
    CCancelDlg* Dialog() const { return m_pDialog.get(); }

private:
    std::unique_ptr<CCancelDlg> m_pDialog;
};

// The display for CRecipeImporter::StartProgress; none when the dialog could
// not be made (the import then runs without one).
std::unique_ptr<CImportProgress> MakeCancelDlgProgress(CWnd* parent, const char* title);
