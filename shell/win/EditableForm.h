#pragma once
// What the navigator and the exit paths ask of a form that edits a record
// (the recipe and meal plan edit forms): whether it holds unsaved changes, and
// to save them. Such forms take this as a second base.

#include <cstdint>

class CEditableForm {
public:
    virtual ~CEditableForm() = default;

    // 1 while the edited record has unsaved changes.
    virtual int16_t GetModifiedFlag() const = 0;
    virtual void ClearModifiedFlag() = 0;
    // IDYES (6) saved, IDNO (7) not saved, IDCANCEL (2) stop.
    virtual int16_t SaveIfModified() = 0;
};
