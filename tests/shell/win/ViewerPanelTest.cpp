// The viewer panel for real under Wine on a copy of the default cookbook: a
// form with the hidden frame 137 shows the selected recipe's photo, its
// nutrition facts, its nutrition chart and an information text as the user
// picks them (screenshots under the build folder), carries the mode over to the
// next form, and hosts the edit forms' side panels.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "FaceButton.h"
#include "FormKind.h"
#include "IngData.h"
#include "MenuData.h"
#include "MenuRecipe.h"
#include "NutritionChartWnd.h"
#include "PageOutput.h"
#include "PictureWnd.h"
#include "PrintSetup.h"
#include "ProgramPaths.h"
#include "RecipeListItem.h"
#include "ReportFixture.h"
#include "Settings.h"
#include "TextTestSupport.h"
#include "TextWindow.h"
#include "ViewerIds.h"
#include "ViewerPanel.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// 160 pixels of three bytes make a row of 480 bytes, already a multiple of four, so the bitmap
// rows carry no padding. Both sizes are even, which lets PhotoColour split the picture into equal
// quarters at x = 80 and y = 60.
constexpr int kPhotoWidth = 160, kPhotoHeight = 120;
constexpr int kPhotoButton = 31260;

// Writes v with its lowest byte first, as bitmap headers need it: 160 becomes A0 00 00 00. The
// string must already reach to at + 4, since indexing doesn't make it grow.
void Put32(std::string& s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// The photo of the roast chicken: a 24-bit bitmap in four coloured quarters.
uint32_t PhotoColour(int x, int y)
{
    // The colours are written as 0xRRGGBB and indexed by quarter: 1 for the right half plus 2 for
    // the lower half. The point (100, 20) gives 1 + 0, so 0x40A040.
    static const uint32_t colours[4] = {0xC08040, 0x40A040, 0xE0C020, 0x804020};
    return colours[(x >= kPhotoWidth / 2 ? 1 : 0) + (y >= kPhotoHeight / 2 ? 2 : 0)];
}

// Builds the file in memory from a 14-byte file header, a 40-byte info header and the pixel rows.
// PhotoColour is the one source of the pixels, so the screenshot check can ask it again for the
// expected values.
std::string PhotoBitmap()
{
    // Bitmap rows must fill whole groups of four bytes, so this rounds up: (480 + 3) / 4 * 4 =
    // 480. The formula keeps the file valid if the width changes.
    const int rowBytes = (kPhotoWidth * 3 + 3) / 4 * 4;
    // The fields left at zero have a meaning as well: zero in the compression field says that the
    // pixels are stored plainly.
    std::string h(40, '\0');
    Put32(h, 0, 40);
    Put32(h, 4, kPhotoWidth);
    Put32(h, 8, kPhotoHeight);
    // One plane and 24 bits per pixel. Both are 16-bit fields, and their upper bytes stay zero
    // from the fill above.
    h[12] = 1;
    h[14] = 24;
    std::string rows(static_cast<size_t>(rowBytes) * kPhotoHeight, '\0');
    for (int y = 0; y < kPhotoHeight; ++y)
        for (int x = 0; x < kPhotoWidth; ++x) {
            uint32_t c = PhotoColour(x, y);
            // A positive height in the header means the bottom row comes first. The top row y = 0
            // therefore lands in row 119, at offset 119 * 480 = 57120.
            char* p = &rows[static_cast<size_t>(kPhotoHeight - 1 - y) * rowBytes + 3 * x];
            // A 24-bit pixel is stored as blue, green, red, the reverse of how the colour constant
            // reads.
            p[0] = static_cast<char>(c & 0xFF);
            p[1] = static_cast<char>(c >> 8 & 0xFF);
            p[2] = static_cast<char>(c >> 16);
        }
    std::string file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    // The whole file size: 14 + 40 + 57600 = 57654 bytes.
    Put32(file, 2, static_cast<uint32_t>(14 + h.size() + rows.size()));
    // The pixels start after both headers, at 14 + 40 = 54. A change to either header's length
    // must change this too.
    Put32(file, 10, 54);
    return file + h + rows;
}

// Side panels of the edit forms, as the forms' own will be: hidden bordered
// children of the form that keep what the viewer hands them.
template <class Base, class Value>
class TestSidePanel : public Base {
public:
    // Without WS_VISIBLE the panel stays hidden until the viewer shows it, which the side panel
    // test checks. The rectangle holds edges while CreateEx wants a size, hence the subtractions.
    TestSidePanel(CWnd* form, const RECT& rect)
    {
        this->CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), "",
                       WS_CHILD | WS_BORDER, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                       form->GetSafeHwnd(), nullptr);
    }
    // The window may already be gone, because a form takes its child windows with it when it is
    // destroyed; m_hWnd is then null and nothing is left to do.
    ~TestSidePanel() override
    {
        if (this->m_hWnd)
            this->DestroyWindow();
    }
    // What the viewer handed over, in order of arrival and with null pointers kept. The panel
    // doesn't own these objects; the tests compare only their addresses.
    std::vector<Value*> values;

