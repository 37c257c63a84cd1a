#pragma once
// The class library's arrays: of object pointers, plain pointers, strings and
// whole numbers. They grow on demand; an index outside the array throws
// std::out_of_range (see Collections.h). None of them owns what it points to.

#include <algorithm>
#include <vector>

#include "CString.h"
#include "Collections.h"
#include "Object.h"

// The operations every array shares; T is the element, Arg how it is passed in.
template <class T, class Arg>
class VxcArray : public CObject {
public:
    VxcArray() = default;
    VxcArray(const VxcArray&) = delete;
    VxcArray& operator=(const VxcArray&) = delete;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }

    // New elements are zero (empty texts); growBy -1 keeps the growth step.
    void SetSize(int newSize, int growBy = -1)
    {
        if (newSize < 0)
            VxcCollectionFault("SetSize: negative size");
        if (growBy >= 0)
            m_nGrowBy = growBy;
        Reserve(static_cast<size_t>(newSize));
        m_data.resize(static_cast<size_t>(newSize), T());
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const T& GetAt(int index) const { return m_data[Check(index)]; }
    void SetAt(int index, Arg value) { m_data[Check(index)] = value; }
    T& ElementAt(int index) { return m_data[Check(index)]; }
    const T& operator[](int index) const { return GetAt(index); }
    T& operator[](int index) { return ElementAt(index); }
    // The elements in one block, or 0 for an empty array.
    T* GetData() { return m_data.empty() ? nullptr : m_data.data(); }
    const T* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }

    // Sets the element at index, growing the array to reach it.
    void SetAtGrow(int index, Arg value)
    {
        if (index < 0)
            VxcCollectionFault("SetAtGrow: negative index");
        if (index >= GetSize())
            SetSize(index + 1);
        m_data[static_cast<size_t>(index)] = value;
    }
    // Appends one element; returns its index.
    int Add(Arg value)
    {
        Reserve(m_data.size() + 1);
        m_data.push_back(value);
        return GetSize() - 1;
    }
    // Appends the other array's elements; returns the index of the first one.
    int Append(const VxcArray& other)
    {
        int first = GetSize();
        if (&other == this) {
            std::vector<T> copy(m_data);
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            Reserve(m_data.size() + other.m_data.size());
            m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        }
        return first;
    }
    void Copy(const VxcArray& other)
    {
        if (&other != this)
            m_data = other.m_data;
    }
    // Inserts count copies of value before index; an index past the end grows
    // the array with zero elements up to it first.
    void InsertAt(int index, Arg value, int count = 1)
    {
        if (index < 0 || count < 0)
            VxcCollectionFault("InsertAt: negative index or count");
        T element(value);  // value may refer into this array
        if (index >= GetSize())
            SetSize(index);
        Reserve(m_data.size() + static_cast<size_t>(count));
        m_data.insert(m_data.begin() + index, static_cast<size_t>(count), element);
    }
    // Inserts every element of another array before index.
    void InsertAt(int index, const VxcArray* other)
    {
        if (index < 0 || !other)
            VxcCollectionFault("InsertAt: negative index or no array");
        std::vector<T> copy(other->m_data);
        if (index >= GetSize())
            SetSize(index);
        Reserve(m_data.size() + copy.size());
        m_data.insert(m_data.begin() + index, copy.begin(), copy.end());
    }
    // Removes count elements from index on.
    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count < 0 || index > GetSize() - count)
            VxcCollectionFault("RemoveAt: outside the array");
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

protected:
    size_t Check(int index) const
    {
        if (index < 0 || index >= GetSize())
            VxcCollectionFault("array index outside the array");
        return static_cast<size_t>(index);
    }
    void Reserve(size_t needed)
    {
        if (needed <= m_data.capacity())
            return;
        // At least the growth step, and at least half again, so that adding
        // one element at a time stays linear whatever step was asked for.
        size_t step = std::max<size_t>({static_cast<size_t>(std::max(m_nGrowBy, 0)), m_data.size() / 2, 4});
        m_data.reserve(std::max(needed, m_data.size() + step));
    }

    std::vector<T> m_data;
    int m_nGrowBy = 0;  // the smallest growth step; 0 lets the array choose
};

// Object pointers; archived as a count and one object reference per element.
class CObArray : public VxcArray<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
public:
    CObArray() = default;
    void Serialize(CArchive& ar) override;
};

class CPtrArray : public VxcArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() = default;
};

// Texts; archived as a count and the texts.
class CStringArray : public VxcArray<CString, const CString&> {
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() = default;
    void Serialize(CArchive& ar) override;
};

// 16-bit numbers; archived as a count and the numbers.
class CWordArray : public VxcArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)
public:
    CWordArray() = default;
    void Serialize(CArchive& ar) override;
};

// Bytes; archived as a count and the bytes.
class CByteArray : public VxcArray<BYTE, BYTE> {
    DECLARE_SERIAL(CByteArray)
public:
    CByteArray() = default;
    void Serialize(CArchive& ar) override;
};

// 32-bit numbers; archived as a count and the numbers.
class CDWordArray : public VxcArray<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)
public:
    CDWordArray() = default;
    void Serialize(CArchive& ar) override;
};

class CUIntArray : public VxcArray<UINT, UINT> {
    DECLARE_DYNAMIC(CUIntArray)
public:
    CUIntArray() = default;
};
