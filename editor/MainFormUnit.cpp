// The main window's unit: its class information, its life, its texts and the translation
// command. The window's other subjects live in MainForm*.cpp.
#include "editor/MainFormUnit.h"

#include "controls/CustomFontDialog.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/TMainMenu.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TPopupMenu.h"
#include "platform/gui/TStatusBar.h"
#include "platform/gui/TTimer.h"
#include "support/QVKDialogs.h"
#include "support/QVKFileUtility.h"
#include "support/QVKLanguageUnit.h"

#include <array>

// Ties the main window to its stored form and to its translations. InitMainFormUnit registers the
// classes, and ClassInfo maps the names used in the stored form to members and handlers. One table
// drives the window's texts: OnLanguageEvent passes each entry to the language file, which either
// fills the fields or collects their contents. The form joins the language callbacks in
// MainFormOnCreate and leaves them in its destructor. The translation command runs UpdateLanguage
// on a new file and reports the outcome.
const char EmbeddedVersion[] = "@#Quorvane:1.9.8a#@Text Editor";

// Null until the main form has been set here, and null again once that form is destroyed, so code
// that can run outside its life must test it.
TMainForm* MainForm = nullptr;

namespace {

// Each entry joins a member pointer, the key in the language file and the built-in English text.
// The key need not match the field: UsageTitle is stored under "Usage". Blanks at the ends of a
// text count, because callers join the parts directly, as in SavedMsg + filename. The size must
// equal the number of entries: a larger one would add entries with a null member pointer, which
// OnLanguageEvent would then use. Renaming a key cuts it off from language files that already hold
// it.
const std::array<TMainFormText, 41> Texts = {{
    {&TMainForm::SaveLanguageError, "SaveLanguageError", "Error saving language file "},
    {&TMainForm::SavedMsg, "SavedMsg", "Saved: "},
    {&TMainForm::AutosaveDoneMsg, "AutosaveDoneMsg", "Auto-saved "},
    {&TMainForm::PrintTitle, "PrintTitle", "Print"},
    {&TMainForm::NoPrinterError, "NoPrinterError", "You don't have a printer configured."},
    {&TMainForm::PrintDoneMsg1, "PrintDoneMsg1", "Printing complete ("},
    {&TMainForm::PrintDoneMsg2, "PrintDoneMsg2", " pages)"},
    {&TMainForm::HelpTitle, "HelpTitle", "Text Editor Help"},
    {&TMainForm::ReplaceDoneMsg1, "ReplaceDoneMsg1", "Replaced "},
    {&TMainForm::ReplaceDoneMsg2, "ReplaceDoneMsg2", " occurrence(s)"},
    {&TMainForm::NoReplacementsMsg, "NoReplacementsMsg", "No replacements made"},
    {&TMainForm::MatchMsg, "MatchMsg", "Found"},
    {&TMainForm::NoMatchMsg, "NoMatchMsg", "No match found"},
    {&TMainForm::ReadOnlyStatus, "ReadOnlyStatus", "Read-only"},
    {&TMainForm::ModifiedStatus, "ModifiedStatus", "Modified"},
    {&TMainForm::NewStatus, "NewStatus", "New"},
    {&TMainForm::UntitledTitle, "UntitledTitle", "(Untitled)"},
    {&TMainForm::AppTitle, "AppTitle", "Text Editor"},
    {&TMainForm::InsertStatus, "InsertStatus", "INS"},
    {&TMainForm::OverwriteStatus, "OverwriteStatus", "OVR"},
    {&TMainForm::SaveTitle, "SaveTitle", "Save File"},
    {&TMainForm::SaveReadonlyError, "SaveReadonlyError", "Cannot save to read-only file: "},
    {&TMainForm::SaveAccessDeniedError, "SaveAccessDeniedError", "Access denied saving file: "},
    {&TMainForm::FileInUseError, "FileInUseError", "File in use by another program: "},
    {&TMainForm::FileDoesNotExistError, "FileDoesNotExistError", "File does not exist: "},
    {&TMainForm::OpenAccessDeniedError, "OpenAccessDeniedError", "Access denied: "},
    {&TMainForm::OpenFileInUseError, "OpenFileInUseError", "File in use by another program: "},
    {&TMainForm::SaveError, "SaveError", "Error saving file: "},
    {&TMainForm::ReplacePrompt, "ReplacePrompt", "Are you sure you want to replace this file?"},
    {&TMainForm::NewFileMsg, "NewFileMsg", "New file"},
    {&TMainForm::OpenTitle, "OpenTitle", "Open File"},
    {&TMainForm::OpenError, "OpenError", "Error opening file: "},
    {&TMainForm::OpenedMsg, "OpenedMsg", "Opened: "},
    {&TMainForm::UsageTitle, "Usage", "Usage"},
    {&TMainForm::Usage1, "Usage1", "Usage: qx [/read | --read] [<filename>]"},
    {&TMainForm::Usage2, "Usage2", "  /read, --read: set read-only"},
    {&TMainForm::Usage3, "Usage3", "Displays or edits text files"},
    {&TMainForm::PrintingPageMsg, "PrintingPageMsg", "Printing: page "},
    {&TMainForm::PrintCancelledMsg, "PrintCancelledMsg", "Printing cancelled"},
    {&TMainForm::PrintError, "PrintError", "Error printing: "},
    {&TMainForm::InterruptedSaveMsg, "InterruptedSaveMsg",
     "A save of this file did not finish. Its old text is kept in:"},
}};

} // namespace

