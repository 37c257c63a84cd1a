#pragma once
// A bitmap button with a pressed and an available state, one picture for each
// of the four combinations. It starts disabled, not pressed and available; its
// owner enables it and changes its states.

#include <cstdint>

#include "ClassLibUi.h"

class CTwoStateButton : public CBitmapButton {
public:
    CTwoStateButton() = default;

    // Available and up, available and pressed, unavailable and up, unavailable
    // and pressed; the first is shown.
    void SetBitmapNames(const char* up, const char* pressed, const char* unavailableUp,
                        const char* unavailablePressed);
    BOOL Attach(UINT nID, CWnd* pParent);
    void SetPressed(BOOL pressed);
    void SetAvailable(BOOL available);
    BOOL IsPressed() const { return m_bPressed; }
    BOOL IsAvailable() const { return m_bAvailable; }
    // The name of the picture shown now.
    const CString& ShownBitmap() const;

private:
    void Show();

    int16_t m_bPressed = 0;
    int16_t m_bAvailable = 1;
    CString m_names[4];
};
