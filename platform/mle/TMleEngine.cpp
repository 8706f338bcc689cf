// The multi-line edit engine.
#include "platform/mle/TMleEngine.h"

#include "platform/mle/CaseFold.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Converts CFTEXT bytes to text: CR LF becomes LF; a lone CR or LF stays as it is. The output
// may start where the input does (a conversion in place), never after it.
std::size_t ConvertCrLf(const char* p, const char* end, char* out) {
    char* o = out;
    while (p < end) {
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', end - p));
        const char* runEnd = cr ? cr : end;
        // The ranges may overlap in a conversion in place, hence memmove. Output never gets ahead
        // of input, because each step writes at most as many bytes as it reads: the 6 bytes of
        // "a\r\nb\rc" become 5.
        std::memmove(o, p, runEnd - p);
        o += runEnd - p;
        if (!cr) {
            break;
        }
        // A CR as the very last byte is kept as a lone one; Import remembers it in case the next
        // chunk begins with its LF.
        if (cr + 1 < end && cr[1] == '\n') {
            *o++ = '\n';
            p = cr + 2;
        } else {
            *o++ = '\r';
            p = cr + 1;
        }
    }
    return o - out;
}

// Writes text bytes as CFTEXT (LF becomes CR LF) while room lasts; returns bytes taken.
std::size_t ExportCrLf(std::string_view text, char*& out, std::size_t& room) {
    const char* p = text.data();
    const char* end = p + text.size();
#ifdef __SSE2__
    // Sixteen bytes at a time are copied whole, then the first LF among them, if any, is
    // written as CR LF over the copy; lines are short, so this beats a search per line.
    const __m128i lf = _mm_set1_epi8('\n');
    // Seventeen bytes of room, because an LF in the last of the sixteen places puts its CR at
    // out[15] and its LF at out[16].
    while (end - p >= 16 && room >= 17) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf));
        if (mask == 0) {
            out += 16;
            room -= 16;
            p += 16;
            continue;
        }
        const auto at = static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        out[at] = '\r';
        out[at + 1] = '\n';
        // Only the bytes up to the LF count as done. What was copied after it is overwritten by
        // the next round, which resumes in the input right behind the LF.
        out += at + 2;
        room -= at + 2;
        p += at + 1;
    }
#endif
    while (p < end && room > 0) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
        std::size_t run = static_cast<std::size_t>((lf ? lf : end) - p);
        std::size_t n = std::min(run, room);
        std::memcpy(out, p, n);
        out += n;
        room -= n;
        p += n;
        if (n < run || !lf) {
            break;
        }
        // A CR LF pair is never split between two buffers: the LF stays untaken and begins the
        // next call. With 3 bytes of room, "ab\ncd" yields "ab" and 2 bytes taken. A buffer
        // therefore needs at least 2 bytes to get past a line feed.
        if (room < 2) {
            break;
        }
        *out++ = '\r';
        *out++ = '\n';
        room -= 2;
        ++p;
    }
    return p - text.data();
}

// Returns the first byte in [p, end) that is in set, or end. The set must not be empty.
const unsigned char* FindAnyOf(const unsigned char* p, const unsigned char* end,
                               const std::vector<unsigned char>& set) {
    if (set.size() == 1) {
        const void* hit = std::memchr(p, set[0], end - p);
        return hit ? static_cast<const unsigned char*>(hit) : end;
    }
#ifdef __SSE2__
    if (set.size() <= 4) {
        __m128i s[4];
        for (std::size_t i = 0; i < 4; ++i) {
            // A set of two or three repeats its last byte, so that four comparisons serve all
            // these sizes.
            s[i] = _mm_set1_epi8(static_cast<char>(set[std::min(i, set.size() - 1)]));
        }
        for (; end - p >= 16; p += 16) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i hit =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, s[0]), _mm_cmpeq_epi8(v, s[1])),
                             _mm_or_si128(_mm_cmpeq_epi8(v, s[2]), _mm_cmpeq_epi8(v, s[3])));
            int mask = _mm_movemask_epi8(hit);
            if (mask != 0) {
                return p + __builtin_ctz(static_cast<unsigned>(mask));
            }
        }
    }
