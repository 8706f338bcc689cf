// The edit control's Qt widget: paints the visible lines of its document and takes input.
#pragma once

#include "platform/gui/KeyCodes.h"
#include "platform/gui/TMemoDocument.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <functional>
#include <memory>

// Scrolls by logical line and display row, so nothing beyond the visible lines is laid out
// or measured. Keys are handled by their class library key code, which a scan handler in
// OnKey may change or clear (0) before the view acts on it.
class TMemoView : public QAbstractScrollArea {
public:
    static constexpr int TextMargin = 2;

    TMemoView(TMemoDocument& Document, QWidget* Parent);
    ~TMemoView() override;
    // Lets go of the document, which may go before this widget does.
    void Detach();
    // Keeps the shown document (shared with its control) for as long as this widget lives.
    void KeepDocument(std::shared_ptr<TMemoDocument> Document);

    void SetColors(const QColor& Text, const QColor& Background);
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    void SetBorder(bool Value);
    void SetScrollBars(bool Horizontal, bool Vertical);
    // Suspends painting until the matching EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // The font or the wrap mode of the document changed. The view sets the wrap width from
    // its viewport when resized; before it is shown its owner does.
    void LayoutChanged();

    // The clipboard commands on an engine; a read-only engine neither cuts nor pastes.
    static void Cut(TMleEngine& Engine);
    static void Copy(const TMleEngine& Engine);
    static void Paste(TMleEngine& Engine);
    // Handles a key after a scan handler turned Original into Code (0: the key is taken).
    bool HandleScanned(TKeyCode Original, TKeyCode Code, const QString& Text);
    IPT TopLine() const { return FTopLine; }

    // When set, takes every key that has a class library code instead of the built-in
    // handling (a scan handler first, then HandleScanned); the result tells whether the key
    // was used.
    std::function<bool(TKeyCode Code, const QString& Text)> OnKey;
    std::function<void(QPoint GlobalPos)> OnPopup;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery Query) const override;
    void scrollContentsBy(int Dx, int Dy) override;

private:
    using TRow = TMemoRow;

    // Handles a key in the class library's code; Text is what the key types. True when
    // the control used the key.
    bool HandleKey(TKeyCode Code, const QString& Text);
    // Scrolls so that the cursor is visible.
    void ShowCursor();
    // The position nearest to a point of the viewport.
    IPT PositionAt(QPoint Point);
    // The viewport rectangle of the cursor.
    QRect CursorRect();

    TRow RowOf(IPT Line, std::size_t Row);
    TRow RowAt(IPT Ipt);
    bool NextRow(TRow& Row);
    bool PrevRow(TRow& Row);
    int VisibleRows() const;
    // A position of a row and its x, so that measuring a long row starts near where it was
    // last needed; it holds while the text before it, the byte before it ASCII, is unchanged.
    struct TXMark {
        IPT RowStart = -1;
        IPT Ipt = -1;
        TUnits X = 0;
    };
    TXMark MarkBefore(const TRow& Row, IPT Ipt, TUnits X) const;
    void SetMark(TXMark& Mark, const TRow& Row, IPT Ipt, TUnits X);
    void TextChanged(const TMleChange& Change);
    TUnits XOf(const TRow& Row, IPT Ipt);
    IPT PositionInRow(const TRow& Row, TUnits X);
    void PaintRow(QPainter& Painter, const TRow& Row, int Y);
    void ScrollRows(int Count);
    void SetTop(IPT Line, std::size_t Row);
    void UpdateScrollBars();
    void Refresh();
    void CatchUp();
    void MoveTo(IPT Ipt, bool Extend);
    void MoveVertically(int Rows, bool Extend);
    IPT WordLeft(IPT Ipt) const;
    IPT WordRight(IPT Ipt) const;
    void SelectWordAt(IPT Ipt);
    bool TypeText(const QString& Text);
    bool Overwrite() const;

    TMemoDocument& FDoc;
    std::shared_ptr<TMemoDocument> FKeptDoc;
    QColor FText;
    QColor FBackground;
    bool FWantTabs = false;
    bool FHorizontalBar = false;
    bool FVerticalBar = false;
    int FUpdating = 0;
    IPT FTopLine = 0;
    std::size_t FTopRow = 0;
    int FLeftX = 0;
    int FMaxWidth = 0;
    TUnits FGoalX = -1;
    bool FDragging = false;
    bool FMovingVertically = false;
    bool FDetached = false;
    bool FSettingBars = false;
    bool FCursorPending = false;
    bool FRefreshPending = false;
    int FWheel = 0;
    // The cursor's mark and the left edge's.
    TXMark FCursorMark;
    TXMark FLeftMark;
};
