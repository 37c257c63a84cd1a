#pragma once
// The reference rows of an open record set (REFERENC or ShowReferences), read
// into a reference list.

class CPortRecordset;
class CRefList;

// From the current row to the last: a RefListItem with REFID, NAME, CONTENT
// and REFTYPE (its first letter) each, appended in row order.
void AppendReferenceRows(CPortRecordset& rs, CRefList& list);
