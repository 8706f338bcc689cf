// The main window's opening of documents: the open command, reading a file into a new
// edit control, and files dropped on it.
#include "editor/MainFormUnit.h"

#include "editor/LargeFileWarningFormUnit.h"
#include "editor/QuietChanges.h"
#include "editor/TextDocument.h"
#include "platform/core/FileNames.h"
#include "platform/gui/DragDrop.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TScreen.h"
#include "support/ControlsUtility.h"
#include "support/CustomMemo.h"
#include "support/QVKDialogs.h"
#include "support/QVKFileUtility.h"

// Loads a file into a freshly made edit control. OpenFile has CloseFile settle the current
// document, then opens, checks and reads the file, detects its format and hands the buffer to
// TextToMemo, which replaces the control and imports the text quietly. A wrap change takes the
// same last step through RedisplayText. A dropped file's name waits in this variable until the
// posted WM_OPENDROPPEDFILE is handled.
std::string g_DroppedFileName;

void TMainForm::DetectTextFormat(const char* Text, std::int64_t TextLength) {
    FTextFormat = DetectedTextFormat(Text, TextLength);
}

std::string TMainForm::OpenErrorMessage(APIRET Code, const std::string& Filename,
                                        bool ComplainIfMissing) const {
    switch (Code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_OPEN_FAILED:
        // An empty string makes OpenFile return false without showing a box.
        return ComplainIfMissing ? FileDoesNotExistError + Filename : std::string();
    case ERROR_ACCESS_DENIED:
        return OpenAccessDeniedError + Filename;
    case ERROR_SHARING_VIOLATION:
        return OpenFileInUseError + Filename;
    default:
        return OpenError + Filename + " " + DosErrorText(Code);
    }
}

void TMainForm::FileOpenMIOnClick(TObject* /*Sender*/) {
    OpenDialog->SetFileName(AddSlash(FLastDirectory) + "*.*");
    if (OpenDialog->Execute())
        OpenFile(OpenDialog->FileName(), true);
}

bool TMainForm::OpenFile(const std::string& Filename, bool ComplainIfMissing) {
    // Once this succeeds the old document is gone: a failure further down leaves the empty,
    // unnamed document that CloseFile made.
    if (!CloseFile())
        return false;
    Screen->SetCursor(crHourGlass);
    HFILE file = 0;
    ULONG action = 0;
    // Fail-if-new keeps a mistyped name from creating a file, and the share mode keeps others from
    // opening it until DosClose.
    APIRET rc = DosOpen(Filename, &file, &action, 0, FILE_NORMAL,
                        OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
                        OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READONLY);
    if (rc != NO_ERROR) {
        Screen->SetCursor(crDefault);
        const std::string message = OpenErrorMessage(rc, Filename, ComplainIfMissing);
        if (!message.empty())
            DoErrorDlg(OpenTitle, message);
        return false;
    }
    FILESTATUS3 info;
    rc = DosQueryFileInfo(file, FIL_STANDARD, &info);
    if (rc != NO_ERROR) {
        Screen->SetCursor(crDefault);
        DosClose(file);
        DoErrorDlg(OpenTitle, OpenError + DosErrorText(rc));
        return false;
    }
    // The comparison is strict: a file of exactly LargeFileSize bytes loads without the question.
    if (FWarnLargeFiles && info.cbFile > LargeFileSize) {
        Screen->SetCursor(crDefault);
        LargeFileWarningForm->NotAgainCheckBox->SetChecked(false);
        LargeFileWarningForm->SetOwnerFrame(this);
        const TCommand answer = LargeFileWarningForm->ShowModal();
        // The check box counts even when the load is cancelled.
        FWarnLargeFiles = !LargeFileWarningForm->NotAgainCheckBox->Checked();
        if (answer != cmOK) {
            DosClose(file);
            return false;
        }
        Screen->SetCursor(crHourGlass);
    }
    TMleBuffer text;
    rc = ReadFileText(file, info.cbFile, text);
    // Closed before rc is tested, so failure and success both release the handle.
    DosClose(file);
    if (rc != NO_ERROR) {
        Screen->SetCursor(crDefault);
        DoErrorDlg(OpenTitle, OpenError + DosErrorText(rc));
        return false;
    }
    {
        const THourglass hourglass;
        // Must come before TextToMemo, which imports the text according to FTextFormat.
        DetectTextFormat(text.Data(), static_cast<std::int64_t>(text.Size()));
        TextToMemo(text);
        UpdatePosition();
        FFilename = Filename;
        FLastDirectory = ExtractFilePath(FFilename);
        UpdateCaption();
        SetChanged(false);
        Memo->ResetUndo();
        // CloseFile has switched read-only off, so here the file's own attribute alone turns it
        // on.
        if ((info.attrFile & FILE_READONLY) != 0)
            SetReadOnly(true);
        SetMessage(OpenedMsg + Filename);
    }
    // Runs after the hourglass block has ended, because it may show a message box.
    ReportInterruptedSaves(OpenTitle, Filename);
    return true;
}

