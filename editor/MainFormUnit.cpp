// The main window: its stored form, documents in and out, the window's behaviour, settings
// and texts.
#include "editor/MainFormUnit.h"

#include "controls/CustomFontDialog.h"
#include "editor/LargeFileWarningFormUnit.h"
#include "editor/SaveQueryFormUnit.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Conversions.h"
#include "platform/core/Exception.h"
#include "platform/core/FileNames.h"
#include "platform/core/ParamStr.h"
#include "platform/core/ShortString.h"
#include "platform/gui/DragDrop.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TMainMenu.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TPopupMenu.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/TStatusBar.h"
#include "platform/gui/TTimer.h"
#include "platform/mle/TMleEngine.h"
#include "platform/os/DosSystem.h"
#include "platform/os/TAsciiIniFile.h"
#include "platform/os/WriteFileSafely.h"
#include "support/ControlsUtility.h"
#include "support/CustomMemo.h"
#include "support/QVKDialogs.h"
#include "support/QVKFileUtility.h"
#include "support/QVKLanguageUnit.h"
#include "support/QVKStringUtility.h"
#include "support/QVKUtility.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <new>

const char* const AutoSaveTypeStrings[3] = {"None", "Timed", "Changes"};

const char EmbeddedVersion[] = "@#Quorvane:1.9.8a#@Text Editor";

TMainForm* MainForm = nullptr;
std::string g_DroppedFileName;

namespace {

constexpr std::int64_t DetectScanLimit = 65536;
constexpr std::size_t ImportChunkSize = 65280;
constexpr std::size_t ExportChunkSize = 65280;

constexpr TKeyCode KeyF2 = kbVK | VK_F2;
constexpr TKeyCode KeyF3 = kbVK | VK_F3;
constexpr TKeyCode KeyCtrlZ = kbChar | kbCtrl | 'z';

enum TPanel { MessagePanel = 0, ModePanel = 1, PositionPanel = 2, StatusPanel = 3 };

constexpr char CR = 13;
constexpr char LF = 10;

const char* const SectionGeneral = "General";
const char* const SectionFont = "Font";
const char* const SectionColor = "Color";
const char* const SectionAutoSave = "AutoSave";

TAutoSaveType AutoSaveTypeFromString(const std::string& Value) {
    if (StringsSame(Value, AutoSaveTypeStrings[asTimed]))
        return asTimed;
    if (StringsSame(Value, AutoSaveTypeStrings[asChanges]))
        return asChanges;
    return asNone;
}

TColorValue ReadColor(const TAsciiIniFile& Settings, const char* Ident, TColorValue Default) {
    const long stored =
        Settings.ReadInteger(SectionColor, Ident, static_cast<std::int32_t>(Default));
    return static_cast<TColorValue>(stored);
}

// The length of the UTF-8 sequence that Lead starts, 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char Lead) {
    if (Lead >= 0xF0 && Lead <= 0xF4)
        return 4;
    if (Lead >= 0xE0)
        return Lead <= 0xEF ? 3 : 1;
    if (Lead >= 0xC2)
        return 2;
    return 1;
}

// Steps over one character of 0x80 or more, as WinNextChar does for the UTF-8 code page:
// a well-formed sequence whole, any other byte alone.
const char* NextChar(const char* P, const char* End) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(*P));
    if (static_cast<std::size_t>(End - P) < length)
        return P + 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(P[i]) & 0xC0) != 0x80)
            return P + 1;
    }
    return P + length;
}

// True when the walk of a chunk that begins at Start always stops at P: P holds neither a
// UTF-8 continuation byte nor the LF of a CR LF.
bool WalkStopsAt(const char* Start, const char* P) {
    const auto byte = static_cast<unsigned char>(*P);
    if (byte >= 0x80 && byte <= 0xBF)
        return false;
    return !(byte == LF && P > Start && P[-1] == CR);
}

