// The edit engine's benchmark: each figure against the floor of reading and indexing a file.
#include "BenchSupport.h"
#include "ChangeAllFigures.h"
#include "ColorWheelFigures.h"
#include "EditorCommands.h"
#include "ViewFigures.h"
#include "platform/mle/TMleEngine.h"
#include "platform/mle/TMleLayout.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// MakeBigFile stops once this many bytes are reached, so the file runs past it by less than one
// line.
constexpr std::size_t BigSize = 100u * 1000 * 1000;
constexpr int Replacements = 1000000;
constexpr const char* Needle = "needle";
// One byte longer than the needle, so replacing a million of them also grows the text by a million
// bytes.
constexpr const char* Thread = "thread!";
constexpr const char* Missing = "zqxjv";
constexpr int VisibleLines = 50;

// Lines of words with CR LF; the needle in exactly Replacements lines, the missing word never.
void MakeBigFile(const std::string& path) {
    static const char* words[] = {"alpha", "beta",  "gamma", "Straße", "ÄRGER", "élan", "data",
                                  "x",     "lorem", "ipsum", "dolor",  "sit",   "amet", "qu"};
    // The fixed seed, with plain remainders instead of a library distribution, gives the same file
    // on every run.
    std::mt19937 rng(7);
    std::string out;
    // The longest line is 15 words of 7 bytes with their spaces, the needle and CR LF: 120 + 6 + 2
    // = 128 bytes. The spare 200 thus covers the overshoot without a reallocation.
    out.reserve(BigSize + 200);
    int needles = 0;
    for (std::size_t line = 0; out.size() < BigSize; ++line) {
        std::size_t words_in_line = rng() % 16;
        for (std::size_t w = 0; w < words_in_line; ++w) {
            out += words[rng() % (sizeof words / sizeof *words)];
            out += ' ';
        }
        // Two lines in three take the needle until the count is reached, which happens at line
        // index 1,499,999; the lines after that have none.
        if (needles < Replacements && line % 3 != 0) {
            out += Needle;
            ++needles;
        }
        out += "\r\n";
    }
    std::ofstream(path, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

std::vector<char> ReadFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY);
    off_t size = lseek(fd, 0, SEEK_END);
    lseek(fd, 0, SEEK_SET);
    std::vector<char> data;
    data.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    // One read may return less than was asked for, so the loop goes on from where the last one
    // ended. On an early stop the vector keeps its full size, with zeros in the rest.
    while (done < data.size()) {
        ssize_t n = read(fd, data.data() + done, data.size() - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    return data;
}

void ImportChunked(TMleEngine& e, const std::vector<char>& text, int format) {
    e.Format(format);
    ImportChunks(e, text);
    // Undo and the changed flag are cleared after the import, so that the engine starts like a
    // freshly opened document and a later Undo concerns only the edits made since.
    e.ResetUndo();
    e.SetChanged(false);
}

std::size_t ExportAll(TMleEngine& e, int format) {
    e.Format(format);
    IPT start = 0;
    // The length is asked for in the export format, as line ends may take a different number of
    // bytes there than in the engine.
    IPT length = e.QueryFormatTextLength(0, e.QueryTextLength());
    char* out = static_cast<char*>(std::malloc(static_cast<std::size_t>(length)));
    IPT exported = 0;
    while (exported < length) {
        std::size_t n = static_cast<std::size_t>(std::min<IPT>(ChunkLimit, length - exported));
        // Each piece is aimed just behind the previous one. The loop ends when the counts returned
        // by Export add up to length, so each call has to make progress.
        e.SetImportExport(out + exported, n);
        exported += static_cast<IPT>(e.Export(start, n));
    }
    std::size_t check = static_cast<std::size_t>(out[length / 2]);
    std::free(out);
    return check;
}

// Returns the x where the run ends, not its width, because a tab depends on where it starts: stops
// lie every 64 units, so x = 70 goes to 128, and so does x = 64. UTF-8 continuation bytes add
// nothing, which makes the 7 bytes of "Straße" 6 * 8 = 48 units wide.
int FixedWidth(std::string_view run, int x) {
    for (unsigned char c : run) {
        if (c == '\t') {
            x = (x / 64 + 1) * 64;
        } else if ((c & 0xC0) != 0x80) {
            x += 8;
        }
    }
    return x;
}

// Keystroke figures: a typed character, then the line and its start at the cursor.
std::vector<double> Keystrokes(TMleEngine& e, IPT at, int count) {
    e.SetSel(at, at);
    // One character goes in before the timing, so that the cost of the first edit at a new place
    // stays out of the samples.
    e.Type("x", false);
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        e.CommandBoundary();
        auto t = TClock::now();
        e.Type("x", false);
        IPT line = e.LineFromChar(e.Cursor());
        IPT start = e.CharFromLine(line);
        times.push_back(Seconds(t));
        if (start > e.Cursor()) {
            std::puts("line start past the cursor");
        }
    }
    return times;
}

// The engine side of a repaint: the text of the visible lines around the cursor.
std::size_t FetchVisible(const TMleEngine& e) {
    IPT top = std::max<IPT>(0, e.LineFromChar(e.Cursor()) - VisibleLines / 2);
    std::size_t bytes = 0;
    for (IPT l = top; l < std::min(e.LineCount(), top + VisibleLines); ++l) {
        IPT s = e.CharFromLine(l);
        bytes += e.Text(s, e.LineEnd(l) - s).size();
    }
    return bytes;
}

} // namespace

