// The main window of the editor: its stored form, documents in and out, settings and texts;
// its subjects are defined in MainFormUnit.cpp and the MainForm*.cpp files.
#pragma once

#include "editor/AutoSaveFormUnit.h"
#include "editor/TextDocument.h"
#include "platform/gui/Events.h"
#include "platform/gui/Messages.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TForm.h"
#include "platform/os/DosError.h"
#include "platform/os/DosFile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TAsciiIniFile;
class TCustomMemo;
class TCustomFontDialog;
class TFont;
class TLanguageFile;
class TMainMenu;
class TMenuItem;
class TPopupMenu;
class TStatusBar;
class TSystemOpenDialog;
class TSystemSaveDialog;
class TTimer;
enum TReplaceCommand : std::int32_t;

// The stored names of TAutoSaveType, indexed by it.
extern const char* const AutoSaveTypeStrings[3];

// The build-level signature kept in the program's data.
extern const char EmbeddedVersion[];

// FilePart in the folder of the file USER_INI names, or in the program's folder when
// USER_INI is empty or unset.
std::string GetIniFilePath(const std::string& FilePart);

// What the command line asks for.
struct TCommandLine {
    std::string FileName;
    bool ReadOnly = false;
    bool ShowUsage = false;
};

// Reads the arguments after the program's name: "/read" or "--read", and "/?", "/h", "/help",
// "-h" or "--help", in any case; the first other argument is the file, a second one asks for
// the usage box.
TCommandLine ParseCommandLine(const std::vector<std::string>& Args);

// The posted messages of the main form.
inline constexpr std::uint32_t WM_UPDATEPOSITION = WM_USER + 100;
inline constexpr std::uint32_t WM_FOCUSMEMO = WM_USER + 101;
inline constexpr std::uint32_t WM_MEMOCHANGE = WM_USER + 102;
inline constexpr std::uint32_t WM_OPENDROPPEDFILE = WM_USER + 103;
inline constexpr std::uint32_t WM_OPENED = WM_USER + 104;

// Files larger than this ask first while the large-file warning is on.
inline constexpr std::uint64_t LargeFileSize = 1000000;
// The help file's panel on the keys.
inline constexpr int KeysHelpPanel = 6;

// The main window: menus, status bar, the edit control of the current document, opening,
// saving, settings and texts. Its fields are the editor's one shared record.
class TMainForm : public TForm {
public:
    QX_CLASS_INFO
    explicit TMainForm(TComponent* AOwner);
    ~TMainForm() override;

    // Sets FTextFormat from the first LF among the first 64 KiB (byte 0 is never looked at).
    void DetectTextFormat(const char* Text, std::int64_t TextLength);

    // Gives every settings field its default, then reads qx.ini's keys in their order, the
    // window placement among them; a failure part-way leaves the keys not yet read at their
    // defaults.
    void ReadSettings(TAsciiIniFile& Settings);
    // Writes every key with the window placement and erases the obsolete ones.
    void WriteSettings(TAsciiIniFile& Settings);

    // The error box's text for a failed open with the return code Code; empty when no box
    // is shown (a missing file that the caller does not complain about).
    std::string OpenErrorMessage(APIRET Code, const std::string& Filename,
                                 bool ComplainIfMissing) const;
    // Writes the bytes of Source as the whole file Filename through the safe writer, so a
    // failure leaves the old file as it was; the error box's text, or empty when every step
    // succeeded. A write in place that could not put the old text back names the copy that
    // holds it.
    std::string WriteDocument(const std::string& Filename, TSaveSource& Source);
    std::string WriteDocument(const std::string& Filename, std::string_view Text);
    // Tells the user in a box under Title where unfinished saves of Filename kept its old
    // text; each copy is named once.
    void ReportInterruptedSaves(const std::string& Title, const std::string& Filename);

