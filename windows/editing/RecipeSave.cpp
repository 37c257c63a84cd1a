#include "RecipeSave.h"

#include "resource.h"

namespace {

enum : int { kStored = 0, kRefused = 2, kReadOnly = 3 };

}  // namespace

bool CRecipeSaveFlow::ValidateChapter(CRecipeSaveSteps& steps, int16_t& modified)
{
    const CString text = steps.ChapterText();
    if (text.IsEmpty()) {
        steps.Ask(IDS_CHAPTER_MISSING, nullptr, kOk);
        return false;
    }
    const int entry = steps.FindChapter(text);
    if (entry >= 0) {
        steps.TakeChapter(entry);
        return true;
    }
    if (steps.Ask(IDS_CHAPTER_ADD_QUESTION, nullptr, kYesNo) != kYes)
        return false;
    if (!steps.CreateChapter(text)) {
        steps.Ask(IDS_CHAPTER_NOT_CREATED, nullptr, kOk);
        return false;
    }
    modified = 1;
    return true;
}

int16_t CRecipeSaveFlow::SaveIfModified(CRecipeSaveSteps& steps, int16_t& modified, bool isNew)
{
    if (!modified)
        return kSaveStay;
    if (!ValidateChapter(steps, modified))
        return kSaveStay;
    switch (steps.CommitFields()) {
    case FieldCommit::ok: break;
    case FieldCommit::invalid: return kSaveStay;  // the exchange has said which field
    case FieldCommit::noTitle: steps.Ask(IDS_SAVE_NEEDS_TITLE, nullptr, kOk); return kSaveStay;
    }
    // A title in use is asked about once; No keeps the form to change it.
    if (isNew && steps.TitleTaken()) {
        const CString title = steps.Title();
        if (steps.Ask(IDS_TITLE_IN_USE, title, kYesNo) != kYes)
            return kSaveStay;
    }
    const int result = steps.Store(isNew);
    if (result == kStored) {
        modified = 0;
        steps.Stored();
        return kSaveDone;
    }
    // Nothing was stored: the form keeps the text and stays modified.
    steps.Ask(result == kReadOnly ? IDS_COOKBOOK_READ_ONLY : IDS_SAVE_FAILED, nullptr, kOk);
    return kSaveStay;
}
