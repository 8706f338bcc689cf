// Shared pieces of the editor's tests: temporary folders and files, the environment, and the
// program's forms started as Run starts them, with a scripted modal hook.
#pragma once

#include "platform/core/TComponent.h"
#include "platform/gui/Commands.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TScreen.h"
#include "platform/os/SystemCalls.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMainForm;

// A folder of its own for one test, removed with everything in it afterwards.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    std::string File(const std::string& Name) const { return (FPath / Name).string(); }
    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

void WriteText(const std::string& Name, const std::string& Text);
std::string ReadText(const std::string& Name);

// Sets an environment variable (nullptr: unsets it) and puts the old value back.
class TEnvGuard {
public:
    TEnvGuard(const char* Name, const char* Value);
    ~TEnvGuard();
    TEnvGuard(const TEnvGuard&) = delete;
    TEnvGuard& operator=(const TEnvGuard&) = delete;

private:
    const char* FName;
    std::string FOld;
    bool FHadOld = false;
};

// Fails every write with the errno a full disk gives, while installed.
class TFullDisk : public TSystemCalls {
public:
    TFullDisk() { SetSystemCalls(this); }
    ~TFullDisk() override { SetSystemCalls(nullptr); }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

protected:
    int Fault(Call call) override;
};

// Registers the program's stored forms and runs its unit initialisations, once.
void InitEditorUnits();

// One modal showing as the hook saw it: the class, the caption (a file dialog's title) and
// the text (a message box's text, a file dialog's file name).
struct TModalShown {
    std::string ClassName;
    std::string Caption;
    std::string Text;
};

// Answers modal showings in the order queued; a showing with no answer left fails the test
// and is cancelled. Installed while it lives.
class TModalScript {
public:
    using TAnswer = std::function<TCommand(TComponent* Modal)>;

    TModalScript();
    ~TModalScript();
    TModalScript(const TModalScript&) = delete;
    TModalScript& operator=(const TModalScript&) = delete;

    void Then(TAnswer Answer);
    void ThenResult(TCommand Result);
    // A file dialog: FileName is chosen.
    void ThenFile(const std::string& FileName);
    const std::vector<TModalShown>& Shown() const { return FShown; }
    bool Done() const { return FAnswers.empty(); }
    void Clear();

private:
    TCommand Answer(TComponent* Modal);

    std::deque<TAnswer> FAnswers;
    std::vector<TModalShown> FShown;
    TModalHook FOld;
};

// The editor's forms as the program starts them, without its message loop: the main form
// first, then the other automatic forms, then the main form shown with a command line.
// qx.ini lives in the test's own folder.
class EditorTest : public testing::Test {
protected:
    EditorTest();
    void SetUp() override;
    void TearDown() override;

    // Creates the forms and shows the main form with the arguments Args.
    void Start(const std::vector<std::string>& Args = {});
    void ProcessMessages();
    std::string Panel(int Index) const;
    // Inserts Text at the cursor as typing does, and lets the change be processed.
    void Type(const std::string& Text);
    // Writes Dir's qx_de.lng by the main form's translation command and gives its text.
    std::string SaveTranslation();

    TTempDir Dir;
    // Settings, and the backups a save may keep, stay in Dir.
    TEnvGuard UserIni;
    TEnvGuard ConfigHome;
    TEnvGuard StateHome;
    std::unique_ptr<TScreen> TheScreen;
    std::unique_ptr<TApplication> App;
    TModalScript Modal;
};