    // Opening (true when the file is now the document).
    bool OpenFile(const std::string& Filename, bool ComplainIfMissing);
    // Replaces the edit control and loads Text into it in chunks; the new control takes the
    // buffer's block as its storage, so Text ends empty.
    void TextToMemo(TMleBuffer& Text);
    // Replaces the edit control by a new, empty one with the current font, colours, wrap and
    // read-only mode.
    void CreateMemo();
    // Moves the text into a new edit control (after a change of word wrap).
    void RedisplayText();

    // Saving and the unsaved-changes query.
    bool SaveFile();
    bool SaveFileAs();
    bool SaveFileTo(const std::string& Filename);
    // The text, or the selection, in the document's line-end form.
    TMleBuffer MemoToText(bool SelectionOnly);
    bool GetChanged();
    void SetChanged(bool Value);
    // Asks about unsaved changes, then starts an empty untitled document; false when the
    // user cancelled or the save failed.
    bool CloseFile();

    // The window: status panels, title, modes.
    void SetMessage(const std::string& Message);
    void UpdateCaption();
    void UpdateMode();
    void UpdatePosition();
    void UpdateStatus();
    void PostUpdatePosition();
    // Widens the fixed status panels, stored in pixels for the original's smaller font, to
    // the status bar's font as a dialog is scaled, and so far that each panel's longest text
    // fits: "INS" or "OVR", the position of a ten-million-line file, the document's state.
    void ScaleStatusPanels();
    void SetWrap(bool Value);
    void SetReadOnly(bool Value);
    void EnableControls();
    void SetExitOnF3(bool Value);

    // Find, find again and replace (MainFormFind.cpp).
    void EditFindMIOnClick(TObject* Sender);
    void EditFindAgainMIOnClick(TObject* Sender);
    void OnFindCommand(TObject* Sender);
    // One search from the cursor, or from the top once when FFindFromTop is set.
    void Find();
    void SelectNone();
    bool HaveSelection() const;
    void EditReplaceMIOnClick(TObject* Sender);
    void OnReplaceCommand(TObject* Sender, TReplaceCommand Command);

    // Printing (MainFormPrint.cpp).
    // The print command: the print dialog, then a print run as it was chosen.
    void FilePrintMIOnClick(TObject* Sender);
    // One print run of the text, or of the selection, on the current printer; its end or
    // failure shows in the status bar or a box, and every way out ends the job.
    void PrintDocument(bool SelectionOnly);
    // The header line at baseline Y between X and X + Width: file name, date and time, page.
    void PrintPageHeader(int X, int Y, int Width);

    // The form's language callback: the texts from Language, or reported to it.
    void OnLanguageEvent(TLanguageFile* Language, bool Apply);

    // Automatic save (MainFormAutoSave.cpp).
    // Zeroes the change count and stops the timer, armed with the current minutes.
    void InitAutoSave();
    void AutoSave();
    // Counts one change of the text, which may make an automatic save due.
    void CountAutoSaveChange();
    void AutosaveTimerOnTimer(TObject* Sender);
    void FileAutosaveMIOnClick(TObject* Sender);
    // An automatic save came due beneath a modal dialog and waits until it has closed.
    void WaitForModalEnd();
    bool FAutoSavePending = false;

