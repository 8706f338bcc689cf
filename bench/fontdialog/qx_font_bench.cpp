// The font dialog's benchmark: the time to open it and to change the family, as the arrow
// keys do from one family to the next, with every change painted; goal 30 ms a change.
// QX_BENCH_FONT_DIR names a folder whose font files are added to the desktop's first;
// QX_BENCH_EXTRA_FACES adds that many made-up faces, four styles a family, to the list.
#include "bench/BenchSupport.h"
#include "controls/CustomFontDialog.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TListBox.h"
#include "platform/gui/TScreen.h"

#include <QApplication>
#include <QFontDatabase>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times the font dialog from inside its own modal run: Execute calls a hook that notes the opening
// time, steps through the family list and then cancels. Font files are added before TScreen is
// built, so the listing time includes them, while made-up faces come after it and stay out of that
// figure. The hook writes its results into main's local variables, which are printed once Execute
// has returned.
int AddFontFiles(const char* Folder) {
    if (Folder == nullptr)
        return 0;
    int added = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder)) {
        const std::string ext = entry.path().extension().string();
        // addApplicationFont returns -1 for a file it can't load, so the comparison adds 1 only
        // for an accepted file. A .ttc counts once however many faces it holds, and the extension
        // must be in lower case.
        if (ext == ".ttf" || ext == ".otf" || ext == ".ttc")
            added += QFontDatabase::addApplicationFont(QString::fromStdString(entry.path())) >= 0;
    }
    return added;
}

void AddMadeUpFaces(TScreen& Screen, const char* Count) {
    // An unset variable, or one atoi finds no number in, gives 0 and adds nothing.
    const int faces = Count != nullptr ? std::atoi(Count) : 0;
    static const char* const styles[] = {"", "Bold", "Italic", "Bold Italic"};
    for (int i = 0; i < faces; ++i) {
        // Six faces give Bench Family 0 in all four styles and Bench Family 1 in the first two.
        Screen.AddFont(std::make_unique<TFont>("Bench Family " + std::to_string(i / 4),
                                               styles[i % 4], 10, ftOutline, false));
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QuietPlatform();
    QApplication qt(argc, argv);
    const int files = AddFontFiles(std::getenv("QX_BENCH_FONT_DIR"));
    auto t = TClock::now();
    auto screen = std::make_unique<TScreen>();
    const double listing = Seconds(t);
    AddMadeUpFaces(*screen, std::getenv("QX_BENCH_EXTRA_FACES"));
    auto app = std::make_unique<TApplication>();
    InitCustomFontDialog();

    t = TClock::now();
    auto* dialog = CreateComponent<TCustomFontDialog>(app.get());
    const double setup = Seconds(t);
    auto* names = dynamic_cast<TListBox*>(dialog->FindComponent("NameList"));
    dialog->SetEditFont(screen->GetFontFromPointSize("DejaVu Sans", 12));

    double open = 0;
    std::size_t memory = 0;
    std::size_t again = 0;
    std::vector<double> changes;
    // The hook holds t by reference, so this restart is where the opening time begins.
    t = TClock::now();
    SetModalHook([&](TComponent*) {
        QApplication::processEvents();
        open = Seconds(t);
        // Holds the starting level until the loop is done, then becomes the growth.
        memory = ResidentBytes();
        for (int i = 0; i < names->Items().Count(); ++i) {
            const auto change = TClock::now();
            names->SetItemIndex(i);
            // Lets the change be painted before its time is taken.
            QApplication::processEvents();
            changes.push_back(Seconds(change));
        }
        memory = ResidentBytes() - memory;
        // Again over families already drawn once: what each change keeps beyond Qt's caches.
        again = ResidentBytes();
        for (int round = 0; round < 10; ++round) {
            // Events run once a round here, not after each change as in the timed loop.
            for (int i = 0; i < names->Items().Count(); ++i)
                names->SetItemIndex(i);
            QApplication::processEvents();
        }
        again = ResidentBytes() - again;
        return cmCancel;
    });
    dialog->Execute();
    // The hook refers to locals of main, so it is taken out as soon as the dialog is done.
    SetModalHook(nullptr);

    std::printf("font_faces: %d (%d font files added)\n", screen->FontCount(), files);
    std::printf("font_families: %d\n", names->Items().Count());
    std::printf("font_list_ms: %.1f\n", listing * 1e3);
    std::printf("font_dialog_setup_ms: %.1f\n", setup * 1e3);
    std::printf("font_dialog_open_ms: %.1f\n", open * 1e3);
    if (!changes.empty()) {
        std::printf("font_family_change_ms: %.2f median, %.2f max (goal 30)\n",
                    Median(changes) * 1e3, *std::max_element(changes.begin(), changes.end()) * 1e3);
    }
    // An empty list would divide by zero. The second figure covers ten rounds, so 50 families mean
    // dividing by 500.
    if (!changes.empty())
        std::printf("font_family_change_memory_bytes: %zu first, %zu again\n",
                    memory / changes.size(), again / (10 * changes.size()));
    delete dialog;
    return 0;
}
