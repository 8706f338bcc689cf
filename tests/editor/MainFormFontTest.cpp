// The font command: the dialog starts on the editor font, OK gives the edit control and the
// settings the chosen font, Cancel changes nothing; a font change from elsewhere is the
// editor font too; the dialog's texts in the translation.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"
#include "controls/CustomFontDialog.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TListBox.h"
#include "platform/gui/TMenuItem.h"
#include "platform/os/TAsciiIniFile.h"
#include "support/CustomMemo.h"
#include "support/QVKLanguageUnit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fixture starts the main form before each test and scripts the answer to the modal font
// dialog. The scripted answer runs while the menu click is being handled. It first records what
// the dialog showed on opening, then makes the choice, so a test can check the starting state
// after Click returns.
class FontCommandTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
    }

    // Answers the font dialog: Family and Size chosen, then Result.
    void ChooseInDialog(const std::string& Family, const std::string& Size, TCommand Result) {
        // The strings are captured by value because the answer runs later, when the dialog is
        // shown, and by then the caller's temporaries are gone.
        Modal.Then([this, Family, Size, Result](TComponent* Shown) {
            auto* dialog = dynamic_cast<TCustomFontDialog*>(Shown);
            // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void.
            // The null check below then answers cmCancel so that nothing is dereferenced.
            EXPECT_EQ(dialog, MainForm->FontDialog);
            if (dialog == nullptr)
                return cmCancel;
            auto* names = dynamic_cast<TListBox*>(dialog->FindComponent("NameList"));
            auto* sizes = dynamic_cast<TComboBox*>(dialog->FindComponent("SizeCombo"));
            auto* bold = dynamic_cast<TCheckBox*>(dialog->FindComponent("BoldCheck"));
            // Read before the new choice is set below, otherwise the records would hold the test's
            // own values.
            StartFamily = names->Items().Strings(names->ItemIndex());
            StartSize = sizes->Text();
            BoldOffered = bold->Enabled();
            names->SetItemIndex(names->Items().IndexOf(Family));
            sizes->SetText(Size);
            return Result;
        });
    }

    std::string StartFamily;
    std::string StartSize;
    // Starts as true so that the expectation of false holds only if the dialog was really
    // inspected.
    bool BoldOffered = true;
};

TEST_F(FontCommandTest, OKGivesTheEditControlAndTheSettingsTheChosenFont) {
    ASSERT_TRUE(MainForm->OptionsFontMI->Enabled());
    TFont* before = MainForm->FMemoFont;
    ChooseInDialog("DejaVu Serif", "16", cmOK);
    MainForm->OptionsFontMI->Click();
    EXPECT_TRUE(Modal.Done());
    EXPECT_EQ(StartFamily, GetFontFamilyName(before));
    EXPECT_EQ(StartSize, std::to_string(before->PointSize()));
    EXPECT_FALSE(BoldOffered);
    // Fonts are compared by pointer here: a new choice has to yield another TFont object, not a
    // change to the old one.
    ASSERT_NE(MainForm->FMemoFont, before);
    EXPECT_EQ(MainForm->FMemoFont->Name(), "DejaVu Serif");
    EXPECT_EQ(MainForm->FMemoFont->PointSize(), 16);
    EXPECT_EQ(MainForm->Memo->Font(), MainForm->FMemoFont);

    // Memo is read from the form again after the command, because the edit control can be a
    // different object by then.
    MainForm->FileNewMIOnClick(nullptr);
    EXPECT_EQ(MainForm->Memo->Font(), MainForm->FMemoFont) << "a new edit control takes it";

    MainForm->Close();
    // The settings are read back after Close. The defaults "" and 0 match neither expectation, so
    // a missing key fails the test.
    TAsciiIniFile ini(Dir.File("qx.ini"));
    EXPECT_EQ(ini.ReadString("Font", "Face", ""), "DejaVu Serif");
    EXPECT_EQ(ini.ReadInteger("Font", "Size", 0), 16);
}

