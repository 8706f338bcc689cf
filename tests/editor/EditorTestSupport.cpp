// Shared pieces of the editor's tests.
#include "EditorTestSupport.h"

#include "RegisterEditorForms.h"
#include "RegisterProgramIcon.h"
#include "editor/MainFormUnit.h"
#include "editor/ProgramStart.h"
#include "platform/core/ParamStr.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TStatusBar.h"
#include "support/CustomMemo.h"
#include "support/QVKMessageForm.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// Gives each editor test a private folder, points the settings variables into it, starts the
// program's forms there and answers their modal dialogs from a queue. EditorTest's constructor
// redirects the environment before SetUp creates the application, and Start then builds and shows
// the forms. Answers must be queued before the action that opens a dialog, and TearDown fails the
// test if one is left over.
TTempDir::TTempDir() {
    std::string pattern = (fs::temp_directory_path() / "qx-editor-XXXXXX").string();
    FPath = mkdtemp(pattern.data());
}

TTempDir::~TTempDir() {
    std::error_code ignored;
    // A test may have taken rights away from the folder, and entries cannot be removed without
    // write access to it. Errors are ignored because a destructor must not throw.
    fs::permissions(FPath, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(FPath, ignored);
}

void WriteText(const std::string& Name, const std::string& Text) {
    // Binary mode writes line ends exactly as given, so a test can choose "\r\n" or "\n".
    std::ofstream(Name, std::ios::binary) << Text;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::string& Name) {
    std::ifstream in(Name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEnvGuard::TEnvGuard(const char* Name, const char* Value) : FName(Name) {
    // The old value is copied because a later setenv may overwrite the text getenv points to.
    // FHadOld tells a variable that was empty from one that was not set.
    if (const char* old = std::getenv(Name)) {
        FOld = old;
        FHadOld = true;
    }
    if (Value != nullptr)
        setenv(Name, Value, 1);
    else
        unsetenv(Name);
}

TEnvGuard::~TEnvGuard() {
    if (FHadOld)
        setenv(FName, FOld.c_str(), 1);
    else
        unsetenv(FName);
}

int TFullDisk::Fault(Call call) {
    // A result of 0 lets the call go ahead, so opening and reading still work while writes and
    // space reservations fail.
    return call == Call::Write || call == Call::Pwrite || call == Call::Fallocate ? ENOSPC : 0;
}

void InitEditorUnits() {
    // A static local is initialised once per process, so every fixture can call this and only the
    // first call registers anything.
    static const bool done = [] {
        RegisterEditorForms();
        RegisterProgramIcon();
        InitProgramUnits();
        return true;
    }();
    (void)done;
}

TModalScript::TModalScript()
    : FOld(SetModalHook([this](TComponent* Modal) { return Answer(Modal); })) {}

TModalScript::~TModalScript() {
    // Puts back the hook found at construction, so scripts that overlap must end in the reverse
    // order of their start.
    SetModalHook(FOld);
}

void TModalScript::Then(TAnswer Answer) {
    FAnswers.push_back(std::move(Answer));
}

void TModalScript::ThenResult(TCommand Result) {
    Then([Result](TComponent*) { return Result; });
}

void TModalScript::ThenFile(const std::string& FileName) {
    // The name is captured by value, since the answer runs long after this call has returned.
    Then([FileName](TComponent* Modal) {
        auto* dialog = dynamic_cast<TSystemFileDialog*>(Modal);
        EXPECT_NE(dialog, nullptr) << "a file dialog was expected";
        if (dialog == nullptr)
            return cmCancel;
        dialog->SetFileName(FileName);
        return cmOK;
    });
}

void TModalScript::Clear() {
    FAnswers.clear();
    FShown.clear();
}

TCommand TModalScript::Answer(TComponent* Modal) {
    TModalShown shown{Modal->ClassName(), "", ""};
    if (const auto* box = dynamic_cast<TMessageForm*>(Modal)) {
        shown.Caption = box->Caption();
        shown.Text = box->TheText;
    } else if (const auto* dialog = dynamic_cast<TSystemFileDialog*>(Modal)) {
        shown.Caption = dialog->Title();
        shown.Text = dialog->FileName();
    } else if (const auto* control = dynamic_cast<TControl*>(Modal)) {
        shown.Caption = control->Caption();
    }
    // Recorded before the answer runs, so a file dialog is logged with the name it proposed, not
    // the one ThenFile enters.
    FShown.push_back(shown);
    if (FAnswers.empty()) {
        ADD_FAILURE() << "unexpected modal " << shown.ClassName << " \"" << shown.Caption
                      << "\": " << shown.Text;
        return cmCancel;
    }
    // The answer leaves the queue before it is called: if it opens another dialog, the nested call
    // must find the next answer at the front.
    TAnswer answer = std::move(FAnswers.front());
    FAnswers.pop_front();
    return answer(Modal);
}

EditorTest::EditorTest()
    : UserIni("USER_INI", Dir.File("user.ini").c_str()),
      ConfigHome("XDG_CONFIG_HOME", Dir.File("config").c_str()),
      StateHome("XDG_STATE_HOME", Dir.File("state").c_str()) {}

void EditorTest::SetUp() {
    TheScreen = std::make_unique<TScreen>();
    InitEditorUnits();
    App = std::make_unique<TApplication>();
}

void EditorTest::TearDown() {
    // Pending messages run while the forms still exist; the application then goes before the
    // screen it was created after.
    App->ProcessMessages();
    App.reset();
    TheScreen.reset();
    EXPECT_TRUE(Modal.Done()) << "answers left unused";
}

void EditorTest::Start(const std::vector<std::string>& Args) {
    std::vector<std::string> params{"qx"};
    params.insert(params.end(), Args.begin(), Args.end());
    // The arguments are set before the forms are created and shown, with "qx" in front in the
    // place of the program's name.
    SetParams(params);
    RegisterAutomaticForms();
    App->CreateForm(MainForm);
    App->CreateAutoForms();
    MainForm->Show();
    ProcessMessages();
}

void EditorTest::ProcessMessages() {
    App->ProcessMessages();
}

std::string EditorTest::Panel(int Index) const {
    return MainForm->StatusBar->Panels().Items(Index)->Text();
}

void EditorTest::Type(const std::string& Text) {
    MainForm->Memo->Insert(Text);
    ProcessMessages();
}

std::string EditorTest::SaveTranslation() {
    const std::string name = Dir.File("qx_de.lng");
    // Queued first, because the command opens its file dialog before it returns; the file is
    // complete when it is read below.
    Modal.ThenFile(name);
    MainForm->SaveLanguageMIOnClick(MainForm->SaveLanguageMI);
    return ReadText(name);
}