#endif
    // Handles larger sets, and the last bytes, fewer than sixteen, that the vector loop leaves
    // over.
    bool member[256] = {};
    for (unsigned char b : set) {
        member[b] = true;
    }
    while (p < end && !member[*p]) {
        ++p;
    }
    return p;
}

// Reads one character at q, moves q past it and returns its folded form. Compile folds the pattern
// with it and MatchFolded the text, so both sides are compared under the same rules.
char32_t FoldAt(const unsigned char*& q, const unsigned char* end) {
    unsigned char b = *q;
    if (b < 0x80) {
        ++q;
        return b >= 'A' && b <= 'Z' ? b + 32 : b;
    }
    TDecoded d = DecodeUtf8(q, end - q);
    q += d.Length;
    return FoldCase(d.CodePoint);
}

// Length of the case-blind match of folded at p, or 0.
std::size_t MatchFolded(const unsigned char* p, const unsigned char* end,
                        const std::vector<char32_t>& folded) {
    const unsigned char* q = p;
    for (char32_t c : folded) {
        if (q >= end || FoldAt(q, end) != c) {
            return 0;
        }
    }
    // Measured in the text and not taken from the pattern, as the two cases of a letter can differ
    // in UTF-8 length. Zero can mean "no match" only because folded is never empty here.
    return q - p;
}

std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        i += DecodeUtf8(reinterpret_cast<const unsigned char*>(text.data()) + i, text.size() - i)
                 .Length;
        ++n;
    }
    return n;
}

// Whether the eight bytes at p all have their top bit clear. All eight must be readable; the
// memcpy allows any alignment.
bool AsciiWord(const unsigned char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

// Counts the characters that start in [pos, stop) of p[0, n), ASCII eight bytes at a time;
// pos ends at the first byte after the last one counted.
std::size_t CountCharsIn(const unsigned char* p, std::size_t n, std::size_t stop,
                         std::size_t& pos) {
    std::size_t count = 0;
    while (pos < stop) {
        if (pos + 8 <= stop && AsciiWord(p + pos)) {
            pos += 8;
            count += 8;
            continue;
        }
        // Decoding may look past stop, up to n, so a character that starts before stop is counted
        // whole and pos can end beyond stop.
        pos += DecodeUtf8(p + pos, n - pos).Length;
        ++count;
    }
    return count;
}

// Counts the characters of a range that the gap may cut in two. A UTF-8 character has at most four
// bytes, so one that straddles the gap has at most three on either side, which is why the seam
// holds six.
std::size_t CountChars(std::string_view first, std::string_view second) {
    const auto* a = reinterpret_cast<const unsigned char*>(first.data());
    const auto* b = reinterpret_cast<const unsigned char*>(second.data());
    std::size_t pos = 0;
    if (second.empty()) {
        return CountCharsIn(a, first.size(), first.size(), pos);
    }
    // A character may straddle the gap: the last few bytes before it are decoded together
    // with the first few after it.
    std::size_t count =
        CountCharsIn(a, first.size(), first.size() - std::min<std::size_t>(3, first.size()), pos);
    unsigned char seam[6];
    const std::size_t tail = first.size() - pos;
    const std::size_t head = std::min<std::size_t>(3, second.size());
    std::memcpy(seam, a + pos, tail);
    std::memcpy(seam + tail, b, head);
    std::size_t seamPos = 0;
    count += CountCharsIn(seam, tail + head, tail, seamPos);
    // The part of the second span that the straddling character already used. If the tail is 'a',
    // E2, 82 and the second span starts with AC, the seam decodes 4 bytes as two characters, and
    // counting goes on at byte 1.
    pos = seamPos - tail;
    return count + CountCharsIn(b, second.size(), second.size(), pos);
}

} // namespace

