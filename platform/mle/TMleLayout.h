// Word-wrap layout of an engine's text into display lines at a width.
#pragma once

#include "platform/mle/TMleEngine.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

// The view's text measure: the x at which run ends when drawn from x (tabs included).
using TMleMeasure = std::function<int(std::string_view run, int x)>;

// Lays out logical lines lazily: a line's display lines when asked, and display-line
// counts per group of logical lines only as far as an absolute display-line query needs.
// An edit forgets the counts from its line on, so a view should scroll by logical line
// and display row (Rows) and paint from there; LineFromChar and CharFromLine give the
// display-line numbers of the control's messages with word wrap on. The view forwards
// the engine's OnChange to TextChanged.
class TMleLayout {
public:
    TMleLayout(const TMleEngine& engine, TMleMeasure measure, int width);

    void SetWidth(int width);
    void SetMeasure(TMleMeasure measure);
    int Width() const { return FWidth; }
    void TextChanged(const TMleChange& change);

    // The start of each display line of a logical line; the first is the line's start.
    const std::vector<IPT>& Rows(IPT line);
    IPT DisplayLinesBefore(IPT line);
    IPT DisplayLineCount();
    IPT LineFromChar(IPT ipt);
    IPT CharFromLine(IPT displayLine);

private:
    void Wrap(IPT line, std::vector<IPT>& rows) const;
    void EnsureGroups(IPT groups);
    void Forget(IPT line);

    const TMleEngine& FEngine;
    TMleMeasure FMeasure;
    int FWidth;
    std::vector<IPT> FGroupStart;
    std::unordered_map<IPT, std::vector<IPT>> FRows;
    std::vector<IPT> FScratch;
};