protected:
    void Keep(Value* value) { values.push_back(value); }
};

class TestIngredientPanel : public TestSidePanel<CIngredientSidePanel, CIngData> {
public:
    using TestSidePanel::TestSidePanel;
    void SetIngredient(CIngData* line) override { Keep(line); }
};

class TestMenuItemPanel : public TestSidePanel<CMenuItemSidePanel, CMenuItem> {
public:
    using TestSidePanel::TestSidePanel;
    void SetItem(CMenuItem* item) override { Keep(item); }
};

// A form as the list, view and edit forms lay one out: the frame 137 on the
// right and a photo button; the panel's commands come back to it and it
// shows what they ask for.
class ViewerForm : public CWnd {
public:
    // The order matters: the form's window comes first as the parent, then the frame and the
    // button, and last the panel, which looks for the frame among the form's children.
    ViewerForm(int16_t kind, CRecordId id) : m_kind(kind), m_id(id)
    {
        TextTestApp();
        CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), "Viewer",
                 WS_POPUP | WS_VISIBLE, 20, 20, 560, 360, nullptr, nullptr);
        ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 290, 20, 250, 300, m_hWnd,
                          reinterpret_cast<HMENU>(IDC_VIEWER_AREA), nullptr, nullptr);
        m_button = ::CreateWindowExA(0, "BUTTON", "Photo", WS_CHILD | WS_VISIBLE, 20, 20, 80, 24, m_hWnd,
                                     reinterpret_cast<HMENU>(kPhotoButton), nullptr, nullptr);
        // Takes the area from the frame and hides it, so the frame must exist by now. The colours
        // follow before anything is shown, and the chart made later is expected to use them.
        panel.Create(this, kind);
        panel.SetColors(RGB(255, 255, 213), RGB(0, 0, 255));
    }
    // Destroys the window while the panel member still exists, since members go only after this
    // body has run. Left to the base class, the window would outlive the panel and the command
    // list.
    ~ViewerForm() override
    {
        if (m_hWnd)
            DestroyWindow();
    }
    // Notes each command before acting on it, so a test can tell both that a command came and what
    // it led to. The offset from the first id of a range is the index: ID_VIEWER_PHOTO_FIRST
    // itself asks for photo 0.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        UINT id = LOWORD(wParam);
        commands.push_back(id);
        if (id >= ID_VIEWER_PHOTO_FIRST && id <= ID_VIEWER_PHOTO_LAST)
            panel.ShowPhoto(this, static_cast<int>(id - ID_VIEWER_PHOTO_FIRST));
        else if (id >= ID_VIEWER_INFO_FIRST && id <= ID_VIEWER_INFO_LAST)
            panel.ShowInfoItem(this, static_cast<int>(id - ID_VIEWER_INFO_FIRST));
        else if (id == ID_VIEWER_NUTRITION_FACTS)
            panel.ShowNutritionFacts(this, m_id);
        else if (id == ID_VIEWER_NUTRITION_CHART)
            panel.ShowNutritionChart(this, m_id);
        // Reports every command as handled, including those that match no branch, so nothing goes
        // on to the base class.
        return TRUE;
    }
    // Selects an item as a list form would. The id is kept because the nutrition commands arrive
    // later without one, and flags and hasRelated take the panel's answer for this item.
    void Select(CRecordId id)
    {
        m_id = id;
        panel.ShowItem(this, id, nullptr, &flags, &hasRelated);
        UpdateAll();
    }
    // Paints the form and its children at once instead of waiting for paint messages, then lets
    // queued messages through, so a capture shows the present state.
    void UpdateAll()
    {
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpQueuedMessages();
    }
    // FromHandle may give a temporary object that MFC deletes when idle, so fetch it anew for each
    // call and don't store it.
    CWnd* PhotoButton() { return CWnd::FromHandle(m_button); }
    // Returns the image as well as writing it, so a test can compare pixels. The form is a popup
    // without border or caption, so image positions equal client positions.
    RgbImage Screenshot(const std::string& name)
    {
        UpdateAll();
        RgbImage image;
        EXPECT_TRUE(CaptureWindow(m_hWnd, image));
        WritePngFile(BuildDir() + "/" + name, image);
        return image;
    }

    CViewerPanel panel;
    std::vector<UINT> commands;
    // ShowItem is expected to set 0 or more here, so a remaining -1 shows that it left the value
    // alone.
    int flags = -1;
    int hasRelated = -1;

