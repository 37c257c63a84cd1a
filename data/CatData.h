#pragma once
// Three texts of an earlier file format, read only through the archive.

#include "CString.h"
#include "Object.h"

class CCatData : public CObject {
    DECLARE_SERIAL(CCatData)
public:
    CCatData() = default;
    CCatData(const CCatData&) = default;
    CCatData& operator=(const CCatData&) = default;

    void Serialize(CArchive& ar) override;  // the three texts in order

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
};