// The editor font before the settings are read: System VIO, else Courier, at 10 points,
// else the system's default font.
TFont* DefaultEditorFont() {
    if (TFont* font = Screen->GetFontFromPointSize("System VIO", 10))
        return font;
    if (TFont* font = Screen->GetFontFromPointSize("Courier", 10))
        return font;
    return Screen->SystemDefaultFont();
}

// The full name of a file named relative to the current directory, as the document's name
// is always a full one. Only "." parts go: ".." after a link names another folder.
std::string FullFileName(const std::string& Filename) {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(Filename, failed);
    if (failed)
        return Filename;
    std::filesystem::path full;
    for (const std::filesystem::path& part : absolute) {
        if (part != ".")
            full /= part;
    }
    return full.string();
}

// Whether anything (a file, a folder, ...) stands under Filename: Save As asks before replacing it.
bool NameExists(const std::string& Filename) {
    FILESTATUS3 info;
    return DosQueryPathInfo(Filename, FIL_STANDARD, &info) == NO_ERROR;
}

// Shows the hourglass while it lives and puts the default pointer back on every way out.
class THourglass {
public:
    THourglass() { Screen->SetCursor(crHourGlass); }
    ~THourglass() { Screen->SetCursor(crDefault); }
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

const std::array<TMainFormText, 38> Texts = {{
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
    {&TMainForm::Usage1, "Usage1", "Usage: qx [/read] [<filename>]"},
    {&TMainForm::Usage2, "Usage2", "  /read: set read-only"},
    {&TMainForm::Usage3, "Usage3", "Displays or edits text files"},
    {&TMainForm::PrintingPageMsg, "PrintingPageMsg", "Printing: page "},
}};

// One undo step, reported to the form as one change of the text and repainted once, however
// many edits it takes back (a change-all's undo takes back every replacement).
void UndoAsOneChange(TMainForm& Form) {
    const bool settingText = Form.FSettingText;
    Form.FSettingText = true;
    Form.Memo->BeginUpdate();
    const bool undone = Form.Memo->Undo();
    Form.Memo->EndUpdate();
    Form.FSettingText = settingText;
    if (undone && !settingText)
        PostMsg(&Form, WM_MEMOCHANGE);
}

} // namespace

int MLMFormat(TTextFormat TextFormat) {
    return TextFormat == tfDOS ? MLFIE_CFTEXT : MLFIE_NOTRANS;
}

std::string GetIniFilePath(const std::string& FilePart) {
    std::string userIni;
    std::string directory;
    if (DosScanEnv("USER_INI", userIni) == NO_ERROR && !userIni.empty())
        directory = ExtractFilePath(userIni);
    if (directory.empty())
        directory = GetApplicationDir();
    return AddSlash(directory) + FilePart;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
    TCommandLine result;
    bool haveFile = false;
    for (const std::string& arg : Args) {
        if (StringsSame(arg, "/?") || StringsSame(arg, "/h") || StringsSame(arg, "/help")) {
            result.ShowUsage = true;
        } else if (StringsSame(arg, "/read")) {
            result.ReadOnly = true;
        } else if (haveFile) {
            result.ShowUsage = true;
        } else {
            result.FileName = arg;
            haveFile = true;
        }
    }
    return result;
}

std::size_t ImportChunkLength(const char* Start, const char* End) {
    const auto available = static_cast<std::size_t>(End - Start);
    if (available <= ImportChunkSize)
        return available;
    const char* limit = Start + ImportChunkSize;
    // The walk of a chunk stops at every byte that is neither a continuation byte nor the LF
    // of a CR LF, so it may start at the last such byte before the limit instead of at the
    // chunk's start. Without one in the last eight bytes no character reaches over the limit.
    const char* p = limit;
    while (p > limit - 8 && !WalkStopsAt(Start, p))
        --p;
    if (!WalkStopsAt(Start, p))
        return ImportChunkSize;
    while (p < limit) {
        if (*p == CR) {
            ++p;
            if (p < End && *p == LF)
                ++p;
        } else if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
        } else {
            p = NextChar(p, End);
        }
    }
    return static_cast<std::size_t>(p - Start);
}

