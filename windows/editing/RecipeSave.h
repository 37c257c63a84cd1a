#pragma once
// The recipe edit form's save, apart from its windows: the chapter typed or
// chosen is found or created, the fields are committed, a new recipe's title
// is checked, the recipe is stored, and the answer tells the navigator and
// the Save button what happened. The form supplies the steps that touch its
// controls and the cookbook.

#include <cstdint>

#include "CString.h"

// SaveIfModified's answers (the message box results they stand in for).
enum RecipeSaveAnswer : int16_t {
    kSaveStay = 2,   // nothing saved: stay on the form
    kSaveDone = 6,   // saved
};

// What the fields' commit found.
enum class FieldCommit { ok, invalid, noTitle };

class CRecipeSaveSteps {
public:
    virtual ~CRecipeSaveSteps() = default;

    // A message box by string id (with an argument for its "%s").
    virtual int Ask(unsigned id, const char* argument, unsigned type) = 0;
    // The chapter combo's text.
    virtual CString ChapterText() = 0;
    // The first chapter entry that begins with the text, without regard to
    // case (-1 none); taking it makes it the recipe's chapter.
    virtual int FindChapter(const char* text) = 0;
    virtual void TakeChapter(int entry) = 0;
    // Stores a new chapter of that name and takes it; false when it cannot be stored.
    virtual bool CreateChapter(const char* name) = 0;
    virtual FieldCommit CommitFields() = 0;
    // The committed title, and whether some recipe has it already.
    virtual CString Title() = 0;
    virtual bool TitleTaken() = 0;
    // Inserts a new recipe or writes an edited one: 0 stored, 2 refused by
    // the cookbook, 3 the cookbook is read-only.
    virtual int Store(bool isNew) = 0;
    // After a successful store: the shared record takes the working one.
    virtual void Stored() = 0;
};

class CRecipeSaveFlow {
public:
    // Message box results and types, as Windows numbers them.
    static constexpr int kYes = 6;
    static constexpr unsigned kYesNo = 4;
    static constexpr unsigned kOk = 0;

    // The chapter step of the save: TRUE when the recipe has a chapter.
    static bool ValidateChapter(CRecipeSaveSteps& steps, int16_t& modified);
    // 2 nothing saved (nothing changed, no chapter, no title, a title in use
    // refused, the cookbook refused: the typed text stays on the form), 6 saved.
    static int16_t SaveIfModified(CRecipeSaveSteps& steps, int16_t& modified, bool isNew);
};