private:
    int16_t m_kind;
    CRecordId m_id;
    HWND m_button = nullptr;
};

// Joins the stored paragraphs, each closed by a line break, which is why the expected messages end
// in one. A missing window or one without output gives an empty text.
std::string Texts(CTextWindow* window)
{
    std::string all;
    if (window && window->GetOutput())
        for (const StoredParagraph& p : window->GetOutput()->Context().Stored())
            all += p.text + "\n";
    return all;
}

// Returns at most 127 characters with any & kept as stored. The buffer starts out zeroed, so a
// position that doesn't exist gives an empty text.
std::string MenuText(CMenu& menu, int position)
{
    char text[128] = {};
    ::GetMenuStringA(menu.GetSafeHmenu(), static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

// Gives each test its own program folder with settings, cookbook photo and built-in pictures. The
// viewer's modes and services, the folder and the cookbook name are shared by the whole process,
// so SetUp sets them and TearDown clears what could reach the next test.
class ViewerPanelTest : public ReportFixture {
protected:
    void SetUp() override
    {
        // Goes first because the folder and the database used below belong to the base fixture.
        ReportFixture::SetUp();
        std::string dir = m_dir.Path();
        for (char& c : dir)
            if (c == '/')
                c = '\\';
        SetProgramFolderForTest(dir.c_str());
        SetSettingsFileOverride((dir + "\\VXCULINX.INI").c_str());
        // Must agree with the folder made next, where the photo is stored. The name roastchk is
        // the one the tests expect from GetPhotoName.
        g_strCookbookName = "FAVORITE";
        ::CreateDirectoryA((dir + "\\FAVORITE").c_str(), nullptr);
        ::CreateDirectoryA((dir + "\\resource").c_str(), nullptr);
        WriteFileBytes(dir + "\\FAVORITE\\roastchk.bmp", PhotoBitmap());
        for (const char* picture : {"NOFOTO", "NOTFOUND"})
            WriteFileBytes(dir + "\\resource\\" + picture + ".bmp",
                           ReadFileBytes(BuildDir() + "/app/resource/" + picture + ".bmp"));
        InstallViewerDisplayJobs();
        // The mode is global and outlives a form, so each test has to start from the same one, the
        // photo.
        ResetViewerModes();
        m_chicken = RecipeId("Lemon Herb Roast Chicken");
    }
    void TearDown() override
    {
        // Drops the services a test installed, so the side panel makers of one test can't serve
        // the next.
        SetViewerServices(ViewerServices());
        ResetViewerModes();
        SetSettingsFileOverride(nullptr);
        g_strCookbookName = "";
        ReportFixture::TearDown();
    }
    // Looks a recipe up by its title. A title that isn't found marks the test as failed, but the
    // helper still returns the id the item holds and the test goes on.
    CRecordId RecipeId(const char* title)
    {
        CRecipeListItem item;
        item.m_strName = title;
        EXPECT_TRUE(m_db->GetRecipeListItem(&item, 0)) << title;
        return item.m_id;
    }
    // Links the cookbook's information text "About the Measurements" to the recipe.
    void LinkInformation(const CRecordId& recipe)
    {
        // With INSERT from SELECT, a missing text adds no row and needn't be an error; the
        // kViewerHasInfo flag checked after the selection is what proves the link. A failed
        // assertion here leaves only this helper, not the calling test.
        ASSERT_TRUE(m_db->ExecuteStatement(
            (std::string("INSERT INTO REFITEM (REFID, LINKTYPE, LINKID) SELECT REFID, 'R', '") + recipe.GetText() +
             "' FROM REFERENC WHERE NAME = 'About the Measurements'")
                .c_str()));
    }
    CRecordId m_chicken;
};

}  // namespace

TEST_F(ViewerPanelTest, SwitchesBetweenPhotoNutritionChartAndInformation)
{
    // Has to come before the selection, which is when the panel looks for linked texts. Without
    // the link the same recipe reports no kViewerHasInfo, as the last test shows.
    LinkInformation(m_chicken);
    ViewerForm form(FORM_RECIPE_VIEW, m_chicken);
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(form.m_hWnd, IDC_VIEWER_AREA))) << "the frame is hidden";
    // The frame's 250 by 300 pixels at (290, 20) reach to 290 + 250 = 540 and 20 + 300 = 320.
    EXPECT_EQ(form.panel.GetArea(), CRect(290, 20, 540, 320));
    EXPECT_EQ(form.panel.GetItemType(), CViewerContent::kRecipe);
    ASSERT_EQ(g_nViewerMode, kViewerPhoto);

    // The photo: the recipe's one photo at once.
    form.Select(m_chicken);
    EXPECT_EQ(form.flags, kViewerHasItem | kViewerHasPhotos | kViewerHasInfo);
    EXPECT_EQ(form.hasRelated, 1);
    EXPECT_EQ(form.panel.GetRelatedItems().size(), 3u);
    EXPECT_EQ(std::string(form.panel.GetPhotoName()), "roastchk");
    // This pointer is used to the end of the test: the picture window is only hidden in other
    // modes, while the text and chart windows are removed and their getters return null.
    CPictureWnd* picture = form.panel.GetPictureWindow();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsWindowVisible());
    RgbImage photo = form.Screenshot("viewer-photo.png");
    EXPECT_EQ(picture->GetPicture().GetWidth(), kPhotoWidth);
    // Samples every seventh pixel, 23 columns by 18 rows, which touches all four quarters.
    // Counting the misses gives one failure instead of up to 414.
    int wrong = 0;
    for (int y = 0; y < kPhotoHeight; y += 7)
        for (int x = 0; x < kPhotoWidth; x += 7)
            wrong += photo.Pixel(290 + x, 20 + y) != PhotoColour(x, y);
    EXPECT_EQ(wrong, 0) << "the photo at the area's top-left corner";

    // One photo: the photo button shows it without a menu.
    ASSERT_EQ(::GetMenuItemCount(form.panel.GetPhotoMenu().GetSafeHmenu()), 1);
    EXPECT_EQ(MenuText(form.panel.GetPhotoMenu(), 0), "Photo: Sunday Roast Chicken");
    form.panel.ShowPhotoMenu(&form, form.PhotoButton());
    // The command comes through the message queue, so it has to be pumped. The wait also ends
    // after two seconds, and the comparison below then fails on an empty list.
    PumpUntil([&] { return !form.commands.empty(); }, 2000);
    EXPECT_EQ(form.commands, std::vector<UINT>{ID_VIEWER_PHOTO_FIRST});
    EXPECT_EQ(g_nViewerMode, kViewerPhoto);

    // Nutrition Facts from the nutrition menu.
    ASSERT_EQ(::GetMenuItemCount(form.panel.GetNutritionMenu().GetSafeHmenu()), 2);
    EXPECT_EQ(MenuText(form.panel.GetNutritionMenu(), 0), "Nutrition Facts");
    EXPECT_EQ(MenuText(form.panel.GetNutritionMenu(), 1), "Nutrition Chart");
    SendCommand(form.m_hWnd, ID_VIEWER_NUTRITION_FACTS);
    EXPECT_EQ(g_nViewerMode, kViewerNutrition);
    // Facts and chart share one mode; this second global tells them apart.
    EXPECT_EQ(g_bViewerChart, 0);
    EXPECT_FALSE(picture->IsWindowVisible());
    ASSERT_NE(form.panel.GetTextWindow(), nullptr);
    std::string facts = Texts(form.panel.GetTextWindow());
    EXPECT_NE(facts.find("Amount Per Serving"), std::string::npos) << facts;
    EXPECT_NE(facts.find("Calories"), std::string::npos) << facts;
    // The window rectangle comes in screen coordinates and is converted to the form's before it
    // can be compared with the area.
    EXPECT_EQ(CRect(form.panel.GetArea()), [&] {
        CRect r;
        form.panel.GetTextWindow()->GetWindowRect(&r);
        form.ScreenToClient(&r);
        return r;
    }());
    form.Screenshot("viewer-nutrition-facts.png");

    // The chart replaces the text window.
    SendCommand(form.m_hWnd, ID_VIEWER_NUTRITION_CHART);
    EXPECT_EQ(g_bViewerChart, 1);
    EXPECT_EQ(form.panel.GetTextWindow(), nullptr);
    CNutritionChartWnd* chart = form.panel.GetChartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->GetBackgroundColour(), RGB(255, 255, 213));
    EXPECT_EQ(chart->GetTextColour(), RGB(0, 0, 255));
    ASSERT_NE(chart->GetNutrition(), nullptr);
    EXPECT_GT(chart->GetNutrition()->m_fCalories, 0);
    form.Screenshot("viewer-nutrition-chart.png");
    // Read after the screenshot, because the repaint there draws the slices.
    EXPECT_GT(chart->GetSliceCount(), 1) << "painted as a pie";

    // The one information text from the information button.
    form.commands.clear();
    form.panel.ShowInfoMenu(&form, form.PhotoButton());
    PumpUntil([&] { return !form.commands.empty(); }, 2000);
    EXPECT_EQ(form.commands, std::vector<UINT>{ID_VIEWER_INFO_FIRST});
    EXPECT_EQ(g_nViewerMode, kViewerInfo);
    EXPECT_EQ(form.panel.GetChartWindow(), nullptr);
    std::string info = Texts(form.panel.GetTextWindow());
    EXPECT_NE(info.find("The recipes in this cookbook use US cups and spoons"), std::string::npos) << info;
    form.Screenshot("viewer-information.png");

    // Back to the photo from the photo menu's command.
    SendCommand(form.m_hWnd, ID_VIEWER_PHOTO_FIRST);
    EXPECT_EQ(form.panel.GetTextWindow(), nullptr);
    EXPECT_TRUE(picture->IsWindowVisible());
}