APIRET ReadFileText(HFILE File, std::uint64_t Size, std::string& Text) {
    Text.clear();
    if (Size > Text.max_size())
        return ERROR_NOT_ENOUGH_MEMORY;
    try {
        Text.resize(static_cast<std::size_t>(Size));
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    std::size_t actual = 0;
    const APIRET rc = DosRead(File, Text.data(), Text.size(), &actual);
    Text.resize(rc == NO_ERROR ? actual : 0);
    return rc;
}

const TClass& TMainForm::ClassInfo() {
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
            .Handler("OptionsF3ExitMIOnClick", &TMainForm::OptionsF3ExitMIOnClick)
            .Handler("OptionsF3FindAgainMIOnClick", &TMainForm::OptionsF3FindAgainMIOnClick)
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
    AddMessageMethod(WM_UPDATEPOSITION, &TMainForm::WMUpdatePosition);
    AddMessageMethod(WM_MEMOCHANGE, &TMainForm::WMMemoChange);
    AddMessageMethod(WM_FOCUSMEMO, &TMainForm::WMFocusMemo);
    AddMessageMethod(WM_OPENDROPPEDFILE, &TMainForm::WMOpenDroppedFile);
    AddMessageMethod(WM_OPENED, &TMainForm::WMOpened);
}

TMainForm::~TMainForm() {
    DeregisterForLanguages(this);
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::DetectTextFormat(const char* Text, std::int64_t TextLength) {
    const std::int64_t scanLength = std::min(TextLength, DetectScanLimit);
    FTextFormat = tfDOS;
    for (std::int64_t i = 1; i < scanLength; ++i) {
        if (Text[i] == LF) {
            FTextFormat = Text[i - 1] == CR ? tfDOS : tfUnix;
            return;
        }
    }
}

void TMainForm::ReadSettings(TAsciiIniFile& Settings) {
    FFindCaseSensitive = false;
    FFindText.clear();
    FReplaceText.clear();
    FLastDirectory = DosQueryBootRoot();
    FWrap = true;
    SetExitOnF3(true);
    FMemoPenColor = clWindowText;
    FMemoColor = clEntryField;
    FAutoSaveType = asNone;
    FAutoSaveMinutes = 10;
    FAutoSaveChanges = 100;
    FRequireManualSave = true;
    FWarnLargeFiles = true;

    FFindCaseSensitive = Settings.ReadBool(SectionGeneral, "FindCaseSensitive", false);
    FFindText = ShortString(Settings.ReadString(SectionGeneral, "FindText", ""));
    FReplaceText = ShortString(Settings.ReadString(SectionGeneral, "ReplaceText", ""));
    FLastDirectory = Settings.ReadString(SectionGeneral, "LastDirectory", FLastDirectory);
    FWrap = Settings.ReadBool(SectionGeneral, "WordWrap", true);
    SetExitOnF3(Settings.ReadBool(SectionGeneral, "ExitOnF3", true));
    FPrintHeader = Settings.ReadBool(SectionGeneral, "PrintHeader", FPrintHeader);
    LoadFormSizePosition(this, &Settings);
    if (FMemoFont != nullptr && Screen != nullptr) {
        const std::string face =
            ShortString(Settings.ReadString(SectionFont, "Face", FMemoFont->Name()));
        const long size = Settings.ReadInteger(SectionFont, "Size", FMemoFont->PointSize());
        // A face the system lacks keeps the editor font chosen before reading.
        if (TFont* found = Screen->GetFontFromPointSize(face, static_cast<int>(size)))
            FMemoFont = Screen->CreateCompatibleFont(found);
    }
    FMemoPenColor = ReadColor(Settings, "Foreground", clWindowText);
    FMemoColor = ReadColor(Settings, "Background", clEntryField);
    FAutoSaveType = AutoSaveTypeFromString(Settings.ReadString(SectionAutoSave, "Type", "None"));
    FAutoSaveMinutes =
        static_cast<std::int32_t>(Settings.ReadInteger(SectionAutoSave, "Minutes", 10));
    FAutoSaveChanges =
        static_cast<std::int32_t>(Settings.ReadInteger(SectionAutoSave, "Changes", 100));
    FRequireManualSave = Settings.ReadBool(SectionAutoSave, "RequireManualSave", true);
    FWarnLargeFiles = Settings.ReadBool(SectionGeneral, "WarnLargeFiles", true);
}

void TMainForm::WriteSettings(TAsciiIniFile& Settings) {
    Settings.WriteBool(SectionGeneral, "FindCaseSensitive", FFindCaseSensitive);
    Settings.WriteString(SectionGeneral, "FindText", FFindText);
    Settings.WriteString(SectionGeneral, "ReplaceText", FReplaceText);
    Settings.WriteString(SectionGeneral, "LastDirectory", FLastDirectory);
    Settings.WriteBool(SectionGeneral, "WordWrap", FWrap);
    Settings.WriteBool(SectionGeneral, "ExitOnF3", FExitOnF3);
    Settings.WriteBool(SectionGeneral, "PrintHeader", FPrintHeader);
    SaveFormSizePosition(this, &Settings);
    if (FMemoFont != nullptr) {
        Settings.WriteString(SectionFont, "Face", FMemoFont->Name());
        Settings.WriteInteger(SectionFont, "Size", FMemoFont->PointSize());
    }
    Settings.EraseKey(SectionFont, "Bold");
    Settings.WriteInteger(SectionColor, "Foreground", static_cast<std::int32_t>(FMemoPenColor));
    Settings.WriteInteger(SectionColor, "Background", static_cast<std::int32_t>(FMemoColor));
    Settings.WriteString(SectionAutoSave, "Type", AutoSaveTypeStrings[FAutoSaveType]);
    Settings.WriteInteger(SectionAutoSave, "Minutes", FAutoSaveMinutes);
    Settings.WriteInteger(SectionAutoSave, "Changes", FAutoSaveChanges);
    Settings.WriteBool(SectionAutoSave, "RequireManualSave", FRequireManualSave);
    Settings.WriteBool(SectionGeneral, "WarnLargeFiles", FWarnLargeFiles);
    Settings.EraseKey(SectionGeneral, "ConfirmReplace");
    Settings.EraseKey(SectionGeneral, "FindFromTop");
    Settings.EraseKey(SectionGeneral, "ModalFindReplace");
}

std::string TMainForm::OpenErrorMessage(APIRET Code, const std::string& Filename,
                                        bool ComplainIfMissing) const {
    switch (Code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_OPEN_FAILED:
        return ComplainIfMissing ? FileDoesNotExistError + Filename : std::string();
    case ERROR_ACCESS_DENIED:
        return OpenAccessDeniedError + Filename;
    case ERROR_SHARING_VIOLATION:
        return OpenFileInUseError + Filename;
    default:
        return OpenError + Filename + " " + DosErrorText(Code);
    }
}

std::string TMainForm::WriteDocument(const std::string& Filename, std::string_view Text) const {
    const TSafeWriteResult result = WriteFileSafely(Filename, Text);
    if (result.Ok())
        return std::string();
    switch (result.Code) {
    case ERROR_ACCESS_DENIED:
        return (FileIsReadOnly(Filename) ? SaveReadonlyError : SaveAccessDeniedError) + Filename;
    case ERROR_SHARING_VIOLATION:
        return FileInUseError + Filename;
    default:
        return SaveError + Filename + " " + result.Text;
    }
}

void TMainForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    Language->LoadComponentLanguage(this, Apply);
    for (const TMainFormText& text : Texts)
        Language->LL(Apply, this->*text.Field, text.Key, text.Default);
}

// Start-up and the close sequence.

void TMainForm::MainFormOnCreate(TObject* /*Sender*/) {
    Application->SetShowHint(true);
    RegisterForLanguages(this, &TMainForm::OnLanguageEvent);
    LoadDefaultLanguage("qx");
    SetFont(GetNiceDefaultFont());
    FPrintHeader = true;
    Application->SetHelpFile(FindDefaultLanguageHelpFile("qx"));
    Application->SetHelpWindowTitle(HelpTitle);
    Application->OnHint = [this, alive = AliveFlag()](TObject* Sender) {
        if (*alive)
            OnHint(Sender);
    };
}

void TMainForm::MainFormOnSetupShow(TObject* /*Sender*/) {}

void TMainForm::MainFormOnShow(TObject* /*Sender*/) {
    if (const TFont* menuFont = Screen->MenuFont())
        MainMenu->SetFont(TFormFont{menuFont->Name(), menuFont->PointSize()});
    FMemoFont = DefaultEditorFont();
    try {
        TMyIniFile settings(GetIniFilePath("qx.ini"));
        ReadSettings(settings);
    } catch (const std::exception&) {
    }
    CloseFile();
    UpdateMode();
    SetWrap(FWrap);

    std::vector<std::string> args;
    for (int i = 1; i <= ParamCount(); ++i)
        args.push_back(ParamStr(i));
    const TCommandLine line = ParseCommandLine(args);
    FShowUsage = line.ShowUsage;
    if (!line.FileName.empty()) {
        const std::string name = FullFileName(line.FileName);
        // A missing file gives an empty document of that name, so the first save makes it.
        if (OpenFile(name, false) || !NameExists(name)) {
            FFilename = name;
            if (line.ReadOnly)
                SetReadOnly(true);
        }
        UpdateCaption();
    } else {
        UpdatePosition();
    }
    PostMsg(this, WM_OPENED);
}

void TMainForm::WMOpened(TMessage& /*Msg*/) {
    if (FShowUsage)
        DoMessageDlg(UsageTitle, Usage1 + "\r\n" + Usage2 + "\r\n\r\n" + Usage3);
    if (Memo != nullptr)
        Memo->SetFocus();
    UpdateStatus();
}

void TMainForm::FileExitMIOnClick(TObject* /*Sender*/) {
    Close();
}

void TMainForm::MainFormOnCloseQuery(TObject* /*Sender*/, bool& CanClose) {
    if (GetChanged())
        CanClose = CloseFile();
    else
        CloseFile();
}

void TMainForm::MainFormOnClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
    try {
        TMyIniFile settings(GetIniFilePath("qx.ini"));
        WriteSettings(settings);
        settings.UpdateFile();
    } catch (const std::exception&) {
    }
}

