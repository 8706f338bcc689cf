// The class library's printer object: the desktop's print queues and a printer that writes
// a PDF file.
#pragma once

#include "platform/core/TClass.h"
#include "platform/core/TComponent.h"
#include "platform/core/TStringList.h"

#include <memory>
#include <string>

class TCanvas;

// The printer that writes a PDF file; always the last of the printers.
inline constexpr const char* PdfFilePrinter = "PDF file";

// The printers are the CUPS queues, then "PDF file". One job at a time runs on the current
// printer: BeginDoc, pages drawn on Canvas with NewPage between them, EndDoc (or Abort).
// Device units: the page's printable area, origin at its lower left corner, y upward.
class TPrinter : public TComponent {
public:
    QX_CLASS_INFO
    explicit TPrinter(TComponent* AOwner = nullptr);
    ~TPrinter() override;

    // The printers' names, read afresh from the desktop at each call.
    virtual const TStrings& Printers();
    // The current printer's index in Printers; at first the desktop's default queue.
    int PrinterIndex();
    void SetPrinterIndex(int Value);
    // The job's name in the queue, and the PDF file's title.
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }

    // Starts a job at page 1. "PDF file" first asks for the file in the desktop's save
    // dialog (a modal hook answers in tests): false when it was cancelled and no job began.
    // A printer that cannot start raises Exception with the reason.
    bool BeginDoc();
    // Ends the page; the next one begins.
    void NewPage();
    // Sends the job to its queue, or writes the PDF file in place of the old one. A failure
    // raises Exception with the reason; the job is over either way.
    void EndDoc();
    // Drops the job: nothing reaches the queue, the PDF file stays as it was.
    void Abort();
    bool Printing() const;
    int PageNumber() const { return FPageNumber; }

    // The printable area of a page in device units, and the device's horizontal resolution
    // in pels per metre.
    int PageWidth() const;
    int PageHeight() const;
    int HorizontalResolution() const;
    // The page's canvas while a job runs; nil otherwise.
    TCanvas* Canvas() const;

    // The desktop's page and printer properties dialog for the current printer; the chosen
    // settings hold for its later jobs. A modal hook answers in tests. A printer that cannot
    // show its properties raises Exception with the reason.
    void OptionsDlg();

private:
    struct Impl;
    std::string CurrentName();
    void UsePrinter(const std::string& Name);
    void StartPainting();

    std::unique_ptr<Impl> FImpl;
    TStringList FPrinters;
    std::string FTitle;
    int FPageNumber = 0;
};

// The program's printer object, made at the first call and owned by the application.
TPrinter* Printer();
// Puts a test's printer in place of the program's (nil brings the program's back) and gives
// back the test printer it replaces. The caller keeps ownership of Value.
TPrinter* SetPrinter(TPrinter* Value);
