#pragma once
// List items: the small records that list boxes, forms, browse lists and
// caches exchange. Every item pairs a record id with a one-letter item kind
// ("R" recipe, "M" meal plan, "I" ingredient, "E" text, "T" chapter entry,
// category and reference type letters; "Z" an empty item), so that any entry
// can be opened, compared, dragged or stored by id and kind alone.
//
// Each class copies and compares its base part first. Copies are plain value
// copies; Clear returns to the defaults. Names compare in the program's list
// order (equal when VxcCompareNames gives 0), ids by their texts.

#include <cstdint>

#include "CString.h"
#include "Object.h"
#include "RecordId.h"

class CItem : public CObject {
    DECLARE_SERIAL(CItem)
public:
    static constexpr char kEmptyKind = 'Z';

    CItem() = default;
    CItem(uint32_t number, char kind) : m_id(number), m_cKind(kind) {}
    CItem(const CItem&) = default;
    CItem& operator=(const CItem&) = default;

    void CopyFrom(const CItem& other) { *this = other; }
    bool IsEqual(const CItem& other) const;  // same id text and kind
    bool IsNotEqual(const CItem& other) const { return !IsEqual(other); }
    void Clear() { *this = CItem(); }
    void Serialize(CArchive& ar) override;  // id (7 bytes), kind (1 byte)

    CRecordId m_id;
    char m_cKind = kEmptyKind;
};

class CListItem : public CItem {
    DECLARE_SERIAL(CListItem)
public:
    CListItem() = default;
    CListItem(const char* name, uint32_t number, char kind) : CItem(number, kind), m_strName(name) {}
    CListItem(const CListItem&) = default;
    CListItem& operator=(const CListItem&) = default;

    void CopyFrom(const CListItem& other) { *this = other; }
    bool IsEqual(const CListItem& other) const;  // data values count too
    bool IsNotEqual(const CListItem& other) const { return !IsEqual(other); }
    void Clear() { *this = CListItem(); }
    // CItem form, name, the id a second time, index. The second id wins on reading.
    void Serialize(CArchive& ar) override;

    int32_t m_lData = 0;   // the owner's number; not archived
    CString m_strName;
    int32_t m_nIndex = 0;  // position as the owner numbers it (AddSorted, index lookups)
};

class CIngItem : public CListItem {
    DECLARE_SERIAL(CIngItem)
public:
    CIngItem() = default;
    CIngItem(const CIngItem&) = default;
    CIngItem& operator=(const CIngItem&) = default;

    void CopyFrom(const CIngItem& other) { *this = other; }
    bool IsEqual(const CIngItem& other) const;
    bool IsNotEqual(const CIngItem& other) const { return !IsEqual(other); }
    void Clear() { *this = CIngItem(); }
    void Serialize(CArchive& ar) override;  // CListItem form, second text

    CString m_strText2;
};

// A reference of a recipe or meal plan: kind is its REFTYPE letter.
class RefListItem : public CListItem {
    DECLARE_SERIAL(RefListItem)
public:
    RefListItem() = default;
    RefListItem(const char* name, const char* content, uint32_t number, char kind)
        : CListItem(name, number, kind), m_strContent(content) {}
    RefListItem(const RefListItem&) = default;
    RefListItem& operator=(const RefListItem&) = default;

    void CopyFrom(const RefListItem& other) { *this = other; }
    bool IsEqual(const RefListItem& other) const;
    bool IsNotEqual(const RefListItem& other) const { return !IsEqual(other); }
    void Clear() { *this = RefListItem(); }
    void Serialize(CArchive& ar) override;  // CListItem form, content

    CString m_strContent;  // the reference's content (second text)
};

// A chapter entry of the contents page.
class TOCListItem : public CListItem {
    DECLARE_SERIAL(TOCListItem)
public:
    TOCListItem() = default;
    TOCListItem(const char* name, uint32_t number, char kind) : CListItem(name, number, kind) {}
    TOCListItem(const TOCListItem&) = default;
    TOCListItem& operator=(const TOCListItem&) = default;

    void CopyFrom(const TOCListItem& other) { *this = other; }
    void Clear() { *this = TOCListItem(); }
    void Serialize(CArchive& ar) override;  // CListItem form
};

class MenuListItem : public CListItem {
    DECLARE_SERIAL(MenuListItem)
public:
    MenuListItem() = default;
    MenuListItem(const MenuListItem&) = default;
    MenuListItem& operator=(const MenuListItem&) = default;

    void CopyFrom(const MenuListItem& other) { *this = other; }
    bool IsEqual(const MenuListItem& other) const;
    bool IsNotEqual(const MenuListItem& other) const { return !IsEqual(other); }
    void Clear() { *this = MenuListItem(); }
    void Serialize(CArchive& ar) override;  // CListItem form, servings

    int16_t m_nServings = 0;  // the meal plan's SERVINGS
};

// An item with a second record id (a parent, for categories).
class CLinkItem : public CItem {
    DECLARE_SERIAL(CLinkItem)
public:
    CLinkItem() = default;
    CLinkItem(const CLinkItem&) = default;
    CLinkItem& operator=(const CLinkItem&) = default;

    void CopyFrom(const CLinkItem& other) { *this = other; }
    bool IsEqual(const CLinkItem& other) const;
    bool IsNotEqual(const CLinkItem& other) const { return !IsEqual(other); }
    void Clear() { *this = CLinkItem(); }
    void Serialize(CArchive& ar) override;  // CItem form, second id (7 bytes)

    CRecordId m_idLink;
};