void TMainForm::OnHint(TObject* /*Sender*/) {
    SetMessage(Application->Hint());
}

// Opening.

void TMainForm::FileOpenMIOnClick(TObject* /*Sender*/) {
    OpenDialog->SetFileName(AddSlash(FLastDirectory) + "*.*");
    if (OpenDialog->Execute())
        OpenFile(OpenDialog->FileName(), true);
}

bool TMainForm::OpenFile(const std::string& Filename, bool ComplainIfMissing) {
    if (!CloseFile())
        return false;
    Screen->SetCursor(crHourGlass);
    HFILE file = 0;
    ULONG action = 0;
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
    if (FWarnLargeFiles && info.cbFile > LargeFileSize) {
        Screen->SetCursor(crDefault);
        LargeFileWarningForm->NotAgainCheckBox->SetChecked(false);
        const TCommand answer = LargeFileWarningForm->ShowModal();
        FWarnLargeFiles = !LargeFileWarningForm->NotAgainCheckBox->Checked();
        if (answer != cmOK) {
            DosClose(file);
            return false;
        }
        Screen->SetCursor(crHourGlass);
    }
    std::string text;
    rc = ReadFileText(file, info.cbFile, text);
    DosClose(file);
    if (rc != NO_ERROR) {
        Screen->SetCursor(crDefault);
        DoErrorDlg(OpenTitle, OpenError + DosErrorText(rc));
        return false;
    }
    {
        const THourglass hourglass;
        DetectTextFormat(text.data(), static_cast<std::int64_t>(text.size()));
        TextToMemo(text.data(), text.size());
        UpdatePosition();
        std::string().swap(text);
        FFilename = Filename;
        FLastDirectory = ExtractFilePath(FFilename);
        UpdateCaption();
        SetChanged(false);
        Memo->ResetUndo();
        if ((info.attrFile & FILE_READONLY) != 0)
            SetReadOnly(true);
        SetMessage(OpenedMsg + Filename);
    }
    return true;
}

