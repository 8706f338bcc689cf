// The word-wrap layout of the edit engine's text.
#include "platform/mle/TMleLayout.h"

#include <algorithm>
#include <limits>

namespace {

// Splits logical lines into rows that fit a width and converts between text positions and row
// numbers. Queries reach Extend, which reads a line from its last known row start and has WrapFrom
// append further starts until the wanted offset is passed. FRows caches row starts per line,
// FGroupStart running row totals per 64 lines. TextChanged must run after the engine's text has
// changed and before the next query, or both caches describe the old text.
constexpr IPT GroupLines = 64;
constexpr std::size_t MaxCachedLines = 4096;
constexpr std::size_t MeasurePiece = 64;
constexpr IPT TextWindow = 16 * 1024;
constexpr IPT RewrapStretch = 4 * 1024;
constexpr IPT AllRows = std::numeric_limits<IPT>::max();

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t NextCodePoint(std::string_view t, std::size_t p) {
    ++p;
    while (p < t.size() && (static_cast<unsigned char>(t[p]) & 0xC0) == 0x80) {
        ++p;
    }
    return p;
}

} // namespace

// The engine is held by reference and must outlive this object. FGroupStart is never empty:
// EnsureGroups adds to its last entry, at first this 0.
TMleLayout::TMleLayout(const TMleEngine& engine, TMleMeasure measure, int width)
    : FEngine(engine), FMeasure(std::move(measure)), FWidth(width), FGroupStart{0} {}

void TMleLayout::SetWidth(int width) {
    FWidth = width;
    Forget();
}

void TMleLayout::SetMeasure(TMleMeasure measure) {
    FMeasure = std::move(measure);
    Forget();
}

void TMleLayout::Forget() {
    FGroupStart.resize(1);
    FRows.clear();
}

void TMleLayout::TextChanged(const TMleChange& change) {
    IPT line = FEngine.LineFromChar(change.Pos);
    auto groups = static_cast<std::size_t>(line / GroupLines + 1);
    if (FGroupStart.size() > groups) {
        FGroupStart.resize(groups);
    }
    if (change.LinesRemoved != 0 || change.LinesInserted != 0) {
        // FRows is keyed by line number, and a change in line breaks can shift the lines behind
        // the edit.
        FRows.clear();
        return;
    }
    Rewrap(line, change);
}

void TMleLayout::Rewrap(IPT line, const TMleChange& change) {
    auto found = FRows.find(line);
    if (found == FRows.end()) {
        return;
    }
    TLineRows& rows = found->second;
    std::vector<IPT>& starts = rows.Starts;
    bool wasComplete = rows.Complete;
    IPT lineStart = FEngine.CharFromLine(line);
    IPT lineLength = FEngine.LineEnd(line) - lineStart;
    IPT at = change.Pos - lineStart;
    IPT delta = change.Inserted - change.Removed;
    auto row = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), at) -
                                        starts.begin() - 1);
    // Wrapping resumes one row early because a shortened first word may now fit on the row before.
    // With starts 0, 10, 20, 30, 40 and 2 bytes inserted at 25, row is 2, starts shrink to 0 and
    // 10, and old holds 30 and 40.
    std::size_t keep = row > 0 ? row - 1 : 0;
    // Only the rows after the edit's are set aside: an edit near the end of a long line, such
    // as each chunk of a load, costs its own rows, not the line's.
    const std::size_t after = row + 1;
    std::vector<IPT> old(starts.begin() + static_cast<std::ptrdiff_t>(after), starts.end());
    starts.resize(keep + 1);
    rows.Complete = false;
    if (!wasComplete && old.empty()) {
        return;
    }
    IPT from = starts.back();
    // A stretch past the edit's start, however much it inserted: the rest is laid out when
    // it is shown.
    IPT limit = at + RewrapStretch;
    IPT to = std::min(lineLength, limit + TextWindow);
    std::string text = FEngine.Text(lineStart + from, to - from);
    std::size_t next = 0;
    bool synced = false;
    // A new row start that is an old one moved by the edit: the rest is the old rows.
    TWrapEnd end = WrapFrom(text, to == lineLength, from, rows.Starts, [&](IPT start) {
        IPT was = start - delta;
        // Starts up to the end of the edited bytes cannot be matched, so only the limit stops
        // there. Beyond them, in the example above, a new start at 32 was 30 before: it matches
        // old[0], and 42 then follows from 40 without measuring.
        if (start <= at + change.Inserted || was < at + change.Removed) {
            return start > limit;
        }
        while (next < old.size() && old[next] < was) {
            ++next;
        }
        synced = next < old.size() && old[next] == was;
        return synced || start > limit;
    });
    if (synced) {
        for (std::size_t i = next + 1; i < old.size(); ++i) {
            rows.Starts.push_back(old[i] + delta);
        }
        rows.Complete = wasComplete;
    } else {
        rows.Complete = end == TWrapEnd::LineEnd;
    }
}