TMleEngine::TMleEngine() = default;

void TMleEngine::Format(int format) {
    assert(format == MLFIE_CFTEXT || format == MLFIE_NOTRANS);
    FFormat = format;
}

void TMleEngine::SetImportExport(const char* buffer, std::size_t size) {
    FImport = buffer;
    // A read-only source leaves no export target, and Export then returns 0.
    FExport = nullptr;
    FBufferSize = size;
}

void TMleEngine::SetImportExport(char* buffer, std::size_t size) {
    FImport = buffer;
    FExport = buffer;
    FBufferSize = size;
}

IPT TMleEngine::Clamp(IPT ipt) const {
    return std::clamp<IPT>(ipt, 0, QueryTextLength());
}

// Must run before the edit, since the step stores the selection that Undo brings back. A keystroke
// joins the open step only if it is of the same kind and begins where the last one ended: typing
// one byte at 5 leaves FRunPos at 6, and typing at 6 continues. Edits with TRun::None that follow
// each other share a step until FBoundary is set, so the chunks of an import are undone together.
void TMleEngine::BeginStep(TRun run, IPT pos) {
    bool continues = run != TRun::None && run == FRun && pos == FRunPos && FAnchor == FCursor;
    if (!continues && (FBoundary || FRun != TRun::None || run != TRun::None || FUndo.Empty())) {
        FUndo.OpenStep(FAnchor, FCursor);
        FBoundary = false;
    }
    FRun = run;
}

void TMleEngine::Changed(IPT pos, IPT removed, IPT inserted, IPT linesRemoved, IPT linesInserted) {
    FChanged = true;
    // A point at pos stays; callers that type or insert place the cursor themselves.
    auto shift = [&](IPT& p) {
        if (p <= pos) {
            return;
        }
        // Points behind the removed range move by the difference, and points inside it fall back
        // to its start. With 5 bytes at 10 replaced by 2, 20 becomes 17 and 12 becomes 10.
        p = p >= pos + removed ? p + inserted - removed : pos;
    };
    shift(FAnchor);
    shift(FCursor);
    if (OnChange) {
        OnChange(this, TMleChange{pos, removed, inserted, linesRemoved, linesInserted});
    }
}

// Does an edit in the order its parts depend on: the undo record while the old bytes still exist,
// Erasing before the text shrinks, Inserted after it has grown, and the notification last, when
// text and index agree.
void TMleEngine::Replace(IPT pos, IPT removed, const char* data, std::size_t inserted,
                         bool record) {
    auto at = static_cast<std::size_t>(pos);
    auto count = static_cast<std::size_t>(removed);
    if (record) {
        std::string_view a, b;
        FText.Spans(at, at + count, a, b);
        // Extend takes the removed bytes as one span, so a range cut by the gap always gets a
        // record of its own.
        if (!b.empty() || !FUndo.Extend(at, a, inserted)) {
            FUndo.Add(at, a, inserted, b);
        }
    }
    IPT linesRemoved = static_cast<IPT>(FLines.Erasing(at, count));
    FText.Erase(at, count);
    FText.Insert(at, data, inserted);
    IPT linesInserted = static_cast<IPT>(FLines.Inserted(at, inserted));
    Changed(pos, removed, static_cast<IPT>(inserted), linesRemoved, linesInserted);
}

// Works only on an empty text; otherwise the buffer keeps its block. The adopted block is all gap,
// so its bytes become text only once Import is called on them.
void TMleEngine::TakeImportBuffer(TMleBuffer& buffer) {
    if (QueryTextLength() != 0 || buffer.Data() == nullptr) {
        return;
    }
    // Read first, because Release sets the capacity to zero.
    const std::size_t capacity = buffer.Capacity();
    FText.Adopt(buffer.Release(), capacity);
}

