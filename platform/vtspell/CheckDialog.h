#pragma once
// The library's check dialog: the unknown word, its line, a replacement to
// type or pick from the suggestions, and Ignore, Ignore All, Change, Change
// All, Add and Cancel. Modal over the caller's active window.

#include <windows.h>

#include "SpellSession.h"

namespace vtspell {

class CheckDialog : public SpellPrompt {
public:
    explicit CheckDialog(HINSTANCE module) : m_module(module) {}
    SpellDecision Ask(const SpellQuery& query) override;

private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void Init(HWND dialog);
    void Finish(HWND dialog, SpellDecision::Kind kind);

    HINSTANCE m_module;
    const SpellQuery* m_query = nullptr;
    SpellDecision m_decision;
};

}  // namespace vtspell