// The floor is measured first because the big file's times are divided by it. One engine then
// carries that file through import, export, search, replace, undo, wrap and typing, so each step
// works on the text the last one left.
int main(int argc, char** argv) {
    QuietPlatform();
    if (argc > 1 && std::strcmp(argv[1], "colorwheel") == 0) {
        PrintColorWheelFigures();
        return 0;
    }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qx_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string big = (dir / "big.txt").string();
    std::string longLine = (dir / "long.txt").string();
    std::string small = (dir / "small.txt").string();
    MakeBigFile(big);
    std::ofstream(longLine, std::ios::binary) << std::string(1000 * 1000, 'w');
    {
        std::ofstream f(small, std::ios::binary);
        for (int i = 0; i < 1000; ++i) {
            f << "line " << i << " of the small file with some words to wrap around\r\n";
        }
    }

    std::size_t lines = 0;
    double floor = Best(5, [&] { lines = Floor(big); });
    std::vector<char> text = ReadFile(big);
    std::printf("floor: %.1f ms (%zu bytes, %zu lines)\n", floor * 1e3, text.size(), lines);

    // Taken after the file's bytes are in memory and before the engine exists, so the growth
    // leaves out the text vector.
    std::size_t before = ResidentBytes();
    auto engine = std::make_unique<TMleEngine>();
    auto t = TClock::now();
    ImportChunked(*engine, text, MLFIE_CFTEXT);
    double import = Seconds(t);
    double memory =
        static_cast<double>(ResidentBytes() - before) / static_cast<double>(text.size());
    double held = static_cast<double>(engine->MemoryUsed()) / static_cast<double>(text.size());
    // 1.3 bytes per byte of text plus 20 per line: 2 million lines in 100 MB would allow 1.3 + 0.4
    // = 1.7.
    double budget = 1.3 + 20.0 * static_cast<double>(lines) / static_cast<double>(text.size());
    // Two more imports into fresh engines make the figure the best of three; memory was read
    // before them, so they do not count in it.
    for (int i = 0; i < 2; ++i) {
        TMleEngine again;
        t = TClock::now();
        ImportChunked(again, text, MLFIE_CFTEXT);
        import = std::min(import, Seconds(t));
    }
    std::printf("import: %.2f x floor\n", import / floor);

    double exportTime = Best(3, [&] { ExportAll(*engine, MLFIE_CFTEXT); });
    std::printf("export: %.2f x floor\n", exportTime / floor);

    double miss = Best(3, [&] {
        // The search record is built anew for each run, so nothing one search leaves in it reaches
        // the next.
        TMleSearch s{Missing, 0, -1, 0};
        if (engine->Search(MLFSEARCH_SELECTMATCH, s)) {
            std::puts("unexpected match");
        }
    });
    std::printf("search_miss: %.2f x floor\n", miss / floor);
    double missCase = Best(3, [&] {
        TMleSearch s{Missing, 0, -1, 0};
        engine->Search(MLFSEARCH_SELECTMATCH | MLFSEARCH_CASESENSITIVE, s);
    });
    std::printf("search_miss_case_sensitive: %.2f x floor\n", missCase / floor);

    t = TClock::now();
    int replaced = ReplaceAll(*engine, Needle, Thread);
    double replace = Seconds(t);
    std::printf("replace_1m: %.2f x floor (%d replacements)\n", replace / floor, replaced);
    t = TClock::now();
    engine->Undo();
    double undo = Seconds(t);
    std::printf("undo_replace_1m: %.2f x floor\n", undo / floor);
    engine->ResetUndo();

    t = TClock::now();
    TMleLayout layout(*engine, FixedWidth, 800);
    std::size_t rows = 0;
    std::size_t bytes = 0;
    // Stops at 50 rows, so lines below the first screen are never asked for.
    for (IPT l = 0; rows < VisibleLines && l < engine->LineCount(); ++l) {
        const std::vector<IPT>& r = layout.Rows(l);
        IPT lineStart = engine->CharFromLine(l);
        for (std::size_t i = 0; i < r.size() && rows < VisibleLines; ++i, ++rows) {
            IPT from = lineStart + r[i];
            // Row starts are relative to the line: starts 0 and 90 in a line from 500 to 640 give
            // 500 to 590 and 590 to 640.
            IPT to = i + 1 < r.size() ? lineStart + r[i + 1] : engine->LineEnd(l);
            bytes += engine->Text(from, to - from).size();
        }
    }
    double wrap = Seconds(t);
    std::printf(
        "wrap_first_screen_engine: %.4f x floor (engine layout and text of %zu rows, fixed-width "
        "measure; painting is the view's)\n",
        wrap / floor, rows);
    std::printf("memory_after_import: %.3f x size (budget %.3f x size; resident growth, the "
                "engine's own count %.3f x size)\n",
                memory, budget, held);

    auto end = Keystrokes(*engine, engine->QueryTextLength(), 2001);
    std::printf("keystroke_end: %.2f us\n", Median(end) * 1e6);
    auto middle = Keystrokes(*engine, engine->QueryTextLength() / 2, 2001);
    std::printf("keystroke_middle: %.2f us\n", Median(middle) * 1e6);
    std::vector<double> repaint;
    for (int i = 0; i < 101; ++i) {
        // Typing stays outside the clock; only the fetch is timed.
        engine->Type("y", false);
        t = TClock::now();
        bytes += FetchVisible(*engine);
        repaint.push_back(Seconds(t));
    }
    std::printf("repaint_after_keystroke_engine: %.4f ms (engine side: text of %d visible lines)\n",
                Median(repaint) * 1e3, VisibleLines);
    engine.reset();

    TMleEngine one;
    ImportChunked(one, ReadFile(longLine), MLFIE_CFTEXT);
    auto longTimes = Keystrokes(one, one.QueryTextLength() / 2, 201);
    std::printf("keystroke_long_line_engine: %.4f ms\n", Median(longTimes) * 1e3);
    TMleLayout longLayout(one, FixedWidth, 800);
    // The layout must hear of every edit to keep its rows in step. The callback holds a reference
    // to longLayout, so the engine must not be edited once that is gone.
    one.OnChange = [&](TMleEngine*, const TMleChange& c) { longLayout.TextChanged(c); };
    t = TClock::now();
    std::size_t longRows = longLayout.Rows(0).size();
    double wrapLong = Seconds(t);
    std::vector<double> wrappedTimes;
    for (int i = 0; i < 201; ++i) {
        one.CommandBoundary();
        auto k = TClock::now();
        // Every tenth character is a space, which gives the unbroken line places to wrap; the
        // lookup after it makes the layout's work part of the keystroke.
        one.Type(i % 10 == 0 ? " " : "x", false);
        longLayout.LineFromChar(one.Cursor());
        wrappedTimes.push_back(Seconds(k));
    }
    std::printf("wrap_long_line: %.3f ms (%zu rows)\n", wrapLong * 1e3, longRows);
    std::printf("keystroke_long_line_wrapped: %.4f ms\n", Median(wrappedTimes) * 1e3);

    TMleEngine few;
    ImportChunked(few, ReadFile(small), MLFIE_CFTEXT);
    t = TClock::now();
    // Built inside the timing. A line of at least 55 characters is 440 units, so at width 200 it
    // needs three rows or more.
    TMleLayout smallLayout(few, FixedWidth, 200);
    IPT displayLines = smallLayout.DisplayLineCount();
    std::printf("wrap_all_1000_lines: %.3f ms (%lld display lines)\n", Seconds(t) * 1e3,
                static_cast<long long>(displayLines));

    PrintViewFigures(floor, text, longLine);
    PrintChangeAllFigures(floor, text, Needle, Thread);
    PrintColorWheelFigures();

    std::printf("peak_memory: %.1f MB\n", static_cast<double>(PeakKiB()) / 1024.0);
    std::filesystem::remove_all(dir);
    // The fetched bytes decide the exit status, so a run that got no text from the engine fails.
    return bytes == 0 ? 1 : 0;
}
