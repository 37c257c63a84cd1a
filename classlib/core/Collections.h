#pragma once
// What the array, list and map classes share: the position type of lists and
// maps, and the one place that reports a caller's misuse of a collection.

#include "WinSeam.h"

// A place in a list or map, opaque to callers; 0 means "no position".
typedef struct VxcPositionTag* POSITION;
// The position before the first association of a map (the classic start value).
#define BEFORE_START_POSITION ((POSITION)-1L)

// An index or position outside the collection. A wrong index would corrupt
// memory, so it stops the operation with std::out_of_range instead.
[[noreturn]] void VxcCollectionFault(const char* what);
