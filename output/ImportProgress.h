#pragma once
// What an import shows while it runs: two status lines and the user's cancel.
// On Windows the cancel dialog stands behind it; tests use their own.

#include <cstdint>

class CImportProgress {
public:
    virtual ~CImportProgress() = default;
    // Shows the text on line 1 or 2, lets pending messages through and
    // answers nonzero once the user has asked to stop.
    virtual int16_t SetStatus(const char* text, int nLine) = 0;
};
