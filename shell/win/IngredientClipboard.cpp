/*
 * Copies, cuts and pastes selected ingredient lines, with the recipe's list and the list box kept
 * row for row in step. Copy gathers the selected lines, builds a text block and a block of
 * fixed-size records, and then hands both to the clipboard; Cut runs Copy first and removes the
 * lines only after it succeeds. Paste decodes the records with ReadLines and then puts them in one
 * by one through InsertLine. The small guard classes free, unlock and close on early returns, so
 * their order of declaration matters.
 */
#include "IngredientClipboard.h"

#include <cstring>
#include <string>

#include "AppGlobals.h"
#include "ClassLibUi.h"
#include "IngredientFormatter.h"
#include "RecipeData.h"

namespace {

// A moveable, zero-filled global block, freed unless handed to the clipboard.
class GlobalBlock {
public:
    // A size of 0 gives no block at all, so the bool test also covers an empty request.
    explicit GlobalBlock(std::size_t size) : m_h(size ? ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size) : nullptr) {}
    // Takes over a handle allocated elsewhere, null included; Copy wraps the result of BuildText
    // this way.
    explicit GlobalBlock(HGLOBAL adopted) : m_h(adopted) {}
    ~GlobalBlock()
    {
        if (m_h)
            ::GlobalFree(m_h);
    }
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    explicit operator bool() const { return m_h != nullptr; }
    HGLOBAL Get() const { return m_h; }
    HGLOBAL Release()
    {
        HGLOBAL h = m_h;
        m_h = nullptr;
        return h;
    }

private:
    HGLOBAL m_h;
};

// A lock on a global block for the life of the object.
class LockedBlock {
public:
    explicit LockedBlock(HGLOBAL h) : m_h(h), m_p(h ? ::GlobalLock(h) : nullptr) {}
    ~LockedBlock()
    {
        if (m_p)
            ::GlobalUnlock(m_h);
    }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    uint8_t* Bytes() const { return static_cast<uint8_t*>(m_p); }
    // GlobalSize may report more than was asked for at allocation, so this is an upper bound on
    // the data and not its exact length.
    std::size_t Size() const { return m_p ? ::GlobalSize(m_h) : 0; }

private:
    HGLOBAL m_h;
    void* m_p;
};

// The clipboard, open for the main window, closed on every way out.
class ClipboardSession {
public:
    ClipboardSession()
    {
        CWnd* main = AfxGetMainWnd();
        m_open = ::OpenClipboard(main ? main->GetSafeHwnd() : nullptr) != FALSE;
    }
    ~ClipboardSession()
    {
        if (m_open)
            ::CloseClipboard();
    }
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    bool IsOpen() const { return m_open; }

private:
    bool m_open;
};

// The count word holds at most this many records.
constexpr std::size_t kMaxRecords = 32767;

}  // namespace

HGLOBAL CIngredientClipboard::BuildText(CListBox& list) const
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetSel(i) > 0) {
            CString text;
            list.GetText(i, text);
            lines.emplace_back(static_cast<const char*>(text));
        }
    }
    std::string text = BuildIngredientText(lines);
    if (text.empty())
        return nullptr;
    GlobalBlock block(text.size() + 1);
    // Declared after block, so it is destroyed first: the memory is unlocked before a failed block
    // is freed. On success Release has already emptied block by then.
    LockedBlock lock(block.Get());
    if (!lock.Bytes())
        return nullptr;
    std::memcpy(lock.Bytes(), text.c_str(), text.size() + 1);
    return block.Release();
}

void CIngredientClipboard::PackLine(const CIngData& line)
{
    PackIngredientRecord(line, m_nSelected, m_record);
}

bool CIngredientClipboard::UnpackLine(const uint8_t* record, CIngData& line)
{
    return UnpackIngredientRecord(record, line);
}

int CIngredientClipboard::FindFirstSelected(CListBox& list)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetSel(i) > 0)
            return i;
    return -1;
}

