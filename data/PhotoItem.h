#pragma once
// A reference buffer (an id and three texts); the importer of earlier
// cookbooks uses it as a work buffer.

#include "CString.h"
#include "Object.h"
#include "RecordId.h"

class CPhotoItem : public CObject {
    DECLARE_SERIAL(CPhotoItem)
public:
    CPhotoItem() = default;
    CPhotoItem(const CPhotoItem&) = default;
    CPhotoItem& operator=(const CPhotoItem&) = default;

    // The id goes as a text (its characters), then the three texts; loading
    // takes the id from the first six characters of the text read.
    void Serialize(CArchive& ar) override;

    CRecordId m_id;
    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
};