// The strings are the names by which the stored form refers to members and handlers, so renaming a
// member in C++ alone keeps the form working, while changing a string here needs the same change
// in the form. A new component or a handler bound by name needs its own entry. Memo and its
// MemoOn... handlers are not listed, as the edit control is made in code by CreateMemo and not
// read from the form.
const TClass& TMainForm::ClassInfo() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and later calls get the same object.
    static const TClass info =
        TClassBuilder<TMainForm>("TMainForm", &TForm::ClassInfo())
            .Field("MainMenu", &TMainForm::MainMenu)
            .Field("FileMenu", &TMainForm::FileMenu)
            .Field("FileNewMI", &TMainForm::FileNewMI)
            .Field("MenuItem1", &TMainForm::MenuItem1)
            .Field("FileOpenMI", &TMainForm::FileOpenMI)
            .Field("MenuItem3", &TMainForm::MenuItem3)
            .Field("FileSaveMI", &TMainForm::FileSaveMI)
            .Field("FileSaveAsMI", &TMainForm::FileSaveAsMI)
            .Field("FileAutosaveMI", &TMainForm::FileAutosaveMI)
            .Field("MenuItem12", &TMainForm::MenuItem12)
            .Field("FilePrintMI", &TMainForm::FilePrintMI)
            .Field("MenuItem6", &TMainForm::MenuItem6)
            .Field("FileExitMI", &TMainForm::FileExitMI)
            .Field("EditMenu", &TMainForm::EditMenu)
            .Field("EditUndoMI", &TMainForm::EditUndoMI)
            .Field("MenuItem2", &TMainForm::MenuItem2)
            .Field("EditCutMI", &TMainForm::EditCutMI)
            .Field("EditCopyMI", &TMainForm::EditCopyMI)
            .Field("EditPasteMI", &TMainForm::EditPasteMI)
            .Field("MenuItem16", &TMainForm::MenuItem16)
            .Field("EditSelectAllMI", &TMainForm::EditSelectAllMI)
            .Field("MenuItem18", &TMainForm::MenuItem18)
            .Field("EditFindMI", &TMainForm::EditFindMI)
            .Field("EditFindAgainMI", &TMainForm::EditFindAgainMI)
            .Field("MenuItem22", &TMainForm::MenuItem22)
            .Field("EditReplaceMI", &TMainForm::EditReplaceMI)
            .Field("OptionsMenu", &TMainForm::OptionsMenu)
            .Field("OptionsWrapMI", &TMainForm::OptionsWrapMI)
            .Field("OptionsReadOnlyMI", &TMainForm::OptionsReadOnlyMI)
            .Field("MenuItem8", &TMainForm::MenuItem8)
            .Field("OptionsFontMI", &TMainForm::OptionsFontMI)
            .Field("OptionsColorsMI", &TMainForm::OptionsColorsMI)
            .Field("MenuItem5", &TMainForm::MenuItem5)
            .Field("OptionsF3KeyActionMI", &TMainForm::OptionsF3KeyActionMI)
            .Field("OptionsF3ExitMI", &TMainForm::OptionsF3ExitMI)
            .Field("OptionsF3FindAgainMI", &TMainForm::OptionsF3FindAgainMI)
            .Field("MenuItem4", &TMainForm::MenuItem4)
            .Field("SaveLanguageMI", &TMainForm::SaveLanguageMI)
            .Field("HelpMenu", &TMainForm::HelpMenu)
            .Field("HelpContentsMI", &TMainForm::HelpContentsMI)
            .Field("HelpKeysMI", &TMainForm::HelpKeysMI)
            .Field("MenuItem29", &TMainForm::MenuItem29)
            .Field("HelpProductInformationMI", &TMainForm::HelpProductInformationMI)
            .Field("StatusBar", &TMainForm::StatusBar)
            .Field("OpenDialog", &TMainForm::OpenDialog)
            .Field("SaveDialog", &TMainForm::SaveDialog)
            .Field("AutosaveTimer", &TMainForm::AutosaveTimer)
            .Field("FontDialog", &TMainForm::FontDialog)
            .Field("EditPopupMenu", &TMainForm::EditPopupMenu)
            .Field("EditCutPMI", &TMainForm::EditCutPMI)
            .Field("EditCopyPMI", &TMainForm::EditCopyPMI)
            .Field("EditPastePMI", &TMainForm::EditPastePMI)
            .Field("MenuItem10", &TMainForm::MenuItem10)
            .Field("EditSelectAllPMI", &TMainForm::EditSelectAllPMI)
            .Handler("MainFormOnCreate", &TMainForm::MainFormOnCreate)
            .Handler("MainFormOnSetupShow", &TMainForm::MainFormOnSetupShow)
            .Handler("MainFormOnShow", &TMainForm::MainFormOnShow)
            .Handler("MainFormOnActivate", &TMainForm::MainFormOnActivate)
            .Handler("MainFormOnResize", &TMainForm::MainFormOnResize)
            .Handler("MainFormOnCloseQuery", &TMainForm::MainFormOnCloseQuery)
            .Handler("MainFormOnClose", &TMainForm::MainFormOnClose)
            .Handler("FileNewMIOnClick", &TMainForm::FileNewMIOnClick)
            .Handler("FileOpenMIOnClick", &TMainForm::FileOpenMIOnClick)
            .Handler("FileSaveMIOnClick", &TMainForm::FileSaveMIOnClick)
            .Handler("FileSaveAsMIOnClick", &TMainForm::FileSaveAsMIOnClick)
            .Handler("FileExitMIOnClick", &TMainForm::FileExitMIOnClick)
            .Handler("FileAutosaveMIOnClick", &TMainForm::FileAutosaveMIOnClick)
            .Handler("FilePrintMIOnClick", &TMainForm::FilePrintMIOnClick)
            .Handler("AutosaveTimerOnTimer", &TMainForm::AutosaveTimerOnTimer)
            .Handler("EditUndoMIOnClick", &TMainForm::EditUndoMIOnClick)
            .Handler("EditCutMIOnClick", &TMainForm::EditCutMIOnClick)
            .Handler("EditCopyMIOnClick", &TMainForm::EditCopyMIOnClick)
            .Handler("EditPasteMIOnClick", &TMainForm::EditPasteMIOnClick)
            .Handler("EditSelectAllMIOnClick", &TMainForm::EditSelectAllMIOnClick)
            .Handler("EditFindMIOnClick", &TMainForm::EditFindMIOnClick)
            .Handler("EditFindAgainMIOnClick", &TMainForm::EditFindAgainMIOnClick)
            .Handler("EditReplaceMIOnClick", &TMainForm::EditReplaceMIOnClick)
            .Handler("OptionsWrapMIOnClick", &TMainForm::OptionsWrapMIOnClick)
            .Handler("OptionsReadOnlyMIOnClick", &TMainForm::OptionsReadOnlyMIOnClick)
            .Handler("OptionsFontMIOnClick", &TMainForm::OptionsFontMIOnClick)
            .Handler("HelpContentsMIOnClick", &TMainForm::HelpContentsMIOnClick)
            .Handler("HelpKeysMIOnClick", &TMainForm::HelpKeysMIOnClick)
            .Handler("HelpProductInformationMIOnClick", &TMainForm::HelpProductInformationMIOnClick)
            .Handler("OptionsF3ExitMIOnClick", &TMainForm::OptionsF3ExitMIOnClick)
            .Handler("OptionsF3FindAgainMIOnClick", &TMainForm::OptionsF3FindAgainMIOnClick)
            .Handler("OptionsColorsMIOnClick", &TMainForm::OptionsColorsMIOnClick)
            .Handler("SaveLanguageMIOnClick", &TMainForm::SaveLanguageMIOnClick)
            .Handler("EditCutPMIOnClick", &TMainForm::EditCutPMIOnClick)
            .Handler("EditCopyPMIOnClick", &TMainForm::EditCopyPMIOnClick)
            .Handler("EditPastePMIOnClick", &TMainForm::EditPastePMIOnClick)
            .Handler("EditSelectAllPMIOnClick", &TMainForm::EditSelectAllPMIOnClick)
            .Build();
    return info;
}

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("MainForm");
    // Links each message the form posts to itself with its method. The work is done when the
    // message is taken from the queue, after the event that posted it: MainFormOnShow posts
    // WM_OPENED last, so the usage box and the focus wait until the show handler has returned. A
    // new message needs a constant of its own in the header and a line here.
    AddMessageMethod(WM_UPDATEPOSITION, &TMainForm::WMUpdatePosition);
    AddMessageMethod(WM_MEMOCHANGE, &TMainForm::WMMemoChange);
    AddMessageMethod(WM_FOCUSMEMO, &TMainForm::WMFocusMemo);
    AddMessageMethod(WM_OPENDROPPEDFILE, &TMainForm::WMOpenDroppedFile);
    AddMessageMethod(WM_OPENED, &TMainForm::WMOpened);
}