int16_t CIngredientClipboard::Copy(CListBox& list, CRecipeData& recipe)
{
    if (list.GetSelCount() <= 0)
        return 1;
    // The recipe's lines whose list box lines are selected. Mend: only those
    // are counted, so a list box with more selected lines than the recipe has
    // lines does not put blank records on the clipboard.
    std::vector<const CIngData*> chosen;
    // Counts list nodes, not ingredient lines: it advances even when the cast fails, which keeps
    // it equal to the list box row.
    int position = 0;
    CCustObList& lines = recipe.GetIngredients();
    for (POSITION pos = lines.GetHeadPosition(); pos; ++position) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        if (line && list.GetSel(position) > 0)
            chosen.push_back(line);
    }
    // The upper limit keeps the cast to int16_t below from overflowing.
    if (chosen.empty() || chosen.size() > kMaxRecords)
        return 0;
    // Must be set before the packing loop, because PackLine passes this count along with each
    // record.
    m_nSelected = static_cast<int16_t>(chosen.size());

    ClipboardSession clipboard;
    if (!clipboard.IsOpen())
        return 0;
    // Both blocks are complete before the clipboard is emptied, so running out of memory leaves
    // its old contents in place.
    GlobalBlock text(BuildText(list));
    if (!text)
        return 0;
    GlobalBlock records(chosen.size() * kIngredientRecordSize);
    if (!records)
        return 0;
    {
        // The inner scope drops this lock before the handle is passed on; clipboard memory must be
        // unlocked by the time the clipboard closes.
        LockedBlock lock(records.Get());
        if (!lock.Bytes())
            return 0;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            PackLine(*chosen[i]);
            std::memcpy(lock.Bytes() + i * kIngredientRecordSize, m_record, kIngredientRecordSize);
        }
    }
    ::EmptyClipboard();
    // The clipboard owns both blocks from here on.
    if (::SetClipboardData(CF_TEXT, text.Get()))
        text.Release();
    if (::SetClipboardData(g_cfIngredient, records.Get()))
        records.Release();
    return 1;
}

int16_t CIngredientClipboard::Cut(CListBox& list, CRecipeData& recipe)
{
    // Copy also answers 1 when nothing is selected, so the selection is tested here first.
    if (list.GetSelCount() <= 0 || Copy(list, recipe) == 0)
        return 0;
    CCustObList& lines = recipe.GetIngredients();
    int16_t removed = 0;
    int position = lines.GetCount() - 1;
    // Runs from the tail so that a deletion does not shift rows still to be visited: with rows 1
    // and 3 selected, row 3 goes first and row 1 is still row 1. GetPrev moves pos on before
    // RemoveAt drops the node.
    for (POSITION pos = lines.GetTailPosition(); pos; --position) {
        POSITION at = pos;
        CObject* line = lines.GetPrev(pos);
        if (list.GetSel(position) > 0) {
            lines.RemoveAt(at);
            delete line;
            list.DeleteString(static_cast<UINT>(position));
            ++removed;
        }
    }
    return removed;
}

std::vector<std::unique_ptr<CIngData>> CIngredientClipboard::ReadLines()
{
    std::vector<std::unique_ptr<CIngData>> out;
    ClipboardSession clipboard;
    if (!clipboard.IsOpen() || !g_cfIngredient)
        return out;
    HANDLE data = ::GetClipboardData(g_cfIngredient);
    if (!data)
        return out;
    // The handle still belongs to the clipboard, so it is locked but not freed. Being declared
    // after the session, the lock ends before the clipboard closes.
    LockedBlock lock(data);
    int16_t count = IngredientRecordCount(lock.Bytes(), lock.Size());
    for (int16_t i = 0; i < count; ++i) {
        auto line = std::make_unique<CIngData>();
        // Mend: a damaged record refuses the whole paste rather than a part of it.
        if (!UnpackLine(lock.Bytes() + static_cast<std::size_t>(i) * kIngredientRecordSize, *line))
            return {};
        out.push_back(std::move(line));
    }
    return out;
}

void CIngredientClipboard::InsertLine(CListBox& list, CRecipeData& recipe, std::unique_ptr<CIngData> line)
{
    int position = FindFirstSelected(list);
    CCustObList& lines = recipe.GetIngredients();
    POSITION before = nullptr;
    if (position >= 0) {
        POSITION pos = lines.GetHeadPosition();
        for (int i = 0; pos && i < position; ++i)
            lines.GetNext(pos);
        before = pos;
    }
    // The list holds plain pointers, so ownership leaves the unique_ptr here.
    CIngData* added = line.release();
    if (before)
        lines.InsertBefore(before, added);
    else
        lines.AddTail(added);

    // The text as the editor shows a line: unscaled, one line.
    CIngredientFormatter formatter(nullptr, &lines, recipe.m_nServings);
    formatter.FormatLine(*added);
    // Without a selection position is -1, which the list box takes as append, matching AddTail
    // above.
    list.InsertString(position, CIngredientFormatter::ListText(formatter.GetLine()));
    // The line that was selected is one further down and stays selected.
    if (position >= 0)
        list.SetSel(position + 1, TRUE);
}

// Clipboard order holds because InsertLine moves the selection down with its line: with row 2
// selected, the first pasted line becomes row 2, the selection moves to 3, and the second line
// goes in at 3.
int16_t CIngredientClipboard::Paste(CListBox& list, CRecipeData& recipe)
{
    std::vector<std::unique_ptr<CIngData>> lines = ReadLines();
    for (auto& line : lines)
        InsertLine(list, recipe, std::move(line));
    // The moved-from pointers still count in size(), and ReadLines counts in int16_t, so the cast
    // fits.
    return static_cast<int16_t>(lines.size());
}