TEST_F(ViewerPanelTest, TheModeCarriesOverToTheNextForm)
{
    {
        // The inner block destroys this form before the next one opens, so only the global mode
        // can carry the chart over.
        ViewerForm first(FORM_RECIPE_VIEW, m_chicken);
        first.Select(m_chicken);
        SendCommand(first.m_hWnd, ID_VIEWER_NUTRITION_CHART);
        ASSERT_NE(first.panel.GetChartWindow(), nullptr);
    }
    ViewerForm next(FORM_RECIPE_LIST, CRecordId());
    CRecordId chili = RecipeId("Beef and Bean Chili");
    next.Select(chili);
    // This recipe has neither a photo nor a linked text, so of the three flags only the item's own
    // remains; related items are reported apart from the flags.
    EXPECT_EQ(next.flags, kViewerHasItem);
    EXPECT_EQ(next.hasRelated, 1) << "the cornbread";
    EXPECT_NE(next.panel.GetChartWindow(), nullptr) << "the chart of the newly selected recipe";
    EXPECT_FALSE(next.panel.GetPictureWindow()->IsWindowVisible());
    next.Screenshot("viewer-chart-next-form.png");

    // Information mode with nothing to show says so; nutrition for no selection too.
    g_nViewerMode = kViewerInfo;
    // Setting the global alone changes nothing on screen; selecting again makes the panel follow
    // it, even for the same recipe.
    next.Select(chili);
    EXPECT_EQ(Texts(next.panel.GetTextWindow()), "No information is available for the current selection.\n");
    g_nViewerMode = kViewerNutrition;
    g_bViewerChart = 0;
    // An empty id stands for no selection. Both answers must go back to 0 rather than keep those
    // of the recipe before.
    next.Select(CRecordId());
    EXPECT_EQ(next.flags, 0);
    EXPECT_EQ(next.hasRelated, 0);
    EXPECT_EQ(Texts(next.panel.GetTextWindow()), "Nutrition information unavailable.\n");
    next.Screenshot("viewer-nothing-selected.png");

    // A recipe without a photo shows the built-in picture.
    g_nViewerMode = kViewerPhoto;
    next.Select(chili);
    // The name is set by the selection itself; the loaded name and the width are checked after the
    // screenshot has painted the window.
    EXPECT_EQ(std::string(next.panel.GetPictureWindow()->GetPictureName()), "!NOFOTO");
    next.Screenshot("viewer-no-photo.png");
    EXPECT_EQ(std::string(next.panel.GetPictureWindow()->GetLoadedName()), "!NOFOTO");
    EXPECT_EQ(next.panel.GetPictureWindow()->GetPicture().GetWidth(), 96);
}

