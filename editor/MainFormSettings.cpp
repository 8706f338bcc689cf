// The main window's settings: where qx.ini lies, reading and writing its keys.
#include "editor/MainFormUnit.h"

#include "platform/core/FileNames.h"
#include "platform/core/ShortString.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TScreen.h"
#include "platform/os/DosSystem.h"
#include "platform/os/TAsciiIniFile.h"
#include "support/ControlsUtility.h"
#include "support/QVKFileUtility.h"
#include "support/QVKStringUtility.h"

// Carries the main window's choices between its fields and the ini file, and works out the folder
// that file lies in. MainFormOnShow calls ReadSettings once a default editor font is in place and
// applies the wrap mode afterwards; MainFormOnClose calls WriteSettings and then UpdateFile. Both
// methods spell out the same sections and keys, so a key renamed in one must be renamed in the
// other.
const char* const AutoSaveTypeStrings[3] = {"None", "Timed", "Changes"};

namespace {

const char* const SectionGeneral = "General";
const char* const SectionFont = "Font";
const char* const SectionColor = "Color";
const char* const SectionAutoSave = "AutoSave";

TAutoSaveType AutoSaveTypeFromString(const std::string& Value) {
    if (StringsSame(Value, AutoSaveTypeStrings[asTimed]))
        return asTimed;
    if (StringsSame(Value, AutoSaveTypeStrings[asChanges]))
        return asChanges;
    // "None", an empty value and any unknown word all end here, so a misspelt type turns automatic
    // saving off instead of failing.
    return asNone;
}

// Colours pass through the file as signed 32-bit integers. WriteSettings makes the matching cast,
// so the two must change together.
TColorValue ReadColor(const TAsciiIniFile& Settings, const char* Ident, TColorValue Default) {
    const long stored =
        Settings.ReadInteger(SectionColor, Ident, static_cast<std::int32_t>(Default));
    return static_cast<TColorValue>(stored);
}

} // namespace

std::string GetIniFilePath(const std::string& FilePart) {
    std::string userIni;
    std::string directory;
    if (DosScanEnv("USER_INI", userIni) == NO_ERROR && !userIni.empty())
        directory = ExtractFilePath(userIni);
    // Also reached when USER_INI holds a bare file name: "os2.ini" has no folder part, so the
    // program's folder is used.
    if (directory.empty())
        directory = GetApplicationDir();
    return AddSlash(directory) + FilePart;
}

void TMainForm::ReadSettings(TAsciiIniFile& Settings) {
    // These defaults are given again as fallbacks in the reads below, for example 10 minutes and
    // 100 changes. Change both places together, or a missing key and a failed read would give
    // different values.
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
    // The block above does not set this field: a missing key keeps its present value, which
    // MainFormOnCreate made true.
    FPrintHeader = Settings.ReadBool(SectionGeneral, "PrintHeader", FPrintHeader);
    LoadFormSizePosition(this, &Settings);
    // The current font supplies the fallback face and size, so without one the Font section is
    // skipped.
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
    // Without a font the Face and Size keys already in the file stay as they are.
    if (FMemoFont != nullptr) {
        Settings.WriteString(SectionFont, "Face", FMemoFont->Name());
        Settings.WriteInteger(SectionFont, "Size", FMemoFont->PointSize());
    }
    Settings.EraseKey(SectionFont, "Bold");
    Settings.WriteInteger(SectionColor, "Foreground", static_cast<std::int32_t>(FMemoPenColor));
    Settings.WriteInteger(SectionColor, "Background", static_cast<std::int32_t>(FMemoColor));
    // The enum value is the index, so it must lie between 0 and 2. A further type needs its own
    // string in the table and its own test in AutoSaveTypeFromString.
    Settings.WriteString(SectionAutoSave, "Type", AutoSaveTypeStrings[FAutoSaveType]);
    Settings.WriteInteger(SectionAutoSave, "Minutes", FAutoSaveMinutes);
    Settings.WriteInteger(SectionAutoSave, "Changes", FAutoSaveChanges);
    Settings.WriteBool(SectionAutoSave, "RequireManualSave", FRequireManualSave);
    Settings.WriteBool(SectionGeneral, "WarnLargeFiles", FWarnLargeFiles);
    Settings.EraseKey(SectionGeneral, "ConfirmReplace");
    Settings.EraseKey(SectionGeneral, "FindFromTop");
    Settings.EraseKey(SectionGeneral, "ModalFindReplace");
}