// Words are measured in pieces and only until they pass the width, so a row costs about
// its own width however long the word.
TMleLayout::TWrapEnd TMleLayout::WrapFrom(std::string_view text, bool whole, IPT from,
                                          std::vector<IPT>& rows,
                                          const std::function<bool(IPT)>& stop) const {
    const std::size_t n = text.size();
    int x = 0;
    std::size_t rowStart = 0;
    auto breakAt = [&](std::size_t p) {
        rows.push_back(from + static_cast<IPT>(p));
        rowStart = p;
        x = 0;
        return stop && stop(from + static_cast<IPT>(p));
    };
    for (std::size_t i = 0; i < n;) {
        std::size_t p = i;
        int end = x;
        while (p < n && !IsBlank(text[p]) && end <= FWidth) {
            std::size_t q = p;
            while (q < n && q - p < MeasurePiece && !IsBlank(text[q])) {
                ++q;
            }
            // The piece is lengthened to a character boundary, so that two pieces do not share a
            // UTF-8 sequence.
            while (q < n && (static_cast<unsigned char>(text[q]) & 0xC0) == 0x80) {
                ++q;
            }
            end = FMeasure(text.substr(p, q - p), end);
            p = q;
        }
        // The word may go on past the window, so nothing can be decided yet; the caller reads
        // again from the last row start.
        if (p >= n && !whole && end <= FWidth) {
            return TWrapEnd::OutOfText;
        }
        // Blanks stay on the row of the word they follow, even past the width. At width 10 with 1
        // per character, a 5-letter word and 7 blanks bring x to 12, so the next word opens a row
        // at offset 12. The p == i case takes blanks with no word before them, whatever x is.
        if ((p >= n || IsBlank(text[p])) && (end <= FWidth || p == i)) {
            std::size_t k = p;
            while (k < n && IsBlank(text[k])) {
                ++k;
            }
            if (k >= n && !whole) {
                return TWrapEnd::OutOfText;
            }
            x = k > p ? FMeasure(text.substr(p, k - p), end) : end;
            i = k;
            continue;
        }
        if (i > rowStart) {
            if (breakAt(i)) {
                return TWrapEnd::Stopped;
            }
            continue;
        }
        // The word alone is too wide: as many characters as fit, at least one.
        std::size_t c = i;
        int cx = 0;
        while (c < n && !IsBlank(text[c])) {
            std::size_t q = NextCodePoint(text, c);
            int next = FMeasure(text.substr(c, q - c), cx);
            // The c > i test lets a first character wider than the row through, so the loop always
            // advances. At width 10 with characters 3 wide, the ends run 3, 6, 9, 12, and the row
            // takes three.
            if (next > FWidth && c > i) {
                break;
            }
            cx = next;
            c = q;
        }
        if (c >= n && !whole) {
            return TWrapEnd::OutOfText;
        }
        if (c < n && !IsBlank(text[c])) {
            if (breakAt(c)) {
                return TWrapEnd::Stopped;
            }
        } else {
            x = cx;
        }
        i = c;
    }
    return whole ? TWrapEnd::LineEnd : TWrapEnd::OutOfText;
}

