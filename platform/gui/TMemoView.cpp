// The edit control's Qt widget.
#include "platform/gui/TMemoView.h"

#include "platform/gui/OutlineText.h"
#include "platform/gui/QtKeys.h"
#include "platform/gui/TClipboard.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TScreen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int Margin = TMemoView::TextMargin;
constexpr int Unit = TTextMetrics::Unit;

enum TCharClass { ccBlank, ccBreak, ccWord, ccPunct };

// Bytes from 0x80 up count as word characters, so the word scans, which step byte by byte, do not
// stop inside a multi-byte UTF-8 character or split an accented word.
TCharClass ClassOf(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b == ' ' || b == '\t') {
        return ccBlank;
    }
    if (b == '\n') {
        return ccBreak;
    }
    if (b >= 0x80 || b == '_' || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') ||
        (b >= 'A' && b <= 'Z')) {
        return ccWord;
    }
    return ccPunct;
}

// What a key code types when a scan handler replaced the key.
QString TextOfCode(TKeyCode Code) {
    // A code with Ctrl or Alt types nothing. A character code carries its character in the low
    // byte, taken here as the Unicode value of the same number.
    if (Code & (kbCtrl | kbAlt)) {
        return {};
    }
    if (Code == (kbVK | VK_SPACE) || Code == (kbVK | kbShift | VK_SPACE)) {
        return QStringLiteral(" ");
    }
    if (Code & kbChar) {
        return QString(QChar(Code & 0xFF));
    }
    return {};
}

// One character from U+0020 up is enough for the whole text to pass; an empty text or one of
// control characters alone fails, so the key that produced it is not treated as typing.
bool Printable(const QString& Text) {
    return std::any_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() >= 0x20; });
}

QColor QtColor(TColor Color) {
    return QColor::fromRgb(QRgb(0xFF000000u | SysColorToRGB(Color)));
}

// One visible character of a row as painted.
struct TCell {
    // Measured from the start of the row in text units, before horizontal scrolling is taken off.
    TUnits X;
    int Advance;
    // An index into the text that PaintRow fetched, which may begin in the middle of the row, and
    // not a position in the document.
    std::size_t Offset;
    std::size_t Length;
    bool Selected;
};

} // namespace

TMemoView::TMemoView(TMemoDocument& Document, QWidget* Parent)
    : QAbstractScrollArea(Parent), FDoc(Document), FText(Qt::black), FBackground(Qt::white) {
    setFocusPolicy(Qt::StrongFocus);
    // Without it Qt sends composed text (dead keys, input methods) to no one.
    setAttribute(Qt::WA_InputMethodEnabled);
    // The paint fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);
    SetScrollBars(false, false);
    FDoc.OnTextChange = [this](const TMleChange& Change) { TextChanged(Change); };
    FDoc.OnSelChange = [this]() {
        // A selection change from a click, an edit or the program forgets the column that Up and
        // Down aim for; the one made by MoveVertically itself must keep it.
        if (!FMovingVertically) {
            FGoalX = -1;
        }
        FCursorPending = true;
        Refresh();
    };
}

TMemoView::~TMemoView() {
    Detach();
}

// The document's handlers capture this view, so they are cleared before the view goes. A second
// call does nothing, which lets the destructor call it after an earlier detach without touching
// the document again.
void TMemoView::Detach() {
    if (FDetached) {
        return;
    }
    FDetached = true;
    FDoc.OnTextChange = nullptr;
    FDoc.OnSelChange = nullptr;
}

void TMemoView::KeepDocument(std::shared_ptr<TMemoDocument> Document) {
    // FDoc is a reference fixed at construction; holding any other document would not keep that
    // reference valid.
    assert(Document.get() == &FDoc);
    FKeptDoc = std::move(Document);
}

void TMemoView::SetColors(const QColor& Text, const QColor& Background) {
    FText = Text;
    FBackground = Background;
    viewport()->update();
}

