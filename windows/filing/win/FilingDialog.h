#pragma once
// What the category, chapter and reference dialogs share: their list boxes
// read and written by line, buttons enabled and shown by id, the questions
// asked with the product caption, and the help topic kept while they show.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "CString.h"
#include "Dialog.h"
#include "HelpTopicKeeper.h"
#include "VbxHolder.h"

class CMenuData;
class CPictureWnd;
class CRecipeData;

class CFilingDialog : public CDialog {
public:
    CFilingDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

protected:
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    void Enable(int id, bool enable) { ::EnableWindow(Item(id), enable ? TRUE : FALSE); }
    void Show(int id, bool show) { ::ShowWindow(Item(id), show ? SW_SHOW : SW_HIDE); }
    CString Text(int id) const;

    // List boxes by control id.
    int CurSel(int list) const;
    int LineCount(int list) const;
    CString LineText(int list, int line) const;
    uint32_t LineData(int list, int line) const;
    std::vector<CString> LineTexts(int list) const;
    int AddLine(int list, const char* text, uint32_t data);
    void SetSel(int list, int line);
    void Empty(int list);
    // The first line with that item data, -1 when none.
    int FindData(int list, uint32_t data) const;

    // The message by string id with the product caption (the argument in its "%s").
    int Ask(UINT id, const char* argument, UINT type);
    bool AskYes(UINT id, const char* argument) { return Ask(id, argument, MB_YESNO | MB_ICONQUESTION) == IDYES; }

    // Close with a change not saved: "Save changes before closing?"; Yes
    // saves first. False when the user chose to stay.
    bool MayClose(bool modified, const std::function<void()>& save);
    // The caption text by string id followed by the recipe's title or the
    // meal plan's name.
    void SetRecordCaption(UINT id, const CRecipeData* recipe, const CMenuData* plan);

    afx_msg void OnHelp();

    CHelpTopicKeeper m_helpTopic;
};

// The reference dialogs' share: the picture of the photo shown, over the
// content box, and the photo file chosen for a new photo.
class CReferenceDialog : public CFilingDialog {
public:
    CReferenceDialog(UINT nIDTemplate, CWnd* pParent);
    ~CReferenceDialog() override;

    const CPictureWnd* Picture() const { return m_pPicture.get(); }

protected:
    // Binds the tab control on the dialog's face (its load failure told once).
    void AttachTabs();
    // Shows the page's tab as current, raising no page change.
    void ShowTab(int page);
    // The page a tab activation asks for.
    static int ActivatedTab(LPVOID params);

    void CreatePicture();
    void ShowPicture(const char* name);
    void HidePicture();
    void DestroyPicture();
    // Writes the box without counting it as the user's change.
    void SetBox(int id, const char* text);
    // "Filename: " and the shortened path.
    void ShowFileName(const char* stored);
    // The file dialog, the check of the chosen file and its copy into the
    // data folder; the title goes into the name box as if typed, the file
    // label and picture show it. False (path emptied) when cancelled or the
    // file is missing.
    bool ChoosePhotoFile(CString& storedPath, CString& title);

    bool m_bFilling = false;
    CTabCtlHolder m_tabs;

private:
    std::unique_ptr<CPictureWnd> m_pPicture;
};
