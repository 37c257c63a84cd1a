#pragma once
// Owning object arrays. An array owns every non-null element from the moment
// it is added and deletes it when the array is emptied (DeleteAll) or
// destroyed. Elements are normally list items: the name-ordered insert and the
// index lookups use CListItem's name and index, the comparison CItem's id and
// kind; elements of other classes are passed over by those operations.
//
// Ownership rules the types cannot state:
// - RemoveAt, SetAt, RemoveAll and SetSize of the class library's array work
//   on pointers only: what they take out of the array is the caller's again
//   (delete it, or hand it to one other owner).
// - Operations that would leave one element in two arrays (Copy, Append,
//   InsertAt of a whole array) are deleted; copy the elements instead.

#include <cstdint>

#include "ListItem.h"
#include "ObArray.h"
#include "RecipeListItem.h"

class CCustObArray : public CObArray {
    DECLARE_SERIAL(CCustObArray)
public:
    static constexpr int32_t kNoOwner = 999999;

    CCustObArray() = default;
    ~CCustObArray() override;

    // When the array holds elements: deletes every non-null one, empties the
    // array and sets the current index to 0. An empty array is left as it is.
    virtual void DeleteAll();
    // Inserts a list item before the first element whose name sorts after
    // it (equal names: after them), or appends it. With renumbering the item
    // and every later element get their positions as index. Returns the
    // position used (-1 and nothing added for no item). The array owns the item.
    virtual int AddSorted(CListItem* pItem, BOOL bRenumber);
    // The current index becomes the position of the last element whose index
    // field equals the value; unchanged when none does.
    virtual void SelectByIndex(int32_t nValue);
    // Unchanged unless 0 <= position < count.
    virtual void SetCurrent(int nPosition);
    virtual int32_t GetCurrent() const { return m_nCurrent; }
    virtual BOOL IsEmpty() const { return GetSize() <= 0; }
    // Same count and, at each position, equal ids and kinds (CItem::IsEqual).
    virtual BOOL IsEqual(const CCustObArray& other) const;
    virtual BOOL IsNotEqual(const CCustObArray& other) const { return !IsEqual(other); }

    // Removes the null elements, closing the gaps.
    void RemoveNulls();

    // The element at the position as a list item; 0 for a null element or
    // one of another class. The position must lie in the array.
    CListItem* GetItem(int nPosition) const { return dynamic_cast<CListItem*>(GetAt(nPosition)); }

    // The object array form (count, objects), owner number (4), current index
    // (2; a position past the largest it holds is stored as 0). Loading empties the array first; elements must be of the array's
    // element class, and one object cannot be held twice.
    void Serialize(CArchive& ar) override;

    void Copy(const VxcArray<CObject*, CObject*>&) = delete;
    int Append(const VxcArray<CObject*, CObject*>&) = delete;
    using CObArray::InsertAt;
    void InsertAt(int, const VxcArray<CObject*, CObject*>*) = delete;

    int32_t m_lOwner = kNoOwner;  // the record the content belongs to
    int32_t m_nCurrent = 0;       // the position the windows step from

protected:
    // pElementClass: what loading accepts (0: any class).
    explicit CCustObArray(const CRuntimeClass* pElementClass) : m_pElementClass(pElementClass) {}
    // Deletes the non-null elements and empties the array (nothing else).
    void DeleteElements();
    // Takes one object read by Serialize; derived arrays that index their
    // elements enter it there too.
    virtual void AdoptLoaded(CObject* pObject) { Add(pObject); }

private:
    const CRuntimeClass* m_pElementClass = nullptr;
};

// Recipe list entries (CRecipeListItem or its sorted form), archived under
// its own class name.
class CRecipeList : public CCustObArray {
    DECLARE_SERIAL(CRecipeList)
public:
    CRecipeList();
    CRecipeListItem* GetItem(int nPosition) const
    {
        return dynamic_cast<CRecipeListItem*>(GetAt(nPosition));
    }
};

// References of a recipe or meal plan.
class CRefList : public CCustObArray {
public:
    CRefList();
    ~CRefList() override;

    // Deletes the elements when there are any; the current index becomes 0
    // in every case.
    void DeleteAll() override;
    // Empties this list, then holds a new copy of each of the other's items
    // at the same positions.
    void CopyFrom(const CRefList& other);
    RefListItem* GetItem(int nPosition) const { return dynamic_cast<RefListItem*>(GetAt(nPosition)); }
};

// List items of any kind (meal plan entries and others).
class CItemArray : public CCustObArray {
public:
    CItemArray();
    // The first element whose index field equals the value, or 0.
    CListItem* FindByIndex(int32_t nValue) const;
};
