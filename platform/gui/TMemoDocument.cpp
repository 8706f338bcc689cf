// The edit control's text, metrics and display lines; the application-wide input boundary.
#include "platform/gui/TMemoDocument.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <cstdint>
#include <set>

namespace {

// Ends the undo step of every edit control at each user input: program changes between
// two inputs (a change-all from a dialog) then undo as one.
class TInputBoundary : public QObject {
public:
    // Created on first use and left undeleted, so documents destroyed late in the program's
    // shutdown can still call Remove.
    static TInputBoundary& Instance() {
        static TInputBoundary* boundary = new TInputBoundary;
        return *boundary;
    }
    void Add(TMleEngine* Engine) {
        // Without an application object the engine is merely registered, and a later Add installs
        // the filter. FApplication prevents a second installation on the same object, which would
        // deliver each event here twice.
        if (qApp != nullptr && qApp != FApplication) {
            qApp->installEventFilter(this);
            FApplication = qApp;
        }
        FEngines.insert(Engine);
    }
    void Remove(TMleEngine* Engine) { FEngines.erase(Engine); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::InputMethod:
            // A filter on the application runs before the event reaches its target, so the old
            // undo step is closed before this input makes its own edit.
            for (TMleEngine* engine : FEngines) {
                engine->CommandBoundary();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::set<TMleEngine*> FEngines;
    QCoreApplication* FApplication = nullptr;
};

} // namespace

TMemoDocument::TMemoDocument() : FMetrics(std::make_unique<TTextMetrics>(QFont())) {
    FEngine.OnChange = [this](TMleEngine*, const TMleChange& change) {
        // The layout must hear of the change first: the view's and the control's handlers may ask
        // for rows, which would otherwise describe the old text.
        if (FLayout) {
            FLayout->TextChanged(change);
        }
        if (OnTextChange) {
            OnTextChange(change);
        }
        if (OnChange) {
            OnChange();
        }
    };
    FEngine.OnSelChange = [this](TMleEngine*) {
        if (OnSelChange) {
            OnSelChange();
        }
    };
    TInputBoundary::Instance().Add(&FEngine);
}

TMemoDocument::~TMemoDocument() {
    // The set holds bare pointers; an engine left in it would be called at the next key or click
    // after its memory is gone.
    TInputBoundary::Instance().Remove(&FEngine);
}

void TMemoDocument::SetFont(const QFont& Font, bool Outline) {
    FMetrics = std::make_unique<TTextMetrics>(Font);
    FOutline = Outline;
    // The old layout's measure function still points at the metrics just replaced, so the layout
    // must be rebuilt before anything asks for a row.
    RebuildLayout();
}

void TMemoDocument::SetWordWrap(bool Value) {
    if (Value == FWordWrap) {
        return;
    }
    FWordWrap = Value;
    RebuildLayout();
}

void TMemoDocument::SetWrapWidth(int Pixels) {
    Pixels = std::max(Pixels, 1);
    if (Pixels == FWrapWidth) {
        return;
    }
    FWrapWidth = Pixels;
    if (FLayout) {
        FLayout->SetWidth(FWrapWidth * TTextMetrics::Unit);
    }
}

void TMemoDocument::RebuildLayout() {
    if (!FWordWrap) {
        FLayout.reset();
        return;
    }
    TTextMetrics* metrics = FMetrics.get();
    FLayout = std::make_unique<TMleLayout>(
        FEngine,
        [metrics](std::string_view run, int x) {
            // The layout takes an int, so a wider measure is capped instead of wrapping around to
            // a negative width.
            return int(std::min<TUnits>(metrics->Measure(run, x), INT32_MAX));
        },
        std::max(FWrapWidth, 1) * TTextMetrics::Unit);
}

TMemoRow TMemoDocument::RowOf(IPT Line, std::size_t Row) {
    Line = std::clamp<IPT>(Line, 0, FEngine.LineCount() - 1);
    const IPT start = FEngine.CharFromLine(Line);
    const IPT end = FEngine.LineEnd(Line);
    if (!FLayout) {
        return TMemoRow{Line, 0, start, end, true};
    }
    const std::vector<IPT>* rows = &FLayout->RowsUpTo(Line, 0);
    // Each call adds a row start beyond the one asked for, unless the line is complete.
    while (rows->size() <= Row + 1) {
        // Asking for the last known row start makes the layout go one row further; if no later
        // start appears, the line has no more rows.
        IPT last = rows->back();
        rows = &FLayout->RowsUpTo(Line, last);
        if (rows->back() <= last) {
            break;
        }
    }
    // With a line from 100 to 210 and row starts 0, 40 and 80, row 1 gives 140 to 180, while row 9
    // is clamped to row 2 and gives 180 to 210 with Last set.
    Row = std::min(Row, rows->size() - 1);
    bool lastRow = Row + 1 == rows->size();
    return TMemoRow{Line, Row, start + (*rows)[Row], lastRow ? end : start + (*rows)[Row + 1],
                    lastRow};
}

TMemoRow TMemoDocument::RowAt(IPT Ipt) {
    const IPT line = FEngine.LineFromChar(Ipt);
    if (!FLayout) {
        return RowOf(line, 0);
    }
    const IPT offset = Ipt - FEngine.CharFromLine(line);
    const std::vector<IPT>& rows = FLayout->RowsUpTo(line, offset);
    // With row starts 0, 40 and 80, offset 39 gives row 0 and offset 40 gives row 1: a position at
    // a wrap belongs to the row it starts.
    auto row = std::upper_bound(rows.begin(), rows.end(), offset) - rows.begin() - 1;
    return RowOf(line, static_cast<std::size_t>(std::max<std::ptrdiff_t>(row, 0)));
}

std::size_t TMemoDocument::RowCount(IPT Line) {
    return FLayout ? FLayout->Rows(Line).size() : 1;
}

IPT TMemoDocument::LineFromChar(IPT Ipt) {
    return FLayout ? FLayout->LineFromChar(Ipt) : FEngine.LineFromChar(Ipt);
}

IPT TMemoDocument::CharFromLine(IPT Line) {
    return FLayout ? FLayout->CharFromLine(Line) : FEngine.CharFromLine(Line);
}
