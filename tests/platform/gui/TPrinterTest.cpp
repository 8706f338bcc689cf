// The printer object without a print server: only "PDF file", its file dialog, the PDF it
// writes (read back with pdftotext), a failed or dropped job, and the properties dialog.
#include "platform/gui/TPrinter.h"

#include "platform/core/Exception.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TScreen.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Prints through TPrinter with no print server and checks the resulting PDF, the errors and the
// dialogs. The fixture's modal hook answers each dialog in place of a user: Chosen names the file
// to save to, and an empty Chosen means Cancel. Finished files are read back with pdftotext and
// pdfinfo, whose output RunTool returns; a tool that cannot run gives an empty string, and the
// checks on its output then fail. BeginDoc opens a job and its canvas, and EndDoc or Abort closes
// it.
std::string RunTool(const QString& Program, const QStringList& Args) {
    QProcess process;
    process.start(Program, Args);
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toStdString();
}

// A file that cannot be opened gives an empty string, which no test here takes for the old
// content.
std::string ReadAll(const std::string& Name) {
    std::ifstream in(Name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A word of pdftotext -bbox: its text, page (from 1) and left and bottom edges in points.
struct TWord {
    std::string Text;
    int Page;
    double Left;
    double Bottom;
};

std::vector<TWord> Words(const std::string& Pdf) {
    // The last argument sends the result to standard output, which is where RunTool reads it.
    const std::string html = RunTool("pdftotext", {"-bbox", QString::fromStdString(Pdf), "-"});
    std::vector<TWord> words;
    int page = 0;
    // Matches either the start of a page or a word. For a word, group 1 is the left edge, group 2
    // the lower edge counted from the top of the page, and group 3 the text.
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="[\d.]+" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    auto it = tag.globalMatch(QString::fromStdString(html));
    while (it.hasNext()) {
        const auto match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            // Matches come in document order, so the number of pages begun so far is the page of
            // each word that follows.
            ++page;
            continue;
        }
        words.push_back({match.captured(3).toStdString(), page, match.captured(1).toDouble(),
                         match.captured(2).toDouble()});
    }
    return words;
}

// No print server answers: the queues come from a socket that nothing listens on.
class TPrinterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        // The path lies in a new, empty directory, so no server can be listening on it. It is set
        // before a test creates its printer.
        setenv("CUPS_SERVER", (Dir.path() + "/no-cupsd.sock").toLocal8Bit().constData(), 1);
        OldHook = SetModalHook([this](TComponent* Modal) { return Answer(Modal); });
    }
    void TearDown() override { SetModalHook(OldHook); }

    std::string File(const std::string& Name) const {
        return Dir.path().toStdString() + "/" + Name;
    }

    // The save dialog's answer: the file named in Chosen, or Cancel when that is empty.
    TCommand Answer(TComponent* Modal) {
        Asked.push_back(Modal->ClassName());
        auto* dialog = dynamic_cast<TSystemSaveDialog*>(Modal);
        if (dialog == nullptr)
            return cmOK;
        Offered = dialog->FileName();
        Confirms = dialog->ConfirmOverwrite();
        if (Chosen.empty())
            return cmCancel;
        dialog->SetFileName(Chosen);
        return cmOK;
    }

    // As a member it outlives the printers, which are local to the tests, and it supplies their
    // fonts through Screen.
    TScreen FScreen;
    QTemporaryDir Dir;
    TModalHook OldHook;
    std::string Chosen;
    std::string Offered;
    bool Confirms = false;
    std::vector<std::string> Asked;
};

TEST_F(TPrinterTest, WithoutAServerOnlyThePdfFileIsListedAndCurrent) {
    TPrinter printer;
    ASSERT_EQ(printer.Printers().Count(), 1);
    EXPECT_EQ(printer.Printers().Strings(0), "PDF file");
    EXPECT_EQ(printer.PrinterIndex(), 0);
    // The list has one entry, so 5 is out of range and the current index stays 0.
    printer.SetPrinterIndex(5);
    EXPECT_EQ(printer.PrinterIndex(), 0);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.Canvas(), nullptr);
}

