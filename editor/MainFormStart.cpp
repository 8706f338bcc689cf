// The main window's start-up, its command line and the close sequence.
#include "editor/MainFormUnit.h"

#include "editor/TextDocument.h"
#include "platform/core/ParamStr.h"
#include "platform/gui/IconResources.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TMainMenu.h"
#include "platform/gui/TScreen.h"
#include "support/ControlsUtility.h"
#include "support/CustomMemo.h"
#include "support/QVKDialogs.h"
#include "support/QVKFileUtility.h"
#include "support/QVKLanguageUnit.h"
#include "support/QVKStringUtility.h"
#include "support/QVKUtility.h"
#include "support/WebBrowserUnit.h"

#include <filesystem>

namespace {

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

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
    TCommandLine result;
    bool haveFile = false;
    for (const std::string& arg : Args) {
        // "-h", "--help" and "--read" are the same switches in the form Linux programs take.
        if (StringsSame(arg, "/?") || StringsSame(arg, "/h") || StringsSame(arg, "/help") ||
            StringsSame(arg, "-h") || StringsSame(arg, "--help")) {
            result.ShowUsage = true;
        } else if (StringsSame(arg, "/read") || StringsSame(arg, "--read")) {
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

void TMainForm::MainFormOnCreate(TObject* /*Sender*/) {
    Application->SetShowHint(true);
    RegisterForLanguages(this, &TMainForm::OnLanguageEvent);
    LoadDefaultLanguage("qx");
    SetFont(GetNiceDefaultFont());
    FPrintHeader = true;
    // Forms shown from now on take the program's icon, resource 1 (editor/resources).
    SetFormIconResource(1);
    Application->SetHelpFile(FindDefaultLanguageHelpFile("qx"));
    Application->SetHelpWindowTitle(HelpTitle);
    // The help window sits below the launcher, so its outside links come back here.
    Application->OnHelpLink = LaunchURL;
    Application->OnHint = [this, alive = AliveFlag()](TObject* Sender) {
        if (*alive)
            OnHint(Sender);
    };
}

void TMainForm::MainFormOnSetupShow(TObject* /*Sender*/) {
    ScaleStatusPanels();
    MainFormOnResize(this);
}

void TMainForm::MainFormOnShow(TObject* /*Sender*/) {
    if (const TFont* menuFont = Screen->MenuFont())
        MainMenu->SetFont(TFormFont{menuFont->Name(), menuFont->PointSize()});
    FMemoFont = DefaultEditorFont();
    try {
        TMyIniFile settings(GetIniFilePath("qx.ini"));
        ReadSettings(settings);
    } catch (const std::exception&) {
        // The keys not read by then keep their defaults: the editor starts all the same.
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
        // Settings that cannot be written are lost; the window closes all the same.
    }
}