void TMemoView::SetBorder(bool Value) {
    setFrameStyle(Value ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

void TMemoView::SetScrollBars(bool Horizontal, bool Vertical) {
    FHorizontalBar = Horizontal;
    FVerticalBar = Vertical;
    // Wrapped text has nothing to scroll sideways, so the horizontal bar stays off. The request is
    // still kept in FHorizontalBar, and LayoutChanged applies it again once wrapping ends.
    bool wrap = FDoc.WordWrap();
    setHorizontalScrollBarPolicy(Horizontal && !wrap ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    UpdateScrollBars();
}

void TMemoView::BeginUpdate() {
    ++FUpdating;
}

void TMemoView::EndUpdate() {
    // Calls nest, and the last EndUpdate triggers the refresh that was held back meanwhile. An
    // EndUpdate without a matching BeginUpdate is ignored, so the count cannot go below zero.
    if (FUpdating == 0 || --FUpdating > 0) {
        return;
    }
    FCursorPending = true;
    Refresh();
}

void TMemoView::TextChanged(const TMleChange& Change) {
    // A mark stores the measured X of a position, which depends on the text before it. A change at
    // 10 leaves a mark at 10 usable but drops one at 11.
    for (TXMark* mark : {&FCursorMark, &FLeftMark}) {
        if (Change.Pos < mark->Ipt) {
            *mark = TXMark();
        }
    }
    Refresh();
}

void TMemoView::LayoutChanged() {
    // The marks and the widest row were measured under the old font or wrapping, so they are
    // dropped; painting finds the width anew.
    FCursorMark = TXMark();
    FLeftMark = TXMark();
    SetScrollBars(FHorizontalBar, FVerticalBar);
    FMaxWidth = 0;
    FLeftX = 0;
    SetTop(FTopLine, 0);
    FCursorPending = true;
    Refresh();
}

// Changes come in bursts (a change-all makes a million): the scroll bars, the cursor's
// visibility and the repaint follow once the burst is over, or at the next paint.
void TMemoView::Refresh() {
    if (FUpdating > 0 || FDetached || FRefreshPending) {
        return;
    }
    FRefreshPending = true;
    // The zero timer fires when control returns to the event loop, so a million changes cost one
    // refresh. With the view as its context it dies with the view, and the flag is tested again
    // because a paint may have caught up first.
    QTimer::singleShot(0, this, [this]() {
        if (FRefreshPending && !FDetached) {
            CatchUp();
            viewport()->update();
        }
    });
}

void TMemoView::CatchUp() {
    FRefreshPending = false;
    if (FCursorPending) {
        // Showing the cursor may move the top row and the left edge, so it comes before the scroll
        // bars are set from them.
        ShowCursor();
    }
    UpdateScrollBars();
}

TMemoView::TRow TMemoView::RowOf(IPT Line, std::size_t Row) {
    return FDoc.RowOf(Line, Row);
}

TMemoView::TRow TMemoView::RowAt(IPT Ipt) {
    return FDoc.RowAt(Ipt);
}

// Steps to the next display row, crossing into the next logical line after a line's last row. At
// the end of the text it returns false and leaves Row as it was; callers rely on this to stay on
// the last row.
bool TMemoView::NextRow(TRow& Row) {
    if (!Row.Last) {
        Row = RowOf(Row.Line, Row.Row + 1);
        return true;
    }
    if (Row.Line + 1 >= FDoc.Engine().LineCount()) {
        return false;
    }
    Row = RowOf(Row.Line + 1, 0);
    return true;
}

bool TMemoView::PrevRow(TRow& Row) {
    if (Row.Row > 0) {
        Row = RowOf(Row.Line, Row.Row - 1);
        return true;
    }
    if (Row.Line == 0) {
        return false;
    }
    // Going back into a line needs its last row, so the row count of that whole line is asked for.
    Row = RowOf(Row.Line - 1, FDoc.RowCount(Row.Line - 1) - 1);
    return true;
}

int TMemoView::VisibleRows() const {
    return std::max(1, viewport()->height() / FDoc.Metrics().LineHeight());
}

// Finds the nearest remembered position in this row that lies beyond neither Ipt nor X, so
// measuring a very long line need not start at its beginning. With marks at 500 and 900 in a row
// starting at 0, a request for 700 resumes at 500; without a usable mark it starts at the row's
// start with X 0.
TMemoView::TXMark TMemoView::MarkBefore(const TRow& Row, IPT Ipt, TUnits X) const {
    TXMark best{Row.Start, Row.Start, 0};
    for (const TXMark* mark : {&FCursorMark, &FLeftMark}) {
        if (mark->RowStart == Row.Start && mark->Ipt <= Ipt && mark->X <= X &&
            mark->Ipt > best.Ipt) {
            best = *mark;
        }
    }
    return best;
}

void TMemoView::SetMark(TXMark& Mark, const TRow& Row, IPT Ipt, TUnits X) {
    // A mark is kept only right after an ASCII byte. Such a place cannot lie inside a multi-byte
    // character that began earlier, so measuring can resume there.
    if (Ipt > Row.Start && static_cast<unsigned char>(FDoc.Engine().At(Ipt - 1)) < 0x80) {
        Mark = TXMark{Row.Start, Ipt, X};
    }
}

TUnits TMemoView::XOf(const TRow& Row, IPT Ipt) {
    // The largest X lifts the limit on X, so the mark is chosen by position alone.
    const TXMark mark = MarkBefore(Row, Ipt, std::numeric_limits<TUnits>::max());
    std::string text = FDoc.Engine().Text(mark.Ipt, Ipt - mark.Ipt);
    const TUnits x = FDoc.Metrics().Measure(text, mark.X);
    SetMark(FCursorMark, Row, Ipt, x);
    return x;
}

IPT TMemoView::PositionInRow(const TRow& Row, TUnits X) {
    std::string text = FDoc.Engine().Text(Row.Start, Row.End - Row.Start);
    TTextMetrics& metrics = FDoc.Metrics();
    TUnits x = 0;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t length;
        int advance = metrics.Advance(text, p, length, x);
        // The nearer edge of a character wins: one at X 1000 with advance 600 is hit before itself
        // at 1299, and after itself at 1300.
        if (X < x + advance / 2) {
            return Row.Start + static_cast<IPT>(p);
        }
        x += advance;
        p += length;
    }
    // Past the end of a wrapped row the result is the position before its last character, because
    // Row.End already belongs to the next row and the cursor would appear one row too low.
    if (!Row.Last && Row.End > Row.Start) {
        return FDoc.Engine().PrevChar(Row.End);
    }
    return Row.End;
}

IPT TMemoView::PositionAt(QPoint Point) {
    // Points above the viewport get -1 explicitly, since integer division would round a small
    // negative y to row 0. A point below the text ends on the last row, where NextRow stops.
    int rowIndex = Point.y() < 0 ? -1 : Point.y() / FDoc.Metrics().LineHeight();
    TRow row = RowOf(FTopLine, FTopRow);
    for (int i = 0; i < rowIndex && NextRow(row); ++i) {
    }
    if (rowIndex < 0) {
        PrevRow(row);
    }
    TUnits x = TUnits(Point.x() - Margin + FLeftX) * Unit;
    return PositionInRow(row, std::max<TUnits>(x, 0));
}

QRect TMemoView::CursorRect() {
    IPT cursor = FDoc.Engine().Cursor();
    TRow row = RowOf(FTopLine, FTopRow);
    int lineHeight = FDoc.Metrics().LineHeight();
    // One row more than VisibleRows is tried, to include a row cut off at the bottom. A cursor
    // outside these rows gives an empty rectangle.
    for (int i = 0; i <= VisibleRows(); ++i) {
        if (cursor >= row.Start && (cursor < row.End || (cursor == row.End && row.Last))) {
            int x = Margin + int(XOf(row, cursor) / Unit) - FLeftX;
            return QRect(x, i * lineHeight, 2, lineHeight);
        }
        if (!NextRow(row)) {
            break;
        }
    }
    return QRect();
}

void TMemoView::PaintRow(QPainter& Painter, const TRow& Row, int Y) {
    const TMleEngine& engine = FDoc.Engine();
    TTextMetrics& metrics = FDoc.Metrics();
    const TUnits left = TUnits(FLeftX) * Unit;
    // Painting resumes from a mark strictly left of the visible edge, so no character that is
    // partly visible gets skipped. With FLeftX 0 no mark qualifies and the row is read from its
    // start.
    const TXMark mark = MarkBefore(Row, Row.End, left - 1);
    const IPT from = mark.Ipt;
    // Only the row's bytes up to the right edge are copied, with a character's worth ahead.
    std::string text;
    IPT fetched = from;
    auto fetch = [&](std::size_t p) {
        // At least four bytes, the longest UTF-8 character, stay ahead of p until the row ends, so
        // a character is not cut at the border of two fetched blocks.
        if (text.size() - p < 4 && fetched < Row.End) {
            const IPT n = std::min<IPT>(Row.End - fetched, 64 * 1024);
            text += engine.Text(fetched, n);
            fetched += n;
        }
    };
    const TUnits right = left + TUnits(viewport()->width()) * Unit;
    const IPT selMin = engine.SelMin();
    const IPT selMax = engine.SelMax();
    const IPT cursor = engine.Cursor();
    const int lineHeight = metrics.LineHeight();
    std::vector<TCell> cells;
    TUnits x = mark.X;
    TUnits cursorX = -1;
    int cursorWidth = 0;
    std::size_t p = 0;
    TXMark leftMark;
    while (x <= right) {
        fetch(p);
        if (p == text.size()) {
            break;
        }
        std::size_t length;
        int advance = metrics.Advance(text, p, length, x);
        IPT ipt = from + static_cast<IPT>(p);
        // Remembers the last place before the left edge that follows an ASCII byte; the next paint
        // at this scroll position starts there instead of measuring the hidden part again.
        if (x < left && p > 0 && static_cast<unsigned char>(text[p - 1]) < 0x80) {
            leftMark = TXMark{Row.Start, ipt, x};
        }
        if (ipt == cursor) {
            cursorX = x;
            cursorWidth = advance;
        }
        if (x + advance >= left) {
            cells.push_back(TCell{x, advance, p, length, ipt >= selMin && ipt < selMax});
        }
        x += advance;
        p += length;
    }
    if (leftMark.Ipt > from) {
        FLeftMark = leftMark;
    }
    // A row measured to its end gives its true width. Otherwise the row is only known to pass the
    // right edge, so the range grows by one more viewport: at FLeftX 0 and 400 pixels wide,
    // FMaxWidth becomes at least 800. Scrolling on extends it further.
    if (from + static_cast<IPT>(p) == Row.End) {
        FMaxWidth = std::max(FMaxWidth, int(x / Unit) + 2 * Margin);
        // The end of a line has no cell of its own, so the cursor is placed there separately, and
        // the overwrite block takes the width of a space.
        if (cursor == Row.End && Row.Last) {
            cursorX = x;
            cursorWidth = int(metrics.Measure(" ", x) - x);
        }
    } else {
        FMaxWidth = std::max(FMaxWidth, int(right / Unit) + viewport()->width());
    }
    auto px = [&](TUnits units) { return Margin + qreal(units - left) / Unit; };
    const QColor highlight = QtColor(clHighLight);
    const QColor highlightText = QtColor(clHighLightText);
    // Highlights are filled before any text is drawn, so a glyph reaching over its cell is not
    // covered by its neighbour's background.
    for (const TCell& cell : cells) {
        if (cell.Selected) {
            Painter.fillRect(QRectF(px(cell.X), Y, qreal(cell.Advance) / Unit, lineHeight),
                             highlight);
        }
    }
    // Shows that the line break itself is selected, with a bar an eighth of the tab width wide.
    // This is also what makes a selected empty line visible.
    if (Row.Last && Row.End >= selMin && Row.End < selMax && x <= right) {
        Painter.fillRect(QRectF(px(x), Y, qreal(metrics.TabWidth()) / 8 / Unit, lineHeight),
                         highlight);
    }
    const qreal baseline = Y + metrics.Ascent();
    QString run;
    TUnits runX = 0;
    bool runSelected = false;
    auto flush = [&]() {
        if (!run.isEmpty()) {
            Painter.setPen(runSelected ? highlightText : FText);
            DrawFontText(Painter, QPointF(px(runX), baseline), run, FDoc.Outline());
            run.clear();
        }
    };
    for (const TCell& cell : cells) {
        char c = text[cell.Offset];
        // Characters are gathered into one run for drawing. A tab ends the run because the text
        // after it starts at its own X, and a change of selection ends it because the pen colour
        // differs.
        if (c == '\t' || cell.Selected != runSelected) {
            flush();
        }
        if (c == '\t') {
            continue;
        }
        if (run.isEmpty()) {
            runX = cell.X;
            runSelected = cell.Selected;
        }
        auto b = static_cast<unsigned char>(c);
        // Control bytes are drawn as the replacement character, so they show up without acting on
        // the text drawing.
        if (b < 0x20 || b == 0x7F) {
            run.append(QChar(0xFFFD));
        } else if (b < 0x80) {
            run.append(QChar(b));
        } else {
            std::size_t length;
            char32_t cp = DecodeAt(text, cell.Offset, length);
            run.append(QString::fromUcs4(&cp, 1));
        }
    }
    flush();
    if (cursorX >= 0 && hasFocus()) {
        if (Overwrite()) {
            // Exclusive-or with white inverts what is under the block, keeping the character
            // readable. The normal mode must come back, as the same painter draws the rows that
            // follow.
            Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            Painter.fillRect(QRectF(px(cursorX), Y, qreal(cursorWidth) / Unit, lineHeight),
                             Qt::white);
            Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            Painter.fillRect(QRectF(px(cursorX), Y, 2, lineHeight), FText);
        }
    }
}

void TMemoView::paintEvent(QPaintEvent*) {
    if (FDetached) {
        return;
    }
    // A paint may arrive before the zero timer. Catching up first makes it use the final scroll
    // position; during BeginUpdate this is left to EndUpdate.
    if ((FRefreshPending || FCursorPending) && FUpdating == 0) {
        CatchUp();
    }
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), FBackground);
    painter.setFont(FDoc.Metrics().Font());
    const int height = viewport()->height();
    const int lineHeight = FDoc.Metrics().LineHeight();
    int maxWidth = FMaxWidth;
    TRow row = RowOf(FTopLine, FTopRow);
    for (int y = 0; y < height; y += lineHeight) {
        PaintRow(painter, row, y);
        if (!NextRow(row)) {
            break;
        }
    }
    painter.end();
    // Painting may discover a wider row, so the horizontal range is updated afterwards, and only
    // when the width did change.
    if (FMaxWidth != maxWidth) {
        UpdateScrollBars();
    }
}

