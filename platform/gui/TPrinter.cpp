// The printer object over Qt's print support: CUPS queues through QPrinter, the PDF file
// through QPdfWriter into a file that replaces the old one only when the job is complete.
#include "platform/gui/TPrinter.h"

#include "platform/gui/FileDialogs.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TCanvas.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QtMath>
#include <cassert>
#include <utility>

// Runs one print job at a time by painting on a paged Qt device, which is either the QPrinter in
// Setup or a PDF writer over a save file. BeginDoc settles the current printer and chooses the
// device, then StartPainting creates the painter and the canvas. A non-null Painter is what marks
// a job as running, and the asserts rely on it. EndDoc and Abort both take the job's objects down
// from the canvas back to the file, because each of them uses the one below it.
struct TPrinter::Impl {
    // The current printer's settings, which its properties dialog edits; a queue's jobs
    // are printed through it.
    QPrinter Setup{QPrinter::HighResolution};
    std::string Name;
    // The order of these members matters: the writer writes to File, the painter draws on the
    // writer and the canvas holds the painter. Members are destroyed in reverse, so each user goes
    // before what it uses.
    std::unique_ptr<QSaveFile> File;
    std::unique_ptr<QPdfWriter> Pdf;
    // Not owned: points at Setup for a queue or at Pdf for a file, and is null between jobs, when
    // the page measurements come from Setup instead.
    QPagedPaintDevice* Device = nullptr;
    std::unique_ptr<QPainter> Painter;
    std::unique_ptr<TCanvas> Canvas;
};

