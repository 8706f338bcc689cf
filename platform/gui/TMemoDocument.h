// The edit control's text with its font metrics and its display lines.
#pragma once

#include "platform/gui/TTextMetrics.h"
#include "platform/mle/TMleEngine.h"
#include "platform/mle/TMleLayout.h"

#include <functional>
#include <memory>
#include <vector>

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

    void SetFont(const QFont& Font);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // The width in pixels that lines wrap at.
    int WrapWidth() const { return FWrapWidth; }
    void SetWrapWidth(int Pixels);

    // The start of each display line of a logical line.
    const std::vector<IPT>& Rows(IPT Line);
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
    std::unique_ptr<TMleLayout> FLayout;
    bool FWordWrap = false;
    int FWrapWidth = 0;
    std::vector<IPT> FSingleRow;
};
