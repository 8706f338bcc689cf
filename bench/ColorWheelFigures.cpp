// The colour wheel's figures: a full paint of the disc and one step of a drag, offscreen.
#include "ColorWheelFigures.h"

#include "BenchSupport.h"

#include "controls/ColorWheel.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Every allocation of the program is counted, so that a figure can say how many it made.
std::atomic<long> Allocations{0};

struct TFigure {
    double Micros;
    long AllocationsPerRun;
};

template <typename Work> TFigure Measure(int Runs, Work work) {
    std::vector<double> times;
    const long before = Allocations.load();
    for (int i = 0; i < Runs; ++i) {
        const auto t = TClock::now();
        work(i);
        times.push_back(Seconds(t));
    }
    return TFigure{Median(times) * 1e6, (Allocations.load() - before) / Runs};
}

// The colours dialog's wheel and bar on a shown offscreen form, at a size of choice.
class TWheelBench {
public:
    explicit TWheelBench(int Size) : FForm(CreateComponent<TForm>(&FApplication)) {
        FForm->SetClientWidth(Size + 100);
        FForm->SetClientHeight(Size + 20);
        FWheel = CreateComponent<TColorWheel>(FForm);
        FWheel->SetParent(FForm);
        FWheel->SetBounds(10, 10, Size, Size);
        FWheel->SetMarginWidth(10);
        FWheel->SetCursorSize(100);
        FBar = CreateComponent<TValueBar>(FForm);
        FBar->SetParent(FForm);
        FBar->SetBounds(Size + 20, 10, 71, Size);
        FBar->SetMarginWidth(10);
        FWheel->SetValueBar(FBar);
        FForm->Show();
        FWheel->BackingImage();
        FBar->BackingImage();
    }

    void FullPaint() {
        FWheel->Invalidate();
        FWheel->BackingImage();
    }

    // The pointer moved with the button held: the cross moves, the bar takes the new hue and
    // repaints, as the next paint request shows them.
    void DragStep(int Step) {
        QWidget* widget = FWheel->Widget();
        const QPointF at(20 + Step % 100, 30 + Step % 50);
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        FWheel->BackingImage();
        FBar->BackingImage();
    }

    void Press() {
        QWidget* widget = FWheel->Widget();
        const QPointF at(20, 30);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }

private:
    TApplication FApplication;
    TForm* FForm;
    TColorWheel* FWheel = nullptr;
    TValueBar* FBar = nullptr;
};

void PrintFigure(const char* Name, const TFigure& Figure, const char* Note) {
    std::printf("%s: %.1f us (%ld allocations per run; %s)\n", Name, Figure.Micros,
                Figure.AllocationsPerRun, Note);
}

} // namespace

void* operator new(std::size_t Size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(Size == 0 ? 1 : Size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* P) noexcept {
    std::free(P);
}

void operator delete(void* P, std::size_t) noexcept {
    std::free(P);
}

void PrintColorWheelFigures() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "qx_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    InitColorWheelUnit();
    {
        TWheelBench small(141);
        PrintFigure("colorwheel_paint_141", Measure(51, [&](int) { small.FullPaint(); }),
                    "goal 5000 us; 121 x 121 points");
        small.Press();
        PrintFigure("colorwheel_drag_step", Measure(201, [&](int i) { small.DragStep(i); }),
                    "goal 1000 us; cross moved, bar band and gradient repainted");
    }
    TWheelBench big(1000);
    PrintFigure("colorwheel_paint_1000", Measure(5, [&](int) { big.FullPaint(); }),
                "980 x 980 points");
}
