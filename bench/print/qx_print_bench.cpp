// Prints a 2 MB text to "PDF file" through the main form and times it against the floor: the
// same lines drawn with QPainter into a QPdfWriter at the same font and page size.
#include "RegisterEditorForms.h"
#include "bench/BenchSupport.h"
#include "editor/MainFormUnit.h"
#include "editor/ProgramStart.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/TStatusBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Generates a repeatable text, opens it in the main form and prints it to a PDF, with a hook
// answering the dialogs. FloorRun draws the same lines directly with QPainter, and the two
// alternate for five rounds, the shortest time of each being compared. Splitting the text into
// lines happens before the timing, so the floor pays only for drawing and writing the PDF.
constexpr std::size_t TextSize = 2u * 1000 * 1000;

// Lines of words shorter than the printed width, CR LF, with a few characters of several
// bytes: nothing wraps, so the floor draws the very same lines.
std::string MakeText() {
    static const char* words[] = {"alpha", "beta",  "gamma", "Straße", "élan", "data",
                                  "lorem", "ipsum", "dolor", "sit",    "amet", "€uro"};
    // A fixed seed makes the same text on every run, so figures can be compared.
    std::mt19937 rng(7);
    std::string text;
    while (text.size() < TextSize) {
        // 0 to 11 words; 0 leaves an empty line. The size is checked only between lines, so the
        // text always ends in CR LF, slightly past TextSize.
        const std::size_t count = rng() % 12;
        for (std::size_t w = 0; w < count; ++w) {
            text += words[rng() % (sizeof words / sizeof *words)];
            text += ' ';
        }
        text += "\r\n";
    }
    return text;
}

// Relies on Text ending in CR LF, as MakeText's does, and so doesn't test for a failed find.
// "ab\r\n\r\n" gives "ab" and an empty line.
std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < Text.size()) {
        const std::size_t end = Text.find("\r\n", start);
        lines.push_back(Text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The floor: every line drawn at its place, pages as the print run makes them (no header).
int FloorRun(const std::vector<std::string>& Lines, const QFont& Font, const std::string& Out) {
    QPdfWriter writer(QString::fromStdString(Out));
    writer.setResolution(1200);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Declared after writer, so it is destroyed first and ends the drawing while the writer still
    // exists; both happen within the timed call.
    QPainter painter(&writer);
    painter.setFont(Font);
    // 15 / 0.0254 = 590.55, rounded to 591 units at the resolution of 1200 set above.
    const int margin = static_cast<int>(std::lround(0.0125 * 1200 / 0.0254));
    // Passing the writer gives the height in its own units; screen metrics would be far too small
    // at 1200 dpi.
    const int pitch = QFontMetrics(Font, &writer).height();
    const int top = writer.height() - margin;
    int pages = 1;
    // y counts upwards from the foot of the page, while QPainter counts down from the top, hence
    // height() - y when drawing. The first baseline lands at margin + pitch.
    int y = top - pitch;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        painter.drawText(QPointF(margin, writer.height() - y), QString::fromStdString(Lines[i]));
        y -= pitch;
        // Breaks only if another line follows, so no blank page ends the file. With margin 591 and
        // pitch 200, a next baseline at 791 still fits and one at 790 starts a page.
        if (i + 1 < Lines.size() && y - pitch < margin) {
            writer.newPage();
            ++pages;
            y = top - pitch;
        }
    }
    return pages;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qx-print-bench";
    std::filesystem::create_directories(dir);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QuietPlatform();
    // libcups reads its server from this variable. Nothing here creates that socket, so no real
    // print service is reached; the 1 overrides a value already set.
    setenv("CUPS_SERVER", (dir / "no-cupsd.sock").c_str(), 1);
    setenv("USER_INI", (dir / "user.ini").c_str(), 1);
    QApplication qt(argc, argv);
    TScreen screen;
    RegisterEditorForms();
    InitProgramUnits();
    TApplication app;
    app.CreateForm(MainForm);
    MainForm->Show();
    app.ProcessMessages();

    const std::string text = MakeText();
    const std::string doc = (dir / "doc.txt").string();
    std::ofstream(doc, std::ios::binary) << text;
    MainForm->FWarnLargeFiles = false;
    if (!MainForm->OpenFile(doc, true))
        return 1;
    MainForm->FMemoFont = Screen->GetFontFromPointSize("DejaVu Sans Mono", 10);
    MainForm->FPrintHeader = false;
    const std::string out = (dir / "out.pdf").string();
    // out is captured by reference and has to outlive the print runs. A modal that isn't a file
    // dialog is simply answered with cmOK.
    SetModalHook([&out](TComponent* Modal) {
        if (auto* dialog = dynamic_cast<TSystemFileDialog*>(Modal))
            dialog->SetFileName(out);
        return cmOK;
    });
    // The peak never falls, so this reading already includes the form and the loaded text.
    const long before = PeakKiB();

    const std::vector<std::string> lines = Lines(text);
    const std::string floorOut = (dir / "floor.pdf").string();
    QFont font = MainForm->FMemoFont->QtFont();
    font.setKerning(false);
    int floorPages = 0;
    // Taken in turns, so that a busy machine weighs on both alike.
    double floor = 1e9;
    double print = 1e9;
    for (int run = 0; run < 5; ++run) {
        // Best with 1 times a single run; the outer min keeps the shortest of the five.
        floor = std::min(floor, Best(1, [&] { floorPages = FloorRun(lines, font, floorOut); }));
        print = std::min(print, Best(1, [&] { MainForm->PrintDocument(false); }));
    }
    const std::string status = MainForm->StatusBar->Panels().Items(0)->Text();

    std::printf("print_2mb_pdf: %.3f s, floor %.3f s (%d pages), ratio %.2f (goal <= 1.5)\n", print,
                floor, floorPages, print / floor);
    std::printf("print_2mb_pdf status: %s\n", status.c_str());
    // The goal grows with the text: three times its size plus 100, about 106 MB for 2 MB.
    std::printf("print_2mb_pdf peak memory: %.1f MB before the runs, %.1f MB after (text %.1f MB, "
                "goal <= %.1f MB)\n",
                before / 1024.0, PeakKiB() / 1024.0, text.size() / 1e6,
                3 * text.size() / 1e6 + 100);
    std::filesystem::remove_all(dir);
    return 0;
}