void TMemoView::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    if (FDetached) {
        return;
    }
    // The wrap width goes first: SetTop then clamps the top row against the new rows, of which the
    // top line may have fewer than before.
    FDoc.SetWrapWidth(viewport()->width() - 2 * Margin);
    SetTop(FTopLine, FTopRow);
}

void TMemoView::UpdateScrollBars() {
    if (FUpdating > 0) {
        return;
    }
    FSettingBars = true;
    IPT lines = FDoc.Engine().LineCount();
    // The vertical bar counts logical lines even when wrapping. With 100 lines and 20 visible rows
    // the top can reach 80 unwrapped, but 99 when wrapped, since the last line alone may fill the
    // window.
    IPT maxTop = FDoc.WordWrap() ? lines - 1 : std::max<IPT>(0, lines - VisibleRows());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, int(std::min<IPT>(maxTop, INT32_MAX)));
    vertical->setPageStep(VisibleRows());
    vertical->setValue(int(FTopLine));
    QScrollBar* horizontal = horizontalScrollBar();
    int width = viewport()->width();
    // The range covers FLeftX even if no row so wide has been painted, or setting the value below
    // would pull the view back to the left.
    horizontal->setRange(0, FDoc.WordWrap() ? 0 : std::max(FMaxWidth - width, FLeftX));
    horizontal->setPageStep(width);
    horizontal->setSingleStep(std::max(1, FDoc.Metrics().TabWidth() / 8 / Unit));
    horizontal->setValue(FLeftX);
    FSettingBars = false;
}

