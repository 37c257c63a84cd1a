// The reference dialogs on FAVORITE: topics and photos edited in the
// cookbook (a new photo chosen through the file dialog and copied into the
// data folder), and references attached to a recipe: topics, photos and
// related recipes, handed back only by Close.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "AttachReferencesDlg.h"
#include "CookbookDatabase.h"
#include "EditReferencesDlg.h"
#include "FilingDialogsFixture.h"
#include "ListItem.h"
#include "PictureWnd.h"
#include "RecipeData.h"
#include "ReferenceShared.h"
#include "TestSupport.h"
#include "Vbx.h"
#include "WindowHarness.h"
#include "resource.h"

namespace fs = std::filesystem;

namespace {

// Plays a user at the two reference dialogs and checks what they show, ask and store. A test
// prepares a recipe or the page globals, queues the message box answers, and then passes Run a
// lambda that works the controls while the dialog is up. What the lambda reads goes into locals,
// which are compared after Run has returned, together with the database rows, the recipe's
// references and the globals that remember the page. The helpers turn message boxes and reference
// lists into string vectors, so that one comparison covers count, order and wording.
class ReferenceDialogsTest : public FilingDialogsFixture {
protected:
    // A photo outside the data folder, as a user keeps one.
    std::string OutsidePhoto(const std::string& name)
    {
        fs::create_directories(m_dir.File("pictures"));
        fs::path source;
        // The last .cmp file the iteration yields wins, and directory order is unspecified. Tests
        // can therefore rely on the name given to the copy, but not on which picture it holds.
        for (const auto& entry : fs::directory_iterator(m_dir.File("program/FAVORITE")))
            if (entry.path().extension() == ".cmp" || entry.path().extension() == ".CMP")
                source = entry.path();
        // This is EXPECT because the ASSERT macros need a function returning void. With an empty
        // source the copy below throws, which ends the test anyway.
        EXPECT_FALSE(source.empty()) << "FAVORITE's photos";
        fs::copy_file(source, m_dir.File("pictures/" + name), fs::copy_options::overwrite_existing);
        // The backslashed form matters to the caller: the "File not found" message is compared
        // with this very string.
        return Backslashed(m_dir.File("pictures/" + name));
    }
    // Gives the message texts in the order the boxes came up, so that an extra, absent or
    // misplaced box makes the comparison fail.
    static std::vector<std::string> Texts(const MessageBoxScript& boxes)
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }
    // Writes a reference as its kind letter, a colon and its name, in list order: a topic of kind
    // T named Kitchen Safety becomes "T:Kitchen Safety".
    static std::vector<std::string> Names(const CRefList& refs)
    {
        std::vector<std::string> names;
        for (int i = 0; i < refs.GetSize(); ++i)
            names.push_back(std::string(1, refs.GetItem(i)->m_cKind) + ":" + refs.GetItem(i)->m_strName.c_str());
        return names;
    }
};