// Inserts a chunk at ipt and moves ipt behind it. The result is the number of bytes stored, which
// for CFTEXT can be less than the number read.
std::size_t TMleEngine::Import(IPT& ipt, std::size_t count) {
    if (FImport == nullptr) {
        return 0;
    }
    count = std::min(count, FBufferSize);
    IPT at = Clamp(ipt);
    const char* p = FImport;
    // A chunk of a taken buffer is converted where it lies; one that the text's own storage
    // holds anywhere else would be overwritten by the edit, so it is copied out first.
    std::string copy;
    if (FText.Holds(p) &&
        !(FText.InGap(p, count) && static_cast<std::size_t>(at) == FText.GapStart())) {
        copy.assign(p, count);
        p = copy.data();
    }
    const char* end = p + count;
    BeginStep(TRun::None, at);
    if (FFormat == MLFIE_NOTRANS) {
        FPendingCR = -1;
        Replace(at, 0, p, count, true);
        ipt = at + static_cast<IPT>(count);
        return count;
    }
    // The CR LF pair was cut between two chunks, so the CR already stored becomes the LF. For
    // "a\r" and then "\nb", FPendingCR is 1 and the second chunk arrives at 2; the text becomes
    // "a\n" and only "b" is left to insert. One byte replaces one, so at stays valid.
    if (FPendingCR >= 0 && at == FPendingCR + 1 && p < end && *p == '\n') {
        Replace(FPendingCR, 1, "\n", 1, true);
        ++p;
    }
    FPendingCR = -1;
    auto pos = static_cast<std::size_t>(at);
    // Conversion never lengthens the input, so its size is room enough. Writing straight into the
    // gap bypasses Replace, which is why the undo record, the line index and Changed are handled
    // here.
    char* out = FText.Reserve(pos, end - p);
    std::size_t n = ConvertCrLf(p, end, out);
    FText.Commit(n);
    if (!FUndo.Extend(pos, {}, n)) {
        FUndo.Add(pos, {}, n);
    }
    IPT lines = static_cast<IPT>(FLines.Inserted(pos, n));
    Changed(at, 0, static_cast<IPT>(n), 0, lines);
    // The test for p < end keeps end[-1] from being read when nothing was converted. The
    // conversion stored this CR as its last byte, at n - 1.
    if (p < end && end[-1] == '\r') {
        FPendingCR = at + static_cast<IPT>(n) - 1;
    }
    ipt = at + static_cast<IPT>(n);
    return n;
}

// ipt and count are in text bytes, the result in bytes written. Exporting "ab\ncd" as CFTEXT into
// 3 bytes with count 5 returns 2 and leaves ipt at 2 and count at 3; the next call writes CR LF
// and "c".
std::size_t TMleEngine::Export(IPT& ipt, std::size_t& count) {
    if (FExport == nullptr) {
        return 0;
    }
    IPT from = Clamp(ipt);
    IPT to = std::min(QueryTextLength(), from + static_cast<IPT>(count));
    std::string_view parts[2];
    FText.Spans(static_cast<std::size_t>(from), static_cast<std::size_t>(to), parts[0], parts[1]);
    char* out = FExport;
    std::size_t room = FBufferSize;
    std::size_t taken = 0;
    for (std::string_view part : parts) {
        if (FFormat == MLFIE_NOTRANS) {
            std::size_t n = std::min(part.size(), room);
            if (n > 0) {
                std::memcpy(out, part.data(), n);
            }
            out += n;
            room -= n;
            taken += n;
            if (n < part.size()) {
                break;
            }
            continue;
        }
        std::size_t n = ExportCrLf(part, out, room);
        taken += n;
        // The buffer is full, and the part after the gap must not be written behind an incomplete
        // first part.
        if (n < part.size()) {
            break;
        }
    }
    ipt = from + static_cast<IPT>(taken);
    count -= std::min(count, taken);
    return out - FExport;
}

