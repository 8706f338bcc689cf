// The edit control's text with its font metrics and its display lines.
#pragma once

#include "platform/gui/TTextMetrics.h"
#include "platform/mle/TMleEngine.h"
#include "platform/mle/TMleLayout.h"

#include <functional>
#include <memory>

// One display line: row Row of logical line Line, from Start up to End (the next row's start,
// or the line's end for its last row).
struct TMemoRow {
    IPT Line;
    std::size_t Row;
    IPT Start;
    IPT End;
    bool Last;
};

// The engine, the measure of the control's font and, with word wrap on, the layout at the
// wrap width. Rows, LineFromChar and CharFromLine count display lines when wrapping and
// logical lines otherwise. Every user input anywhere in the application ends the engine's
// current undo step.
class TMemoDocument {
public:
    TMemoDocument();
    ~TMemoDocument();
    TMemoDocument(const TMemoDocument&) = delete;
    TMemoDocument& operator=(const TMemoDocument&) = delete;

    TMleEngine& Engine() { return FEngine; }
    const TMleEngine& Engine() const { return FEngine; }
    TTextMetrics& Metrics() const { return *FMetrics; }

    // Outline: the glyphs are drawn hollow, which a QFont cannot say.
    void SetFont(const QFont& Font, bool Outline = false);
    bool Outline() const { return FOutline; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // The width in pixels that lines wrap at.
    int WrapWidth() const { return FWrapWidth; }
    void SetWrapWidth(int Pixels);

    // Row Row of a logical line (both clamped), laying out no more of the line than that.
    TMemoRow RowOf(IPT Line, std::size_t Row);
    // The row holding Ipt; a row's end belongs to the next row but for the line's last.
    TMemoRow RowAt(IPT Ipt);
    std::size_t RowCount(IPT Line);
    IPT LineFromChar(IPT Ipt);
    IPT CharFromLine(IPT Line);

    // Text and selection changes, for the view.
    std::function<void(const TMleChange& Change)> OnTextChange;
    std::function<void()> OnSelChange;
    // Every text change, for the control, after the view heard of it.
    std::function<void()> OnChange;

private:
    void RebuildLayout();

    TMleEngine FEngine;
    std::unique_ptr<TTextMetrics> FMetrics;
    bool FOutline = false;
    std::unique_ptr<TMleLayout> FLayout;
    bool FWordWrap = false;
    int FWrapWidth = 0;
};
