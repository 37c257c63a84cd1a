#pragma once
// The document of the forms that keep their data in the cookbook itself:
// nothing of its own to load or store.

#include "ClassLibUi.h"

class CGenericDoc : public CDocument {
    DECLARE_SERIAL(CGenericDoc)
public:
    CGenericDoc() = default;
    void Serialize(CArchive& ar) override;
};