TMleLayout::TLineRows& TMleLayout::Extend(IPT line, IPT offset) {
    // The whole cache goes when a new line would exceed the limit, which invalidates references
    // from earlier calls.
    if (FRows.size() >= MaxCachedLines && FRows.find(line) == FRows.end()) {
        FRows.clear();
    }
    TLineRows& rows = FRows[line];
    if (rows.Complete || rows.Starts.back() > offset) {
        return rows;
    }
    IPT lineStart = FEngine.CharFromLine(line);
    IPT lineLength = FEngine.LineEnd(line) - lineStart;
    IPT window = TextWindow;
    while (!rows.Complete && rows.Starts.back() <= offset) {
        IPT from = rows.Starts.back();
        IPT to = std::min(lineLength, from + window);
        std::string text = FEngine.Text(lineStart + from, to - from);
        TWrapEnd end = WrapFrom(text, to == lineLength, from, rows.Starts,
                                [&](IPT start) { return start > offset; });
        if (end == TWrapEnd::LineEnd) {
            rows.Complete = true;
        } else if (end == TWrapEnd::OutOfText && rows.Starts.back() == from) {
            // No row ended inside the window, as with a very long run of blanks. Reading the same
            // 16 KB again would loop forever, so the next try takes 32 KB.
            window *= 2;
        }
    }
    return rows;
}

const std::vector<IPT>& TMleLayout::Rows(IPT line) {
    return Extend(line, AllRows).Starts;
}

const std::vector<IPT>& TMleLayout::RowsUpTo(IPT line, IPT offset) {
    return Extend(line, offset).Starts;
}

IPT TMleLayout::CountRows(IPT line) {
    return static_cast<IPT>(Rows(line).size());
}

void TMleLayout::EnsureGroups(IPT groups) {
    IPT lines = FEngine.LineCount();
    while (static_cast<IPT>(FGroupStart.size()) <= groups) {
        IPT g = static_cast<IPT>(FGroupStart.size()) - 1;
        IPT count = 0;
        for (IPT l = g * GroupLines; l < std::min(lines, (g + 1) * GroupLines); ++l) {
            count += CountRows(l);
        }
        FGroupStart.push_back(FGroupStart.back() + count);
    }
}

IPT TMleLayout::DisplayLinesBefore(IPT line) {
    line = std::clamp<IPT>(line, 0, FEngine.LineCount());
    IPT group = line / GroupLines;
    EnsureGroups(group);
    IPT before = FGroupStart[static_cast<std::size_t>(group)];
    for (IPT l = group * GroupLines; l < line; ++l) {
        before += CountRows(l);
    }
    return before;
}

IPT TMleLayout::DisplayLineCount() {
    return DisplayLinesBefore(FEngine.LineCount());
}

IPT TMleLayout::LineFromChar(IPT ipt) {
    IPT line = FEngine.LineFromChar(ipt);
    IPT before = DisplayLinesBefore(line);
    IPT offset = ipt - FEngine.CharFromLine(line);
    // Fetched after DisplayLinesBefore, whose counting may clear FRows. With starts 0, 10, 20,
    // offset 10 falls in row 1: a position at a break belongs to the later row.
    const std::vector<IPT>& rows = RowsUpTo(line, offset);
    auto row = std::upper_bound(rows.begin(), rows.end(), offset) - rows.begin() - 1;
    return before + std::max<IPT>(row, 0);
}

IPT TMleLayout::CharFromLine(IPT displayLine) {
    IPT lines = FEngine.LineCount();
    IPT groups = (lines + GroupLines - 1) / GroupLines;
    IPT group = 0;
    while (group < groups) {
        EnsureGroups(group + 1);
        if (FGroupStart[static_cast<std::size_t>(group + 1)] > displayLine) {
            break;
        }
        ++group;
    }
    if (group < groups) {
        IPT before = FGroupStart[static_cast<std::size_t>(group)];
        for (IPT l = group * GroupLines; l < lines; ++l) {
            IPT count = CountRows(l);
            if (displayLine < before + count) {
                auto row = static_cast<std::size_t>(std::max<IPT>(displayLine - before, 0));
                return FEngine.CharFromLine(l) + Rows(l)[row];
            }
            before += count;
        }
    }
    return FEngine.CharFromLine(lines - 1) + Rows(lines - 1).back();
}