// Takes one topic through adding, renaming and deleting another, with the refusals in between. The
// database is queried at the end to show that refused and abandoned entries left no row.
TEST_F(ReferenceDialogsTest, TopicsAreAddedEditedAndDeletedInTheCookbook)
{
    CEditReferencesDlg dlg(nullptr);
    MessageBoxScript boxes;
    // Answers are handed out in the order queued, so these lines must follow the order in which
    // the lambda provokes the boxes.
    boxes.Answer(IDOK);   // no content
    boxes.Answer(IDOK);   // the name is taken
    boxes.Answer(IDNO);   // save before changing: no
    boxes.Answer(IDYES);  // delete Kitchen Safety
    std::vector<std::string> topics, afterAdd, afterDelete;
    std::string content;
    // Starts as the opposite of what is expected, so the check below fails if the lambda never
    // gets to read the button.
    bool editEnabled = true;
    uint32_t help = 0;
    Run(dlg, [&](HWND d) {
        // The help context is a global, so it is read while this dialog is the one on screen.
        help = g_nHelpContext;
        topics = Lines(d, IDC_REF_TOPIC_LIST);
        editEnabled = Enabled(d, IDC_FILING_EDIT);
        Press(d, IDC_FILING_ADD);
        Type(d, IDC_REF_NAME, "Braising");
        // The refusal must leave the entry open with its name: below, just the content is added,
        // and the next Save stores the topic as Braising.
        Press(d, IDC_FILING_SAVE);  // no content yet
        Type(d, IDC_REF_CONTENT, "Brown the meat, then cook it slowly in a little liquid.");
        Press(d, IDC_FILING_SAVE);
        afterAdd = Lines(d, IDC_REF_TOPIC_LIST);
        // The same name again is refused.
        Press(d, IDC_FILING_ADD);
        // The lower-case spelling shows that the check for a taken name disregards case.
        Type(d, IDC_REF_NAME, "braising");
        Type(d, IDC_REF_CONTENT, "Twice.");
        Press(d, IDC_FILING_SAVE);
        // Add, a name only, then another topic: asked first.
        Press(d, IDC_FILING_ADD);
        Type(d, IDC_REF_NAME, "Poaching");
        ChooseText(d, IDC_REF_TOPIC_LIST, "Braising");
        // After the answer No the choice still goes through: the box holds Braising's content, and
        // the unsaved Poaching is dropped.
        content = Text(d, IDC_REF_CONTENT);
        // Add with nothing typed, then another topic: nothing asked.
        Press(d, IDC_FILING_ADD);
        ChooseText(d, IDC_REF_TOPIC_LIST, "Braising");
        Press(d, IDC_FILING_EDIT);
        // Renaming has to change the existing topic. A second row would show up as a third line in
        // afterDelete.
        Type(d, IDC_REF_NAME, "Braising Meat");
        Press(d, IDC_FILING_SAVE);
        ChooseText(d, IDC_REF_TOPIC_LIST, "Kitchen Safety");
        Press(d, IDC_FILING_DELETE);
        afterDelete = Lines(d, IDC_REF_TOPIC_LIST);
        Press(d, IDOK);
    });
    EXPECT_EQ(2038u, help);
    EXPECT_EQ((std::vector<std::string>{"About the Measurements", "Kitchen Safety"}), topics);
    // The button was read before a topic had been chosen, so there was nothing to edit yet.
    EXPECT_FALSE(editEnabled);
    EXPECT_EQ((std::vector<std::string>{"Unable to save reference without content.",
                                        "A reference by that name already exists.  Rename the reference and try again.",
                                        "Save before making further changes?", "Delete reference Kitchen Safety?"}),
              Texts(boxes));
    // The two topics the list opened with, plus Braising.
    EXPECT_EQ(3u, afterAdd.size());
    EXPECT_EQ("Brown the meat, then cook it slowly in a little liquid.", content);
    EXPECT_EQ((std::vector<std::string>{"About the Measurements", "Braising Meat"}), afterDelete);
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='T' AND NAME='Braising Meat'"));
    // Poaching was given up with No, braising was refused as a duplicate, and Kitchen Safety was
    // deleted.
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM REFERENC WHERE NAME IN ('Poaching','braising','Kitchen Safety')"));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM REFITEM WHERE REFID='000011'"));
    EXPECT_EQ(1, g_EditRefTab);
}

// Offers the dialog first a file that no longer exists and then a good one. The first must not
// become a photo, and the second must end up as a copy in the data folder plus a row that names
// it.
TEST_F(ReferenceDialogsTest, APhotoFromOutsideIsCopiedIntoTheDataFolderAndStoredByItsTitle)
{
    const std::string outside = OutsidePhoto("Fig Tart.cmp");
    const std::string gone = OutsidePhoto("Gone.cmp");
    fs::remove(m_dir.File("pictures/Gone.cmp"));  // deleted after the user saw it
    // Page 0 is the photo page, so Add below goes through the file dialog.
    g_EditRefTab = 0;
    CEditReferencesDlg dlg(nullptr);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);  // file not found
    boxes.Answer(IDOK);  // no path
    boxes.Answer(IDNO);  // the name typed for it, before the next Add
    std::string label, name, labelAfter;
    bool pictureShown = false, pictureAfterTab = true;
    std::vector<std::string> photos;
    // The paths are used up in order: the first Add receives the deleted file, the second the
    // existing one.
    RunChoosingFiles(dlg, {gone, outside}, [&](HWND d) {
        Press(d, IDC_FILING_ADD);  // the file that went
        Type(d, IDC_REF_NAME, "Gone");
        // The failed choice left no path behind, so Save is refused although a name has been
        // typed.
        Press(d, IDC_FILING_SAVE);
        // The typed name still counts as a change, which brings up the third box. After No, the
        // Add goes on to the second file.
        Press(d, IDC_FILING_ADD);
        name = Text(d, IDC_REF_NAME);
        label = Text(d, IDC_REF_FILE_LABEL);
        // The pointer is tested first, because the dialog may have no picture window at this
        // point.
        pictureShown = dlg.Picture() && ::IsWindowVisible(dlg.Picture()->m_hWnd);
        SaveWindowPng(d, ScreenshotFile("edit-references-photo.png"));
        Press(d, IDC_FILING_SAVE);
        photos = Lines(d, IDC_REF_ALL_LIST);
        ChooseText(d, IDC_REF_ALL_LIST, "Fig Tart");
        labelAfter = Text(d, IDC_REF_FILE_LABEL);
        ClickTab(d, CAttachReferencesDlg::kInfoPage);
        pictureAfterTab = ::IsWindowVisible(dlg.Picture()->m_hWnd) != FALSE;
        Press(d, IDOK);
    });
    EXPECT_EQ((std::vector<std::string>{"File not found:  " + gone,
                                        "Path to file containing media object must be specified.",
                                        "Save before making further changes?"}),
              Texts(boxes));
    EXPECT_EQ("Fig Tart", name);
    // The label shows the title in lower case and without its extension, while the suggested name
    // keeps the capitals of the file name.
    EXPECT_EQ("Filename: fig tart", label);
    EXPECT_TRUE(pictureShown);
    EXPECT_FALSE(pictureAfterTab) << "the picture goes with its page";
    EXPECT_NE(photos.end(), std::find(photos.begin(), photos.end(), "Fig Tart"));
    EXPECT_EQ("Filename: fig tart", labelAfter);
    // The row keeps the bare title, with neither folder nor extension, so a photo is not tied to
    // the place it was chosen from.
    EXPECT_EQ("Fig Tart", Query("SELECT CONTENT FROM REFERENC WHERE REFTYPE='P' AND NAME='Fig Tart'"));
    EXPECT_TRUE(fs::exists(m_dir.File("program/FAVORITE/Fig Tart.cmp")));
    // The user's own file must still be there: it is copied, not moved.
    EXPECT_TRUE(fs::exists(m_dir.File("pictures/Fig Tart.cmp")));
    EXPECT_EQ(1, g_EditRefTab) << "the page shown last";
}

