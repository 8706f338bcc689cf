// The main window's saving: save, save as, the new document and the unsaved-changes query.
#include "editor/MainFormUnit.h"

#include "editor/SaveQueryFormUnit.h"
#include "editor/TextDocument.h"
#include "platform/core/FileNames.h"
#include "platform/gui/FileDialogs.h"
#include "platform/os/WriteFileSafely.h"
#include "support/ControlsUtility.h"
#include "support/CustomMemo.h"
#include "support/QVKDialogs.h"
#include "support/QVKFileUtility.h"

#include <algorithm>

// Writes the document to disk and guards unsaved changes. SaveFile and SaveFileAs, also when
// reached from CloseFile's query, end in SaveFileTo, which passes the control's text to
// WriteDocument and clears the changed mark only after success. Errors travel as text, an empty
// string meaning success. FToldBackups holds the backup names already shown, so
// ReportInterruptedSaves does not repeat them.
std::string TMainForm::WriteDocument(const std::string& Filename, std::string_view Text) {
    TBlockSource source(Text);
    return WriteDocument(Filename, source);
}

std::string TMainForm::WriteDocument(const std::string& Filename, TSaveSource& Source) {
    const TSafeWriteResult result = WriteFileSafely(Filename, Source);
    if (result.Ok())
        return std::string();
    std::string message;
    switch (result.Code) {
    case ERROR_ACCESS_DENIED:
        message = (FileIsReadOnly(Filename) ? SaveReadonlyError : SaveAccessDeniedError) + Filename;
        break;
    case ERROR_SHARING_VIOLATION:
        message = FileInUseError + Filename;
        break;
    default:
        message = SaveError + Filename + " " + result.Text;
        break;
    }
    if (!result.BackupName.empty()) {
        // Recorded here because the error text names this backup; the next save or open then
        // leaves it out.
        FToldBackups.push_back(result.BackupName);
        message += "\r\n" + InterruptedSaveMsg + "\r\n" + result.BackupName;
    }
    return message;
}

void TMainForm::ReportInterruptedSaves(const std::string& Title, const std::string& Filename) {
    std::string names;
    for (const std::string& backup : FindInterruptedSaves(Filename)) {
        if (std::find(FToldBackups.begin(), FToldBackups.end(), backup) != FToldBackups.end())
            continue;
        FToldBackups.push_back(backup);
        names += "\r\n" + backup;
    }
    // The new names are gathered into one box, and none appears when there is nothing new.
    if (!names.empty())
        DoMessageDlg(Title, InterruptedSaveMsg + names);
}

void TMainForm::FileNewMIOnClick(TObject* /*Sender*/) {
    CloseFile();
}

void TMainForm::FileSaveMIOnClick(TObject* /*Sender*/) {
    SaveFile();
}

void TMainForm::FileSaveAsMIOnClick(TObject* /*Sender*/) {
    SaveFileAs();
}

TMleBuffer TMainForm::MemoToText(bool SelectionOnly) {
    if (!SelectionOnly)
        return ExportText(*Memo, FTextFormat, 0, Memo->QueryTextLength());
    const IPT start = Memo->QuerySel(MLFQS_MINSEL);
    // The third argument is a length: a selection from 10 to 25 exports 15 from position 10.
    return ExportText(*Memo, FTextFormat, start, Memo->QuerySel(MLFQS_MAXSEL) - start);
}

bool TMainForm::SaveFileTo(const std::string& Filename) {
    ReportInterruptedSaves(SaveTitle, Filename);
    std::string error;
    {
        // The block ends the hourglass before an error box can appear.
        const THourglass hourglass;
        TExportedText text(*Memo, FTextFormat, 0, Memo->QueryTextLength());
        error = WriteDocument(Filename, text);
    }
    if (!error.empty()) {
        DoErrorDlg(SaveTitle, error);
        return false;
    }
    SetMessage(SavedMsg + Filename);
    SetChanged(false);
    return true;
}

bool TMainForm::SaveFile() {
    if (FFilename.empty())
        return SaveFileAs();
    return SaveFileTo(FFilename);
}

bool TMainForm::SaveFileAs() {
    SaveDialog->SetTitle(SaveTitle);
    SaveDialog->SetFileName(FFilename);
    if (!SaveDialog->Execute())
        return false;
    const std::string name = SaveDialog->FileName();
    if (NameExists(name) && !DoConfirmDlg(SaveTitle, ReplacePrompt + "\r\n" + name))
        return false;
    // The new name is adopted only after the write succeeds, so a failed Save As leaves the
    // document under its old name.
    if (!SaveFileTo(name))
        return false;
    FFilename = name;
    FLastDirectory = ExtractFilePath(FFilename);
    UpdateCaption();
    return true;
}

bool TMainForm::GetChanged() {
    return Memo != nullptr && Memo->QueryChanged();
}

void TMainForm::SetChanged(bool Value) {
    if (Memo != nullptr)
        Memo->SetChanged(Value);
    // A document without unsaved changes starts a fresh change count with the timer stopped.
    if (!Value)
        InitAutoSave();
    UpdateStatus();
}

bool TMainForm::CloseFile() {
    if (Memo != nullptr && GetChanged()) {
        SaveQueryForm->SetOwnerFrame(this);
        switch (SaveQueryForm->ShowModal()) {
        case cmSave:
            // A failed or cancelled save keeps the document open.
            if (!SaveFile())
                return false;
            break;
        case cmCancel:
            return false;
        // Every other answer goes on without saving, so the changes are dropped.
        default:
            break;
        }
    }
    // Comes first because the calls below act on the new control, which CreateMemo sets up with
    // the last document's read-only state.
    CreateMemo();
    SetChanged(false);
    SetReadOnly(false);
    FTextFormat = tfDOS;
    UpdateStatus();
    // The empty control's cursor, not the last document's, so the panel is never stale.
    UpdatePosition();
    EnableControls();
    // Cleared only now, since the save in the query above needs the name.
    FFilename.clear();
    UpdateCaption();
    SetMessage(NewFileMsg);
    PostMsg(this, WM_FOCUSMEMO);
    return true;
}
