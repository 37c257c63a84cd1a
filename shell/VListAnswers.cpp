/*
 * Answers a virtual list control's notifications and prepares what a recipe row shows. Dispatch
 * routes by message number; a row request goes to its handler, which fetches an item from
 * GetSource and passes it to FillRow, and Answered then fills the control's record. The record's
 * status carries the outcome: -1 until a handler succeeds, then 0. Two free functions below build
 * a row's sort text and name its rating picture.
 */
#include "VListAnswers.h"

#include <cstdio>
#include <cstring>

#include "RecipeListItem.h"

namespace {

// Far beyond the 99 hours a row shows, and within a 32-bit long.
const double kMaxMinutes = 1.0e9;

bool InRowRequests(unsigned message)
{
    return (message >= 0x5F4 && message <= 0x64D) || (message >= 0x652 && message <= 0x664);
}

}  // namespace

intptr_t CVListAnswers::Dispatch(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // Only the row requests and 0x6BC treat lParam as a record; for the mouse messages it is a
    // packed point, so the pointer must not be read before the message is known.
    auto* record = reinterpret_cast<VListNotify*>(lParam);
    if (InRowRequests(message)) {
        if (record) {
            if (record->controlId != static_cast<uint16_t>(GetOwnControlId()))
                return 0;  // another control's notification
            // Set before the handler runs, so that a handler which finds no row need only return
            // 0.
            record->status = -1;
        }
        switch (message) {
        case VLN_COUNT: return record ? OnCount(*record) : 0;
        case VLN_FIRST: return record ? OnFirst(*record) : 0;
        case VLN_LAST: return record ? OnLast(*record) : 0;
        case VLN_NEXT: return record ? OnNext(*record) : 0;
        case VLN_PREV: return record ? OnPrev(*record) : 0;
        case VLN_GOTO: return record ? OnGoTo(*record) : 0;
        case 0x658: case 0x659: case 0x65A: case 0x65B: case 0x65C: case 0x65D: case 0x664:
            return OnFurther(message, record);
        default: return 1;
        }
    }
    if (message >= VLN_LBUTTONDOWN && message <= VLN_RBUTTONDOWN) {
        const auto point = static_cast<uint32_t>(lParam);
        // The 16-bit casts keep the sign: a low word of 0xFFFE gives x = -2.
        return OnMouse(message, wParam, static_cast<int16_t>(point & 0xFFFF), static_cast<int16_t>(point >> 16));
    }
    if (message == 0x6BC)
        return OnFurther(message, record);
    if (message == 0x6BD)
        return OnFurther(message, nullptr);
    return 0;
}

int CVListAnswers::Answered(VListNotify& record, int32_t row, const char* text)
{
    record.status = 0;
    record.index = row;
    record.value = row;
    // The record gets the pointer, not a copy: the text must outlive the control's use of it.
    record.text = const_cast<char*>(text);
    return 1;
}

int CVListAnswers::OnCount(VListNotify& record)
{
    record.value = GetSource().GetCount();
    record.status = 0;
    return 1;
}

int CVListAnswers::OnFirst(VListNotify& record)
{
    return FillRow(record, 0, GetSource().GetFirst());
}

int CVListAnswers::OnLast(VListNotify& record)
{
    const int32_t n = GetSource().GetCount();
    // An empty source gives row -1 and no item, which FillRow turns down.
    return FillRow(record, n - 1, n > 0 ? GetSource().GetLast(n - 1) : nullptr);
}

int CVListAnswers::OnNext(VListNotify& record)
{
    return FillRow(record, record.index + 1, GetSource().GetNext(record.index));
}

int CVListAnswers::OnPrev(VListNotify& record)
{
    return FillRow(record, record.index - 1, GetSource().GetPrev(record.index));
}

int CVListAnswers::OnGoTo(VListNotify& record)
{
    return FillRow(record, record.index, GetSource().GetAt(record.index));
}

int CVListAnswers::FillRow(VListNotify& record, int32_t row, CSortedRecipeListItem* item)
{
    if (!item)
        return 0;  // status stays -1
    return Answered(record, row, item->m_strName.c_str());
}

void BuildRecipeRowText(CSortedRecipeListItem& item, int16_t sortType)
{
    char value[48] = "";  // the widest float written whole
    const double v = item.m_fSortValue;
    switch (sortType) {
    case 2: case 4: case 5: case 6:
        std::snprintf(value, sizeof value, "%4.0f ", v);
        break;
    case 3:
        std::snprintf(value, sizeof value, "%2.0f%% ", v);
        break;
    case 7: case 8: {
        // Hours stop at 99; a wild value must not overflow the conversion.
        long minutes = v > 0 ? static_cast<long>(v < kMaxMinutes ? v : kMaxMinutes) : 0;
        // Only the hours are capped: 135 minutes give "2:15 ", 6035 give "99:35 ". A negative
        // value or a NaN has already become 0.
        long hours = minutes / 60 > 99 ? 99 : minutes / 60;
        std::snprintf(value, sizeof value, "%ld:%02ld ", hours, minutes % 60);
        break;
    }
    case 9:
        std::snprintf(value, sizeof value, "$%3.2f ", v);
        break;
    default:
        item.m_strSortText = item.m_strName;
        return;
    }
    // The control keeps a row's first 71 characters: a long title gives way
    // so that the sort column stays whole.
    const int room = kVListRowTextSize - 1 - 1 - static_cast<int>(std::strlen(value));
    const CString title = item.m_strName.GetLength() > room ? item.m_strName.Left(room) : item.m_strName;
    item.m_strSortText = title + "|" + value;
}

const char* RatingBitmapName(int16_t rating)
{
    switch (rating) {
    case -1: return "RTBAD";
    case 1: return "RTGOOD";
    case 2: return "RTGREAT";
    case 3: return "RTXCLNT";
    default: return "R";
    }
}