void TMainForm::TextToMemo(const char* Text, std::size_t TextLength) {
    FSettingText = true;
    CreateMemo();
    Memo->BeginUpdate();
    Memo->Format(MLMFormat(FTextFormat));
    IPT ipt = 0;
    const char* chunk = Text;
    const char* end = Text + TextLength;
    while (chunk < end) {
        const std::size_t length = ImportChunkLength(chunk, end);
        Memo->SetImportExport(chunk, length);
        Screen->SetCursor(crHourGlass);
        Memo->Import(ipt, length);
        chunk += length;
    }
    // The loaded text is where the new control starts: an undo must never take it out.
    Memo->ResetUndo();
    Memo->EndUpdate();
    Screen->SetCursor(crDefault);
    FSettingText = false;
}

void TMainForm::CreateMemo() {
    if (Memo != nullptr) {
        FMemoPenColor = Memo->PenColor();
        FMemoColor = Memo->Color();
        delete Memo;
        Memo = nullptr;
    }
    Memo = CreateComponent<TCustomMemo>(this);
    Memo->SetWordWrap(FWrap);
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
    const bool changed = GetChanged();
    std::string text = MemoToText(false);
    TextToMemo(text.data(), text.size());
    std::string().swap(text);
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
    PostMsg(this, WM_OPENDROPPEDFILE);
}

