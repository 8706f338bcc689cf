// Shared pieces of the find and replace tests.
#include "FindTestSupport.h"

#include "platform/core/TList.h"
#include "support/QVKLanguageUnit.h"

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
    WriteText(FDir.File("test.lng"), Text);
    FFile = std::make_unique<TLanguageFile>(FDir.File("test.lng"));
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
