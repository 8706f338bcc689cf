// The word-wrap layout of the edit engine's text.
#include "platform/mle/TMleLayout.h"

#include <algorithm>

namespace {

constexpr IPT GroupLines = 64;
constexpr std::size_t MaxCachedLines = 4096;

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

TMleLayout::TMleLayout(const TMleEngine& engine, TMleMeasure measure, int width)
    : FEngine(engine), FMeasure(std::move(measure)), FWidth(width), FGroupStart{0} {}

void TMleLayout::SetWidth(int width) {
    FWidth = width;
    Forget(0);
}

void TMleLayout::SetMeasure(TMleMeasure measure) {
    FMeasure = std::move(measure);
    Forget(0);
}

void TMleLayout::Forget(IPT line) {
    auto groups = static_cast<std::size_t>(line / GroupLines + 1);
    if (FGroupStart.size() > groups) {
        FGroupStart.resize(groups);
    }
    FRows.clear();
}

void TMleLayout::TextChanged(const TMleChange& change) {
    Forget(FEngine.LineFromChar(change.Pos));
}

void TMleLayout::Wrap(IPT line, std::vector<IPT>& rows) const {
    IPT start = FEngine.CharFromLine(line);
    std::string t = FEngine.Text(start, FEngine.LineEnd(line) - start);
    std::string_view text(t);
    rows.assign(1, start);
    int x = 0;
    std::size_t rowStart = 0;
    auto breakAt = [&](std::size_t p) {
        rows.push_back(start + static_cast<IPT>(p));
        rowStart = p;
        x = 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t j = i;
        while (j < text.size() && !IsBlank(text[j])) {
            ++j;
        }
        std::size_t k = j;
        while (k < text.size() && IsBlank(text[k])) {
            ++k;
        }
        int wordEnd = FMeasure(text.substr(i, j - i), x);
        if (wordEnd > FWidth && i > rowStart) {
            breakAt(i);
            wordEnd = FMeasure(text.substr(i, j - i), 0);
        }
        if (wordEnd > FWidth) {
            for (std::size_t p = i; p < j;) {
                std::size_t q = NextCodePoint(text, p);
                int next = FMeasure(text.substr(p, q - p), x);
                if (next > FWidth && p > rowStart) {
                    breakAt(p);
                    next = FMeasure(text.substr(p, q - p), 0);
                }
                x = next;
                p = q;
            }
            wordEnd = x;
        }
        x = k > j ? FMeasure(text.substr(j, k - j), wordEnd) : wordEnd;
        i = k;
    }
}

const std::vector<IPT>& TMleLayout::Rows(IPT line) {
    auto found = FRows.find(line);
    if (found != FRows.end()) {
        return found->second;
    }
    if (FRows.size() >= MaxCachedLines) {
        FRows.clear();
    }
    std::vector<IPT>& rows = FRows[line];
    Wrap(line, rows);
    return rows;
}

void TMleLayout::EnsureGroups(IPT groups) {
    IPT lines = FEngine.LineCount();
    while (static_cast<IPT>(FGroupStart.size()) <= groups) {
        IPT g = static_cast<IPT>(FGroupStart.size()) - 1;
        IPT count = 0;
        for (IPT l = g * GroupLines; l < std::min(lines, (g + 1) * GroupLines); ++l) {
            auto found = FRows.find(l);
            if (found != FRows.end()) {
                count += static_cast<IPT>(found->second.size());
            } else {
                Wrap(l, FScratch);
                count += static_cast<IPT>(FScratch.size());
            }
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
        before += static_cast<IPT>(Rows(l).size());
    }
    return before;
}

IPT TMleLayout::DisplayLineCount() {
    return DisplayLinesBefore(FEngine.LineCount());
}

IPT TMleLayout::LineFromChar(IPT ipt) {
    IPT line = FEngine.LineFromChar(ipt);
    IPT before = DisplayLinesBefore(line);
    const std::vector<IPT>& rows = Rows(line);
    auto row = std::upper_bound(rows.begin(), rows.end(), ipt) - rows.begin() - 1;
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
    if (group == groups) {
        const std::vector<IPT>& rows = Rows(lines - 1);
        return rows.back();
    }
    IPT before = FGroupStart[static_cast<std::size_t>(group)];
    for (IPT l = group * GroupLines; l < lines; ++l) {
        const std::vector<IPT>& rows = Rows(l);
        if (displayLine < before + static_cast<IPT>(rows.size())) {
            return rows[static_cast<std::size_t>(std::max<IPT>(displayLine - before, 0))];
        }
        before += static_cast<IPT>(rows.size());
    }
    return Rows(lines - 1).back();
}