TEST_F(TPrinterTest, PageIsTheWholeA4SheetAt1200DotsPerInch) {
    TPrinter printer;
    // Dots per metre: 1200 / 0.0254 = 47244.
    EXPECT_EQ(printer.HorizontalResolution(), 47244);
    // A4 in whole points is 595 by 842. At 1200 / 72 dots per point that gives 9917 by 14033 after
    // rounding.
    EXPECT_EQ(printer.PageWidth(), 9917);
    EXPECT_EQ(printer.PageHeight(), 14033);
}

TEST_F(TPrinterTest, PdfFileWritesThePagesAtTheirPositions) {
    Chosen = File("out.pdf");
    TPrinter printer;
    printer.SetTitle("/home/user/notes.txt");
    ASSERT_TRUE(printer.BeginDoc());
    // The suggestion is the title with its extension replaced.
    EXPECT_EQ(Offered, "/home/user/notes.pdf");
    EXPECT_TRUE(Confirms);
    ASSERT_TRUE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 1);
    TCanvas* canvas = printer.Canvas();
    ASSERT_NE(canvas, nullptr);
    canvas->SetFont(Screen->GetFontFromPointSize("DejaVu Sans Mono", 10));
    const int height = printer.PageHeight();
    // The canvas counts y from the bottom, so height - 1200 is one inch below the top edge. In the
    // PDF that is 1200 * 72 / 1200 = 72 points from the top, and the same from the left.
    canvas->CharStringPosAt(1200, height - 1200, "first\tpage");
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    // The canvas obtained for the first page is still the right one after NewPage, with its font.
    // 2400 dots from the left are 144 points.
    canvas->CharStringPosAt(2400, 1200, "second ä€");
    // Measured before EndDoc, since there is a canvas only while a job runs, and converted from
    // dots to points.
    const double blank = canvas->TextWidth(" ") * 72.0 / 1200;
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());

    const std::vector<TWord> words = Words(Chosen);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0].Text, "first");
    EXPECT_EQ(words[0].Page, 1);
    EXPECT_NEAR(words[0].Left, 72.0, 0.1);
    EXPECT_NEAR(words[0].Bottom, 72.0, 4.0);
    // A tab is as wide as a blank: "page" starts six characters on.
    EXPECT_EQ(words[1].Text, "page");
    EXPECT_NEAR(words[1].Left - words[0].Left, 6 * blank, 0.2);
    EXPECT_EQ(words[2].Text, "second");
    EXPECT_EQ(words[2].Page, 2);
    EXPECT_NEAR(words[2].Left, 144.0, 0.1);
    EXPECT_EQ(words[3].Text, "ä€");
    EXPECT_NE(RunTool("pdfinfo", {QString::fromStdString(Chosen)}).find("/home/user/notes.txt"),
              std::string::npos);
}

TEST_F(TPrinterTest, WidthTableAndCharWidthMeasureAsDrawn) {
    Chosen = File("widths.pdf");
    TPrinter printer;
    ASSERT_TRUE(printer.BeginDoc());
    TCanvas* canvas = printer.Canvas();
    canvas->SetFont(Screen->GetFontFromPointSize("DejaVu Sans", 12));
    const auto widths = canvas->QueryWidthTable();
    EXPECT_EQ(widths['\t'], widths[' ']);
    EXPECT_GT(widths['W'], widths['i']);
    // 12 points at 1200 dots per inch: an em is 200 dots.
    EXPECT_GT(widths['m'], 100);
    EXPECT_LT(widths['m'], 250);
    // The table is indexed by a single-byte code, 0xE4 for this letter, while CharWidth takes the
    // same letter as UTF-8.
    EXPECT_EQ(canvas->CharWidth("\xC3\xA4"), widths[0xE4]);
    EXPECT_GT(canvas->CharWidth("€"), 0);
    // A byte that is not valid UTF-8 is measured as the replacement character U+FFFD.
    EXPECT_EQ(canvas->CharWidth("\xFF"), canvas->CharWidth("\xEF\xBF\xBD"));
    printer.Abort();
}

