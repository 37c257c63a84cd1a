/*
 * Shows one unknown word in a modal dialog and returns what the user chose for it. Ask stores the
 * query and a default Cancel in the object, then runs the dialog with the object's address as its
 * parameter. Proc keeps that address in DWLP_USER, so later messages find the object again. Init
 * fills the controls from the query, and Finish records the decision that Ask returns once the
 * dialog has closed. The query is borrowed for the length of one Ask, so an object serves one
 * dialog at a time.
 */
#include "CheckDialog.h"

#include <string>

#include "VtSpell.h"
#include "VtSpellResource.h"

namespace vtspell {

namespace {

std::string TextOf(HWND control)
{
    // The length leaves out the terminator, so the buffer gets one byte more and the resize drops
    // it again: "cat" gives length 3, a 4-byte buffer and a 3-character string.
    int length = ::GetWindowTextLengthA(control);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::GetWindowTextA(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void Offer(HWND dialog, int id, bool offered)
{
    ::EnableWindow(::GetDlgItem(dialog, id), offered ? TRUE : FALSE);
}

}  // namespace

SpellDecision CheckDialog::Ask(const SpellQuery& query)
{
    m_query = &query;
    m_decision = SpellDecision();
    m_decision.kind = SpellDecision::Cancel;
    HWND owner = ::GetActiveWindow();
    INT_PTR shown = ::DialogBoxParamA(m_module, MAKEINTRESOURCEA(IDD_VTSPELL_CHECK), owner, Proc,
                                      reinterpret_cast<LPARAM>(this));
    m_query = nullptr;
    // Finish ends the dialog with 1, so 0 or -1 here comes from DialogBoxParamA failing.
    if (shown <= 0)
        m_decision.kind = SpellDecision::Cancel;  // no dialog: nothing can be asked
    return m_decision;
}

void CheckDialog::Init(HWND dialog)
{
    const SpellQuery& q = *m_query;
    ::SetDlgItemTextA(dialog, IDC_VTSPELL_WORD, q.word.c_str());
    // Options of 0 stand for no restriction: everything is shown and enabled. With a nonzero value
    // each part needs its own bit.
    bool context = q.dialogOptions == 0 || (q.dialogOptions & kDialogContext);
    ::SetDlgItemTextA(dialog, IDC_VTSPELL_CONTEXT, context ? q.context.c_str() : "");
    HWND list = ::GetDlgItem(dialog, IDC_VTSPELL_SUGGESTIONS);
    bool suggest = q.dialogOptions == 0 || (q.dialogOptions & kDialogSuggest);
    if (suggest)
        for (const std::string& s : q.suggestions)
            ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
    // The replacement starts as the first suggestion, or as the word itself when there is none to
    // show, so Change without an edit then gives the same word back.
    std::string first = suggest && !q.suggestions.empty() ? q.suggestions.front() : q.word;
    if (suggest && !q.suggestions.empty())
        ::SendMessageA(list, LB_SETCURSEL, 0, 0);
    ::SetDlgItemTextA(dialog, IDC_VTSPELL_CHANGE_TO, first.c_str());
    if (q.dialogOptions != 0) {
        Offer(dialog, IDC_VTSPELL_ADD, q.dialogOptions & kDialogAdd);
        Offer(dialog, IDC_VTSPELL_IGNORE_ALL, q.dialogOptions & kDialogIgnoreAll);
        Offer(dialog, IDC_VTSPELL_CHANGE_ALL, q.dialogOptions & kDialogChangeAll);
        ::SendDlgItemMessageA(dialog, IDC_VTSPELL_CHANGE_TO, EM_SETREADONLY,
                              (q.dialogOptions & kDialogEdit) ? FALSE : TRUE, 0);
    }
}

void CheckDialog::Finish(HWND dialog, SpellDecision::Kind kind)
{
    m_decision.kind = kind;
    // Read for every kind of decision; CheckText uses it for Change and ChangeAll and ignores it
    // otherwise.
    m_decision.replacement = TextOf(::GetDlgItem(dialog, IDC_VTSPELL_CHANGE_TO));
    ::EndDialog(dialog, 1);
}

INT_PTR CALLBACK CheckDialog::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CheckDialog*>(::GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        // Stored before Init runs, because setting the edit text there sends WM_COMMAND back to
        // this procedure. Messages earlier than this one find DWLP_USER still zero.
        self = reinterpret_cast<CheckDialog*>(lParam);
        ::SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        self->Init(dialog);
        return TRUE;
    case WM_COMMAND: {
        if (!self)
            return FALSE;
        int id = LOWORD(wParam);
        int code = HIWORD(wParam);
        if (id == IDC_VTSPELL_SUGGESTIONS) {
            HWND list = reinterpret_cast<HWND>(lParam);
            LRESULT sel = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
            // LB_GETCURSEL gives -1 when no row is selected.
            if (sel >= 0 && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
                LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0);
                std::string text(static_cast<std::size_t>(length) + 1, '\0');
                ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text.data()));
                ::SetDlgItemTextA(dialog, IDC_VTSPELL_CHANGE_TO, text.c_str());
                // The text is already in the edit box, where Finish reads it, so a double click
                // returns the row clicked.
                if (code == LBN_DBLCLK)
                    self->Finish(dialog, SpellDecision::Change);
            }
            return TRUE;
        }
        switch (id) {
        case IDC_VTSPELL_IGNORE: self->Finish(dialog, SpellDecision::Ignore); return TRUE;
        case IDC_VTSPELL_IGNORE_ALL: self->Finish(dialog, SpellDecision::IgnoreAll); return TRUE;
        case IDC_VTSPELL_CHANGE: self->Finish(dialog, SpellDecision::Change); return TRUE;
        case IDC_VTSPELL_CHANGE_ALL: self->Finish(dialog, SpellDecision::ChangeAll); return TRUE;
        case IDC_VTSPELL_ADD: self->Finish(dialog, SpellDecision::Add); return TRUE;
        case IDCANCEL: self->Finish(dialog, SpellDecision::Cancel); return TRUE;
        default: return FALSE;
        }
    }
    default:
        return FALSE;
    }
}

}  // namespace vtspell
