#pragma once
// The status display of a long read (the category tree, for one): a small
// window with a title, a picture and a status line while the cookbook is read.
// The window belongs to the shell; the data layer asks for one through a maker
// that the shell installs at start-up. Without a maker (the native build, tests
// that install none) nothing is shown.

#include <memory>

#include "WinSeam.h"

class CLoadStatus {
public:
    virtual ~CLoadStatus() = default;
    // Shows the text on line 1 or 2 of the display.
    virtual void SetText(const char* text, int line) = 0;

protected:
    CLoadStatus() = default;
    CLoadStatus(const CLoadStatus&) = delete;
    CLoadStatus& operator=(const CLoadStatus&) = delete;
};

// Makes a display: title and picture by string id, seconds after which it may
// close itself (0: stays), modal flag, layout (2: two lines). The display goes
// away with the object.
using LoadStatusMaker = std::unique_ptr<CLoadStatus> (*)(UINT titleId, UINT pictureId, int seconds,
                                                         BOOL modal, int layout);

// Installs the maker (0 removes it); returns the one installed before.
LoadStatusMaker SetLoadStatusMaker(LoadStatusMaker maker);
// A display from the installed maker, or none.
std::unique_ptr<CLoadStatus> MakeLoadStatus(UINT titleId, UINT pictureId, int seconds, BOOL modal, int layout);
