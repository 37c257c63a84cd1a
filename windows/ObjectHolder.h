#pragma once
// The browsing forms' second base: the drag source the drag-and-drop list
// boxes ask before an item leaves them, and one object held for the form
// (the add-to actions keep their progress window here while they run).

#include "Object.h"

class CObjectHolder {
public:
    CObjectHolder() = default;
    virtual ~CObjectHolder();
    CObjectHolder(const CObjectHolder&) = delete;
    CObjectHolder& operator=(const CObjectHolder&) = delete;

    // Whether the user may start dragging the item under the cursor.
    virtual BOOL CanStartDrag();

    // Takes the object; one held before is released first.
    void HoldObject(CObject* pObject);
    CObject* GetHeldObject() const { return m_pObject; }
    // Deletes the held object (a window object destroys its window as it
    // goes); an empty holder does nothing.
    void ReleaseObject();

protected:
    CObject* m_pObject = nullptr;  // owned
};
