#pragma once
// The class library's hash maps from texts, 16-bit numbers and pointers to
// object pointers, plain pointers and texts. Iteration runs bucket by bucket;
// for the same operations in the same order it is always the same. The table
// grows when it holds more than twice as many keys as buckets.

#include <cstring>
#include <vector>

#include "CString.h"
#include "Collections.h"
#include "Object.h"

// Keys: how each key type hashes and compares, as stored (K) and passed (KArg).
struct VxcStringKey {
    static UINT Hash(const char* key)
    {
        // FNV-1a over the bytes: cheap, and stable between builds and runs.
        UINT h = 2166136261u;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key ? key : ""); *p; ++p)
            h = (h ^ *p) * 16777619u;
        return h;
    }
    static bool Equal(const CString& stored, const char* key)
    {
        return std::strcmp(stored.c_str(), key ? key : "") == 0;
    }
};

struct VxcNumberKey {
    static UINT Hash(uintptr_t key)
    {
        uint64_t x = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
        return static_cast<UINT>(x >> 32);
    }
};

struct VxcWordKey : VxcNumberKey {
    static UINT Hash(WORD key) { return VxcNumberKey::Hash(key); }
    static bool Equal(WORD stored, WORD key) { return stored == key; }
};

struct VxcPtrKey : VxcNumberKey {
    static UINT Hash(const void* key) { return VxcNumberKey::Hash(reinterpret_cast<uintptr_t>(key)); }
    static bool Equal(void* stored, const void* key) { return stored == key; }
};

