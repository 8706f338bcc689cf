// The main form's printing: the text or the selection, wrapped at blanks and tabs, paged,
// with an optional header line, on the current printer.
#include "editor/MainFormUnit.h"

#include "editor/QXPrintDialogUnit.h"
#include "platform/core/Conversions.h"
#include "platform/core/DateTime.h"
#include "platform/core/FileNames.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TPrinter.h"
#include "platform/gui/TRadioButton.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/TStatusBar.h"
#include "platform/mle/CaseFold.h"
#include "support/ControlsUtility.h"
#include "support/QVKDialogs.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// The widths of the printing font's characters in printer units: the width table for the
// code points below 256, the canvas for the others, each measured once.
class TCharWidths {
public:
    explicit TCharWidths(const TCanvas& Canvas)
        : FCanvas(Canvas), FTable(Canvas.QueryWidthTable()) {
        for (int& width : FTable)
            width = std::abs(width);
    }

    // The character at p, Char.Length bytes long; an invalid byte is shown as U+FFFD.
    int Width(const char* p, const TDecoded& Char) {
        if (Char.CodePoint < FTable.size())
            return FTable[Char.CodePoint];
        const bool invalid = Char.CodePoint >= RawByteBase;
        const char32_t key = invalid ? RawByteBase : Char.CodePoint;
        auto known = FOthers.find(key);
        if (known != FOthers.end())
            return known->second;
        const int width = std::abs(
            FCanvas.CharWidth(invalid ? std::string("\xEF\xBF\xBD") : std::string(p, Char.Length)));
        FOthers.emplace(key, width);
        return width;
    }

private:
    const TCanvas& FCanvas;
    std::array<int, 256> FTable;
    std::unordered_map<char32_t, int> FOthers;
};

constexpr std::chrono::milliseconds WindowRepaintInterval{250};

// Where one print run draws, in printer units.
struct TPrintArea {
    int MarginSize;
    int RightMargin;
    int TopMargin;
    int TextHeight;
};

// Scans the line that starts at p, one whole character at a time, and moves p to the start
// of the next line; gives the end of what the line draws. A line ends at LF, CR or CR LF, or
// where the next character would end beyond the right margin: before the last blank or tab
// (which is dropped with the blanks after it), else before that character, which is dropped
// when it is wider than the whole line.
const char* ScanLine(const char*& p, const char* EndP, TCharWidths& Widths,
                     const TPrintArea& Area) {
    const char* lineStart = p;
    const char* breakPoint = nullptr;
    int X = Area.MarginSize;
    while (p < EndP) {
        const char* here = p;
        if (*here == '\n') {
            ++p;
            return here;
        }
        if (*here == '\r') {
            ++p;
            if (p < EndP && *p == '\n')
                ++p;
            return here;
        }
        if (*here == '\t' || *here == ' ')
            breakPoint = here;
        const auto* bytes = reinterpret_cast<const unsigned char*>(here);
        const TDecoded next = DecodeUtf8(bytes, static_cast<std::size_t>(EndP - here));
        X += Widths.Width(here, next);
        if (X > Area.RightMargin) {
            if (breakPoint != nullptr) {
                p = breakPoint + 1;
                while (p < EndP && *p == ' ')
                    ++p;
                return breakPoint;
            }
            if (here == lineStart)
                p += next.Length;
            return here;
        }
        p += next.Length;
    }
    return p;
}

// Ends the print job if it still runs and puts the default pointer back, on every way out.
class TPrintJobGuard {
public:
    explicit TPrintJobGuard(TPrinter& Printer) : FPrinter(Printer) { FHourglass.emplace(); }
    ~TPrintJobGuard() { Finish(); }
    TPrintJobGuard(const TPrintJobGuard&) = delete;
    TPrintJobGuard& operator=(const TPrintJobGuard&) = delete;

    void Finish() {
        if (FPrinter.Printing())
            FPrinter.Abort();
        FHourglass.reset();
    }

private:
    TPrinter& FPrinter;
    std::optional<THourglass> FHourglass;
};

// A bitmap font has no printer sizes: the printer gets an outline face of the same pitch and
// size, or the editor's font when the system has no such face.
TFont* PrintingFont(TFont* MemoFont) {
    if (MemoFont->FontType() != ftBitmap)
        return MemoFont;
    const char* face = MemoFont->FixedPitch() ? "Courier New" : "Helvetica";
    TFont* substitute = Screen->GetFontFromPointSize(face, MemoFont->PointSize());
    return substitute != nullptr ? substitute : MemoFont;
}

