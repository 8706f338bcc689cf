// The product-information dialog: its version line, translator's line and fixed copyright,
// its link fields and the launching of the browser and mail program from them.
#include "editor/ProductInformationFormUnit.h"

#include "EditorTestSupport.h"
#include "editor/MainFormUnit.h"
#include "platform/gui/ExceptionDialog.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TMenuItem.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"
#include "tests/Patience.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

class ProductInformationTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
    }

    // The product-information command, with Act run while the dialog is open.
    void RunCommand(const std::function<void()>& Act) {
        // The command blocks until its dialog closes, so Act has to run from inside the queued
        // step. Capturing by reference is sound because the step is used up before RunCommand
        // returns.
        Modal.Then([&](TComponent* Shown) {
            EXPECT_EQ(Shown, ProductInformationForm);
            Act();
            return cmOK;
        });
        MainForm->HelpProductInformationMIOnClick(MainForm->HelpProductInformationMI);
    }
};

TEST_F(ProductInformationTest, ShowsTheVersionAndTheProductsLinks) {
    // A wrong text is put in first, so the check below passes only if the command writes the
    // version line itself each time it runs.
    ProductInformationForm->NameAndVersionEdit->SetText("QX v0");
    RunCommand([] {
        EXPECT_EQ(ProductInformationForm->NameAndVersionEdit->Text(), "QX v1.9.8a");
        EXPECT_EQ(ProductInformationForm->WebPageEdit->Text(), "qx.example.org");
        EXPECT_EQ(ProductInformationForm->EmailEdit->Text(), "qx@example.org");
        EXPECT_EQ(ProductInformationForm->CopyrightLabel->Caption(), ProductCopyright);
    });
    // The form outlives its dialog run, so its fonts, cursors and hints can be read after the
    // command has returned.
    TProductInformationForm& form = *ProductInformationForm;
    EXPECT_EQ(form.NameAndVersionEdit->Font()->Attributes(), faBold);
    EXPECT_EQ(form.WebPageEdit->Font()->Attributes(), faUnderScore);
    EXPECT_EQ(form.EmailEdit->Font(), form.WebPageEdit->Font());
    EXPECT_EQ(form.WebPageEdit->Cursor(), GetLinkCursor());
    EXPECT_EQ(form.EmailEdit->Cursor(), GetLinkCursor());
    EXPECT_EQ(form.WebPageEdit->Hint(), "Click to visit web site");
    EXPECT_EQ(form.EmailEdit->Hint(), "Click to send email");
}

TEST_F(ProductInformationTest, TheTranslatorsLineShowsButNotATranslatedCopyright) {
    const std::string name = Dir.File("qx_de.lng");
    WriteText(name, "ProductInformationForm.TranslationInfoLabel.Caption \"Deutsch: A. Muster\"\n"
                    "ProductInformationForm.CopyrightLabel.Caption \"(c) Jemand\"\n"
                    "ProductInformationForm.NameAndVersionEdit.Text \"QX v9\"\n");
    ApplyLanguage(new TLanguageFile(name));
    RunCommand([] {
        EXPECT_EQ(ProductInformationForm->TranslationInfoLabel->Caption(), "Deutsch: A. Muster");
        EXPECT_EQ(ProductInformationForm->CopyrightLabel->Caption(), ProductCopyright);
        EXPECT_EQ(ProductInformationForm->NameAndVersionEdit->Text(), "QX v1.9.8a");
    });
    // No file of this name was written, so the language applied last brings none of the texts
    // above.
    ApplyLanguage(new TLanguageFile(Dir.File("missing.lng")));
}

TEST_F(ProductInformationTest, TranslationCommandWritesTheDialogsKeys) {
    const std::string name = Dir.File("qx_de.lng");
    Modal.ThenFile(name);
    MainForm->SaveLanguageMIOnClick(MainForm->SaveLanguageMI);
    const std::string text = ReadText(name);
    for (const char* key : {"ProductInformationForm.Caption \"Product Information\"",
                            "ProductInformationForm.OKButton.Caption \"~OK\"",
                            "ProductInformationForm.CopyrightLabel.Caption",
                            "ProductInformationForm.TranslationInfoLabel.Caption"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

// A browser that records its arguments, named in a user profile of the test's own.
TEST_F(ProductInformationTest, ClicksLaunchTheWebPageAndTheMailAddress) {
    // The browser is a shell script that appends each argument, one to a line, to a file named
    // after itself. Appending matters: the two clicks run it twice, and overwriting would lose the
    // first record.
    const std::string browser = Dir.File("browser");
    WriteText(browser, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.record\"\n");
    // A newly written file is not executable, and the script could not be started without this.
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    WriteText(Dir.File("user.ini"), "[WPURLDEFAULTSETTINGS]\nDefaultBrowserExe=" + browser +
                                        "\nDefaultWorkingDir=" + Dir.Path().string() + "\n");
    // The guard must stay in scope during the clicks, since the browser's path is looked up
    // through this variable.
    const TEnvGuard profile("USER_INI", Dir.File("user.ini").c_str());
    // The profile names a working directory for the browser. The current one is noted and put back
    // after the clicks, so that a change made by the launch cannot reach later tests.
    const std::filesystem::path current = std::filesystem::current_path();
    RunCommand([] {
        ClickControl(ProductInformationForm->WebPageEdit);
        ClickControl(ProductInformationForm->EmailEdit);
    });
    std::filesystem::current_path(current);
    // Each click starts its own process, so the two may record in either order.
    std::string recorded;
    // The clicks return without waiting for the processes they start, so the record is read again
    // and again until both lines are there.
    WaitUntil([&] {
        recorded = ReadText(browser + ".record");
        return std::count(recorded.begin(), recorded.end(), '\n') >= 2;
    });
    std::vector<std::string> lines;
    std::istringstream in(recorded);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Sorting removes the chance order; the web address comes first because h sorts before m.
    std::sort(lines.begin(), lines.end());
    // The fields show the bare addresses, and the click adds the scheme that fits each of them.
    EXPECT_EQ(lines, (std::vector<std::string>{"http://qx.example.org", "mailto:qx@example.org"}));
}

TEST_F(ProductInformationTest, WithoutABrowserTheClickShowsWhy) {
    WriteText(Dir.File("user.ini"), "[WPURLDEFAULTSETTINGS]\nDefaultBrowserExe=/no/browser\n");
    const TEnvGuard profile("USER_INI", Dir.File("user.ini").c_str());
    std::string reported;
    RunCommand([&] {
        // This step is queued while the product-information dialog is open, because the error box
        // appears on top of it. Any other kind of dialog leaves reported empty, and the final
        // comparison then fails.
        Modal.Then([&](TComponent* Shown) {
            if (auto* box = dynamic_cast<TExceptionDialog*>(Shown))
                reported = box->Message();
            return cmOK;
        });
        ClickControl(ProductInformationForm->WebPageEdit);
    });
    EXPECT_EQ(reported, "Browser program doesn't exist: /no/browser");
}

} // namespace