TEST_F(ViewerPanelTest, AMealPlansNutritionAndChart)
{
    MenuListItem* holiday = m_db->FindMealPlan("Holiday Feast", 0);
    ASSERT_NE(holiday, nullptr);
    // Set before the form opens, so the first selection goes straight to the nutrition text
    // without a command.
    g_nViewerMode = kViewerNutrition;
    ViewerForm form(FORM_MEALPLAN_VIEW, holiday->m_id);
    EXPECT_EQ(form.panel.GetItemType(), CViewerContent::kMealPlan);
    form.Select(holiday->m_id);
    EXPECT_EQ(form.flags, kViewerHasItem);
    EXPECT_EQ(form.hasRelated, 1);
    std::string facts = Texts(form.panel.GetTextWindow());
    EXPECT_NE(facts.find("Calories"), std::string::npos) << facts;
    // Called directly with the meal plan, since the form's own nutrition commands pass only an id.
    // Chart and text replace each other in both directions.
    form.panel.ShowMealPlanChart(&form, holiday);
    ASSERT_NE(form.panel.GetChartWindow(), nullptr);
    EXPECT_EQ(form.panel.GetTextWindow(), nullptr);
    form.Screenshot("viewer-meal-plan-chart.png");
    form.panel.ShowMealPlanNutrition(&form, holiday);
    EXPECT_EQ(form.panel.GetChartWindow(), nullptr);
    EXPECT_NE(Texts(form.panel.GetTextWindow()).find("Calories"), std::string::npos);
}