namespace {

// A test's printer in place of the program's, and the program's own once made.
TPrinter* Replacement = nullptr;
TPrinter* Own = nullptr;

bool IsPdfFile(const std::string& Name) {
    return Name == PdfFilePrinter;
}

// The PDF file's name offered first: the job's file with the extension ".pdf".
std::string SuggestedPdfName(const std::string& Title) {
    if (Title.empty())
        return {};
    // Only the last extension is replaced, and the directory stays: "docs/report.v2.txt" gives
    // "docs/report.v2.pdf".
    const QFileInfo file(ToQString(Title));
    return FromQString(file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf")));
}

std::string Quoted(const std::string& Name) {
    return "\"" + Name + "\"";
}

// QPrinter takes a name that no queue has and quietly becomes a PDF printer without a file.
void CheckQueue(const std::string& Name) {
    if (QPrinterInfo::printerInfo(ToQString(Name)).isNull())
        throw Exception("The printer " + Quoted(Name) + " is not available.");
}

} // namespace

const TClass& TPrinter::ClassInfo() {
    static const TClass info =
        TClassBuilder<TPrinter>("TPrinter", &TComponent::ClassInfo()).Build();
    return info;
}

TPrinter::TPrinter(TComponent* AOwner) : TComponent(AOwner), FImpl(std::make_unique<Impl>()) {
    // Without a default queue the name is empty, which UsePrinter turns into "PDF file".
    UsePrinter(FromQString(QPrinterInfo::defaultPrinterName()));
}

TPrinter::~TPrinter() {
    if (Printing())
        Abort();
    // Clears the pointer that Printer() hands out, so a later call makes a new object instead of
    // returning a destroyed one.
    if (Own == this)
        Own = nullptr;
}

const TStrings& TPrinter::Printers() {
    // The same list object is refilled at each call, so a reference from an earlier call shows the
    // new names, and references to its strings must not be kept across calls.
    FPrinters.Clear();
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        FPrinters.Add(FromQString(name));
    FPrinters.Add(PdfFilePrinter);
    return FPrinters;
}

// A queue can disappear between calls. If the remembered name is no longer listed, the first
// printer becomes current, and an empty list from an override of Printers leads to "PDF file".
std::string TPrinter::CurrentName() {
    const TStrings& printers = Printers();
    if (printers.IndexOf(FImpl->Name) < 0)
        UsePrinter(printers.Count() > 0 ? printers.Strings(0) : std::string());
    return FImpl->Name;
}

int TPrinter::PrinterIndex() {
    return Printers().IndexOf(CurrentName());
}

void TPrinter::SetPrinterIndex(int Value) {
    assert(!Printing());
    const TStrings& printers = Printers();
    // An index out of range is ignored and the current printer stays.
    if (Value < 0 || Value >= printers.Count())
        return;
    UsePrinter(printers.Strings(Value));
}

// A queue prints natively; "PDF file" (and the empty name of no queue) only keeps the page
// settings, because its jobs go to a file of the user's choice.
void TPrinter::UsePrinter(const std::string& Name) {
    // The name is stored even if no such queue exists; CheckQueue tests it later, when a job or
    // the properties dialog needs the queue.
    FImpl->Name = Name.empty() ? PdfFilePrinter : Name;
    QPrinter& setup = FImpl->Setup;
    if (IsPdfFile(FImpl->Name)) {
        setup.setOutputFormat(QPrinter::PdfFormat);
        setup.setOutputFileName(QString());
    } else {
        setup.setOutputFormat(QPrinter::NativeFormat);
        setup.setPrinterName(ToQString(FImpl->Name));
    }
    // The device is the printable area; the margins are the printer's own, not Qt's.
    setup.setPageMargins(setup.pageLayout().minimumMargins(), setup.pageLayout().units());
}

bool TPrinter::BeginDoc() {
    assert(!Printing());
    const std::string name = CurrentName();
    QPrinter& setup = FImpl->Setup;
    if (IsPdfFile(name)) {
        TSystemSaveDialog dialog(nullptr);
        dialog.SetTitle(PdfFilePrinter);
        dialog.SetFilter("PDF Files|*.pdf|All Files|*.*");
        dialog.SetFileName(SuggestedPdfName(FTitle));
        dialog.SetConfirmOverwrite(true);
        // Cancelling returns before FImpl gets a file, writer or device, so there is nothing to
        // undo.
        if (!dialog.Execute())
            return false;
        // File and writer stay in local pointers until both are set up. An exception before the
        // moves below frees them and leaves no half-started job in FImpl.
        auto file = std::make_unique<QSaveFile>(ToQString(dialog.FileName()));
        if (!file->open(QIODevice::WriteOnly))
            throw Exception("Cannot write the PDF file " + dialog.FileName() + ": " +
                            FromQString(file->errorString()));
        auto pdf = std::make_unique<QPdfWriter>(file.get());
        pdf->setTitle(ToQString(FTitle));
        // Resolution and layout come from Setup, which PageWidth and PageHeight measure before a
        // job, so the PDF pages follow the same settings.
        pdf->setResolution(setup.resolution());
        pdf->setPageLayout(setup.pageLayout());
        FImpl->File = std::move(file);
        FImpl->Pdf = std::move(pdf);
        FImpl->Device = FImpl->Pdf.get();
    } else {
        CheckQueue(name);
        setup.setDocName(ToQString(FTitle));
        FImpl->Device = &setup;
    }
    StartPainting();
    return true;
}

void TPrinter::StartPainting() {
    auto painter = std::make_unique<QPainter>();
    // The painter is still local here. When begin fails, Abort finds no Painter, so it cancels a
    // PDF file if there is one and does not call abort on the queue's printer.
    if (!painter->begin(FImpl->Device)) {
        const std::string name = FImpl->Name;
        Abort();
        throw Exception("The printer " + Quoted(name) + " cannot start a job.");
    }
    FImpl->Painter = std::move(painter);
    FImpl->Canvas = std::make_unique<TCanvas>(FImpl->Painter.get());
    // Set only once painting has started. EndDoc and Abort leave the number alone, so after a job
    // with two NewPage calls it still reads 3.
    FPageNumber = 1;
}

void TPrinter::NewPage() {
    assert(Printing());
    if (!FImpl->Device->newPage())
        throw Exception("The printer " + Quoted(FImpl->Name) + " cannot start a new page.");
    ++FPageNumber;
}

void TPrinter::EndDoc() {
    assert(Printing());
    // The canvas goes before its painter, and the painter ends before the writer is deleted, so
    // that the PDF is fully written when the file is committed below.
    FImpl->Canvas.reset();
    bool done = FImpl->Painter->end();
    FImpl->Painter.reset();
    FImpl->Pdf.reset();
    FImpl->Device = nullptr;
    std::string reason;
    if (FImpl->File) {
        // The commit puts the new file in place of the old one. It is skipped if painting failed,
        // and the save file then discards its data when it is deleted.
        done = done && FImpl->File->commit();
        if (!done)
            reason = "Cannot write the PDF file " + FromQString(FImpl->File->fileName()) + ": " +
                     FromQString(FImpl->File->errorString());
        FImpl->File.reset();
    } else if (!done || FImpl->Setup.printerState() == QPrinter::Error) {
        done = false;
        reason = "The printer " + Quoted(FImpl->Name) + " did not take the job.";
    }
    // Thrown last, when Printing() is already false, so the caller can start another job without
    // calling Abort.
    if (!done)
        throw Exception(reason);
}

// Works from any stage of a job, even with no job at all, because each step tests its object or
// resets a pointer that may be null.
void TPrinter::Abort() {
    FImpl->Canvas.reset();
    if (FImpl->File)
        FImpl->File->cancelWriting();
    else if (FImpl->Painter)
        FImpl->Setup.abort();
    if (FImpl->Painter && FImpl->Painter->isActive())
        FImpl->Painter->end();
    FImpl->Painter.reset();
    FImpl->Pdf.reset();
    FImpl->File.reset();
    FImpl->Device = nullptr;
}

bool TPrinter::Printing() const {
    return FImpl->Painter != nullptr;
}

int TPrinter::PageWidth() const {
    return FImpl->Device != nullptr ? FImpl->Device->width() : FImpl->Setup.width();
}

int TPrinter::PageHeight() const {
    return FImpl->Device != nullptr ? FImpl->Device->height() : FImpl->Setup.height();
}

int TPrinter::HorizontalResolution() const {
    const int dpi =
        FImpl->Device != nullptr ? FImpl->Device->logicalDpiX() : FImpl->Setup.logicalDpiX();
    // Converts dots per inch to dots per metre, an inch being 0.0254 m: 600 dpi gives 23622.05,
    // rounded to 23622.
    return qRound(dpi / 0.0254);
}

TCanvas* TPrinter::Canvas() const {
    return FImpl->Canvas.get();
}

void TPrinter::OptionsDlg() {
    assert(!Printing());
    const std::string name = CurrentName();
    TCommand answer = cmNull;
    // The hook comes before the checks, so an answer from it also avoids the exceptions below.
    if (AskModalHook(this, answer))
        return;
    // The desktop's page setup serves print queues only.
    if (IsPdfFile(name))
        throw Exception("The printer " + Quoted(name) + " has no properties to set.");
    CheckQueue(name);
    // The dialog edits Setup itself, so accepted settings need no copying and the result of exec
    // is not needed.
    QPageSetupDialog dialog(&FImpl->Setup, QApplication::activeWindow());
    dialog.exec();
}

TPrinter* Printer() {
    // While a replacement is set, the program's own printer is neither made nor touched.
    if (Replacement != nullptr)
        return Replacement;
    if (Own == nullptr)
        Own = new TPrinter(Application);
    return Own;
}

TPrinter* SetPrinter(TPrinter* Value) {
    // Passing the returned pointer back in a later call restores the earlier state, including null
    // for no replacement.
    return std::exchange(Replacement, Value);
}
