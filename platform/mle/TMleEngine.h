// The multi-line edit engine: the text, its lines, selection, undo, search, import/export.
#pragma once

#include "platform/mle/TGapBuffer.h"
#include "platform/mle/TLineIndex.h"
#include "platform/mle/TMleBuffer.h"
#include "platform/mle/TUndoStack.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// An insertion point: a byte offset into the text, where a line break is one LF.
using IPT = std::int64_t;

inline constexpr int MLFIE_CFTEXT = 0;
inline constexpr int MLFIE_NOTRANS = 1;

inline constexpr unsigned MLFSEARCH_CASESENSITIVE = 1;
inline constexpr unsigned MLFSEARCH_SELECTMATCH = 2;

inline constexpr int MLFQS_MINSEL = 1;
inline constexpr int MLFQS_MAXSEL = 2;
inline constexpr int MLFQS_ANCHORSEL = 3;
inline constexpr int MLFQS_CURSORSEL = 4;

// A search request: Start and Stop -1 mean the cursor and the end of the text. On a
// match, Start is the match's position and Found its length in bytes.
struct TMleSearch {
    std::string_view Find;
    IPT Start = -1;
    IPT Stop = -1;
    IPT Found = 0;
};

// One change of the text: at Pos, Removed bytes holding LinesRemoved line breaks gave way
// to Inserted bytes holding LinesInserted. Lines before Pos's line are untouched.
struct TMleChange {
    IPT Pos;
    IPT Removed;
    IPT Inserted;
    IPT LinesRemoved;
    IPT LinesInserted;
};

// The engine behind the edit control; the view shows it and feeds it the user's input.
// Undo steps: every change between two CommandBoundary calls undoes as one step, and a
// typed run (Type, or a run of KeyBackspace or KeyDelete, each continuing where the last
// left the cursor) stays one step across boundaries. The view calls CommandBoundary at
// every user input anywhere in the application, since a command such as a change-all
// comes from another window.
class TMleEngine {
public:
    TMleEngine();
    TMleEngine(const TMleEngine&) = delete;
    TMleEngine& operator=(const TMleEngine&) = delete;

    void Format(int format);
    int QueryFormat() const { return FFormat; }
    // The buffer of the next imports (source) or exports (target).
    void SetImportExport(const char* buffer, std::size_t size);
    void SetImportExport(char* buffer, std::size_t size);
    // The bytes of buffer are imported next, in order, each chunk at the end of the text and
    // before any other change: an empty engine takes buffer's block as its storage (buffer
    // ends empty, its bytes stay where they are until imported), so they are converted in
    // place and held once. An engine that holds text leaves buffer as it is.
    void TakeImportBuffer(TMleBuffer& buffer);
    // Inserts count bytes of the buffer at ipt in the current format and advances ipt;
    // returns the bytes added to the text. Allowed when read-only.
    std::size_t Import(IPT& ipt, std::size_t count);
    // Copies up to count text bytes from ipt into the buffer in the current format, never
    // splitting a CR LF; advances ipt, lowers count, returns the bytes written.
    std::size_t Export(IPT& ipt, std::size_t& count);
    IPT QueryTextLength() const { return static_cast<IPT>(FText.Size()); }
    // Bytes of the range [start, start + count) in the current export format.
    IPT QueryFormatTextLength(IPT start, IPT count) const;

    bool QueryChanged() const { return FChanged; }
    void SetChanged(bool changed) { FChanged = changed; }
    void ResetUndo();
    bool Undo();
    void CommandBoundary() { FBoundary = true; }

    IPT QuerySel(int option) const;
    IPT Anchor() const { return FAnchor; }
    IPT Cursor() const { return FCursor; }
    IPT SelMin() const { return FAnchor < FCursor ? FAnchor : FCursor; }
    IPT SelMax() const { return FAnchor < FCursor ? FCursor : FAnchor; }
    void SetSel(IPT anchor, IPT cursor);

    // Logical lines (count the LFs before ipt; the start of a line).
    IPT LineFromChar(IPT ipt) const;
    IPT CharFromLine(IPT line) const;
    IPT LineCount() const { return static_cast<IPT>(FLines.LineBreaks()) + 1; }
    // Position of the line's LF, or the text's end for the last line.
    IPT LineEnd(IPT line) const;

    bool Search(unsigned options, TMleSearch& search);
    // Replaces the selection with text; the cursor ends behind it, nothing selected.
    bool Insert(std::string_view text);
    std::string SelectedText() const;
    bool DeleteSelection();

    std::string Text(IPT start, IPT count) const;
    void CopyText(IPT start, IPT count, char* out) const;
    char At(IPT ipt) const { return FText.At(static_cast<std::size_t>(ipt)); }
    // The next or previous character (UTF-8 code point; an invalid byte alone).
    IPT NextChar(IPT ipt) const;
    IPT PrevChar(IPT ipt) const;
    // Number of characters in [start, end), read in place; a sequence cut by end or an
    // invalid byte counts a character per byte.
    IPT CharCount(IPT start, IPT end) const;

    // Typing: replaces the selection, or with overwrite the characters under the cursor
    // up to the line's end.
    bool Type(std::string_view text, bool overwrite);
    bool KeyBackspace();
    bool KeyDelete();

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    std::size_t MemoryUsed() const;

    std::function<void(TMleEngine* sender, const TMleChange& change)> OnChange;
    std::function<void(TMleEngine* sender)> OnSelChange;

private:
    enum class TRun { None, Typing, Backspace, Delete };
    struct TPattern {
        std::string Text;
        bool CaseSensitive = false;
        std::vector<char32_t> Folded;
        std::vector<unsigned char> Leads;
    };

    void BeginStep(TRun run, IPT pos);
    void Replace(IPT pos, IPT removed, const char* data, std::size_t inserted, bool record);
    void Changed(IPT pos, IPT removed, IPT inserted, IPT linesRemoved, IPT linesInserted);
    void MoveSel(IPT anchor, IPT cursor);
    IPT Clamp(IPT ipt) const;
    const TPattern& Compile(std::string_view text, bool caseSensitive);

    TGapBuffer FText;
    TLineIndex FLines{FText};
    TUndoStack FUndo;
    int FFormat = MLFIE_CFTEXT;
    const char* FImport = nullptr;
    char* FExport = nullptr;
    std::size_t FBufferSize = 0;
    IPT FAnchor = 0;
    IPT FCursor = 0;
    bool FChanged = false;
    bool FReadOnly = false;
    IPT FPendingCR = -1;
    bool FBoundary = true;
    TRun FRun = TRun::None;
    IPT FRunPos = -1;
    TPattern FPattern;
};