TEST_F(ViewerPanelTest, TheEditFormsSidePanels)
{
    // Starts from the installed services and changes only the two makers, so the display jobs from
    // SetUp stay. This must happen before a form is made, because the panel asks for its side
    // panel while it is being created.
    ViewerServices services = GetViewerServices();
    services.makeIngredientPanel = [](CWnd* form, const RECT& rect) -> CIngredientSidePanel* {
        return new TestIngredientPanel(form, rect);
    };
    services.makeMenuItemPanel = [](CWnd* form, const RECT& rect) -> CMenuItemSidePanel* {
        return new TestMenuItemPanel(form, rect);
    };
    SetViewerServices(services);

    ViewerForm form(FORM_RECIPE_EDIT, m_chicken);
    ASSERT_EQ(::GetMenuItemCount(form.panel.GetNutritionMenu().GetSafeHmenu()), 3);
    EXPECT_EQ(MenuText(form.panel.GetNutritionMenu(), 2), "Edit Nutrition");
    EXPECT_EQ(form.panel.GetMenuItemPanel(), nullptr);
    // The cast holds because the maker above creates exactly this type for the ingredient panel.
    auto* panel = static_cast<TestIngredientPanel*>(form.panel.GetIngredientPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsWindowVisible());
    form.Select(m_chicken);
    ASSERT_TRUE(form.panel.GetPictureWindow()->IsWindowVisible());

    CIngData line, other;
    // Never given a window; only its address is compared, to show that the pane reaches the side
    // panel.
    CWnd pane;
    EXPECT_EQ(form.panel.ShowIngredientPanel(&line, &pane), panel);
    EXPECT_EQ(g_nViewerMode, kViewerIngredientPanel);
    // The mode before the side panel is kept here, and hiding the panel returns to it.
    EXPECT_EQ(g_nPreviousViewerMode, kViewerPhoto);
    EXPECT_TRUE(panel->IsWindowVisible());
    EXPECT_FALSE(form.panel.GetPictureWindow()->IsWindowVisible());
    EXPECT_EQ(panel->GetPane(), &pane);
    form.panel.LoadIngredientPanel(&other);
    // Showing and loading both hand their line to the side panel, so the list has one entry for
    // each call.
    EXPECT_EQ(panel->values, (std::vector<CIngData*>{&line, &other}));
    form.Screenshot("viewer-ingredient-panel.png");

    form.panel.HideIngredientPanel(&form, m_chicken);
    EXPECT_FALSE(panel->IsWindowVisible());
    EXPECT_EQ(g_nViewerMode, kViewerPhoto);
    EXPECT_TRUE(form.panel.GetPictureWindow()->IsWindowVisible());

    // A form opened while a side panel was up starts in the mode before it.
    form.panel.ShowIngredientPanel(&line);
    // Both forms are open and share the global mode, which is the ingredient panel's at this
    // point. The new form has no such panel, so creating it puts the mode back to the photo.
    ViewerForm plan(FORM_MEALPLAN_EDIT, CRecordId());
    EXPECT_EQ(g_nViewerMode, kViewerPhoto);
    auto* items = static_cast<TestMenuItemPanel*>(plan.panel.GetMenuItemPanel());
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(plan.panel.GetIngredientPanel(), nullptr);
    CMenuItem item;
    EXPECT_EQ(plan.panel.ShowMenuItemPanel(&item), items);
    EXPECT_EQ(g_nViewerMode, kViewerMenuItemPanel);
    plan.panel.LoadMenuItemPanel(nullptr);
    // A null item is passed on to the side panel like any other and isn't dropped.
    EXPECT_EQ(items->values, (std::vector<CMenuItem*>{&item, nullptr}));
    plan.panel.HideMenuItemPanel(&plan, CRecordId());
    EXPECT_EQ(g_nViewerMode, kViewerPhoto);
    EXPECT_FALSE(items->IsWindowVisible());
}