// The pages of Text, each begun with the page number in the status bar and the header.
void PrintPages(TMainForm& Form, TPrinter& Printer, std::string_view Text, const TPrintArea& Area) {
    TCanvas& canvas = *Printer.Canvas();
    TCharWidths widths(canvas);
    const char* p = Text.data();
    const char* endP = p + Text.size();
    // The window takes no input meanwhile: its paints are let through now and then (a closed
    // dialog or another window may have uncovered it), the status bar is painted at every page.
    using TClock = std::chrono::steady_clock;
    auto painted = TClock::now() - WindowRepaintInterval;
    while (p < endP) {
        Form.SetMessage(Form.PrintingPageMsg + IntToStr(Printer.PageNumber()));
        Form.StatusBar->Update();
        if (TClock::now() - painted >= WindowRepaintInterval) {
            Application->ProcessPaintMessages();
            painted = TClock::now();
        }
        int Y = Area.TopMargin - Area.TextHeight;
        if (Form.FPrintHeader) {
            Form.PrintPageHeader(Area.MarginSize, Y, Area.RightMargin - Area.MarginSize);
            Y -= 2 * Area.TextHeight;
        }
        bool pageFull = false;
        while (p < endP && !pageFull) {
            const char* lineStart = p;
            const char* lineEnd = ScanLine(p, endP, widths, Area);
            if (lineEnd > lineStart)
                canvas.CharStringPosAt(Area.MarginSize, Y, std::string(lineStart, lineEnd));
            Y -= Area.TextHeight;
            pageFull = p < endP && Y - Area.TextHeight < Area.MarginSize;
        }
        if (pageFull)
            Printer.NewPage();
    }
}

} // namespace

void TMainForm::FilePrintMIOnClick(TObject* /*Sender*/) {
    // A timer's handler that shows a box while a run goes on lets the menu work again.
    if (Printer()->Printing())
        return;
    if (Printer()->Printers().Count() == 0) {
        DoErrorDlg(PrintTitle, NoPrinterError);
        return;
    }
    QXPrintDialog->HeaderCheckBox->SetChecked(FPrintHeader);
    if (HaveSelection())
        QXPrintDialog->SelectionRadioButton->SetChecked(true);
    else
        QXPrintDialog->AllRadioButton->SetChecked(true);
    QXPrintDialog->SetOwnerFrame(this);
    if (QXPrintDialog->ShowModal() != cmOK)
        return;
    FPrintHeader = QXPrintDialog->HeaderCheckBox->Checked();
    PrintDocument(QXPrintDialog->SelectionRadioButton->Checked());
}

void TMainForm::PrintDocument(bool SelectionOnly) {
    TPrinter& printer = *Printer();
    TPrintJobGuard guard(printer);
    try {
        printer.SetTitle(FFilename);
        if (!printer.BeginDoc()) {
            guard.Finish();
            SetMessage(PrintCancelledMsg);
            return;
        }
        TCanvas& canvas = *printer.Canvas();
        canvas.SetFont(PrintingFont(FMemoFont));
        const int marginSize =
            static_cast<int>(std::lround(0.0125 * printer.HorizontalResolution()));
        const TPrintArea area{marginSize, printer.PageWidth() - marginSize,
                              printer.PageHeight() - marginSize, canvas.TextHeight("m")};
        TMleBuffer text = MemoToText(SelectionOnly);
        PrintPages(*this, printer, text.View(), area);
        text.Clear();
        const int pages = printer.PageNumber();
        printer.EndDoc();
        guard.Finish();
        SetMessage(PrintDoneMsg1 + IntToStr(pages) + PrintDoneMsg2);
    } catch (const std::exception& E) {
        guard.Finish();
        SetMessage("");
        DoErrorDlg(PrintTitle, PrintError + E.what());
    }
}

void TMainForm::PrintPageHeader(int X, int Y, int Width) {
    TPrinter& printer = *Printer();
    TCanvas& canvas = *printer.Canvas();
    canvas.TextOut(X, Y, ExtractFileName(FFilename));
    const std::string dateTime = FormatDateTime("ddddd t", Now());
    const int dateLeft = X + Width / 2 - canvas.TextWidth(dateTime) / 2;
    if (dateLeft > canvas.PenPos().X)
        canvas.TextOut(dateLeft, Y, dateTime);
    const std::string page = IntToStr(printer.PageNumber());
    canvas.TextOut(X + Width - canvas.TextWidth(page), Y, page);
}