// Attaches one item from each of the three pages and checks that Close adds them to the recipe
// behind the references it already had.
TEST_F(ReferenceDialogsTest, TopicsPhotosAndRelatedRecipesAreAttachedOnClose)
{
    CRecipeData recipe;
    LoadRecipe(recipe, 1);  // Buttermilk Pancakes: Measuring Flour
    // Taken before the dialog opens, because Close changes the list in this same recipe object.
    const std::vector<std::string> before = Names(recipe.GetReferences());
    CAttachReferencesDlg dlg(MainFrame(), CAttachReferencesDlg::kRecipe);
    dlg.SetRecipe(&recipe);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);  // already attached
    std::vector<std::string> attachedTopics, allTopics, related;
    std::string caption;
    bool detachInAll = true;
    INT_PTR result = Run(dlg, [&](HWND d) {
        caption = ::ControlText(d);
        attachedTopics = Lines(d, IDC_REF_TOPIC_LIST);
        // Switches the list from the topics attached to this recipe to those of the whole
        // cookbook. The same control is read before and after.
        Press(d, IDC_REF_ALL_TOPICS);
        allTopics = Lines(d, IDC_REF_TOPIC_LIST);
        ChooseText(d, IDC_REF_TOPIC_LIST, "Kitchen Safety");
        // Read with a topic chosen, so it is the view showing the whole cookbook that disables
        // Detach, not an empty selection.
        detachInAll = Enabled(d, IDC_CAT_DETACH);
        Press(d, IDC_CAT_ATTACH);
        Press(d, IDC_CAT_ATTACH);  // twice: refused
        ClickTab(d, CAttachReferencesDlg::kMediaPage);
        Press(d, IDC_REF_ALL_PHOTOS);
        ChooseText(d, IDC_REF_ALL_LIST, "Lemon Tart");
        Press(d, IDC_CAT_ATTACH);
        SaveWindowPng(d, ScreenshotFile("attach-references.png"));
        ClickTab(d, CAttachReferencesDlg::kRelatedPage);
        ChooseText(d, IDC_REF_RECIPE_VLIST, "Skillet Cornbread");
        Press(d, IDC_CAT_ATTACH);
        related = Lines(d, IDC_REF_RELATED_LIST);
        Press(d, IDC_FILING_CLOSE);
    });
    EXPECT_EQ(CAttachReferencesDlg::kClosed, result);
    EXPECT_EQ("Attach References:  Buttermilk Pancakes", caption);
    EXPECT_TRUE(attachedTopics.empty()) << "its one reference is a hint";
    EXPECT_EQ((std::vector<std::string>{"About the Measurements", "Kitchen Safety"}), allTopics);
    EXPECT_FALSE(detachInAll);
    EXPECT_EQ((std::vector<std::string>{"Selected item already attached."}), Texts(boxes));
    EXPECT_EQ((std::vector<std::string>{"Skillet Cornbread"}), related);
    EXPECT_TRUE(dlg.IsModified());
    std::vector<std::string> expected = before;
    // New references follow the old ones in the order they were attached. The refused second
    // Attach must not add another Kitchen Safety.
    expected.insert(expected.end(), {"T:Kitchen Safety", "P:Lemon Tart", "R:Skillet Cornbread"});
    EXPECT_EQ(expected, Names(recipe.GetReferences()));
    EXPECT_EQ(2, g_AttachRefTab);
}

