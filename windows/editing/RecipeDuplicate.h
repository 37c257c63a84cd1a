#pragma once
// A copy of a stored recipe under a new title in a chosen chapter: a new
// recipe of the cookbook with every part of the source (texts, times,
// servings, cost, ingredient lines, categories, references, nutrition).

#include <cstdint>

#include "CString.h"
#include "RecordId.h"

class CCookbookDatabase;

// 0 stored (newId has the copy's id), 2 the source cannot be read or the
// insert failed, 3 the cookbook is read-only.
int DuplicateRecipe(CCookbookDatabase& db, const CRecordId& sourceId, const char* title, const CRecordId& chapterId,
                    const char* chapterName, CRecordId* newId = nullptr);
