// Shared pieces of the find and replace tests: the application, the screen, the support
// units and the editor's stored forms for each test.
#pragma once

#include "platform/gui/TApplication.h"
#include "platform/gui/TScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TLanguageFile;

// Makes the screen, the application object and the units the dialogs need before each test,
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
    ~TTempLanguage();
    TTempLanguage(const TTempLanguage&) = delete;
    TTempLanguage& operator=(const TTempLanguage&) = delete;

    TLanguageFile& File() { return *FFile; }
    std::string Written() const;

private:
    std::string FDir;
    std::unique_ptr<TLanguageFile> FFile;
};

// True when Owner has a language callback registered.
bool RegisteredForLanguages(const TObject* Owner);
