// The edit control's text, metrics and display lines; the application-wide input boundary.
#include "platform/gui/TMemoDocument.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <set>

namespace {

// Ends the undo step of every edit control at each user input: program changes between
// two inputs (a change-all from a dialog) then undo as one.
class TInputBoundary : public QObject {
public:
    static TInputBoundary& Instance() {
        static TInputBoundary* boundary = new TInputBoundary;
        return *boundary;
    }
    void Add(TMleEngine* Engine) {
        if (!FInstalled && qApp) {
            qApp->installEventFilter(this);
            FInstalled = true;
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
    bool FInstalled = false;
};

} // namespace

TMemoDocument::TMemoDocument() : FMetrics(std::make_unique<TTextMetrics>(QFont())) {
    FEngine.OnChange = [this](TMleEngine*, const TMleChange& change) {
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
    TInputBoundary::Instance().Remove(&FEngine);
}

void TMemoDocument::SetFont(const QFont& Font) {
    FMetrics = std::make_unique<TTextMetrics>(Font);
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
        FEngine, [metrics](std::string_view run, int x) { return metrics->Measure(run, x); },
        std::max(FWrapWidth, 1) * TTextMetrics::Unit);
}

const std::vector<IPT>& TMemoDocument::Rows(IPT Line) {
    if (FLayout) {
        return FLayout->Rows(Line);
    }
    FSingleRow.assign(1, FEngine.CharFromLine(Line));
    return FSingleRow;
}

IPT TMemoDocument::LineFromChar(IPT Ipt) {
    return FLayout ? FLayout->LineFromChar(Ipt) : FEngine.LineFromChar(Ipt);
}

IPT TMemoDocument::CharFromLine(IPT Line) {
    return FLayout ? FLayout->CharFromLine(Line) : FEngine.CharFromLine(Line);
}
