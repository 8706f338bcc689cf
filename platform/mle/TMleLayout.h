// Word-wrap layout of an engine's text into display lines at a width.
#pragma once

#include "platform/mle/TMleEngine.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

// The view's text measure: the x at which run ends when drawn from x (tabs included).
using TMleMeasure = std::function<int(std::string_view run, int x)>;

// Lays out logical lines lazily: a line's display lines only as far as a query needs them
// (a row's breaks depend only on where it starts, so rows extend from the last known one),
// and display-line counts per group of logical lines only as far as an absolute query
// needs. An edit forgets the counts from its line on and re-wraps the edited line from the
// row before the edit for a short stretch, keeping the old rows when they meet again. So a
// view should scroll by logical line and row (RowsUpTo) and paint from there;
// LineFromChar and CharFromLine give the display-line numbers of the control's messages
// with word wrap on. The view forwards the engine's OnChange to TextChanged.
class TMleLayout {
public:
    TMleLayout(const TMleEngine& engine, TMleMeasure measure, int width);

    void SetWidth(int width);
    void SetMeasure(TMleMeasure measure);
    void TextChanged(const TMleChange& change);

    // Row starts of a logical line as offsets from the line's start (the first is 0):
    // all of them, or at least those up to the row holding offset. Valid until the next call.
    const std::vector<IPT>& Rows(IPT line);
    const std::vector<IPT>& RowsUpTo(IPT line, IPT offset);
    IPT DisplayLinesBefore(IPT line);
    IPT DisplayLineCount();
    IPT LineFromChar(IPT ipt);
    IPT CharFromLine(IPT displayLine);

private:
    struct TLineRows {
        std::vector<IPT> Starts{0};
        bool Complete = false;
    };
    enum class TWrapEnd { LineEnd, Stopped, OutOfText };

    TLineRows& Extend(IPT line, IPT offset);
    // Appends the row starts after from (text starts there and reaches the line's end when
    // whole) to rows; stops when stop accepts a new row start.
    TWrapEnd WrapFrom(std::string_view text, bool whole, IPT from, std::vector<IPT>& rows,
                      const std::function<bool(IPT)>& stop) const;
    IPT CountRows(IPT line);
    void EnsureGroups(IPT groups);
    void Rewrap(IPT line, const TMleChange& change);
    void Forget();

    const TMleEngine& FEngine;
    TMleMeasure FMeasure;
    int FWidth;
    std::vector<IPT> FGroupStart;
    std::unordered_map<IPT, TLineRows> FRows;
};
