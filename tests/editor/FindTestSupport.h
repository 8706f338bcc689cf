// Shared pieces of the find and replace tests: the dialogs on their own, language files.
#pragma once

#include "EditorTestSupport.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TLanguageFile;

// Makes the screen and the application object with the program's units before each test,
// and frees them after it.
class TDialogTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TScreen> TheScreen;
    std::unique_ptr<TApplication> App;
};

// A language file read from Text in a temporary file; Written gives what it wrote.
class TTempLanguage {
public:
    explicit TTempLanguage(const std::string& Text);

    TLanguageFile& File() { return *FFile; }
    std::string Written() const { return ReadText(FDir.File("test.lng")); }

private:
    TTempDir FDir;
    std::unique_ptr<TLanguageFile> FFile;
};

// True when Owner has a language callback registered.
bool RegisteredForLanguages(const TObject* Owner);