void TMemoView::scrollContentsBy(int, int) {
    // Setting a bar's range or value calls this method back. Without the flag, half-updated bars
    // would overwrite FTopLine and FLeftX while UpdateScrollBars is still reading them.
    if (FSettingBars) {
        return;
    }
    IPT value = verticalScrollBar()->value();
    // The row within the top line is reset only when the line changes, so scrolling sideways or
    // setting the same line keeps it.
    if (value != FTopLine) {
        FTopLine = value;
        FTopRow = 0;
    }
    FLeftX = horizontalScrollBar()->value();
    viewport()->update();
}

void TMemoView::SetTop(IPT Line, std::size_t Row) {
    IPT lines = FDoc.Engine().LineCount();
    IPT maxTop = FDoc.WordWrap() ? lines - 1 : std::max<IPT>(0, lines - VisibleRows());
    if (Line > maxTop) {
        Line = maxTop;
        Row = FDoc.WordWrap() ? Row : 0;
    }
    FTopLine = std::max<IPT>(Line, 0);
    // RowOf clamps the row to those the line has, which keeps FTopLine and FTopRow naming an
    // existing row.
    FTopRow = RowOf(FTopLine, Row).Row;
    UpdateScrollBars();
    viewport()->update();
}

void TMemoView::ScrollRows(int Count) {
    TRow row = RowOf(FTopLine, FTopRow);
    for (; Count > 0 && NextRow(row); --Count) {
    }
    for (; Count < 0 && PrevRow(row); ++Count) {
    }
    SetTop(row.Line, row.Row);
}