IPT TMleEngine::QueryFormatTextLength(IPT start, IPT count) const {
    IPT from = Clamp(start);
    IPT to = std::min(QueryTextLength(), from + std::max<IPT>(count, 0));
    if (FFormat == MLFIE_NOTRANS) {
        return to - from;
    }
    // Each line feed in the range gains a CR, and the difference of the line numbers counts them:
    // "ab\ncd" gives 5 + 1 = 6.
    return to - from + LineFromChar(to) - LineFromChar(from);
}

void TMleEngine::ResetUndo() {
    FUndo.Clear();
    FBoundary = true;
    FRun = TRun::None;
    // No valid position is -1, so the next keystroke cannot join an earlier run.
    FRunPos = -1;
}

bool TMleEngine::Undo() {
    if (FReadOnly || FUndo.Empty()) {
        return false;
    }
    // A copy, since its anchor and cursor are still needed after DropStep.
    const TUndoStep step = FUndo.LastStep();
    // Newest record first, because each position refers to the text as it was just after the
    // earlier edits. Nothing is recorded meanwhile, so the undo storage stays unchanged while its
    // bytes are being inserted.
    for (std::size_t i = FUndo.RecordCount(); i-- > step.FirstRecord;) {
        const TUndoRecord& r = FUndo.Record(i);
        std::string_view removed = FUndo.Removed(r);
        Replace(static_cast<IPT>(r.Pos), r.Inserted, removed.data(), removed.size(), false);
    }
    FUndo.DropStep();
    FBoundary = true;
    FRun = TRun::None;
    FRunPos = -1;
    FPendingCR = -1;
    MoveSel(Clamp(step.Anchor), Clamp(step.Cursor));
    return true;
}

IPT TMleEngine::QuerySel(int option) const {
    switch (option) {
    case MLFQS_MINSEL:
        return SelMin();
    case MLFQS_MAXSEL:
        return SelMax();
    case MLFQS_ANCHORSEL:
        return FAnchor;
    default:
        assert(option == MLFQS_CURSORSEL);
        return FCursor;
    }
}

// Both ends are stored before the event is raised, so a handler sees the new selection; an
// unchanged one raises nothing.
void TMleEngine::MoveSel(IPT anchor, IPT cursor) {
    if (anchor == FAnchor && cursor == FCursor) {
        return;
    }
    FAnchor = anchor;
    FCursor = cursor;
    if (OnSelChange) {
        OnSelChange(this);
    }
}

void TMleEngine::SetSel(IPT anchor, IPT cursor) {
    anchor = Clamp(anchor);
    cursor = Clamp(cursor);
    if (anchor != FAnchor || cursor != FCursor) {
        // A changed selection ends the typing run, so the next keystroke opens a new undo step
        // even if the cursor has returned to the same place.
        FRunPos = -1;
    }
    MoveSel(anchor, cursor);
}

IPT TMleEngine::LineFromChar(IPT ipt) const {
    return static_cast<IPT>(FLines.LineFromChar(static_cast<std::size_t>(Clamp(ipt))));
}

IPT TMleEngine::CharFromLine(IPT line) const {
    return static_cast<IPT>(FLines.CharFromLine(static_cast<std::size_t>(std::max<IPT>(line, 0))));
}

IPT TMleEngine::LineEnd(IPT line) const {
    if (line + 1 >= LineCount()) {
        return QueryTextLength();
    }
    return CharFromLine(line + 1) - 1;
}

// Keeps the last pattern, so repeating a search does not fold it again. The text must not be
// empty, as the first folded character is read below. The returned reference shows the new pattern
// after the next call that changes it.
const TMleEngine::TPattern& TMleEngine::Compile(std::string_view text, bool caseSensitive) {
    if (FPattern.Text == text && FPattern.CaseSensitive == caseSensitive) {
        return FPattern;
    }
    FPattern.Text = std::string(text);
    FPattern.CaseSensitive = caseSensitive;
    FPattern.Folded.clear();
    auto p = reinterpret_cast<const unsigned char*>(FPattern.Text.data());
    const unsigned char* end = p + FPattern.Text.size();
    while (p < end) {
        FPattern.Folded.push_back(FoldAt(p, end));
    }
    FPattern.Leads = FoldLeadBytes(FPattern.Folded.front());
    return FPattern;
}

