// The editor's change-all figures, offscreen: the replace dialog's Change All button on the
// main form's edit control holding the big text, then Edit > Undo.
#include "ChangeAllFigures.h"

#include "BenchSupport.h"

#include "RegisterEditorForms.h"
#include "editor/MainFormUnit.h"
#include "editor/ProgramStart.h"
#include "editor/ReplaceFormUnit.h"
#include "platform/core/ParamStr.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/TStatusBar.h"
#include "support/CustomMemo.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// One editor session: the big text in the main form, Change All from the top through the
// replace dialog, a save of the changed text to SavePath, then one undo; the time of each
// until the queued messages are handled.
void MeasureSession(TApplication& Application, double Floor, const std::vector<char>& BigText,
                    const std::string& Find, const std::string& Replacement, bool Wrap,
                    const std::string& SavePath) {
    SetParams({"qx"});
    Application.CreateForm(MainForm);
    Application.CreateForm(ReplaceForm);
    MainForm->Show();
    Application.ProcessMessages();
    MainForm->SetWrap(Wrap);
    MainForm->DetectTextFormat(BigText.data(), static_cast<std::int64_t>(BigText.size()));
    TMleBuffer text;
    text.Allocate(BigText.size());
    std::copy(BigText.begin(), BigText.end(), text.Data());
    MainForm->TextToMemo(text);
    MainForm->Memo->SetSel(0, 0);
    Application.ProcessMessages();
    const std::string before = MainForm->Memo->Text();

    MainForm->EditReplaceMIOnClick(nullptr);
    ReplaceForm->TextToFindEdit->SetText(Find);
    ReplaceForm->ReplaceTextEdit->SetText(Replacement);
    ReplaceForm->FromTopCheckBox->SetChecked(true);
    Application.ProcessMessages();
    // The press of a button is a user input, which ends the undo step before it.
    MainForm->Memo->ResetUndo();
    auto t = TClock::now();
    ReplaceForm->ChangeAllButton->Click();
    Application.ProcessMessages();
    const double changeAll = Seconds(t);
    const char* suffix = Wrap ? "" : "_nowrap";
    std::printf("change_all_1m%s: %.2f x floor (the replace dialog's Change All, word wrap %s; "
                "status \"%s\")\n",
                suffix, changeAll / Floor, Wrap ? "on" : "off",
                MainForm->StatusBar->Panels().Items(0)->Text().c_str());

    t = TClock::now();
    const bool saved = MainForm->SaveFileTo(SavePath);
    Application.ProcessMessages();
    const double save = Seconds(t);
    std::printf("save_after_change_all%s: %.2f x floor (the changed text written to a new file%s; "
                "budget 3 x floor)\n",
                suffix, save / Floor, saved ? "" : ", FAILED");
    std::filesystem::remove(SavePath);

    t = TClock::now();
    MainForm->EditUndoMIOnClick(nullptr);
    Application.ProcessMessages();
    const double undo = Seconds(t);
    std::printf("undo_change_all_1m%s: %.2f x floor (one Edit > Undo; text %s)\n", suffix,
                undo / Floor, MainForm->Memo->Text() == before ? "as before" : "NOT as before");
    delete ReplaceForm;
    delete MainForm;
}

} // namespace

void PrintChangeAllFigures(double Floor, const std::vector<char>& BigText, const std::string& Find,
                           const std::string& Replacement) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qx_bench_ini_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    setenv("USER_INI", (dir / "user.ini").c_str(), 1);
    int argc = 1;
    char name[] = "qx_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    {
        TScreen screen;
        RegisterEditorForms();
        InitProgramUnits();
        TApplication application;
        for (bool wrap : {true, false})
            MeasureSession(application, Floor, BigText, Find, Replacement, wrap,
                           (dir / "saved.txt").string());
        application.ProcessMessages();
    }
    FinalizeProgramUnits();
    std::filesystem::remove_all(dir);
}