void TMemoView::ShowCursor() {
    FCursorPending = false;
    const TMleEngine& engine = FDoc.Engine();
    TRow target = RowAt(engine.Cursor());
    auto before = [](const TRow& a, IPT line, std::size_t row) {
        return a.Line < line || (a.Line == line && a.Row < row);
    };
    if (before(target, FTopLine, FTopRow)) {
        SetTop(target.Line, target.Row);
    } else {
        TRow row = RowOf(FTopLine, FTopRow);
        int visible = VisibleRows();
        int i = 0;
        // Walks down from the top row, at most one window's worth, so a distant cursor does not
        // cause all rows in between to be visited.
        while (i < visible && (row.Line != target.Line || row.Row != target.Row) && NextRow(row)) {
            ++i;
        }
        // The cursor is below the window, so its row becomes the bottom one: with 20 visible rows
        // and the cursor in row 50, 19 steps back put row 31 on top.
        if (i >= visible) {
            TRow top = target;
            for (int k = 1; k < visible && PrevRow(top); ++k) {
            }
            SetTop(top.Line, top.Row);
        }
    }
    if (FDoc.WordWrap()) {
        return;
    }
    int x = int(XOf(target, engine.Cursor()) / Unit);
    // The margins and the two pixels of the insert cursor are taken off, so the cursor fits
    // entirely when it stands at the right edge.
    int width = viewport()->width() - 2 * Margin - 2;
    int left = FLeftX;
    // The view jumps by more than needed, to keep typing from scrolling at each character. With
    // width 400 and left 0, a cursor at 500 gives left 200 and so stands 300 pixels in.
    if (x < left) {
        left = std::max(0, x - width / 4);
    } else if (x > left + width) {
        left = x - width + width / 4;
    }
    if (left != FLeftX) {
        FLeftX = left;
        FMaxWidth = std::max(FMaxWidth, x + width);
        UpdateScrollBars();
        viewport()->update();
    }
}