bool TMleEngine::Search(unsigned options, TMleSearch& search) {
    if (search.Find.empty()) {
        return false;
    }
    // A negative Start means the cursor, a negative Stop the end of the text. A match must lie
    // wholly before stop.
    IPT start = search.Start < 0 ? FCursor : Clamp(search.Start);
    IPT stop = search.Stop < 0 ? QueryTextLength() : Clamp(search.Stop);
    if (start >= stop) {
        return false;
    }
    bool caseSensitive = (options & MLFSEARCH_CASESENSITIVE) != 0;
    // May move the gap, though not the text's content. The pointer is used only within this call,
    // before any edit.
    auto base = reinterpret_cast<const unsigned char*>(
        FText.Contiguous(static_cast<std::size_t>(start), static_cast<std::size_t>(stop)));
    const unsigned char* end = base + (stop - start);
    IPT at = -1;
    std::size_t length = 0;
    if (caseSensitive) {
        const void* hit = memmem(base, end - base, search.Find.data(), search.Find.size());
        if (hit) {
            at = static_cast<const unsigned char*>(hit) - base;
            length = search.Find.size();
        }
    } else {
        const TPattern& pattern = Compile(search.Find, false);
        // Leads narrows the scan to bytes that can begin a match, and only there is the whole
        // pattern compared. The check for end has to come before the loop's ++p, which would
        // otherwise step past it.
        for (const unsigned char* p = base; p < end; ++p) {
            p = FindAnyOf(p, end, pattern.Leads);
            if (p == end) {
                break;
            }
            length = MatchFolded(p, end, pattern.Folded);
            if (length > 0) {
                at = p - base;
                break;
            }
        }
    }
    if (at < 0) {
        return false;
    }
    // Start and Found are written only on a hit, so after a failed search the caller's values are
    // unchanged.
    search.Start = start + at;
    search.Found = static_cast<IPT>(length);
    if (options & MLFSEARCH_SELECTMATCH) {
        SetSel(search.Start, search.Start + search.Found);
    }
    return true;
}

bool TMleEngine::Insert(std::string_view text) {
    if (FReadOnly) {
        return false;
    }
    // Forgets a CR left by an import, since this edit may move or remove it.
    FPendingCR = -1;
    IPT pos = SelMin();
    BeginStep(TRun::None, pos);
    Replace(pos, SelMax() - pos, text.data(), text.size(), true);
    SetSel(pos + static_cast<IPT>(text.size()), pos + static_cast<IPT>(text.size()));
    return true;
}

std::string TMleEngine::SelectedText() const {
    return Text(SelMin(), SelMax() - SelMin());
}

bool TMleEngine::DeleteSelection() {
    if (FReadOnly || FAnchor == FCursor) {
        return false;
    }
    // Inserting nothing replaces the selection with an empty text, as its own undo step or part of
    // the current TRun::None one.
    return Insert({});
}

std::string TMleEngine::Text(IPT start, IPT count) const {
    IPT from = Clamp(start);
    IPT to = std::min(QueryTextLength(), from + std::max<IPT>(count, 0));
    std::string out(static_cast<std::size_t>(to - from), '\0');
    FText.Copy(static_cast<std::size_t>(from), out.size(), out.data());
    return out;
}

void TMleEngine::CopyText(IPT start, IPT count, char* out) const {
    // Unlike Text, this does not clamp: the caller must pass a range within the text and an out
    // with room for count bytes.
    assert(start >= 0 && start + count <= QueryTextLength());
    FText.Copy(static_cast<std::size_t>(start), static_cast<std::size_t>(count), out);
}

