// The edit control's view figures: word wrap over the big text, repaints and typing, offscreen.
#include "ViewFigures.h"

#include "BenchSupport.h"
#include "EditorCommands.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TMemo.h"
#include "platform/gui/TScreen.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

// Drives a memo in an offscreen 800 x 600 window with real Qt key events and prints how long
// wrapping, typing, repainting and replacing take. One memo holds the big text through the first
// figures, so each starts from the text, cursor and wrap mode the one before left. The long-line
// figures then make a new memo each. Painting goes into an image on demand, so a timing ends when
// the pixels are drawn and not when the event loop gets to it.
void ImportChunked(TMemo& memo, const std::vector<char>& text) {
    memo.BeginUpdate();
    memo.Format(MLFIE_CFTEXT);
    ImportChunks(memo, text);
    memo.EndUpdate();
    memo.ResetUndo();
}

// A memo filling an offscreen window of the editor's size, as the editor makes it.
class TBench {
public:
    TBench() : FForm(CreateComponent<TForm>(&FApplication)) {
        FForm->SetClientWidth(800);
        FForm->SetClientHeight(600);
        FForm->Show();
    }

    // Deletes the memo before it, so a pointer from an earlier call is dead afterwards and the
    // caller must take the returned one.
    TMemo* NewMemo(bool wrap) {
        delete FMemo;
        FMemo = CreateComponent<TMemo>(FForm);
        FMemo->SetWordWrap(wrap);
        FMemo->SetScrollBars(wrap ? ssVertical : ssBoth);
        FMemo->SetBounds(0, 0, 800, 600);
        FMemo->SetFont(Screen->GetFontFromPointSize("System VIO", 10));
        FMemo->SetWantTabs(true);
        FMemo->SetParent(FForm);
        auto* area = static_cast<QAbstractScrollArea*>(FMemo->Widget());
        // Made once per memo at the viewport's size, so that Paint reuses it and no image
        // allocation falls into a timing.
        FImage = QImage(area->viewport()->size(), QImage::Format_RGB32);
        return FMemo;
    }
    void Paint() {
        auto* area = static_cast<QAbstractScrollArea*>(FMemo->Widget());
        area->viewport()->render(&FImage);
    }
    void Type(char c) {
        // Qt's key codes for letters equal the upper-case ASCII codes, so 'x' is sent as
        // Qt::Key_X, while the event's text keeps the lower-case character.
        QKeyEvent press(QEvent::KeyPress, Qt::Key(std::toupper(c)), Qt::NoModifier,
                        QString(QChar(c)));
        QApplication::sendEvent(FMemo->Widget(), &press);
    }
    // Median of count runs of one typed character, the status bar's column counted as the
    // editor counts it, and a repaint.
    double TypeCountAndPaint(int count) {
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            auto t = TClock::now();
            Type('x');
            const IPT cursor = FMemo->QuerySel(MLFQS_CURSORSEL);
            // From the cursor to its line, to that line's first character, then a count from there
            // to the cursor. Keeping the result in a member lets the figure print it.
            FColumn = FMemo->CharCount(FMemo->CharFromLine(FMemo->LineFromChar(cursor)), cursor);
            Paint();
            times.push_back(Seconds(t));
        }
        return Median(times);
    }
    // The last column counted.
    IPT Column() const { return FColumn; }
    // Median of count runs of one typed character followed by a repaint, or of the repaint
    // alone.
    double TypeAndPaint(int count, bool timeTyping) {
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            auto t = TClock::now();
            if (timeTyping) {
                // Every tenth character is a space: 201 runs type 181 x's and 20 spaces.
                Type(i % 10 == 9 ? ' ' : 'x');
            } else {
                Type('x');
                // Restarting the clock here leaves the keystroke out, so only the repaint is
                // timed.
                t = TClock::now();
            }
            Paint();
            times.push_back(Seconds(t));
        }
        return Median(times);
    }

private:
    TScreen FScreen;
    // Must stay above FForm, whose initialiser takes this object's address; members are built in
    // the order they are declared.
    TApplication FApplication;
    TForm* FForm;
    TMemo* FMemo = nullptr;
    QImage FImage;
    IPT FColumn = 0;
};

} // namespace

void PrintViewFigures(double Floor, const std::vector<char>& BigText,
                      const std::string& LongLinePath) {
    // The last argument 0 keeps a platform the user has already chosen. It has to be set before
    // QApplication is made, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "qx_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // Made after app, so its widgets are gone before the QApplication is.
    TBench bench;

    TMemo* memo = bench.NewMemo(false);
    ImportChunked(*memo, BigText);
    // An untimed paint first, so that the cost of the very first one stays out of the wrap figure.
    bench.Paint();
    auto t = TClock::now();
    memo->SetWordWrap(true);
    bench.Paint();
    double wrap = Seconds(t);
    std::printf("wrap_first_screen: %.4f x floor (word wrap on for the 100 MB text, first "
                "screen painted)\n",
                wrap / Floor);

    IPT middle = memo->QueryTextLength() / 2;
    memo->SetSel(middle, middle);
    // One untimed keystroke and repaint at the new position, so the median starts from a view
    // already moved there.
    bench.Type('x');
    bench.Paint();
    std::printf("repaint_after_keystroke: %.3f ms (middle of the 100 MB text, word wrap on)\n",
                bench.TypeAndPaint(101, false) * 1e3);
    memo->SetWordWrap(false);
    bench.Paint();
    std::printf("repaint_after_keystroke_nowrap: %.3f ms\n", bench.TypeAndPaint(101, false) * 1e3);

    t = TClock::now();
    int replaced = ReplaceAll(*memo, "needle", "thread!");
    std::printf("replace_1m_control_nowrap: %.2f x floor (%d replacements through the shown "
                "control)\n",
                Seconds(t) / Floor, replaced);
    memo->SetWordWrap(true);
    bench.Paint();
    t = TClock::now();
    // Searches for what the first pass inserted, so it depends on that pass having run; it also
    // puts the shorter word back.
    replaced = ReplaceAll(*memo, "thread!", "needle");
    std::printf("replace_1m_control: %.2f x floor (%d replacements through the shown control, "
                "word wrap on)\n",
                Seconds(t) / Floor, replaced);

    std::ifstream file(LongLinePath, std::ios::binary);
    // The extra parentheses around the first iterator make this a variable; without them C++ would
    // read the line as a function declaration.
    std::vector<char> longLine((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    for (bool wrapped : {true, false}) {
        memo = bench.NewMemo(wrapped);
        ImportChunked(*memo, longLine);
        IPT half = memo->QueryTextLength() / 2;
        memo->SetSel(half, half);
        bench.Type('x');
        bench.Paint();
        double keystroke = bench.TypeAndPaint(201, true);
        std::printf("keystroke_long_line%s: %.3f ms (1 MB single line, typed and repainted%s)\n",
                    wrapped ? "" : "_nowrap", keystroke * 1e3, wrapped ? ", word wrap on" : "");
    }

    memo = bench.NewMemo(false);
    // ImportChunks hands this over in 675 pieces: 674 of 65280 bytes and a last one of 1280.
    ImportChunked(*memo, std::vector<char>(44 * 1000 * 1000, 'w'));
    memo->SetSel(memo->QueryTextLength(), memo->QueryTextLength());
    bench.Type('x');
    bench.Paint();
    const double keystroke = bench.TypeCountAndPaint(11);
    std::printf("keystroke_44mb_line: %.1f ms (44 MB single line, typed at its end, column %lld "
                "counted, repainted, word wrap off)\n",
                keystroke * 1e3, static_cast<long long>(bench.Column()));
}