TMainForm::~TMainForm() {
    // Counterpart of RegisterForLanguages in MainFormOnCreate. The registration holds this form's
    // address, so a language change after destruction would otherwise call into a dead object.
    DeregisterForLanguages(this);
    // Only the form the global points to clears it; destroying another instance leaves the pointer
    // alone.
    if (MainForm == this)
        MainForm = nullptr;
}

// Runs in two directions: with Apply true the texts are taken from Language, with Apply false they
// are reported to it. The components of the form go first, then the table's texts in table order.
void TMainForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    Language->LoadComponentLanguage(this, Apply);
    for (const TMainFormText& text : Texts)
        Language->LL(Apply, this->*text.Field, text.Key, text.Default);
}

// The translation command.

void TMainForm::SaveLanguageMIOnClick(TObject* /*Sender*/) {
    SaveDialog->SetTitle(SaveLanguageTitle);
    SaveDialog->SetFileName(GetApplicationDir() + "new.lng");
    // Cancelling leaves before the title is touched, so nothing has to be restored.
    if (!SaveDialog->Execute())
        return;
    const std::string filename = SaveDialog->FileName();
    // The title normally carries the document's name. It is emptied while the form's texts are
    // gathered, and UpdateCaption builds it again both after success and after a caught error.
    SetCaption(std::string());
    try {
        TLanguageFile language(filename);
        // Calls back the registered forms, this one through OnLanguageEvent. The language file
        // object lives only inside the try block, so it is already destroyed when the success
        // message appears.
        UpdateLanguage(&language);
    } catch (const Exception& e) {
        // The prefix ends in a blank, so the exception's message follows it directly. The title
        // stays empty until this box is closed.
        DoErrorDlg(SaveLanguageTitle, SaveLanguageError + e.Message());
        UpdateCaption();
        return;
    }
    UpdateCaption();
    // Reached only when no exception was caught, so the message panel does not claim a save that
    // failed.
    SetMessage(SavedMsg + filename);
}

// Hands out a view and not a copy. The table is a constant with static storage, so the view stays
// valid for the whole run.
std::span<const TMainFormText> MainFormTexts() {
    return Texts;
}

// Must run before the main form is read from its stored form, because the reader has to find each
// class by its name. The list covers the form itself and the component types of the fields in
// ClassInfo. A component of a new type on the form needs its class added here as well as a field
// entry there.
void InitMainFormUnit() {
    RegisterClasses({&TMainForm::ClassInfo(), &TMainMenu::ClassInfo(), &TStatusBar::ClassInfo(),
                     &TMenuItem::ClassInfo(), &TSystemOpenDialog::ClassInfo(),
                     &TSystemSaveDialog::ClassInfo(), &TTimer::ClassInfo(),
                     &TPopupMenu::ClassInfo(), &TCustomFontDialog::ClassInfo()});
}