TEST_F(FontCommandTest, CancelChangesNothing) {
    TFont* before = MainForm->FMemoFont;
    // The answer still selects another family and size 20 in the dialog before it cancels, so the
    // test shows that choices already made there are dropped.
    ChooseInDialog("DejaVu Serif", "20", cmCancel);
    MainForm->OptionsFontMI->Click();
    EXPECT_TRUE(Modal.Done());
    EXPECT_EQ(MainForm->FMemoFont, before);
    EXPECT_EQ(MainForm->Memo->Font(), before);
    MainForm->Close();
    TAsciiIniFile ini(Dir.File("qx.ini"));
    EXPECT_EQ(ini.ReadString("Font", "Face", ""), before->Name());
    EXPECT_EQ(ini.ReadInteger("Font", "Size", 0), before->PointSize());
}

TEST_F(FontCommandTest, AFontChangeMadeElsewhereBecomesTheEditorFont) {
    TFont* other = Screen->GetFontFromPointSize("DejaVu Sans Bold", 13);
    ASSERT_NE(other, nullptr);
    // Sets the font on the edit control itself, without the command; the form has to follow.
    MainForm->Memo->SetFont(other);
    EXPECT_EQ(MainForm->FMemoFont, other);
    ChooseInDialog("DejaVu Sans", "13", cmCancel);
    MainForm->OptionsFontMI->Click();
    // The dialog works with families, so the face "DejaVu Sans Bold" shows up as "DejaVu Sans",
    // while the settings below keep the full face name.
    EXPECT_EQ(StartFamily, "DejaVu Sans");
    EXPECT_EQ(StartSize, "13");
    MainForm->Close();
    TAsciiIniFile ini(Dir.File("qx.ini"));
    EXPECT_EQ(ini.ReadString("Font", "Face", ""), "DejaVu Sans Bold");
    EXPECT_EQ(ini.ReadInteger("Font", "Size", 0), 13);
}

// Based on EditorTest because the settings file must exist before Start, which FontCommandTest
// already calls in SetUp.
TEST_F(EditorTest, ASettingsSizeBeyondWhatTheScreenDrawsGivesItsLargest) {
    // 2000000000 still fits a 32-bit int (at most 2147483647), so the size limit is tested and not
    // the reading of the number.
    WriteText(Dir.File("qx.ini"), "[Font]\nFace=DejaVu Sans\nSize=2000000000\n");
    Start();
    EXPECT_EQ(MainForm->FMemoFont->Name(), "DejaVu Sans");
    EXPECT_EQ(MainForm->FMemoFont->PointSize(), 1000);
    // A size multiplied up without a limit could overflow and give a negative height.
    EXPECT_GT(MainForm->FMemoFont->Height(), 0);
    ProcessMessages();
}

// The main form's language walk reaches the dialog as a form it owns.
TEST_F(FontCommandTest, TheDialogsTextsAreTranslatedUnderTheMainForm) {
    const std::string name = Dir.File("qx_de.lng");
    WriteText(name, "");
    const std::string text = SaveTranslation();
    // Each line is the path of owners down to the property, then the quoted text; the tilde is
    // part of the caption.
    for (const char* line : {"MainForm.FontDialog.Caption \"Select a font\"",
                             "MainForm.FontDialog.NameLabel.Caption \"~Name:\"",
                             "MainForm.FontDialog.OutlineCheck.Caption \"~Outline\"",
                             "MainForm.FontDialog.OKButton.Caption \"~OK\""})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    WriteText(name, "MainForm.FontDialog.NameLabel.Caption \"~Schrift:\"\n");
    ApplyLanguage(new TLanguageFile(name));
    // The component keeps its name, by which the language file addresses it; only the caption
    // changes.
    EXPECT_EQ(MainForm->FontDialog->FindComponent("NameLabel")->Name(), "NameLabel");
    EXPECT_EQ(dynamic_cast<TControl*>(MainForm->FontDialog->FindComponent("NameLabel"))->Caption(),
              "~Schrift:");
}

} // namespace