void TMainForm::TextToMemo(TMleBuffer& Text) {
    // Comes before the quiet guard, which must refer to the new control and not to the one deleted
    // here.
    CreateMemo();
    const THourglass hourglass;
    const TQuietChanges quiet(*Memo, FSettingText);
    ImportText(*Memo, Text, FTextFormat);
    // The loaded text is where the new control starts: an undo must never take it out.
    Memo->ResetUndo();
}

void TMainForm::CreateMemo() {
    if (Memo != nullptr) {
        // The colours are read back from the old control before it goes. The font needs no such
        // step, since MemoOnFontChange keeps FMemoFont current.
        FMemoPenColor = Memo->PenColor();
        FMemoColor = Memo->Color();
        delete Memo;
        Memo = nullptr;
    }
    Memo = CreateComponent<TCustomMemo>(this);
    Memo->SetWordWrap(FWrap);
    // Wrapped lines fit the width, so only unwrapped text gets a horizontal bar.
    Memo->SetScrollBars(FWrap ? ssVertical : ssBoth);
    MainFormOnResize(this);
    Memo->SetBorderStyle(bsNone);
    Memo->SetStoreLines(false);
    Memo->SetReadOnly(FReadOnly);
    Memo->SetPopupMenu(EditPopupMenu);
    Memo->SetParent(this);
    Memo->SetFont(FMemoFont);
    Memo->SetPenColor(FMemoPenColor);
    Memo->SetColor(FMemoColor);
    Memo->SetWantTabs(true);
    Memo->ResetUndo();
    // The handlers are attached last, so the settings above cannot run them on a half-prepared
    // control.
    Memo->OnFontChange = [this](TObject* Sender) { MemoOnFontChange(Sender); };
    Memo->OnChange = [this](TObject* Sender) { MemoOnChange(Sender); };
    Memo->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                             int Y) { MemoOnMouseUp(Sender, Button, Shift, X, Y); };
    Memo->OnScan = [this](TObject* Sender, TKeyCode& KeyCode) { MemoOnScan(Sender, KeyCode); };
    Memo->OnDragDrop = [this](TObject* Sender, TObject* Source, int X, int Y) {
        MemoOnDragDrop(Sender, Source, X, Y);
    };
    Memo->OnDragOver = [this](TObject* Sender, TObject* Source, int X, int Y, TDragState State,
                              bool& Accept) {
        MemoOnDragOver(Sender, Source, X, Y, State, Accept);
    };
}

void TMainForm::RedisplayText() {
    // The changed mark belongs to the control, so it is read before the replacement and put on the
    // new one; otherwise a wrap change could lose the fact that the text is unsaved.
    const bool changed = GetChanged();
    TMleBuffer text = MemoToText(false);
    TextToMemo(text);
    SetChanged(changed);
}

void TMainForm::MemoOnDragOver(TObject* /*Sender*/, TObject* Source, int /*X*/, int /*Y*/,
                               TDragState /*State*/, bool& Accept) {
    if (dynamic_cast<TExternalDragDropObject*>(Source) != nullptr)
        Accept = true;
}

void TMainForm::MemoOnDragDrop(TObject* /*Sender*/, TObject* Source, int /*X*/, int /*Y*/) {
    const auto* dropped = dynamic_cast<TExternalDragDropObject*>(Source);
    if (dropped == nullptr)
        return;
    g_DroppedFileName = AddSlash(dropped->ContainerName()) + dropped->SourceFileName();
    // Posted rather than opened here: OpenFile deletes the control whose drop handler is still
    // running.
    PostMsg(this, WM_OPENDROPPEDFILE);
}

void TMainForm::WMOpenDroppedFile(TMessage& /*Msg*/) {
    OpenFile(g_DroppedFileName, true);
}
