// Printing to "PDF file", read back with pdftotext: wrapping, line ends, pages, the header,
// characters of several bytes, the printing font, and a cancelled or failed run.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TPrinter.h"
#include "platform/gui/TScreen.h"
#include "support/CustomMemo.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

std::string Output(const std::string& Command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(Command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        out.append(buffer.data(), n);
    return out;
}

// One printed line as pdftotext sees it: its words joined by blanks, its left edge and
// baseline in points from the top of the page.
struct TLine {
    std::string Text;
    double Left;
    double Right;
    double Baseline;
};

// The printed pages, each a list of lines from the top.
using TPages = std::vector<std::vector<TLine>>;

TPages ReadPdf(const std::string& Pdf) {
    const std::string html = Output("pdftotext -bbox '" + Pdf + "' - 2>/dev/null");
    static const std::regex tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    TPages pages;
    std::vector<std::map<long, TLine>> byRow;
    for (std::sregex_iterator it(html.begin(), html.end(), tag), end; it != end; ++it) {
        const std::smatch& match = *it;
        if (match.str(0).rfind("<page", 0) == 0) {
            byRow.emplace_back();
            continue;
        }
        const double left = std::stod(match.str(1));
        const double right = std::stod(match.str(2));
        const double bottom = std::stod(match.str(3));
        auto [line, added] =
            byRow.back().try_emplace(std::lround(bottom * 10), TLine{"", left, right, bottom});
        auto& found = line->second;
        found.Text += (added ? "" : " ") + match.str(4);
        found.Right = right;
    }
    for (auto& rows : byRow) {
        pages.emplace_back();
        for (auto& [row, line] : rows)
            pages.back().push_back(line);
    }
    return pages;
}

// The printed text of every page, lines joined by LF.
std::vector<std::string> PageTexts(const TPages& Pages) {
    std::vector<std::string> texts;
    for (const auto& page : Pages) {
        std::string text;
        for (const TLine& line : page)
            text += (text.empty() ? "" : "\n") + line.Text;
        texts.push_back(text);
    }
    return texts;
}

// What the printer makes of the printing font, in points: measured in a job of its own.
struct TGeometry {
    double Scale = 0;
    int Margin = 0;
    int Right = 0;
    int Top = 0;
    int Pitch = 0;
    std::array<int, 256> Widths{};

    double Points(int Units) const { return Units * Scale; }
    // How many characters as wide as C fit on a line.
    int Fit(unsigned char C) const { return (Right - Margin) / Widths[C]; }
    // Lines on a page below Above pitches of header.
    int LinesPerPage(int Above = 0) const {
        int y = Top - Pitch - Above * Pitch;
        int lines = 1;
        while ((y -= Pitch) - Pitch >= Margin)
            ++lines;
        return lines;
    }
};

class PrintTest : public EditorTest {
protected:
    PrintTest() : NoServer("CUPS_SERVER", Dir.File("no-cupsd.sock").c_str()) {}

    void SetUp() override {
        EditorTest::SetUp();
        Start();
        MainForm->FMemoFont = Screen->GetFontFromPointSize("DejaVu Sans Mono", 10);
        MainForm->FPrintHeader = false;
    }

    TGeometry Measure() {
        Modal.ThenFile(Dir.File("measure.pdf"));
        TPrinter& printer = *Printer();
        EXPECT_TRUE(printer.BeginDoc());
        TCanvas& canvas = *printer.Canvas();
        canvas.SetFont(MainForm->FMemoFont);
        TGeometry g;
        g.Scale = 72.0 / (printer.HorizontalResolution() * 0.0254);
        g.Margin = static_cast<int>(std::lround(0.0125 * printer.HorizontalResolution()));
        g.Right = printer.PageWidth() - g.Margin;
        g.Top = printer.PageHeight() - g.Margin;
        g.Pitch = canvas.TextHeight("m");
        g.Widths = canvas.QueryWidthTable();
        printer.Abort();
        return g;
    }

    // Opens Bytes as the document and prints it to a PDF file; the pages read back.
    TPages Print(const std::string& Bytes, bool SelectionOnly = false) {
        WriteText(Dir.File("doc.txt"), Bytes);
        EXPECT_TRUE(MainForm->OpenFile(Dir.File("doc.txt"), true));
        return PrintOpen(SelectionOnly);
    }

    TPages PrintOpen(bool SelectionOnly = false) {
        Modal.ThenFile(Dir.File("out.pdf"));
        MainForm->PrintDocument(SelectionOnly);
        EXPECT_TRUE(Modal.Done());
        return ReadPdf(Dir.File("out.pdf"));
    }

    TEnvGuard NoServer;
};

TEST_F(PrintTest, WrapsAtTheLastBlankOrTabAndCutsWordsAtTheMargin) {
    const TGeometry g = Measure();
    const int n = g.Fit('x');
    ASSERT_GT(n, 20);
    const std::string x(n - 3, 'x');
    const std::string full(n - 1, 'x');
    struct TCase {
        std::string Text;
        std::vector<std::string> Lines;
        // The continuation's left edge in blanks from the margin.
        int Indent;
    } cases[] = {
        // The word that crosses the margin goes to the next line, the blank is dropped.
        {x + " yyyyy", {x, "yyyyy"}, 0},
        // Blanks at the start of the continuation are dropped...
        {full + "    yy", {full, "yy"}, 0},
        // ... a tab is not: it is drawn as wide as a blank.
        {full + "  \tyy", {full, "yy"}, 1},
        // The last blank or tab before the margin counts.
        {"aa bb\t" + std::string(n - 6, 'c') + "dd", {"aa bb", std::string(n - 6, 'c') + "dd"}, 0},
        // No blank in reach: the word is cut at the character that crosses the margin.
        {std::string(n + 5, 'z'), {std::string(n, 'z'), "zzzzz"}, 0},
    };
    for (const TCase& c : cases) {
        const TPages pages = Print(c.Text);
        ASSERT_EQ(pages.size(), 1u) << c.Text;
        ASSERT_EQ(PageTexts(pages), std::vector<std::string>{c.Lines[0] + "\n" + c.Lines[1]})
            << c.Text;
        const std::vector<TLine>& lines = pages[0];
        EXPECT_NEAR(lines[0].Left, g.Points(g.Margin), 0.05) << c.Text;
        EXPECT_LE(lines[0].Right, g.Points(g.Right) + 0.05) << c.Text;
        EXPECT_NEAR(lines[1].Left, g.Points(g.Margin + c.Indent * g.Widths[' ']), 0.1) << c.Text;
        EXPECT_NEAR(lines[1].Baseline - lines[0].Baseline, g.Points(g.Pitch), 0.05) << c.Text;
    }
}

TEST_F(PrintTest, LineEndsEmptyLinesAndPages) {
    const TGeometry g = Measure();
    const int perPage = g.LinesPerPage();
    std::string page;
    for (int i = 0; i < perPage; ++i)
        page += "line" + std::to_string(i) + "\r\n";
    struct TCase {
        std::string Text;
        std::vector<std::string> Pages;
    } cases[] = {
        {"a\rb\nc\r\nd", {"a\nb\nc\nd"}},
        {"a\r", {"a"}},
        // A final line end adds no empty page; one more line does.
        {page, {page.substr(0, page.size() - 2)}},
        {page + "next", {page.substr(0, page.size() - 2), "next"}},
    };
    for (TCase& c : cases) {
        for (std::string& text : c.Pages)
            text = std::regex_replace(text, std::regex("\r\n"), "\n");
        EXPECT_EQ(PageTexts(Print(c.Text)), c.Pages) << c.Text;
    }
    EXPECT_EQ(Panel(0), "Printing complete (2 pages)");
    // Empty lines take one pitch each.
    const TPages gaps = Print("a\r\n\r\n\r\nb");
    ASSERT_EQ(gaps.size(), 1u);
    ASSERT_EQ(gaps[0].size(), 2u);
    EXPECT_NEAR(gaps[0][1].Baseline - gaps[0][0].Baseline, g.Points(3 * g.Pitch), 0.05);
}

TEST_F(PrintTest, CharactersOfSeveralBytesAreNeverSplit) {
    const TGeometry g = Measure();
    const int n = g.Fit('x');
    std::string euros;
    for (int i = 0; i < n + 3; ++i)
        euros += "\xE2\x82\xAC";
    std::string umlauts;
    for (int i = 0; i < n + 2; ++i)
        umlauts += "\xC3\xA4";
    EXPECT_EQ(PageTexts(Print(euros)),
              std::vector<std::string>{euros.substr(0, 3 * n) + "\n" + euros.substr(3 * n)});
    EXPECT_EQ(PageTexts(Print(umlauts)),
              std::vector<std::string>{umlauts.substr(0, 2 * n) + "\n" + umlauts.substr(2 * n)});
    // Characters the fonts have no glyph for: a split would print replacement characters.
    std::string mixed;
    for (int i = 0; i < n; ++i)
        mixed += "\xF0\x9D\x84\x9E\xE4\xB8\xAD\xC3\xA4";
    const TPages pages = Print(mixed);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].size(), 1u);
    for (const TLine& line : pages[0])
        EXPECT_EQ(line.Text.find("\xEF\xBF\xBD"), std::string::npos) << line.Text;
}

