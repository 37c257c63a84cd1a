#pragma once
// Maps from a Win32 handle to the library object that wraps it.
//
// Permanent entries are objects that their creator owns (a window object made with
// new or as a member); the map only points at them. Temporary entries are made on
// demand for handles no object wraps (FromHandle) and are owned by the map, which
// deletes them at idle time after detaching the handle, so the handle itself lives on.

#include <memory>
#include <unordered_map>
#include <vector>

template <class T, class H>
class HandleMap {
public:
    using MakeFn = T* (*)(H);       // a new object wrapping h, not registered anywhere
    using ReleaseFn = void (*)(T*); // forgets the handle so deleting the object leaves it alone

    HandleMap(MakeFn make, ReleaseFn release) : m_make(make), m_release(release) {}
    HandleMap(const HandleMap&) = delete;
    HandleMap& operator=(const HandleMap&) = delete;
    ~HandleMap() { DeleteTemporaries(); }

    T* FromHandlePermanent(H h) const
    {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? nullptr : it->second;
    }

    T* FromHandle(H h)
    {
        if (!h)
            return nullptr;
        if (T* p = FromHandlePermanent(h))
            return p;
        auto it = m_temporary.find(h);
        if (it != m_temporary.end())
            return it->second.get();
        T* made = m_make(h);
        m_temporary.emplace(h, std::unique_ptr<T>(made));
        return made;
    }

    void SetPermanent(H h, T* object)
    {
        RetireTemporary(h);
        m_permanent[h] = object;
    }

    void RemoveHandle(H h)
    {
        m_permanent.erase(h);
        RetireTemporary(h);
    }

    bool IsTemporary(const T* object) const
    {
        for (const auto& e : m_temporary)
            if (e.second.get() == object)
                return true;
        return false;
    }

    void DeleteTemporaries()
    {
        auto temporary = std::move(m_temporary);
        m_temporary.clear();
        for (auto& e : temporary)
            m_release(e.second.get());
        m_retired.clear();
    }

private:
    // A temporary whose handle went away or got a permanent object: the object may
    // still be in a caller's hands until idle time, so it is kept, handle-less.
    void RetireTemporary(H h)
    {
        auto it = m_temporary.find(h);
        if (it == m_temporary.end())
            return;
        m_release(it->second.get());
        m_retired.push_back(std::move(it->second));
        m_temporary.erase(it);
    }

    MakeFn m_make;
    ReleaseFn m_release;
    std::unordered_map<H, T*> m_permanent;
    std::unordered_map<H, std::unique_ptr<T>> m_temporary;
    std::vector<std::unique_ptr<T>> m_retired;
};