void TMainForm::WMOpenDroppedFile(TMessage& /*Msg*/) {
    OpenFile(g_DroppedFileName, true);
}

// Saving, the new document and the unsaved-changes query.

void TMainForm::FileNewMIOnClick(TObject* /*Sender*/) {
    CloseFile();
}

void TMainForm::FileSaveMIOnClick(TObject* /*Sender*/) {
    SaveFile();
}

void TMainForm::FileSaveAsMIOnClick(TObject* /*Sender*/) {
    SaveFileAs();
}

std::string TMainForm::MemoToText(bool SelectionOnly) {
    Memo->Format(MLMFormat(FTextFormat));
    IPT start = 0;
    IPT count = Memo->QueryTextLength();
    if (SelectionOnly) {
        start = Memo->QuerySel(MLFQS_MINSEL);
        count = Memo->QuerySel(MLFQS_MAXSEL) - start;
    }
    std::string text(static_cast<std::size_t>(Memo->QueryFormatTextLength(start, count)), '\0');
    std::size_t exported = 0;
    while (exported < text.size()) {
        std::size_t length = std::min(ExportChunkSize, text.size() - exported);
        Memo->SetImportExport(text.data() + exported, length);
        const std::size_t written = Memo->Export(start, length);
        if (written == 0)
            break;
        exported += written;
    }
    text.resize(exported);
    return text;
}