bool TMemoView::Overwrite() const {
    // The mode belongs to the screen object and is shared by views; without that object typing
    // inserts.
    return Screen != nullptr && !Screen->InsertMode();
}

void TMemoView::MoveTo(IPT Ipt, bool Extend) {
    TMleEngine& engine = FDoc.Engine();
    engine.SetSel(Extend ? engine.Anchor() : Ipt, Ipt);
    ShowCursor();
}

void TMemoView::MoveVertically(int Rows, bool Extend) {
    TMleEngine& engine = FDoc.Engine();
    TRow row = RowAt(engine.Cursor());
    // The target column is taken once, at the first vertical move, and kept for later ones.
    // Passing through a short line therefore does not lose the column.
    if (FGoalX < 0) {
        FGoalX = XOf(row, engine.Cursor());
    }
    bool moved = false;
    for (int i = 0; i < std::abs(Rows); ++i) {
        if (!(Rows > 0 ? NextRow(row) : PrevRow(row))) {
            break;
        }
        moved = true;
    }
    // Already on the first or last row: cursor and selection stay as they are, even when
    // extending.
    if (!moved) {
        return;
    }
    IPT target = PositionInRow(row, FGoalX);
    FMovingVertically = true;
    engine.SetSel(Extend ? engine.Anchor() : target, target);
    FMovingVertically = false;
    ShowCursor();
}

// Skips the run of characters of one class and then the blanks behind it: in "foo  bar" 0 leads to
// 5. A line break is a stop of its own, so in "foo" followed by a break 0 leads to 3, and 3 to 4.
IPT TMemoView::WordRight(IPT Ipt) const {
    const TMleEngine& engine = FDoc.Engine();
    IPT length = engine.QueryTextLength();
    if (Ipt >= length) {
        return length;
    }
    TCharClass c = ClassOf(engine.At(Ipt));
    if (c == ccBreak) {
        return Ipt + 1;
    }
    while (c != ccBlank && Ipt < length && ClassOf(engine.At(Ipt)) == c) {
        ++Ipt;
    }
    while (Ipt < length && ClassOf(engine.At(Ipt)) == ccBlank) {
        ++Ipt;
    }
    return Ipt;
}

IPT TMemoView::WordLeft(IPT Ipt) const {
    const TMleEngine& engine = FDoc.Engine();
    IPT start = Ipt;
    while (Ipt > 0 && ClassOf(engine.At(Ipt - 1)) == ccBlank) {
        --Ipt;
    }
    if (Ipt == 0) {
        return 0;
    }
    TCharClass c = ClassOf(engine.At(Ipt - 1));
    if (c == ccBreak) {
        // If blanks were skipped to reach the break, the start of the line is the stop; otherwise
        // the break is stepped over. With a line starting at 4 and indented to 6, the stops from 6
        // are 4 and then 3.
        return Ipt == start ? Ipt - 1 : Ipt;
    }
    while (Ipt > 0 && ClassOf(engine.At(Ipt - 1)) == c) {
        --Ipt;
    }
    return Ipt;
}

void TMemoView::SelectWordAt(IPT Ipt) {
    const TMleEngine& engine = FDoc.Engine();
    IPT length = engine.QueryTextLength();
    // At the end of a line or of the text the character before is tried, so a double click behind
    // "foo" still selects it. On an empty line just the cursor is placed.
    IPT probe = Ipt < length && engine.At(Ipt) != '\n' ? Ipt : Ipt - 1;
    if (probe < 0 || engine.At(probe) == '\n') {
        FDoc.Engine().SetSel(Ipt, Ipt);
        return;
    }
    TCharClass c = ClassOf(engine.At(probe));
    IPT start = probe;
    IPT end = probe + 1;
    while (start > 0 && ClassOf(engine.At(start - 1)) == c) {
        --start;
    }
    while (end < length && ClassOf(engine.At(end)) == c) {
        ++end;
    }
    FDoc.Engine().SetSel(start, end);
}

bool TMemoView::TypeText(const QString& Text) {
    if (!Printable(Text)) {
        return false;
    }
    QByteArray bytes = Text.toUtf8();
    FDoc.Engine().Type(std::string_view(bytes.constData(), std::size_t(bytes.size())), Overwrite());
    ShowCursor();
    return true;
}

void TMemoView::Cut(TMleEngine& Engine) {
    // A read-only text is neither copied nor deleted here; otherwise the copy must come before the
    // selection is deleted.
    if (Engine.ReadOnly() || Engine.Anchor() == Engine.Cursor()) {
        return;
    }
    Copy(Engine);
    Engine.DeleteSelection();
}

void TMemoView::Copy(const TMleEngine& Engine) {
    if (Engine.Anchor() == Engine.Cursor()) {
        return;
    }
    Clipboard->SetAsText(Engine.SelectedText());
}

