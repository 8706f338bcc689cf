// The multi-column list box's benchmark: the time to fill 100,000 rows of 5 columns against
// filling a plain list box with the same strings (goal: at most 10 times), the time to
// repaint one screen of rows (goal: 5 ms) and the memory the rows take.
#include "bench/BenchSupport.h"
#include "controls/MultiColumnListBox.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TListBox.h"
#include "platform/gui/TScreen.h"

#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fills a multi-column list box and a plain one with the same strings through the same Fill, then
// repaints the multi-column one around its middle row. The form is shown and its events handled
// before any timing, so window creation is not counted. Results are printed as times, a ratio of
// the two fills and the growth in resident memory.
constexpr int Rows = 100000;
constexpr int Repaints = 50;

std::vector<std::string> MakeRows() {
    std::vector<std::string> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i)
        rows.push_back(std::to_string(i) + "\tfile" + std::to_string(i * 7 % 1000) + ".txt\t" +
                       std::to_string(i * 13 % 100000) + " bytes\t2026-12-31\trw-r--r--");
    return rows;
}

double Fill(TStrings& Items, const std::vector<std::string>& Rows) {
    const auto t = TClock::now();
    Items.BeginUpdate();
    for (const std::string& row : Rows)
        Items.Add(row);
    Items.EndUpdate();
    // Still inside the timing, so layout and paint work queued by the fill is counted too.
    QApplication::processEvents();
    return Seconds(t);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QuietPlatform();
    QApplication qt(argc, argv);
    auto screen = std::make_unique<TScreen>();
    auto app = std::make_unique<TApplication>();
    auto* form = CreateComponent<TForm>(app.get());
    form->SetClientWidth(640);
    form->SetClientHeight(480);
    auto* plain = CreateComponent<TListBox>(form);
    plain->SetParent(form);
    auto* box = CreateComponent<TMultiColumnListBox>(form);
    box->SetParent(form);
    box->SetAlign(alClient);
    box->SetItemHeight(16);
    TCustomHeaderSections& columns = box->GetHeaderSections();
    for (const char* title : {"Name", "Size", "Date", "Mode"})
        columns.Add()->SetText(title);
    form->Show();
    QApplication::processEvents();

    const std::vector<std::string> rows = MakeRows();
    // The strings exist already and the plain box is filled only after the second reading, so the
    // difference covers the multi-column fill alone.
    const std::size_t before = ResidentBytes();
    const double columnFill = Fill(box->Items(), rows);
    const std::size_t after = ResidentBytes();
    const double plainFill = Fill(plain->Items(), rows);

    auto* list = static_cast<QListWidget*>(box->ListBox()->Widget());
    // Row 50000 is brought into view, so rows lie both above and below the part repainted.
    list->scrollToItem(list->item(Rows / 2));
    std::vector<double> repaints;
    for (int i = 0; i < Repaints; ++i) {
        const auto t = TClock::now();
        // repaint paints before it returns, whereas update would only queue the work.
        list->viewport()->repaint();
        repaints.push_back(Seconds(t));
    }
    // 16 is the item height set above and must change with it; a partly visible row is not
    // counted.
    const int shown = list->viewport()->height() / 16;

    std::printf("columnlist_rows: %d x 5 columns, %d rows on screen\n", Rows, shown);
    std::printf("columnlist_fill_ms: %.1f (plain list box %.1f, ratio %.2f, goal <= 10)\n",
                columnFill * 1e3, plainFill * 1e3, columnFill / plainFill);
    std::printf("columnlist_repaint_ms: %.2f median (goal <= 5)\n", Median(repaints) * 1e3);
    std::printf("columnlist_memory_mb: %.1f for the rows\n",
                static_cast<double>(after - before) / (1024.0 * 1024.0));
    return 0;
}