TEST_F(TPrinterTest, CancelledFileDialogStartsNoJob) {
    TPrinter printer;
    // Chosen is still empty, so the hook cancels the save dialog.
    EXPECT_FALSE(printer.BeginDoc());
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.Canvas(), nullptr);
    EXPECT_EQ(Offered, "");
}

TEST_F(TPrinterTest, UnwritableFileRaisesWithTheReason) {
    Chosen = File("missing-folder/out.pdf");
    TPrinter printer;
    try {
        printer.BeginDoc();
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_NE(E.Message().find(Chosen), std::string::npos) << E.Message();
        // At least 26 characters besides the path, so the message must say more than which file
        // failed.
        EXPECT_GT(E.Message().size(), Chosen.size() + 25) << E.Message();
    }
    EXPECT_FALSE(printer.Printing());
}

TEST_F(TPrinterTest, AbortAndAFailedJobLeaveTheOldFileAsItWas) {
    Chosen = File("old.pdf");
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the job starts.
    std::ofstream(Chosen) << "old bytes";
    {
        TPrinter printer;
        ASSERT_TRUE(printer.BeginDoc());
        printer.Canvas()->CharStringPosAt(1000, 1000, "dropped");
        printer.Abort();
        EXPECT_FALSE(printer.Printing());
        EXPECT_EQ(ReadAll(Chosen), "old bytes");
        // A job still running when the printer goes is dropped as well.
        ASSERT_TRUE(printer.BeginDoc());
        printer.Canvas()->CharStringPosAt(1000, 1000, "dropped");
    }
    EXPECT_EQ(ReadAll(Chosen), "old bytes");
}

// A printer whose only queue has gone since the list was read.
class TGoneQueuePrinter : public TPrinter {
public:
    const TStrings& Printers() override {
        FList.Clear();
        FList.Add("gone-queue");
        FList.Add(PdfFilePrinter);
        return FList;
    }

private:
    TStringList FList;
};

TEST_F(TPrinterTest, QueueThatIsGoneRaisesOnBeginDocAndOptions) {
    TGoneQueuePrinter printer;
    printer.SetPrinterIndex(0);
    EXPECT_EQ(printer.PrinterIndex(), 0);
    try {
        printer.BeginDoc();
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "The printer \"gone-queue\" is not available.");
    }
    EXPECT_FALSE(printer.Printing());
    // With the fixture's hook in place the dialog would just be answered, so it is removed to make
    // OptionsDlg look for the queue itself.
    SetModalHook(nullptr);
    try {
        printer.OptionsDlg();
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "The printer \"gone-queue\" is not available.");
    }
}

TEST_F(TPrinterTest, OptionsDialogAsksTheHookWhichMayFail) {
    TPrinter printer;
    printer.OptionsDlg();
    // The hook is handed the printer itself, not a dialog, hence this class name.
    EXPECT_EQ(Asked, std::vector<std::string>{"TPrinter"});
    // An exception from the hook must pass through OptionsDlg to the caller.
    SetModalHook([](TComponent*) -> TCommand { throw Exception("driver gone"); });
    EXPECT_THROW(printer.OptionsDlg(), Exception);
    SetModalHook(nullptr);
    try {
        printer.OptionsDlg();
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "The printer \"PDF file\" has no properties to set.");
    }
}

TEST_F(TPrinterTest, ReplacementPrinterStandsInForTheProgramsOwn) {
    TPrinter own;
    TPrinter* program = Printer();
    // SetPrinter returns the replacement that was set before, and null says there was none.
    EXPECT_EQ(SetPrinter(&own), nullptr);
    EXPECT_EQ(Printer(), &own);
    // Own is a local object, so it has to be taken out again before the test ends. Printer then
    // gives the program's own one as before.
    EXPECT_EQ(SetPrinter(nullptr), &own);
    EXPECT_EQ(Printer(), program);
}

} // namespace