void TMemoView::Paste(TMleEngine& Engine) {
    std::string text = Clipboard->AsText();
    if (Engine.ReadOnly() || text.empty()) {
        return;
    }
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops a CR only when an LF follows, as the engine's lines end in a plain LF. A lone CR
        // is kept.
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            lines += text[i];
        }
    }
    Engine.Insert(lines);
}

bool TMemoView::HandleKey(TKeyCode Code, const QString& Text) {
    TMleEngine& engine = FDoc.Engine();
    const bool shift = Code & kbShift;
    const bool ctrl = Code & kbCtrl;
    const bool alt = Code & kbAlt;
    // Each key forgets the target column; the vertical keys below put the saved one back before
    // moving.
    const TUnits goalX = FGoalX;
    FGoalX = -1;
    // No key code, just text, as keyPressEvent passes on for keys it cannot translate.
    if (Code == 0) {
        return TypeText(Text);
    }
    if (alt) {
        return false;
    }
    if (Code & kbChar) {
        if (!ctrl) {
            return TypeText(Text);
        }
        if (shift) {
            return false;
        }
        switch (Code & 0xFF) {
        case 'x':
            Cut(engine);
            return true;
        case 'c':
            Copy(engine);
            return true;
        case 'v':
            Paste(engine);
            return true;
        default:
            return false;
        }
    }
    const IPT cursor = engine.Cursor();
    const bool selection = engine.Anchor() != cursor;
    switch (Code & 0xFF) {
    case VK_LEFT:
        if (ctrl) {
            MoveTo(WordLeft(cursor), shift);
        } else {
            // Without Shift an existing selection collapses to its edge and the cursor goes no
            // further: with 3 to 8 selected, Left ends at 3 and Right at 8.
            MoveTo(selection && !shift ? engine.SelMin() : engine.PrevChar(cursor), shift);
        }
        return true;
    case VK_RIGHT:
        if (ctrl) {
            MoveTo(WordRight(cursor), shift);
        } else {
            MoveTo(selection && !shift ? engine.SelMax() : engine.NextChar(cursor), shift);
        }
        return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PAGEUP:
    case VK_PAGEDOWN: {
        if (ctrl) {
            return false;
        }
        int vk = Code & 0xFF;
        // A page is one row less than the window, so one row of the old page stays in view.
        int page = std::max(1, VisibleRows() - 1);
        int rows = vk == VK_UP ? -1 : vk == VK_DOWN ? 1 : vk == VK_PAGEUP ? -page : page;
        FGoalX = goalX;
        // The window scrolls by the same number of rows as the cursor, which thus keeps its height
        // on the screen; MoveVertically then corrects the view where the text ends.
        if (vk == VK_PAGEUP || vk == VK_PAGEDOWN) {
            ScrollRows(rows);
        }
        MoveVertically(rows, shift);
        return true;
    }
    case VK_HOME:
        MoveTo(ctrl ? 0 : RowAt(cursor).Start, shift);
        return true;
    case VK_END: {
        if (ctrl) {
            MoveTo(engine.QueryTextLength(), shift);
            return true;
        }
        TRow row = RowAt(cursor);
        // On a wrapped row End stops before the last character, since the row's end position would
        // show at the start of the next row. An empty row must not step back.
        MoveTo(row.Last || row.End == row.Start ? row.End : engine.PrevChar(row.End), shift);
        return true;
    }
    case VK_BACKSPACE:
        if (ctrl) {
            return false;
        }
        engine.KeyBackspace();
        ShowCursor();
        return true;
    case VK_DELETE:
        if (ctrl) {
            return false;
        }
        if (shift) {
            Cut(engine);
        } else {
            engine.KeyDelete();
            ShowCursor();
        }
        return true;
    case VK_INSERT:
        if (ctrl && !shift) {
            Copy(engine);
        } else if (shift && !ctrl) {
            Paste(engine);
        } else if (!ctrl && Screen) {
            // The mode change alters the cursor's shape, though neither text nor selection, so the
            // repaint has to be asked for here.
            Screen->ToggleInsertMode();
            viewport()->update();
        }
        return true;
    case VK_NEWLINE:
    case VK_ENTER:
        if (ctrl) {
            return false;
        }
        // Overwrite is off for a line break even in overwrite mode, so Enter does not replace the
        // character under the cursor.
        engine.Type("\n", false);
        ShowCursor();
        return true;
    case VK_TAB:
        if (ctrl || shift || !FWantTabs) {
            return false;
        }
        engine.Type("\t", Overwrite());
        ShowCursor();
        return true;
    case VK_SPACE:
        return !ctrl && TypeText(QStringLiteral(" "));
    default:
        return false;
    }
}