    // Handlers bound by name from the stored form or in code.
    void MainFormOnCreate(TObject* Sender);
    void MainFormOnSetupShow(TObject* Sender);
    void MainFormOnShow(TObject* Sender);
    void MainFormOnActivate(TObject* Sender);
    void MainFormOnResize(TObject* Sender);
    void MainFormOnCloseQuery(TObject* Sender, bool& CanClose);
    void MainFormOnClose(TObject* Sender, TCloseAction& Action);
    void OnHint(TObject* Sender);
    void FileNewMIOnClick(TObject* Sender);
    void FileOpenMIOnClick(TObject* Sender);
    void FileSaveMIOnClick(TObject* Sender);
    void FileSaveAsMIOnClick(TObject* Sender);
    void FileExitMIOnClick(TObject* Sender);
    void EditUndoMIOnClick(TObject* Sender);
    void EditCutMIOnClick(TObject* Sender);
    void EditCopyMIOnClick(TObject* Sender);
    void EditPasteMIOnClick(TObject* Sender);
    void EditSelectAllMIOnClick(TObject* Sender);
    void EditCutPMIOnClick(TObject* Sender);
    void EditCopyPMIOnClick(TObject* Sender);
    void EditPastePMIOnClick(TObject* Sender);
    void EditSelectAllPMIOnClick(TObject* Sender);
    void OptionsWrapMIOnClick(TObject* Sender);
    void OptionsReadOnlyMIOnClick(TObject* Sender);
    void OptionsF3ExitMIOnClick(TObject* Sender);
    void OptionsF3FindAgainMIOnClick(TObject* Sender);
    // Options > Colors: the colours dialog on the edit control's colours; OK applies them.
    void OptionsColorsMIOnClick(TObject* Sender);
    void SaveLanguageMIOnClick(TObject* Sender);
    void OptionsFontMIOnClick(TObject* Sender);
    // The Help menu: the help file's contents, its keys panel, the product information.
    void HelpContentsMIOnClick(TObject* Sender);
    void HelpKeysMIOnClick(TObject* Sender);
    void HelpProductInformationMIOnClick(TObject* Sender);
    void MemoOnFontChange(TObject* Sender);
    void MemoOnChange(TObject* Sender);
    void MemoOnMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MemoOnScan(TObject* Sender, TKeyCode& KeyCode);
    void MemoOnDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State,
                        bool& Accept);
    void MemoOnDragDrop(TObject* Sender, TObject* Source, int X, int Y);

    // Message methods of the messages the form posts to itself.
    void WMUpdatePosition(TMessage& Msg);
    void WMMemoChange(TMessage& Msg);
    void WMFocusMemo(TMessage& Msg);
    void WMOpenDroppedFile(TMessage& Msg);
    void WMOpened(TMessage& Msg);

    TMainMenu* MainMenu = nullptr;
    TMenuItem* FileMenu = nullptr;
    TMenuItem* FileNewMI = nullptr;
    TMenuItem* MenuItem1 = nullptr;
    TMenuItem* FileOpenMI = nullptr;
    TMenuItem* MenuItem3 = nullptr;
    TMenuItem* FileSaveMI = nullptr;
    TMenuItem* FileSaveAsMI = nullptr;
    TMenuItem* FileAutosaveMI = nullptr;
    TMenuItem* MenuItem12 = nullptr;
    TMenuItem* FilePrintMI = nullptr;
    TMenuItem* MenuItem6 = nullptr;
    TMenuItem* FileExitMI = nullptr;
    TMenuItem* EditMenu = nullptr;
    TMenuItem* EditUndoMI = nullptr;
    TMenuItem* MenuItem2 = nullptr;
    TMenuItem* EditCutMI = nullptr;
    TMenuItem* EditCopyMI = nullptr;
    TMenuItem* EditPasteMI = nullptr;
    TMenuItem* MenuItem16 = nullptr;
    TMenuItem* EditSelectAllMI = nullptr;
    TMenuItem* MenuItem18 = nullptr;
    TMenuItem* EditFindMI = nullptr;
    TMenuItem* EditFindAgainMI = nullptr;
    TMenuItem* MenuItem22 = nullptr;
    TMenuItem* EditReplaceMI = nullptr;
    TMenuItem* OptionsMenu = nullptr;
    TMenuItem* OptionsWrapMI = nullptr;
    TMenuItem* OptionsReadOnlyMI = nullptr;
    TMenuItem* MenuItem8 = nullptr;
    TMenuItem* OptionsFontMI = nullptr;
    TMenuItem* OptionsColorsMI = nullptr;
    TMenuItem* MenuItem5 = nullptr;
    TMenuItem* OptionsF3KeyActionMI = nullptr;
    TMenuItem* OptionsF3ExitMI = nullptr;
    TMenuItem* OptionsF3FindAgainMI = nullptr;
    TMenuItem* MenuItem4 = nullptr;
    TMenuItem* SaveLanguageMI = nullptr;
    TMenuItem* HelpMenu = nullptr;
    TMenuItem* HelpContentsMI = nullptr;
    TMenuItem* HelpKeysMI = nullptr;
    TMenuItem* MenuItem29 = nullptr;
    TMenuItem* HelpProductInformationMI = nullptr;
    TStatusBar* StatusBar = nullptr;
    TSystemOpenDialog* OpenDialog = nullptr;
    TSystemSaveDialog* SaveDialog = nullptr;
    TTimer* AutosaveTimer = nullptr;
    TCustomFontDialog* FontDialog = nullptr;
    TPopupMenu* EditPopupMenu = nullptr;
    TMenuItem* EditCutPMI = nullptr;
    TMenuItem* EditCopyPMI = nullptr;
    TMenuItem* EditPastePMI = nullptr;
    TMenuItem* MenuItem10 = nullptr;
    TMenuItem* EditSelectAllPMI = nullptr;

    std::string FFilename;
    TTextFormat FTextFormat = tfDOS;
    bool FSettingText = false;
    TCustomMemo* Memo = nullptr;
    TFont* FMemoFont = nullptr;
    TColorValue FMemoPenColor = 0;
    TColorValue FMemoColor = 0;
    bool FWrap = false;
    bool FReadOnly = false;
    bool FExitOnF3 = false;
    bool FShowUsage = false;
    std::string FLastDirectory;
    std::string FFindText;
    bool FFindCaseSensitive = false;
    bool FFindFromTop = false;
    std::string FReplaceText;
    bool FPrintHeader = false;
    TAutoSaveType FAutoSaveType = asNone;
    std::int32_t FAutoSaveMinutes = 0;
    std::int32_t FAutoSaveChanges = 0;
    bool FRequireManualSave = false;
    std::int32_t FChangeCount = 0;
    bool FWarnLargeFiles = false;
    std::vector<std::string> FToldBackups;

    std::string SaveLanguageTitle;
    std::string SaveLanguageError;
    std::string SavedMsg;
    std::string AutosaveDoneMsg;
    std::string PrintTitle;
    std::string NoPrinterError;
    std::string PrintDoneMsg1;
    std::string PrintDoneMsg2;
    std::string HelpTitle;
    std::string ReplaceDoneMsg1;
    std::string ReplaceDoneMsg2;
    std::string NoReplacementsMsg;
    std::string MatchMsg;
    std::string NoMatchMsg;
    std::string ReadOnlyStatus;
    std::string ModifiedStatus;
    std::string NewStatus;
    std::string UntitledTitle;
    std::string AppTitle;
    std::string InsertStatus;
    std::string OverwriteStatus;
    std::string SaveTitle;
    std::string SaveReadonlyError;
    std::string SaveAccessDeniedError;
    std::string FileInUseError;
    std::string FileDoesNotExistError;
    std::string OpenAccessDeniedError;
    std::string OpenFileInUseError;
    std::string SaveError;
    std::string ReplacePrompt;
    std::string NewFileMsg;
    std::string OpenTitle;
    std::string OpenError;
    std::string OpenedMsg;
    std::string UsageTitle;
    std::string Usage1;
    std::string Usage2;
    std::string Usage3;
    std::string PrintingPageMsg;
    std::string PrintCancelledMsg;
    std::string PrintError;
    std::string InterruptedSaveMsg;
};

// One translatable text of the main window: its field, language key and built-in text.
struct TMainFormText {
    std::string TMainForm::*Field;
    const char* Key;
    const char* Default;
};

// The texts in the order the language callback reads and reports them.
std::span<const TMainFormText> MainFormTexts();

extern TMainForm* MainForm;
// The full name of the file last dropped on the edit control.
extern std::string g_DroppedFileName;

// The unit's initialisation: registers the classes the main form's stored form names.
void InitMainFormUnit();