// Relates the same recipe to two different ones, each with a fresh dialog, and expects a single
// REFERENC row to serve both.
TEST_F(ReferenceDialogsTest, ASecondRecipeRelatingTheSameOneSharesItsReference)
{
    for (uint32_t id : {1u, 2u}) {
        CRecipeData recipe;
        LoadRecipe(recipe, id);
        // Opens the dialog directly on the related items page, so no tab has to be clicked.
        g_AttachRefTab = 2;
        CAttachReferencesDlg dlg(MainFrame(), CAttachReferencesDlg::kRecipe);
        dlg.SetRecipe(&recipe);
        Run(dlg, [&](HWND d) {
            ChooseText(d, IDC_REF_RECIPE_VLIST, "Skillet Cornbread");
            Press(d, IDC_CAT_ATTACH);
            Press(d, IDC_FILING_CLOSE);
        });
        // The rest of the loop reads the last reference, which is the new one only if Close has
        // handed the list back.
        ASSERT_TRUE(dlg.IsModified());
        const RefListItem* last = recipe.GetReferences().GetItem(recipe.GetReferences().GetSize() - 1);
        ASSERT_NE(nullptr, last);
        EXPECT_EQ("Skillet Cornbread", std::string(last->m_strContent.c_str()));
        // The reference already has a record number after Close, although the test never saves the
        // recipe itself.
        EXPECT_NE(0, last->m_id.GetNumber());
    }
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='R' AND NAME='Skillet Cornbread'"));
}

// Separates two effects of attaching a new topic: the cookbook row is written at once, while the
// recipe's list waits for Close and is left alone by Cancel.
TEST_F(ReferenceDialogsTest, CancelAfterANewTopicKeepsItInTheCookbookButNotOnTheRecord)
{
    CRecipeData recipe;
    LoadRecipe(recipe, 1);
    const std::vector<std::string> before = Names(recipe.GetReferences());
    CAttachReferencesDlg dlg(MainFrame(), CAttachReferencesDlg::kRecipe);
    dlg.SetRecipe(&recipe);
    MessageBoxScript boxes;
    boxes.Answer(IDYES);  // the new topic, before the page changes: attach it
    std::vector<std::string> attached;
    EXPECT_EQ(IDCANCEL, Run(dlg, [&](HWND d) {
        Press(d, IDC_FILING_ADD);
        Type(d, IDC_REF_NAME, "Resting Dough");
        Type(d, IDC_REF_CONTENT, "Cover it and leave it alone.");
        // Leaving the page with an unsaved new topic brings up the question. Yes both stores and
        // attaches it without a press of Save.
        ClickTab(d, CAttachReferencesDlg::kRelatedPage);
        ClickTab(d, CAttachReferencesDlg::kInfoPage);
        attached = Lines(d, IDC_REF_TOPIC_LIST);
        Press(d, IDCANCEL);
    }));
    EXPECT_EQ((std::vector<std::string>{"New item will be lost if left unattached.  Attach now?"}), Texts(boxes));
    EXPECT_EQ((std::vector<std::string>{"Resting Dough"}), attached);
    // The dialog showed the topic as attached, yet the recipe's own list is the same as before it
    // opened.
    EXPECT_EQ(before, Names(recipe.GetReferences()));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='T' AND NAME='Resting Dough'"));
    EXPECT_EQ(1, g_AttachRefTab) << "reopening shows the page used last";
}

