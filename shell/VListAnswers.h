#pragma once
// What a virtual list box answers its VLIST control: the routing of the
// control's notifications (Dispatch) and the row requests answered from the
// item source. The window classes of the list boxes build on this.

#include <cstdint>

#include "RecipeDataSource.h"
#include "VListProtocol.h"

class CSortedRecipeListItem;

class CVListAnswers {
public:
    CVListAnswers() = default;
    virtual ~CVListAnswers() = default;
    CVListAnswers(const CVListAnswers&) = delete;
    CVListAnswers& operator=(const CVListAnswers&) = delete;

    // Nonzero when the message was a notification for this list and was
    // answered; a record of another control's id answers 0.
    intptr_t Dispatch(unsigned message, uintptr_t wParam, intptr_t lParam);

    virtual int OnCount(VListNotify& record);
    virtual int OnFirst(VListNotify& record);
    virtual int OnLast(VListNotify& record);
    virtual int OnNext(VListNotify& record);
    virtual int OnPrev(VListNotify& record);
    virtual int OnGoTo(VListNotify& record);
    // The control's further notifications: answered 1.
    virtual int OnFurther(unsigned message, VListNotify* record) { return 1; }
    // The mouse notifications, with the key flags and the point (x low, y high).
    virtual int OnMouse(unsigned message, uintptr_t keys, int x, int y) { return 1; }
    // Answers the record with the row and its text (the item's name here).
    virtual int FillRow(VListNotify& record, int32_t row, CSortedRecipeListItem* item);

    // The item source the rows come from (the embedded one).
    virtual CRecipeDataSource& GetSource() { return m_Source; }

protected:
    // The dialog control id of the list's own control.
    virtual int GetOwnControlId() const = 0;
    static int Answered(VListNotify& record, int32_t row, const char* text);

    CRecipeDataSource m_Source;
};

// The text a recipe list shows for a row in a sort order: the title alone for
// sorts 0 and 1 (a rating shows as a picture), else the title, '|' and the
// sort value, which the list draws at the right. Kept in the item's sort text.
void BuildRecipeRowText(CSortedRecipeListItem& item, int16_t sortType);
// The picture of a rating: "RTBAD", "R", "RTGOOD", "RTGREAT", "RTXCLNT".
const char* RatingBitmapName(int16_t rating);
