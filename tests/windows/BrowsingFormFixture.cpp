/*
 * Drives the application's real forms by sending them the messages a user's actions would cause,
 * then pumping the queue so that whatever was posted is done before the next step. SetUp registers
 * the forms and starts the application; the helpers then work on whichever form the navigator
 * holds as current. The text helpers read the recipe view through its output context, not from the
 * screen.
 */
#include "BrowsingFormFixture.h"

#include "BrowsingForms.h"
#include "CategoryForm.h"
#include "DialogUtil.h"
#include "FirstForm.h"
#include "FormListRows.h"
#include "PageOutput.h"
#include "RecipeListForm.h"
#include "RecipeViewForm.h"
#include "TestSupport.h"
#include "TextWindow.h"
#include "WindowHarness.h"
#include "resource.h"

void BrowsingFormFixture::SetUp()
{
    AppFixture::SetUp();
    // These globals outlive a test, so a selection or preview left by the one before would carry
    // over.
    g_nLastListSel = 0;
    g_LastPreviewedRecipe = CPreviewDelay::kNone;
    g_nLastPreviewedPlan = CPreviewDelay::kNone;
    // The registrar has to be in place before StartNormally, which brings up the start form.
    CNavigator::SetFormRegistrar(RegisterBrowsingForms);
    StartNormally();
}

void BrowsingFormFixture::TearDown()
{
    AppFixture::TearDown();
    CNavigator::SetFormRegistrar(nullptr);
}

void BrowsingFormFixture::Command(CWnd* form, UINT id)
{
    form->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(form->m_hWnd, id)));
    PumpAppMessages();
}

bool BrowsingFormFixture::WalkFromStart(UINT startCommand, std::initializer_list<int> rows)
{
    auto* start = Current<CFirstForm>();
    if (!start)
        return false;
    start->SendMessage(WM_COMMAND, startCommand, 0);
    PumpAppMessages();
    for (int row : rows) {
        // The form is looked up again for each row, because a step may have replaced it. In
        // FAVORITE's recipe tree rows {3, 3} lead to Occasion and then to Holiday; row 0 is the
        // heading and goes back up.
        auto* tree = Current<CCategoryForm>();
        if (!tree)
            return false;
        tree->GetList().SetCurSel(row);
        Command(tree, IDC_FORM_VIEW);
    }
    // This says only that some form is shown; the caller checks which one the last row opened.
    return Navigator().GetCurrentForm() != nullptr;
}

std::vector<std::string> BrowsingFormFixture::Rows(CListBox& list)
{
    return ListBoxRows(list);
}

std::string BrowsingFormFixture::ControlText(CWnd* form, UINT id)
{
    // Text beyond 199 characters is cut off.
    char text[200] = {};
    ::GetDlgItemTextA(form->m_hWnd, static_cast<int>(id), text, sizeof text);
    return text;
}

std::string BrowsingFormFixture::Paragraphs(CRecipeViewForm* view)
{
    std::string all;
    CTextWindow* window = view ? view->GetTextWindow() : nullptr;
    if (window && window->GetOutput())
        for (const StoredParagraph& p : window->GetOutput()->Context().Stored())
            all += p.text + "\n";
    return all;
}

bool BrowsingFormFixture::ClickLine(CRecipeViewForm* view, const std::string& text, bool twice)
{
    CTextWindow* window = view ? view->GetTextWindow() : nullptr;
    if (!window || !window->GetOutput())
        return false;
    // The regions are laid out when the window paints.
    window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const auto& context = window->GetOutput()->Context();
    for (int i = 0; i < context.RegionCount(); ++i) {
        const TextRegion& region = context.Region(i);
        // Compares the start of the region's text only, so an empty text matches the first region.
        if (region.text.compare(0, text.size(), text) != 0)
            continue;
        // The middle of the region, worked out before the click, which may change the layout.
        const POINT at{(region.rect.left + region.rect.right) / 2, (region.rect.top + region.rect.bottom) / 2};
        ClickAt(window->m_hWnd, at);
        PumpAppMessages();
        if (twice) {
            // Windows reports a double click as down, up, double click, up. ClickAt has supplied
            // the first pair, and the window must still exist after it.
            window->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            window->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
            PumpAppMessages();
        }
        return true;
    }
    return false;
}

BrowsingFormFixture::AskedHelp BrowsingFormFixture::HelpAskedBy(CWnd* form, UINT command)
{
    AskedHelp asked;
    HelpHandler previous = SetHelpHandler([&asked](HWND, const char* file, UINT helpCommand, DWORD_PTR) {
        asked = {file ? file : "", helpCommand};
        return TRUE;
    });
    // SendMessage returns once the command is handled, so the handler is needed just for this
    // call. It must be put back before asked, which it holds by reference, goes out of scope.
    form->SendMessage(WM_COMMAND, command, 0);
    SetHelpHandler(previous);
    return asked;
}
