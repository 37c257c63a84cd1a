#pragma once
// The class library's doubly linked lists of object pointers, plain pointers
// and strings, walked by POSITION. A position stays valid until its element is
// removed. Using an empty list's head or tail, or a null position, throws
// std::out_of_range (see Collections.h). None of them owns what it points to.

#include <cstddef>

#include "CString.h"
#include "Collections.h"
#include "Object.h"

template <class T, class Arg>
class VxcList : public CObject {
protected:
    struct Node {
        Node* pNext;
        Node* pPrev;
        T data;
    };

public:
    // The block size was the allocation step of the classic lists; it is kept
    // for callers but every element is allocated on its own.
    explicit VxcList(int nBlockSize = 10) : m_nBlockSize(nBlockSize) {}
    ~VxcList() override { RemoveAll(); }
    VxcList(const VxcList&) = delete;
    VxcList& operator=(const VxcList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    T& GetHead() { return NonEmpty(m_pHead)->data; }
    const T& GetHead() const { return NonEmpty(m_pHead)->data; }
    T& GetTail() { return NonEmpty(m_pTail)->data; }
    const T& GetTail() const { return NonEmpty(m_pTail)->data; }

    T RemoveHead()
    {
        Node* node = NonEmpty(m_pHead);
        T value = node->data;
        Unlink(node);
        return value;
    }
    T RemoveTail()
    {
        Node* node = NonEmpty(m_pTail);
        T value = node->data;
        Unlink(node);
        return value;
    }

    POSITION AddHead(Arg value) { return InsertBefore(GetHeadPosition(), value); }
    POSITION AddTail(Arg value) { return InsertAfter(GetTailPosition(), value); }
    // A null element (not a null list).
    POSITION AddHead(std::nullptr_t) { return AddHead(T()); }
    POSITION AddTail(std::nullptr_t) { return AddTail(T()); }
    // Adds the other list's elements, in their order, before the head or after the tail.
    void AddHead(const VxcList* other)
    {
        if (!other)
            VxcCollectionFault("AddHead: no list");
        POSITION before = GetHeadPosition();
        for (Node* n = other->m_pHead; n; n = n->pNext)
            InsertBefore(before, n->data);
    }
    void AddTail(const VxcList* other)
    {
        if (!other)
            VxcCollectionFault("AddTail: no list");
        Node* last = other->m_pTail;  // stops even when other is this list
        for (Node* n = other->m_pHead; n; n = n->pNext) {
            AddTail(n->data);
            if (n == last)
                break;
        }
    }

    void RemoveAll()
    {
        for (Node* n = m_pHead; n;) {
            Node* next = n->pNext;
            delete n;
            n = next;
        }
        m_pHead = m_pTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return ToPos(m_pHead); }
    POSITION GetTailPosition() const { return ToPos(m_pTail); }
    // The element at pos; pos moves to the next (or previous) one, 0 past the end.
    T& GetNext(POSITION& pos)
    {
        Node* n = FromPos(pos);
        pos = ToPos(n->pNext);
        return n->data;
    }
    const T& GetNext(POSITION& pos) const
    {
        Node* n = FromPos(pos);
        pos = ToPos(n->pNext);
        return n->data;
    }
    T& GetPrev(POSITION& pos)
    {
        Node* n = FromPos(pos);
        pos = ToPos(n->pPrev);
        return n->data;
    }
    const T& GetPrev(POSITION& pos) const
    {
        Node* n = FromPos(pos);
        pos = ToPos(n->pPrev);
        return n->data;
    }
    T& GetAt(POSITION pos) { return FromPos(pos)->data; }
    const T& GetAt(POSITION pos) const { return FromPos(pos)->data; }
    void SetAt(POSITION pos, Arg value) { FromPos(pos)->data = value; }
    void RemoveAt(POSITION pos) { Unlink(FromPos(pos)); }

    // A null position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION pos, Arg value)
    {
        Node* next = pos ? FromPos(pos) : m_pHead;
        Node* n = new Node{next, next ? next->pPrev : m_pTail, T(value)};
        Link(n);
        return ToPos(n);
    }
    POSITION InsertAfter(POSITION pos, Arg value)
    {
        Node* prev = pos ? FromPos(pos) : m_pTail;
        Node* n = new Node{prev ? prev->pNext : m_pHead, prev, T(value)};
        Link(n);
        return ToPos(n);
    }

    // The first element equal to value after startAfter (from the head when 0).
    POSITION Find(Arg value, POSITION startAfter = nullptr) const
    {
        Node* n = startAfter ? FromPos(startAfter)->pNext : m_pHead;
        for (; n; n = n->pNext)
            if (n->data == value)
                return ToPos(n);
        return nullptr;
    }
    // The position of the element with that index from the head, or 0.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_nCount)
            return nullptr;
        Node* n = m_pHead;
        while (index-- > 0)
            n = n->pNext;
        return ToPos(n);
    }

    int GetBlockSize() const { return m_nBlockSize; }

protected:
    static POSITION ToPos(Node* n) { return reinterpret_cast<POSITION>(n); }
    static Node* FromPos(POSITION pos)
    {
        if (!pos)
            VxcCollectionFault("list position is null");
        return reinterpret_cast<Node*>(pos);
    }
    static Node* NonEmpty(Node* n)
    {
        if (!n)
            VxcCollectionFault("list is empty");
        return n;
    }
    // Links a node whose pNext and pPrev already name its neighbours.
    void Link(Node* n)
    {
        if (n->pPrev)
            n->pPrev->pNext = n;
        else
            m_pHead = n;
        if (n->pNext)
            n->pNext->pPrev = n;
        else
            m_pTail = n;
        ++m_nCount;
    }
    void Unlink(Node* n)
    {
        if (n->pPrev)
            n->pPrev->pNext = n->pNext;
        else
            m_pHead = n->pNext;
        if (n->pNext)
            n->pNext->pPrev = n->pPrev;
        else
            m_pTail = n->pPrev;
        --m_nCount;
        delete n;
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    int m_nCount = 0;
    int m_nBlockSize;
};

// Object pointers; archived as a count and one object reference per element.
class CObList : public VxcList<CObject*, CObject*> {
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(int nBlockSize = 10) : VxcList(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

class CPtrList : public VxcList<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int nBlockSize = 10) : VxcList(nBlockSize) {}
};

// Texts; Find compares texts. Archived as a count and the texts.
class CStringList : public VxcList<CString, const CString&> {
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(int nBlockSize = 10) : VxcList(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};