TEST_F(ViewerPanelTest, TheItemMenuOfEachForm)
{
    struct Row {
        int16_t itemType, kind;
        std::vector<std::string> texts;
    } rows[] = {
        {CViewerContent::kRecipe, FORM_RECIPE_LIST,
         {"Add to &Meal Plan...", "Add to &Shopping List...", "Add to &Calendar...", "Assign Rating"}},
        {CViewerContent::kRecipe, FORM_RECIPE_VIEW,
         {"Add to &Meal Plan...", "Add to &Shopping List...", "Add to &Calendar...", "&Number of Servings..."}},
        {CViewerContent::kMealPlan, FORM_MEALPLAN_VIEW,
         {"Add to &Meal Plan...", "Add to &Shopping List...", "Add to &Calendar..."}},
    };
    for (const Row& row : rows) {
        // Adds the form kind to a failure message, since all rows run through the same checks.
        SCOPED_TRACE(row.kind);
        CMenu menu;
        menu.CreatePopupMenu();
        CRatingMenu ratings;
        CViewerPanel::BuildItemMenu(menu, &ratings, row.itemType, row.kind);
        std::vector<std::string> texts;
        for (int i = 0; i < ::GetMenuItemCount(menu.GetSafeHmenu()); ++i)
            texts.push_back(MenuText(menu, i));
        EXPECT_EQ(texts, row.texts);
        EXPECT_EQ(::GetMenuItemID(menu.GetSafeHmenu(), 0), static_cast<UINT>(ID_ADD_TO_MEAL_PLAN));
        EXPECT_EQ(::GetMenuItemID(menu.GetSafeHmenu(), 1), static_cast<UINT>(ID_ADD_TO_SHOPPING_LIST));
        EXPECT_EQ(::GetMenuItemID(menu.GetSafeHmenu(), 2), static_cast<UINT>(ID_ADD_TO_CALENDAR));
        // Destroying a menu also destroys its submenus, but the rating menu belongs to the ratings
        // object. RemoveMenu detaches it without destroying it, so its handle isn't destroyed
        // twice.
        if (row.kind == FORM_RECIPE_LIST) {
            EXPECT_EQ(::GetSubMenu(menu.GetSafeHmenu(), 3), ratings.GetSafeHmenu());
            ::RemoveMenu(menu.GetSafeHmenu(), 3, MF_BYPOSITION);
        }
        menu.DestroyMenu();
    }
}

