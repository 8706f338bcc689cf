// The main window of the editor: its state, settings, command line, line ends and texts.
#pragma once

#include "editor/AutoSaveFormUnit.h"
#include "platform/core/TComponent.h"
#include "platform/gui/TColor.h"
#include "platform/os/DosError.h"
#include "platform/os/DosFile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TAsciiIniFile;
class TFont;
class TLanguageFile;

// The line-end form of a document.
enum TTextFormat : std::int32_t {
    tfDOS = 0,  // lines end in CR LF
    tfUnix = 1, // lines end in LF alone
};

// The stored names of TAutoSaveType, indexed by it.
extern const char* const AutoSaveTypeStrings[3];

// The build-level signature kept in the program's data.
extern const char EmbeddedVersion[];

// The edit control's import and export format for a document's line-end form.
int MLMFormat(TTextFormat TextFormat);

// FilePart in the folder of the file USER_INI names, or in the program's folder when
// USER_INI is empty or unset.
std::string GetIniFilePath(const std::string& FilePart);

// What the command line asks for.
struct TCommandLine {
    std::string FileName;
    bool ReadOnly = false;
    bool ShowUsage = false;
};

// Reads the arguments after the program's name: "/read" and "/?", "/h", "/help" in any case;
// the first other argument is the file, a second one asks for the usage box.
TCommandLine ParseCommandLine(const std::vector<std::string>& Args);

// Bytes from Start that the next import takes: at most 65,280, extended so that neither a
// CR LF pair nor a UTF-8 sequence is split, and never past End.
std::size_t ImportChunkLength(const char* Start, const char* End);

// Reads Size bytes of the open File into Text, which keeps the bytes actually read (a file
// shorter than reported gives what it has). A size that cannot be allocated gives
// ERROR_NOT_ENOUGH_MEMORY; File stays open either way.
APIRET ReadFileText(HFILE File, std::uint64_t Size, std::string& Text);

// The main window's shared record and its operations that need no window.
class TMainForm : public TComponent {
public:
    explicit TMainForm(TComponent* AOwner);

    // Sets FTextFormat from the first LF among the first 64 KiB (byte 0 is never looked at).
    void DetectTextFormat(const char* Text, std::int64_t TextLength);

    // Gives every settings field its default, then reads qx.ini's keys in their order; a
    // failure part-way leaves the keys not yet read at their defaults.
    void ReadSettings(TAsciiIniFile& Settings);
    // Writes every key and erases the obsolete ones; the placement keys are written apart.
    void WriteSettings(TAsciiIniFile& Settings) const;

    void SetExitOnF3(bool Value);

    // The error box's text for a failed open with the return code Code; empty when no box
    // is shown (a missing file that the caller does not complain about).
    std::string OpenErrorMessage(APIRET Code, const std::string& Filename,
                                 bool ComplainIfMissing) const;
    // Writes Text as the whole file Filename through the safe writer, so a failure leaves
    // the old file as it was; the error box's text, or empty when every step succeeded.
    std::string WriteDocument(const std::string& Filename, std::string_view Text) const;

    // The form's language callback: the texts from Language, or reported to it.
    void OnLanguageEvent(TLanguageFile* Language, bool Apply);

    std::string FFilename;
    TTextFormat FTextFormat = tfDOS;
    bool FSettingText = false;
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
};

// One translatable text of the main window: its field, language key and built-in text.
struct TMainFormText {
    std::string TMainForm::*Field;
    const char* Key;
    const char* Default;
};

// The texts in the order the language callback reads and reports them.
std::span<const TMainFormText> MainFormTexts();