template <class K, class KArg, class V, class VArg, class Traits>
class VxcMap : public CObject {
protected:
    struct Assoc {
        Assoc* pNext;
        UINT nHash;
        K key;
        V value;
    };

public:
    // The block size was the allocation step of the classic maps; kept for callers.
    explicit VxcMap(int nBlockSize = 10) : m_nBlockSize(nBlockSize) {}
    ~VxcMap() override { RemoveAll(); }
    VxcMap(const VxcMap&) = delete;
    VxcMap& operator=(const VxcMap&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(KArg key, V& rValue) const
    {
        const Assoc* a = Find(key);
        if (!a)
            return FALSE;
        rValue = a->value;
        return TRUE;
    }
    // The value under key; a new key is entered with a zero (empty) value.
    V& operator[](KArg key)
    {
        UINT h = Traits::Hash(key);
        if (Assoc* a = Find(key, h))
            return a->value;
        if (m_buckets.empty())
            m_buckets.assign(m_nHashTableSize, nullptr);
        else if (static_cast<UINT>(m_nCount) >= 2 * m_buckets.size())
            Rehash(static_cast<UINT>(m_buckets.size()) * 2 + 1);
        size_t b = h % m_buckets.size();
        Assoc* a = new Assoc{m_buckets[b], h, K(key), V()};
        m_buckets[b] = a;
        ++m_nCount;
        return a->value;
    }
    void SetAt(KArg key, VArg value) { (*this)[key] = value; }

    BOOL RemoveKey(KArg key)
    {
        if (m_buckets.empty())
            return FALSE;
        UINT h = Traits::Hash(key);
        for (Assoc** link = &m_buckets[h % m_buckets.size()]; *link; link = &(*link)->pNext) {
            Assoc* a = *link;
            if (a->nHash == h && Traits::Equal(a->key, key)) {
                *link = a->pNext;
                delete a;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        for (Assoc*& head : m_buckets) {
            for (Assoc* a = head; a;) {
                Assoc* next = a->pNext;
                delete a;
                a = next;
            }
            head = nullptr;
        }
        m_buckets.clear();
        m_nCount = 0;
    }

    // Iteration: GetStartPosition, then GetNextAssoc until the position is 0.
    POSITION GetStartPosition() const { return m_nCount ? BEFORE_START_POSITION : nullptr; }
    void GetNextAssoc(POSITION& rNextPosition, K& rKey, V& rValue) const
    {
        if (!rNextPosition || m_buckets.empty())
            VxcCollectionFault("GetNextAssoc: no position");
        const Assoc* a = rNextPosition == BEFORE_START_POSITION
                             ? FirstFrom(0)
                             : reinterpret_cast<const Assoc*>(rNextPosition);
        if (!a)
            VxcCollectionFault("GetNextAssoc: no position");
        rKey = a->key;
        rValue = a->value;
        const Assoc* next = a->pNext ? a->pNext : FirstFrom(a->nHash % m_buckets.size() + 1);
        rNextPosition = reinterpret_cast<POSITION>(const_cast<Assoc*>(next));
    }

    UINT GetHashTableSize() const
    {
        return m_buckets.empty() ? m_nHashTableSize : static_cast<UINT>(m_buckets.size());
    }
    // Sets the number of buckets (the keys held are spread over them again).
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
        if (hashSize == 0)
            hashSize = 1;
        m_nHashTableSize = hashSize;
        if (!m_buckets.empty())
            Rehash(hashSize);
        else if (bAllocNow)
            m_buckets.assign(hashSize, nullptr);
    }

    int GetBlockSize() const { return m_nBlockSize; }

protected:
    Assoc* Find(KArg key, UINT h) const
    {
        if (m_buckets.empty())
            return nullptr;
        for (Assoc* a = m_buckets[h % m_buckets.size()]; a; a = a->pNext)
            if (a->nHash == h && Traits::Equal(a->key, key))
                return a;
        return nullptr;
    }
    Assoc* Find(KArg key) const { return Find(key, Traits::Hash(key)); }
    const Assoc* FirstFrom(size_t bucket) const
    {
        for (; bucket < m_buckets.size(); ++bucket)
            if (m_buckets[bucket])
                return m_buckets[bucket];
        return nullptr;
    }
    void Rehash(UINT size)
    {
        std::vector<Assoc*> buckets(size, nullptr);
        // Old buckets in order, each chain reversed onto the new heads: the
        // result depends only on the keys and the order they were entered.
        for (Assoc* head : m_buckets) {
            for (Assoc* a = head; a;) {
                Assoc* next = a->pNext;
                size_t b = a->nHash % size;
                a->pNext = buckets[b];
                buckets[b] = a;
                a = next;
            }
        }
        m_buckets.swap(buckets);
    }

    std::vector<Assoc*> m_buckets;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;
    int m_nBlockSize;
};

// Texts to object pointers; archived as a count and key, object pairs.
class CMapStringToOb : public VxcMap<CString, const char*, CObject*, CObject*, VxcStringKey> {
    DECLARE_SERIAL(CMapStringToOb)
public:
    explicit CMapStringToOb(int nBlockSize = 10) : VxcMap(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

// Texts to texts; archived as a count and key, value pairs.
class CMapStringToString : public VxcMap<CString, const char*, CString, const char*, VxcStringKey> {
    DECLARE_SERIAL(CMapStringToString)
public:
    explicit CMapStringToString(int nBlockSize = 10) : VxcMap(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

class CMapStringToPtr : public VxcMap<CString, const char*, void*, void*, VxcStringKey> {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(int nBlockSize = 10) : VxcMap(nBlockSize) {}
};

// 16-bit numbers to object pointers; archived as a count and key, object pairs.
class CMapWordToOb : public VxcMap<WORD, WORD, CObject*, CObject*, VxcWordKey> {
    DECLARE_SERIAL(CMapWordToOb)
public:
    explicit CMapWordToOb(int nBlockSize = 10) : VxcMap(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

class CMapWordToPtr : public VxcMap<WORD, WORD, void*, void*, VxcWordKey> {
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    explicit CMapWordToPtr(int nBlockSize = 10) : VxcMap(nBlockSize) {}
};

class CMapPtrToPtr : public VxcMap<void*, void*, void*, void*, VxcPtrKey> {
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    explicit CMapPtrToPtr(int nBlockSize = 10) : VxcMap(nBlockSize) {}
};
