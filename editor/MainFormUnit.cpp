// The main window's state, settings file, command line, line-end detection and texts.
#include "editor/MainFormUnit.h"

#include "platform/core/FileNames.h"
#include "platform/core/ShortString.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TScreen.h"
#include "platform/mle/TMleEngine.h"
#include "platform/os/DosSystem.h"
#include "platform/os/TAsciiIniFile.h"
#include "platform/os/WriteFileSafely.h"
#include "support/QVKFileUtility.h"
#include "support/QVKLanguageUnit.h"
#include "support/QVKStringUtility.h"

#include <algorithm>
#include <array>
#include <new>

const char* const AutoSaveTypeStrings[3] = {"None", "Timed", "Changes"};

const char EmbeddedVersion[] = "@#Quorvane:1.9.8a#@Text Editor";

namespace {

constexpr std::int64_t DetectScanLimit = 65536;
constexpr std::size_t ImportChunkSize = 65280;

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
    const char* limit = Start + std::min<std::size_t>(ImportChunkSize, End - Start);
    const char* p = Start;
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

TMainForm::TMainForm(TComponent* AOwner) : TComponent(AOwner) {
    SetName("MainForm");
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

void TMainForm::WriteSettings(TAsciiIniFile& Settings) const {
    Settings.WriteBool(SectionGeneral, "FindCaseSensitive", FFindCaseSensitive);
    Settings.WriteString(SectionGeneral, "FindText", FFindText);
    Settings.WriteString(SectionGeneral, "ReplaceText", FReplaceText);
    Settings.WriteString(SectionGeneral, "LastDirectory", FLastDirectory);
    Settings.WriteBool(SectionGeneral, "WordWrap", FWrap);
    Settings.WriteBool(SectionGeneral, "ExitOnF3", FExitOnF3);
    Settings.WriteBool(SectionGeneral, "PrintHeader", FPrintHeader);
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

void TMainForm::SetExitOnF3(bool Value) {
    FExitOnF3 = Value;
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
    Language->SetPrefix(Name() + ".");
    for (const TMainFormText& text : Texts)
        Language->LL(Apply, this->*text.Field, text.Key, text.Default);
}

std::span<const TMainFormText> MainFormTexts() {
    return Texts;
}