// Qt takes Tab and Backtab for focus moves before keyPressEvent sees them; the control
// offers them to its key handling first, and moves the focus only when it refuses them.
bool TMemoView::event(QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            if (!key->isAccepted()) {
                focusNextPrevChild(key->key() == Qt::Key_Tab &&
                                   !(key->modifiers() & Qt::ShiftModifier));
            }
            // Reported as handled even if the key was refused, because the focus move has been
            // done here and Qt would otherwise make a second one.
            return true;
        }
    }
    return QAbstractScrollArea::event(Event);
}

bool TMemoView::HandleScanned(TKeyCode Original, TKeyCode Code, const QString& Text) {
    // A scan handler sets the code to 0 to swallow the key, which then counts as used. If it
    // replaced the code, the original key's text no longer fits and is derived from the new code.
    if (Code == 0) {
        return true;
    }
    return HandleKey(Code, Code == Original ? Text : TextOfCode(Code));
}

void TMemoView::keyPressEvent(QKeyEvent* Event) {
    if (FDetached) {
        Event->ignore();
        return;
    }
    const TKeyCode original = KeyCodeFromQt(Event->keyCombination());
    bool used;
    if (original == 0) {
        used = !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
               HandleKey(0, Event->text());
    } else if (OnKey) {
        // A handler may free the control during this call, so afterwards nothing but the local
        // result and the event is touched.
        used = OnKey(original, Event->text());
    } else {
        used = HandleScanned(original, original, Event->text());
    }
    Event->setAccepted(used);
}

void TMemoView::mousePressEvent(QMouseEvent* Event) {
    setFocus(Qt::MouseFocusReason);
    // Other buttons take the focus but leave cursor and selection alone, so a popup menu can act
    // on the selection.
    if (Event->button() != Qt::LeftButton) {
        return;
    }
    IPT ipt = PositionAt(Event->position().toPoint());
    TMleEngine& engine = FDoc.Engine();
    bool extend = Event->modifiers() & Qt::ShiftModifier;
    engine.SetSel(extend ? engine.Anchor() : ipt, ipt);
    FGoalX = -1;
    FDragging = true;
}

void TMemoView::mouseMoveEvent(QMouseEvent* Event) {
    if (!FDragging) {
        return;
    }
    QPoint point = Event->position().toPoint();
    // Each mouse move outside the window scrolls one row; y is then clamped, so the selection
    // extends to the row now at that edge.
    if (point.y() < 0) {
        ScrollRows(-1);
    } else if (point.y() >= viewport()->height()) {
        ScrollRows(1);
    }
    point.setY(std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1)));
    TMleEngine& engine = FDoc.Engine();
    engine.SetSel(engine.Anchor(), PositionAt(point));
}

void TMemoView::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        FDragging = false;
    }
}

void TMemoView::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) {
        return;
    }
    SelectWordAt(PositionAt(Event->position().toPoint()));
    // The button is still down after a double click; without this, a small movement would replace
    // the word selection.
    FDragging = false;
}

void TMemoView::wheelEvent(QWheelEvent* Event) {
    QPoint delta = Event->angleDelta();
    bool horizontal = delta.x() != 0 || (Event->modifiers() & Qt::ShiftModifier);
    int steps = (horizontal ? (delta.x() != 0 ? delta.x() : delta.y()) : delta.y());
    FWheel += steps;
    // A usual wheel notch of 120 gives three rows. Smaller steps add up: 15, 30, 45 scrolls one
    // row and keeps 5 for the next event.
    int notches = FWheel / 40;
    FWheel -= notches * 40;
    if (notches == 0) {
        return;
    }
    if (horizontal) {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() - notches * bar->singleStep() * 3);
    } else {
        ScrollRows(-notches);
    }
    Event->accept();
}

void TMemoView::contextMenuEvent(QContextMenuEvent* Event) {
    if (OnPopup && !FDetached) {
        OnPopup(Event->globalPos());
        Event->accept();
    }
}

// Only committed text goes into the document; text still being composed is not drawn inline.
void TMemoView::inputMethodEvent(QInputMethodEvent* Event) {
    if (!Event->commitString().isEmpty() && !FDetached) {
        // Committed text takes the same path as typed text, so overwrite mode applies, but it does
        // not pass through OnKey.
        TypeText(Event->commitString());
    }
    Event->accept();
}

// The input method places its window at the cursor and in the control's font.
QVariant TMemoView::inputMethodQuery(Qt::InputMethodQuery Query) const {
    switch (Query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        // CursorRect remembers a measured position and so is not const. Its rectangle is relative
        // to the viewport, while the query is answered in the widget's coordinates.
        return const_cast<TMemoView*>(this)->CursorRect().translated(viewport()->pos());
    case Qt::ImFont:
        return FDoc.Metrics().Font();
    default:
        return QAbstractScrollArea::inputMethodQuery(Query);
    }
}
