// Shared pieces of the find and replace tests.
#include "FindTestSupport.h"

#include "RegisterEditorForms.h"
#include "editor/FindFormUnit.h"
#include "editor/ReplaceFormUnit.h"
#include "platform/core/TList.h"
#include "support/ControlsUtility.h"
#include "support/QVKDialogs.h"
#include "support/QVKLanguageUnit.h"
#include "support/QVKMessageForm.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

void InitOnce() {
    static const bool registered = [] {
        RegisterEditorForms();
        InitQVKMessageForm();
        InitQVKDialogs();
        return true;
    }();
    (void)registered;
}

} // namespace

void TDialogTest::SetUp() {
    TheScreen = std::make_unique<TScreen>();
    App = std::make_unique<TApplication>();
    InitOnce();
    InitControlsUtility();
    InitFindFormUnit();
    InitReplaceFormUnit();
}

void TDialogTest::TearDown() {
    App->ProcessMessages();
    App.reset();
    FindForm = nullptr;
    ReplaceForm = nullptr;
    FinalizeControlsUtility();
    TheScreen.reset();
}

TTempLanguage::TTempLanguage(const std::string& Text) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-find-XXXXXX").string();
    FDir = mkdtemp(pattern.data());
    std::ofstream(FDir + "/test.lng", std::ios::binary) << Text;
    FFile = std::make_unique<TLanguageFile>(FDir + "/test.lng");
}

TTempLanguage::~TTempLanguage() {
    FFile.reset();
    std::filesystem::remove_all(FDir);
}

std::string TTempLanguage::Written() const {
    std::ifstream in(FDir + "/test.lng", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool RegisteredForLanguages(const TObject* Owner) {
    if (g_LanguageCallbacks == nullptr)
        return false;
    for (int i = 0; i < g_LanguageCallbacks->Count(); ++i) {
        if (static_cast<TLanguageCallback*>(g_LanguageCallbacks->Items(i))->Owner() == Owner)
            return true;
    }
    return false;
}
