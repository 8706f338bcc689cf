// Shared pieces of the find and replace tests.
#include "FindTestSupport.h"

#include "support/QVKLanguageUnit.h"

#include <algorithm>

// Builds the application around each dialog test and wraps a temporary language file. The screen
// is made before the application and freed after it, and pending messages are run while both still
// exist.
void TDialogTest::SetUp() {
    TheScreen = std::make_unique<TScreen>();
    InitEditorUnits();
    App = std::make_unique<TApplication>();
}

void TDialogTest::TearDown() {
    App->ProcessMessages();
    App.reset();
    TheScreen.reset();
}

TTempLanguage::TTempLanguage(const std::string& Text) {
    // The text has to be on disk before TLanguageFile is built from the same path.
    WriteText(FDir.File("test.lng"), Text);
    FFile = std::make_unique<TLanguageFile>(FDir.File("test.lng"));
}

// Compares addresses only, so it can be asked about an owner that is already deleted.
bool RegisteredForLanguages(const TObject* Owner) {
    return std::any_of(g_LanguageCallbacks.begin(), g_LanguageCallbacks.end(),
                       [Owner](const auto& callback) { return callback->Owner() == Owner; });
}