IPT TMleEngine::NextChar(IPT ipt) const {
    IPT length = QueryTextLength();
    if (ipt >= length) {
        return length;
    }
    // Copied out because the gap may cut the character; four bytes hold any UTF-8 character.
    unsigned char bytes[4];
    IPT n = std::min<IPT>(4, length - ipt);
    FText.Copy(static_cast<std::size_t>(ipt), static_cast<std::size_t>(n),
               reinterpret_cast<char*>(bytes));
    return ipt + static_cast<IPT>(DecodeUtf8(bytes, static_cast<std::size_t>(n)).Length);
}

IPT TMleEngine::CharCount(IPT start, IPT end) const {
    const IPT from = Clamp(start);
    const IPT to = std::max(from, Clamp(end));
    std::string_view first;
    std::string_view second;
    FText.Spans(static_cast<std::size_t>(from), static_cast<std::size_t>(to), first, second);
    return static_cast<IPT>(CountChars(first, second));
}

IPT TMleEngine::PrevChar(IPT ipt) const {
    if (ipt <= 0) {
        return 0;
    }
    // Looks for a lead byte two to four bytes back and accepts it only if its character ends
    // exactly at ipt; otherwise the step is one byte. Before "a" and a three-byte character ending
    // at 4, byte 2 is a continuation, byte 1 leads and decodes to 4, so the result is 1.
    for (IPT back = 2; back <= 4 && ipt - back >= 0; ++back) {
        unsigned char lead = static_cast<unsigned char>(At(ipt - back));
        if ((lead & 0xC0) != 0x80) {
            if (NextChar(ipt - back) == ipt) {
                return ipt - back;
            }
            break;
        }
    }
    return ipt - 1;
}

bool TMleEngine::Type(std::string_view text, bool overwrite) {
    if (FReadOnly || text.empty()) {
        return false;
    }
    FPendingCR = -1;
    IPT pos = SelMin();
    IPT removed = SelMax() - pos;
    if (removed == 0 && overwrite) {
        IPT end = pos;
        // Overwriting replaces as many characters as are typed, whatever their byte lengths, but
        // stops at a line feed so that lines are not joined.
        for (std::size_t n = CodePoints(text); n > 0 && end < QueryTextLength() && At(end) != '\n';
             --n) {
            end = NextChar(end);
        }
        removed = end - pos;
    }
    BeginStep(TRun::Typing, pos);
    Replace(pos, removed, text.data(), text.size(), true);
    IPT cursor = pos + static_cast<IPT>(text.size());
    MoveSel(cursor, cursor);
    // Set after the edit, as the place where the next typed text must start to join this undo
    // step.
    FRunPos = cursor;
    return true;
}

bool TMleEngine::KeyBackspace() {
    if (FReadOnly) {
        return false;
    }
    if (FAnchor != FCursor) {
        return DeleteSelection();
    }
    if (FCursor == 0) {
        return false;
    }
    FPendingCR = -1;
    IPT pos = PrevChar(FCursor);
    // The run is matched at the cursor, not at pos, because the previous backspace left FRunPos
    // where the cursor now stands.
    BeginStep(TRun::Backspace, FCursor);
    Replace(pos, FCursor - pos, nullptr, 0, true);
    MoveSel(pos, pos);
    FRunPos = pos;
    return true;
}

bool TMleEngine::KeyDelete() {
    if (FReadOnly) {
        return false;
    }
    if (FAnchor != FCursor) {
        return DeleteSelection();
    }
    if (FCursor >= QueryTextLength()) {
        return false;
    }
    FPendingCR = -1;
    IPT pos = FCursor;
    BeginStep(TRun::Delete, pos);
    Replace(pos, NextChar(pos) - pos, nullptr, 0, true);
    // Deleting forward leaves the cursor in place, so repeated presses match at the same position.
    FRunPos = pos;
    return true;
}

// Counts allocated capacity, the gap included, plus the line index; undo records are not part of
// it.
std::size_t TMleEngine::MemoryUsed() const {
    return FText.Capacity() + FLines.MemoryUsed();
}
