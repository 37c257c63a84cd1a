#pragma once
// The owning object list used inside records (the categories and ingredient
// lines of a recipe, the items of a meal plan). It owns every element from
// the moment it is added and deletes it when emptied or destroyed.
//
// RemoveHead, RemoveTail, RemoveAt, SetAt and RemoveAll of the class
// library's list work on pointers only: what they take out is the caller's
// again. Adding a whole list (which would leave its elements in two owners)
// is deleted; copy the elements instead.

#include <memory>

#include "ObList.h"

class CCustObList : public CObList {
    DECLARE_SERIAL(CCustObList)
public:
    // Block size 10; loading accepts objects of any class.
    CCustObList() = default;
    // Loading accepts only objects of pElementClass (or derived from it).
    explicit CCustObList(const CRuntimeClass* pElementClass) : m_pElementClass(pElementClass) {}
    ~CCustObList() override;

    virtual BOOL IsEmpty() const { return GetCount() <= 0; }
    // Removes the head element and deletes it until the list is empty.
    void DeleteAll();
    // Count, then each element as an object. Loading empties the list first,
    // passes over null entries and refuses an object held twice.
    void Serialize(CArchive& ar) override;

    // Appends a new copy of every element of class T in the source list
    // (copy constructor of T); elements of other classes are passed over.
    template <class T>
    void AppendCopies(const CObList& source);
    // Same count and, position by position, elements of class T equal by
    // T::IsEqual (two null entries are equal; another class is unequal).
    template <class T>
    bool ElementsEqual(const CObList& other) const;

    using CObList::AddHead;
    using CObList::AddTail;
    void AddHead(const VxcList<CObject*, CObject*>*) = delete;
    void AddTail(const VxcList<CObject*, CObject*>*) = delete;

private:
    const CRuntimeClass* m_pElementClass = nullptr;
};

template <class T>
void CCustObList::AppendCopies(const CObList& source)
{
    if (&source == this)
        return;
    for (POSITION pos = source.GetHeadPosition(); pos;) {
        if (const T* item = dynamic_cast<const T*>(source.GetNext(pos))) {
            auto copy = std::make_unique<T>(*item);
            AddTail(copy.get());
            copy.release();
        }
    }
}

template <class T>
bool CCustObList::ElementsEqual(const CObList& other) const
{
    if (GetCount() != other.GetCount())
        return false;
    POSITION pa = GetHeadPosition();
    POSITION pb = other.GetHeadPosition();
    while (pa && pb) {
        const CObject* a = GetNext(pa);
        const CObject* b = other.GetNext(pb);
        if (!a && !b)
            continue;
        const T* ta = dynamic_cast<const T*>(a);
        const T* tb = dynamic_cast<const T*>(b);
        if (!ta || !tb || !ta->IsEqual(*tb))
            return false;
    }
    return true;
}