bool TMainForm::SaveFileTo(const std::string& Filename) {
    std::string error;
    {
        const THourglass hourglass;
        const std::string text = MemoToText(false);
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
    if (!Value)
        InitAutoSave();
    UpdateStatus();
}

bool TMainForm::CloseFile() {
    if (Memo != nullptr && GetChanged()) {
        switch (SaveQueryForm->ShowModal()) {
        case cmSave:
            if (!SaveFile())
                return false;
            break;
        case cmCancel:
            return false;
        default:
            break;
        }
    }
    CreateMemo();
    SetChanged(false);
    SetReadOnly(false);
    FTextFormat = tfDOS;
    UpdateStatus();
    // The empty control's cursor, not the last document's, so the panel is never stale.
    UpdatePosition();
    EnableControls();
    FFilename.clear();
    UpdateCaption();
    SetMessage(NewFileMsg);
    PostMsg(this, WM_FOCUSMEMO);
    return true;
}

// The window's behaviour: status panels, title, layout, keys, modes and edit commands.

void TMainForm::SetMessage(const std::string& Message) {
    StatusBar->Panels().Items(MessagePanel)->SetText(Message);
}

void TMainForm::UpdateCaption() {
    SetCaption(AppTitle + "-" + (FFilename.empty() ? UntitledTitle : FFilename));
}

void TMainForm::UpdateMode() {
    StatusBar->Panels().Items(ModePanel)->SetText(Screen->InsertMode() ? InsertStatus
                                                                       : OverwriteStatus);
}

void TMainForm::UpdatePosition() {
    TStatusPanel* panel = StatusBar->Panels().Items(PositionPanel);
    if (Memo->WordWrap()) {
        panel->SetText(std::string());
        return;
    }
    const IPT cursor = Memo->QuerySel(MLFQS_CURSORSEL);
    const IPT line = Memo->LineFromChar(cursor);
    const IPT column = Memo->CharCount(Memo->CharFromLine(line), cursor);
    panel->SetText(IntToStr(line + 1) + ": " + IntToStr(column + 1));
    StatusBar->Refresh();
}

void TMainForm::UpdateStatus() {
    std::string text;
    if (FReadOnly)
        text = ReadOnlyStatus;
    else if (GetChanged())
        text = FFilename.empty() ? NewStatus : ModifiedStatus;
    TStatusPanel* panel = StatusBar->Panels().Items(StatusPanel);
    if (panel->Text() == text)
        return;
    panel->SetText(text);
    StatusBar->Refresh();
}

void TMainForm::PostUpdatePosition() {
    PostMsg(this, WM_UPDATEPOSITION);
}

void TMainForm::WMUpdatePosition(TMessage& /*Msg*/) {
    UpdatePosition();
}

void TMainForm::WMFocusMemo(TMessage& /*Msg*/) {
    if (Memo != nullptr)
        Memo->SetFocus();
}

void TMainForm::MainFormOnActivate(TObject* /*Sender*/) {
    UpdateMode();
}

void TMainForm::MainFormOnResize(TObject* /*Sender*/) {
    StatusBar->SetHeight(Canvas().TextHeight("S") + 4);
    const int memoBottom = StatusBar->Height() + 2;
    if (Memo != nullptr)
        Memo->SetBounds(0, memoBottom, ClientWidth(), ClientHeight() - memoBottom);
    TStatusPanels& panels = StatusBar->Panels();
    int width = ClientWidth();
    for (int i = 1; i < panels.Count(); ++i)
        width -= panels.Items(i)->Width() + StatusBar->Spacing();
    panels.Items(MessagePanel)->SetWidth(width);
}

void TMainForm::MemoOnFontChange(TObject* /*Sender*/) {
    FMemoFont = Memo->Font();
}

void TMainForm::MemoOnChange(TObject* /*Sender*/) {
    if (!FSettingText)
        PostMsg(this, WM_MEMOCHANGE);
}

void TMainForm::WMMemoChange(TMessage& /*Msg*/) {
    UpdatePosition();
    UpdateStatus();
    SetMessage(std::string());
    CountAutoSaveChange();
}

void TMainForm::MemoOnMouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                              int /*X*/, int /*Y*/) {
    PostUpdatePosition();
}

void TMainForm::MemoOnScan(TObject* /*Sender*/, TKeyCode& KeyCode) {
    const std::shared_ptr<bool> alive = AliveFlag();
    if (KeyCode == KeyF2) {
        SaveFile();
    } else if (KeyCode == KeyF3) {
        if (FExitOnF3)
            Close();
        else
            Find();
    } else if (KeyCode == KeyCtrlZ) {
        UndoAsOneChange(*this);
    }
    if (!*alive)
        return;
    PostUpdatePosition();
    UpdateMode();
}

void TMainForm::EditUndoMIOnClick(TObject* /*Sender*/) {
    UndoAsOneChange(*this);
}