// Detaches a photo and a related recipe, closes, and opens a second dialog to see that it starts
// where the first one ended.
TEST_F(ReferenceDialogsTest, DetachWorksInTheAttachedViewsAndThePageAndKindAreKeptForNextTime)
{
    CRecipeData recipe;
    LoadRecipe(recipe, 15);  // the roast chicken: a hint, a photo, a related recipe and meal plan
    g_AttachRefTab = CAttachReferencesDlg::kMediaPage;
    CAttachReferencesDlg dlg(MainFrame(), CAttachReferencesDlg::kRecipe);
    dlg.SetRecipe(&recipe);
    std::vector<std::string> photos, relatedRecipes, relatedPlans, afterDetach;
    bool attachOnAttached = true, detachOnAttached = false;
    std::string plansLabel;
    Run(dlg, [&](HWND d) {
        photos = Lines(d, IDC_REF_ALL_LIST);
        ChooseText(d, IDC_REF_ALL_LIST, "Sunday Roast Chicken");
        // The photo page opened on the attached photos, where the buttons are the reverse of the
        // view of the whole cookbook: Detach is on and Attach is off.
        attachOnAttached = Enabled(d, IDC_CAT_ATTACH);
        detachOnAttached = Enabled(d, IDC_CAT_DETACH);
        Press(d, IDC_CAT_DETACH);
        afterDetach = Lines(d, IDC_REF_ALL_LIST);
        ClickTab(d, CAttachReferencesDlg::kRelatedPage);
        relatedRecipes = Lines(d, IDC_REF_RELATED_LIST);
        // Chosen by position, since the recipe has a single related recipe to detach.
        Choose(d, IDC_REF_RELATED_LIST, 0);
        Press(d, IDC_CAT_DETACH);
        // Changes the kind shown on the related page, so the same list control now holds meal
        // plans instead of recipes.
        Press(d, IDC_REF_RELATED_MEALPLANS);
        relatedPlans = Lines(d, IDC_REF_RELATED_LIST);
        plansLabel = Text(d, IDC_REF_RELATED_LABEL1);
        Press(d, IDC_FILING_CLOSE);
    });
    EXPECT_EQ((std::vector<std::string>{"Sunday Roast Chicken"}), photos);
    EXPECT_FALSE(attachOnAttached);
    EXPECT_TRUE(detachOnAttached);
    EXPECT_TRUE(afterDetach.empty());
    EXPECT_EQ((std::vector<std::string>{"Garlic Mashed Potatoes"}), relatedRecipes) << "the content is shown";
    EXPECT_EQ((std::vector<std::string>{"Holiday Feast"}), relatedPlans);
    EXPECT_EQ("A&ll Meal Plans:", plansLabel);
    // The hint and the meal plan remain. The meal plan's name differs from the "Holiday Feast" in
    // the list, because the list shows the content and Names gives the name.
    EXPECT_EQ((std::vector<std::string>{"K:Resting Roast Meat", "M:Part of the holiday menu"}), Names(recipe.GetReferences()));
    EXPECT_EQ(1, g_AttachRefRelated);

    // Opened again: the Related Items page with the meal plans.
    CAttachReferencesDlg again(MainFrame(), CAttachReferencesDlg::kRecipe);
    again.SetRecipe(&recipe);
    // No global is set for the second dialog, so the page and the kind it shows come from what the
    // first one left behind.
    bool plansShown = false, recipesShown = true;
    EXPECT_EQ(IDCANCEL, Run(again, [&](HWND d) {
        plansShown = Visible(d, IDC_REF_ALL_LIST);
        recipesShown = Visible(d, IDC_REF_RECIPE_VLIST);
        Press(d, IDCANCEL);
    }));
    EXPECT_EQ(CAttachReferencesDlg::kRelatedPage, again.Page());
    EXPECT_TRUE(plansShown);
    EXPECT_FALSE(recipesShown);
}

// Lets the tab control's file count as missing. The dialog must report it once and still open on a
// usable page.
TEST_F(ReferenceDialogsTest, WithoutTheTabControlTheDialogSaysSoAndShowsThePageUsedLast)
{
    // The destructor puts the control back even when an ASSERT leaves the test early, so the
    // setting cannot leak into later tests.
    struct MissingTabs {
        MissingTabs() { VxcSetVbxFileMissing("fptab10.vbx", TRUE); }
        ~MissingTabs() { VxcSetVbxFileMissing("fptab10.vbx", FALSE); }
    } missing;
    // Without tabs the page cannot be changed by a click, so the remembered page alone decides
    // what is shown.
    g_EditRefTab = CEditReferencesDlg::kMediaPage;
    CEditReferencesDlg dlg(nullptr);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    std::vector<std::string> photos;
    Run(dlg, [&](HWND d) {
        photos = Lines(d, IDC_REF_ALL_LIST);
        Press(d, IDOK);
    });
    // ASSERT, because the next check reads the first box and needs it to exist.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Unable to load the VBX control.  Check your \\WINDOWS\\SYSTEM directory for:  fptab10.vbx",
              boxes.Boxes()[0].text);
    EXPECT_EQ(CEditReferencesDlg::kMediaPage, dlg.Page());
    // The photo list is filled as usual, so the missing control costs the tabs but not the page's
    // content.
    EXPECT_EQ(7u, photos.size());
}

}  // namespace