TEST_F(PrintTest, ACharacterWiderThanTheLineIsDropped) {
    MainForm->FMemoFont = Screen->GetFontFromPointSize("DejaVu Sans", 600);
    const TGeometry g = Measure();
    ASSERT_GT(g.Margin + g.Widths['W'], g.Right);
    ASSERT_LT(g.Margin + g.Widths['i'], g.Right);
    EXPECT_EQ(PageTexts(Print("iWi")), (std::vector<std::string>{"i", "", "i"}));
}

TEST_F(PrintTest, HeaderOnEveryPageLeavesOutTheDateBesideALongName) {
    MainForm->FPrintHeader = true;
    const TGeometry g = Measure();
    std::string text;
    for (int i = 0; i <= g.LinesPerPage(2); ++i)
        text += "text" + std::to_string(i) + "\n";
    const TPages pages = Print(text);
    ASSERT_EQ(pages.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const TLine& header = pages[i][0];
        EXPECT_EQ(header.Text.rfind("doc.txt ", 0), 0u) << header.Text;
        EXPECT_EQ(header.Text.back(), char('1' + i)) << header.Text;
        EXPECT_GT(header.Text.size(), std::string("doc.txt 1").size() + 8) << header.Text;
        EXPECT_NEAR(header.Right, g.Points(g.Right), 0.5);
        // The header's text cell stands on Y, so its baseline is a descent higher.
        const double gap = pages[i][1].Baseline - header.Baseline;
        EXPECT_GE(gap, g.Points(2 * g.Pitch) - 0.05);
        EXPECT_LT(gap, g.Points(2 * g.Pitch) + g.Points(g.Pitch) / 3);
    }
    EXPECT_EQ(pages[0][1].Text, "text0");

    const std::string longName(g.Fit('x') / 2 + 2, 'n');
    WriteText(Dir.File(longName), "body");
    ASSERT_TRUE(MainForm->OpenFile(Dir.File(longName), true));
    const TPages named = PrintOpen();
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(PageTexts(named), std::vector<std::string>{longName + " 1\nbody"});
}