TEST_F(ViewerPanelTest, APanelWithoutTheFrameShowsNothingUntilItHasAnArea)
{
    // The Specials list form has no frame 137: before it gives the panel an
    // area every command passes without a window.
    RecordingParent form;
    CViewerPanel panel;
    int flags = -1, related = -1;
    panel.ShowItem(&form, m_chicken, nullptr, &flags, &related);
    // The answers don't depend on a window: the photo is found and reported although nothing can
    // be shown.
    EXPECT_EQ(flags, kViewerHasItem | kViewerHasPhotos);
    panel.ShowPhoto(&form, 0);
    EXPECT_EQ(std::string(panel.GetPhotoName()), "roastchk");
    EXPECT_EQ(panel.GetPictureWindow(), nullptr);
    CMenuRecipeList list;
    list.AddRecipe(0, m_chicken, "Lemon Herb Roast Chicken");
    // The return value tells whether the list's nutrition was shown: 0 here without an area, 1 for
    // the same list once SetArea has given one.
    EXPECT_EQ(panel.ShowListNutrition(&form, list), 0);
    EXPECT_EQ(panel.GetTextWindow(), nullptr);
    panel.ShowListChart(&form, list);
    EXPECT_EQ(panel.GetChartWindow(), nullptr);
    panel.ShowNutritionChart(&form, m_chicken);
    EXPECT_EQ(panel.GetChartWindow(), nullptr);

    panel.SetArea(&form, CRect(10, 10, 260, 310));
    EXPECT_EQ(panel.ShowListNutrition(&form, list), 1);
    ASSERT_NE(panel.GetTextWindow(), nullptr);
    EXPECT_NE(Texts(panel.GetTextWindow()).find("Calories"), std::string::npos);
    // The picture window is made only now, on the first photo shown with an area, and it replaces
    // the text window.
    panel.ShowPhoto(&form, 0);
    ASSERT_NE(panel.GetPictureWindow(), nullptr);
    EXPECT_TRUE(panel.GetPictureWindow()->IsWindowVisible());
    EXPECT_EQ(panel.GetTextWindow(), nullptr);
}