void TMainForm::EditCutMIOnClick(TObject* /*Sender*/) {
    Memo->Cut();
}

void TMainForm::EditCopyMIOnClick(TObject* /*Sender*/) {
    Memo->Copy();
}

void TMainForm::EditPasteMIOnClick(TObject* /*Sender*/) {
    Memo->Paste();
}

void TMainForm::EditSelectAllMIOnClick(TObject* /*Sender*/) {
    Memo->SelectAll();
}

void TMainForm::EditCutPMIOnClick(TObject* Sender) {
    EditCutMIOnClick(Sender);
}

void TMainForm::EditCopyPMIOnClick(TObject* Sender) {
    EditCopyMIOnClick(Sender);
}

void TMainForm::EditPastePMIOnClick(TObject* Sender) {
    EditPasteMIOnClick(Sender);
}

void TMainForm::EditSelectAllPMIOnClick(TObject* Sender) {
    EditSelectAllMIOnClick(Sender);
}

void TMainForm::SetWrap(bool Value) {
    OptionsWrapMI->SetChecked(Value);
    if (FWrap == Value)
        return;
    FWrap = Value;
    if (Memo == nullptr)
        return;
    const IPT cursor = Memo->QuerySel(MLFQS_CURSORSEL);
    const IPT anchor = Memo->QuerySel(MLFQS_ANCHORSEL);
    RedisplayText();
    Memo->SetSel(anchor, cursor);
    UpdatePosition();
    PostMsg(this, WM_FOCUSMEMO);
}

void TMainForm::OptionsWrapMIOnClick(TObject* /*Sender*/) {
    SetWrap(!FWrap);
}

void TMainForm::SetReadOnly(bool Value) {
    FReadOnly = Value;
    if (Memo != nullptr)
        Memo->SetReadOnly(Value);
    OptionsReadOnlyMI->SetChecked(Value);
    UpdateStatus();
    EnableControls();
}

void TMainForm::OptionsReadOnlyMIOnClick(TObject* /*Sender*/) {
    SetReadOnly(!FReadOnly);
}

void TMainForm::EnableControls() {
    for (TMenuItem* item : {EditReplaceMI, EditCutMI, EditPasteMI, EditCutPMI, EditPastePMI})
        item->SetEnabled(!FReadOnly);
}

void TMainForm::SetExitOnF3(bool Value) {
    FExitOnF3 = Value;
    OptionsF3ExitMI->SetChecked(Value);
    OptionsF3FindAgainMI->SetChecked(!Value);
}

void TMainForm::OptionsF3ExitMIOnClick(TObject* /*Sender*/) {
    SetExitOnF3(true);
}

void TMainForm::OptionsF3FindAgainMIOnClick(TObject* /*Sender*/) {
    SetExitOnF3(false);
}

// The translation command.

void TMainForm::SaveLanguageMIOnClick(TObject* /*Sender*/) {
    SaveDialog->SetTitle(SaveLanguageTitle);
    SaveDialog->SetFileName(GetApplicationDir() + "new.lng");
    if (!SaveDialog->Execute())
        return;
    const std::string filename = SaveDialog->FileName();
    SetCaption(std::string());
    try {
        TLanguageFile language(filename);
        UpdateLanguage(&language);
    } catch (const Exception& e) {
        DoErrorDlg(SaveLanguageTitle, SaveLanguageError + e.Message());
        UpdateCaption();
        return;
    }
    UpdateCaption();
    SetMessage(SavedMsg + filename);
}

std::span<const TMainFormText> MainFormTexts() {
    return Texts;
}

void InitMainFormUnit() {
    RegisterClasses({&TMainForm::ClassInfo(), &TMainMenu::ClassInfo(), &TStatusBar::ClassInfo(),
                     &TMenuItem::ClassInfo(), &TSystemOpenDialog::ClassInfo(),
                     &TSystemSaveDialog::ClassInfo(), &TTimer::ClassInfo(),
                     &TPopupMenu::ClassInfo(), &TCustomFontDialog::ClassInfo()});
}