TEST_F(PrintTest, EmptyTextOpensAndClosesTheJob) {
    EXPECT_TRUE(Print("").empty() || PageTexts(Print("")) == std::vector<std::string>{""});
    EXPECT_EQ(Panel(0), "Printing complete (1 pages)");
}

TEST_F(PrintTest, SelectionOnlyPrintsTheSelection) {
    WriteText(Dir.File("doc.txt"), "one two three");
    ASSERT_TRUE(MainForm->OpenFile(Dir.File("doc.txt"), true));
    MainForm->Memo->SetSel(4, 7);
    EXPECT_EQ(PageTexts(PrintOpen(true)), std::vector<std::string>{"two"});
}

TEST_F(PrintTest, BitmapFontGetsAnOutlineFaceOrStaysWhenTheSystemHasNone) {
    struct TCase {
        bool Fixed;
        const char* Family;
        const char* Printed;
    } cases[] = {
        // "Courier New" stands for the desktop's fixed font where it is not installed.
        {true, "DejaVu Serif", "DejaVuSansMono"},
        // "Helvetica" stands for the desktop's general font.
        {false, "DejaVu Serif", "DejaVuSans"},
    };
    for (const TCase& c : cases) {
        Screen->AddFont(std::make_unique<TFont>(c.Family, "", 10, ftBitmap, c.Fixed));
        MainForm->FMemoFont = Screen->Fonts(Screen->FontCount() - 1);
        Print("text");
        const std::string fonts = Output("pdffonts '" + Dir.File("out.pdf") + "'");
        EXPECT_NE(fonts.find(c.Printed), std::string::npos) << fonts;
        EXPECT_EQ(fonts.find("DejaVuSerif"), std::string::npos) << fonts;
        MainForm->FMemoFont = Screen->GetFontFromPointSize("DejaVu Sans Mono", 10);
    }
}

TEST_F(PrintTest, CancelledFileDialogPrintsNothingAndSaysSo) {
    WriteText(Dir.File("doc.txt"), "text");
    ASSERT_TRUE(MainForm->OpenFile(Dir.File("doc.txt"), true));
    Modal.ThenResult(cmCancel);
    MainForm->PrintDocument(false);
    EXPECT_EQ(Panel(0), "Printing cancelled");
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(PrintTest, UnwritableFileIsReportedAndEndsTheRun) {
    WriteText(Dir.File("doc.txt"), "text");
    ASSERT_TRUE(MainForm->OpenFile(Dir.File("doc.txt"), true));
    Modal.ThenFile(Dir.File("no-such-folder/out.pdf"));
    Modal.ThenResult(cmOK);
    MainForm->PrintDocument(false);
    ASSERT_EQ(Modal.Shown().size(), 2u);
    EXPECT_EQ(Modal.Shown()[1].Caption, "Print");
    EXPECT_EQ(Modal.Shown()[1].Text.rfind("Error printing: Cannot write the PDF file " +
                                              Dir.File("no-such-folder/out.pdf") + ": ",
                                          0),
              0u)
        << Modal.Shown()[1].Text;
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(Panel(0), "");
}

} // namespace
