/*
 * Asks for a shopping list by name, opening an existing one or creating a new one after
 * confirmation. The combo's text ends up in m_strListName, and OnOK passes it through
 * OpenChosenList before the dialog may close. On success the shared shopping manager already has
 * the chosen list open, so the caller can add to it directly.
 */
#include "SelectShopListDlg.h"

#include "DialogUtil.h"
#include "Messages.h"
#include "ShopFormRules.h"
#include "ShopListCombo.h"
#include "ShopMgr.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

constexpr uint32_t kHelpChooseList = 2043;
constexpr uint32_t kHelpAddToList = 2044;

}  // namespace

BEGIN_MESSAGE_MAP(CSelectShopListDlg, CDialog)
    ON_CBN_EDITCHANGE(IDC_SELECT_SHOP_NAME, OnEditChange)
    ON_CBN_CLOSEUP(IDC_SELECT_SHOP_NAME, OnSelectEntry)
    ON_CBN_SELCHANGE(IDC_SELECT_SHOP_NAME, OnSelectEntry)
    ON_BN_CLICKED(IDC_SELECT_SHOP_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSelectShopListDlg::CSelectShopListDlg(CWnd* pParent) : CDialog(IDD_SELECT_SHOP_LIST, pParent) {}

BOOL CSelectShopListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(m_nMode == kChoose ? kHelpChooseList : kHelpAddToList);
    CenterOverParent(m_pParentWnd, this);
    // The prompt and frame are shown only when something is being added. The item's name fills the
    // %s; without a name the text is left as loaded.
    if (m_nMode != kChoose) {
        UINT id = m_nMode == kRecipe ? IDS_RECIPE_TO_SHOP_LIST
                  : m_nMode == kMealPlan ? IDS_PLAN_TO_SHOP_LIST
                                         : IDS_DAYS_TO_SHOP_LIST;
        CString prompt = LoadStringById(id);
        if (!m_strItemName.IsEmpty() && prompt.Find("%s") >= 0)
            prompt.Replace("%s", m_strItemName);
        SetDlgItemText(IDC_SELECT_SHOP_PROMPT, prompt);
        if (CWnd* w = GetDlgItem(IDC_SELECT_SHOP_PROMPT))
            w->ShowWindow(SW_SHOW);
        if (CWnd* w = GetDlgItem(IDC_SELECT_SHOP_FRAME))
            w->ShowWindow(SW_SHOW);
    }
    m_combo.SubclassDlgItem(IDC_SELECT_SHOP_NAME, this);
    m_strListName = g_pShopMgr ? g_pShopMgr->ReadListFileName() : CString();
    FillShopListCombo(m_combo, m_strListName);
    // The current list may have no entry in the combo; its name is then put in the edit field so
    // that it is still offered.
    if (m_combo.GetCurSel() < 0)
        m_combo.SetWindowText(m_strListName);
    m_strPrevName = m_strListName;
    return TRUE;
}

void CSelectShopListDlg::OnEditChange()
{
    CheckFieldLength(&m_combo, kMaxListName, LoadStringById(IDS_SHOP_LIST_NAME_FIELD), "8");
    CompleteComboText(&m_combo, m_strListName, m_strPrevName);
}

void CSelectShopListDlg::OnSelectEntry()
{
    int at = m_combo.GetCurSel();
    if (at >= 0)
        m_combo.GetLBText(at, m_strListName);
}

void CSelectShopListDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CSelectShopListDlg::OnDestroy()
{
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}

// Returns TRUE only when the manager has the named list open. An existing name is matched without
// regard to case, so typing "weekly" opens "WEEKLY"; any other name must be letters and digits and
// be confirmed by the user.
BOOL CSelectShopListDlg::OpenChosenList()
{
    if (!g_pShopMgr)
        return FALSE;
    const int existing = FindListName(ComboEntries(m_combo), m_strListName);
    if (existing >= 0) {
        // The file's own spelling: the name in the settings matches the file.
        m_combo.GetLBText(existing, m_strListName);
        // A file that cannot be read has been reported and stays as it is.
        return g_pShopMgr->OpenList(m_strListName);
    }
    if (CheckListName(m_strListName) == ListNameProblem::badCharacter) {
        ShowMessageById(m_hWnd, nullptr, IDS_SHOP_NAME_CHARACTERS, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (ShowMessageById(m_hWnd, m_strListName, IDS_SHOP_LIST_CREATE, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    // A new name finds no file: only a list that could not be saved first stops it.
    g_pShopMgr->OpenList(m_strListName);
    // The name the manager reports is compared to learn whether the switch took place; otherwise
    // naming and saving would fall on the list that was open before.
    if (g_pShopMgr->GetListName() != m_strListName)
        return FALSE;
    // The new list is saved at once, and only if the name was accepted.
    return g_pShopMgr->SetListName(m_strListName) && g_pShopMgr->SaveList();
}

void CSelectShopListDlg::OnOK()
{
    // The field is read afresh, since typed text counts even where no entry was selected.
    m_combo.GetWindowText(m_strListName);
    if (m_strListName.IsEmpty()) {
        ShowMessageById(m_hWnd, nullptr, IDS_SHOP_NAME_NEEDED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!OpenChosenList())
        return;
    // This must follow OpenChosenList: the manager answers for the list it has open, and a null
    // manager has already been turned away there. Answering No keeps the dialog up for another
    // choice, with the list just chosen still open.
    const bool already = (m_nMode == kRecipe && g_pShopMgr->HasRecipe(m_itemId)) ||
                         (m_nMode == kMealPlan && g_pShopMgr->HasMealPlanEntry(m_nPlanKey));
    if (already && ShowMessageById(m_hWnd, m_strItemName, IDS_ALREADY_IN_SHOP_LIST, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    EndDialog(IDOK);
}
