// The colours dialog and the colours command: what OK and Cancel keep, the wheel and bar
// following the ticked part, the sample, the settings and the dialog's texts.
#include "editor/ColorsFormUnit.h"

#include "EditorTestSupport.h"
#include "controls/ColorMapping.h"
#include "controls/ColorWheel.h"
#include "editor/MainFormUnit.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TMemo.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TRadioButton.h"
#include "platform/os/TAsciiIniFile.h"
#include "support/CustomMemo.h"
#include "support/QVKLanguageUnit.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The dialog's wheel is 141 pixels wide with margin 10: its disc's centre is at (70, 70), the
// left rim at (10, 70), where the hue is cyan.
constexpr int WheelCentre = 70;
constexpr int WheelLeftRim = 10;

// Runs the main form's colours command against the real dialog and follows a colour from the wheel
// and bar into the dialog's fields, the sample, the main form, its edit control and the settings
// file. RunColorsCommand queues one scripted answer, which runs the test's steps inside the dialog
// and then returns OK or Cancel. What the main form keeps is checked after the command has
// returned, and ClosedSettings comes last since it closes the main window.
class ColorsFormTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
    }

    // The colours command, with Act run while the dialog is open and Result its answer.
    void RunColorsCommand(const std::function<void()>& Act, TCommand Result) {
        // The answer must be queued before the command runs, because a modal with no answer
        // waiting fails the test. Capturing by reference works here as the dialog opens and closes
        // within this call.
        Modal.Then([&](TComponent* Shown) {
            EXPECT_EQ(Shown, ColorsForm);
            Act();
            return Result;
        });
        MainForm->OptionsColorsMIOnClick(MainForm->OptionsColorsMI);
    }

    // Closes the main window, which writes the settings, and reads them back.
    TAsciiIniFile ClosedSettings() {
        MainForm->Close();
        // The close is processed before the file is read, so that the settings written by it are
        // there.
        ProcessMessages();
        return TAsciiIniFile(Dir.File("qx.ini"));
    }

    // The settings hold colours as signed 32-bit numbers. A colour with its top bit set is
    // therefore negative: 0x80000005 becomes -2147483643, whereas a direct cast to a 64-bit long
    // would give 2147483653 and not match.
    static long Stored(TColorValue Color) { return static_cast<std::int32_t>(Color); }

    static void ClickWheel(int X, int Y) {
        PressMouse(ColorsForm->ColorWheel, X, Y);
        ReleaseMouse(ColorsForm->ColorWheel, X, Y);
    }

    // Cyan at full value for the ticked part: the wheel's left rim and the bar's top row.
    static void PickCyan() {
        // The wheel sets hue and saturation, the bar sets the value: row 130 gives (130 - 10) /
        // 120 = 1. The wheel alone would leave a black text black, because its value stays 0.
        ClickWheel(WheelLeftRim, WheelCentre);
        PressMouse(ColorsForm->ValueBar, 35, 130);
        ReleaseMouse(ColorsForm->ValueBar, 35, 130);
    }
};

TEST_F(ColorsFormTest, OKWithoutTouchingAnythingTurnsTheSystemColoursIntoPlainOnes) {
    // The test means something only if the main form starts with system colours, so it stops here
    // if it does not.
    ASSERT_EQ(MainForm->FMemoPenColor, clWindowText);
    ASSERT_EQ(MainForm->FMemoColor, clEntryField);
    const TColorValue text = SysColorToRGB(clWindowText);
    const TColorValue background = SysColorToRGB(clEntryField);
    RunColorsCommand(
        [&] {
            EXPECT_EQ(ColorsForm->TextColor, text);
            EXPECT_EQ(ColorsForm->BackgroundColor, background);
            EXPECT_TRUE(ColorsForm->TextRadioButton->Checked());
            EXPECT_EQ(ColorsForm->SampleMemo->Text(), "This is an example");
            EXPECT_EQ(ColorsForm->SampleMemo->PenColor(), text);
            EXPECT_EQ(ColorsForm->SampleMemo->Color(), background);
        },
        cmOK);
    // OK stores the resolved values even though nothing was picked, so the edit control no longer
    // refers to the system colours.
    EXPECT_EQ(MainForm->FMemoPenColor, text);
    EXPECT_EQ(MainForm->FMemoColor, background);
    EXPECT_EQ(MainForm->Memo->PenColor(), text);
    EXPECT_EQ(MainForm->Memo->Color(), background);

    const TAsciiIniFile settings = ClosedSettings();
    EXPECT_EQ(settings.ReadInteger("Color", "Foreground", 0), Stored(text));
    EXPECT_EQ(settings.ReadInteger("Color", "Background", 0), Stored(background));
}

TEST_F(ColorsFormTest, CancelChangesNeitherTheEditControlNorTheSettings) {
    RunColorsCommand(
        [&] {
            PickCyan();
            // The dialog's own field changes at once while the main form's does not, which is why
            // Cancel has nothing to undo there.
            EXPECT_EQ(ColorsForm->TextColor, clAqua);
        },
        cmCancel);
    EXPECT_EQ(MainForm->FMemoPenColor, clWindowText);
    EXPECT_EQ(MainForm->Memo->PenColor(), clWindowText);
    EXPECT_EQ(MainForm->Memo->Color(), clEntryField);

    const TAsciiIniFile settings = ClosedSettings();
    // After Cancel the settings receive the system colour itself, not the plain value it stands
    // for at the moment.
    EXPECT_EQ(settings.ReadInteger("Color", "Foreground", 0), Stored(clWindowText));
    EXPECT_EQ(settings.ReadInteger("Color", "Background", 0), Stored(clEntryField));
}

TEST_F(ColorsFormTest, SwitchingTheTickedPartMovesWheelAndBarAndChangesNoColour) {
    // A half-bright red and a full cyan differ in both hue and value, so a switch has to move the
    // wheel as well as the bar.
    MainForm->FMemoPenColor = 0x800000;
    MainForm->FMemoColor = 0x00FFFF;
    RunColorsCommand(
        [&] {
            TColorWheel* wheel = ColorsForm->ColorWheel;
            TValueBar* bar = ColorsForm->ValueBar;
            EXPECT_EQ(wheel->Hue(), 0);
            // The red byte 0x80 is 128 of 255, about 0.502 and not exactly 0.5.
            EXPECT_DOUBLE_EQ(bar->Value(), 128.0 / 255);

            ClickControl(ColorsForm->BackgroundRadioButton);
            EXPECT_TRUE(ColorsForm->BackgroundRadioButton->Checked());
            // Cyan lies opposite red, so 768 is half of a full circle of 1536 hue steps.
            EXPECT_EQ(wheel->Hue(), 768);
            EXPECT_DOUBLE_EQ(bar->Value(), 1.0);
            EXPECT_EQ(bar->SelectedColor(), 0x00FFFFu);

            ClickControl(ColorsForm->TextRadioButton);
            EXPECT_EQ(wheel->Hue(), 0);
            EXPECT_EQ(bar->SelectedColor(), 0x800000u);
            // Setting the bar fires its OnChange even without a change, so a switch could carry
            // one part's colour into the other. Both fields are compared after switching there and
            // back to show that it does not.
            EXPECT_EQ(ColorsForm->TextColor, 0x800000u);
            EXPECT_EQ(ColorsForm->BackgroundColor, 0x00FFFFu);
        },
        cmOK);
    EXPECT_EQ(MainForm->FMemoPenColor, 0x800000u);
    EXPECT_EQ(MainForm->FMemoColor, 0x00FFFFu);
}

TEST_F(ColorsFormTest, TheSampleFollowsEveryChangeOfTheWheelAndTheBar) {
    MainForm->FMemoPenColor = clBlack;
    MainForm->FMemoColor = clWhite;
    std::vector<TColorValue> backgrounds;
    RunColorsCommand(
        [&] {
            ClickControl(ColorsForm->BackgroundRadioButton);
            TMemo* sample = ColorsForm->SampleMemo;
            // White has value 1 and no saturation. The click on the rim brings in cyan at full
            // saturation and leaves the value alone, so the result is clAqua.
            ClickWheel(WheelLeftRim, WheelCentre);
            EXPECT_EQ(ColorsForm->BackgroundColor, clAqua) << "white's full value stays";
            backgrounds.push_back(sample->Color());

            TValueBar* bar = ColorsForm->ValueBar;
            // Row 70 gives value 0.5 as soon as the button goes down; the sample does not wait for
            // the release.
            PressMouse(bar, 35, 70);
            backgrounds.push_back(sample->Color());
            // Row -30 lies below the gradient and clamps to value 0, which makes the background
            // black.
            MoveMouse(bar, 35, -30);
            backgrounds.push_back(sample->Color());
            ReleaseMouse(bar, 35, -30);
            EXPECT_EQ(sample->PenColor(), clBlack) << "the text colour stays";
            EXPECT_EQ(ColorsForm->TextColor, clBlack);
        },
        cmOK);
    EXPECT_EQ(backgrounds, (std::vector<TColorValue>{clAqua, HSVToRGB(768, 1.0, 0.5), clBlack}));
    EXPECT_EQ(MainForm->FMemoColor, clBlack);
    EXPECT_EQ(MainForm->Memo->Color(), clBlack);
}

TEST_F(ColorsFormTest, ColoursReachTheNextEditControlAndTheNextStart) {
    RunColorsCommand([&] { PickCyan(); }, cmOK);
    const TColorValue chosen = MainForm->FMemoPenColor;
    EXPECT_EQ(chosen, clAqua);
    // A new file brings a new edit control, which has to take its colours from the main form's
    // fields and not from the old control.
    MainForm->FileNewMIOnClick(MainForm->FileNewMI);
    EXPECT_EQ(MainForm->Memo->PenColor(), chosen) << "a new edit control takes them";

    const TAsciiIniFile settings = ClosedSettings();
    EXPECT_EQ(settings.ReadInteger("Color", "Foreground", 0), Stored(chosen));
    // The old application is destroyed before the new one is made, as in a real restart. Start
    // then builds the forms again and finds the settings in the same test folder.
    App.reset();
    App = std::make_unique<TApplication>();
    Start();
    EXPECT_EQ(MainForm->Memo->PenColor(), chosen);
}

TEST_F(ColorsFormTest, StoredDialogLinksWheelAndBarAndKeepsItsDesignSize) {
    EXPECT_EQ(ColorsForm->Name(), "ColorsForm");
    EXPECT_EQ(ColorsForm->Caption(), "Colors");
    EXPECT_EQ(ColorsForm->HelpContext(), 9);
    EXPECT_EQ(ColorsForm->ColorWheel->Name(), "ColorWheel");
    EXPECT_EQ(ColorsForm->ValueBar->Name(), "ValueBar");
    EXPECT_EQ(ColorsForm->ColorWheel->ValueBar(), ColorsForm->ValueBar);
    EXPECT_EQ(ColorsForm->ColorWheel->CursorSize(), 100);
    RunColorsCommand(
        [&] {
            EXPECT_EQ(ColorsForm->ClientWidth(), 388);
            EXPECT_EQ(ColorsForm->ClientHeight(), 218);
            // The mouse positions used in these tests depend on this size: 141 less two margins of
            // 10 gives the wheel a disc from 10 to 130 and the bar a gradient over the same rows.
            EXPECT_EQ(ColorsForm->ColorWheel->Width(), 141);
            EXPECT_EQ(ColorsForm->ValueBar->Height(), 141);
            EXPECT_EQ(ColorsForm->SampleMemo->Left(), 255);
        },
        cmCancel);
}

TEST_F(ColorsFormTest, TranslationCommandWritesTheDialogsKeys) {
    const std::string text = SaveTranslation();
    for (const char* key :
         {"ColorsForm.Caption \"Colors\"", "ColorsForm.TextRadioButton.Caption \"~Text\"",
          "ColorsForm.BackgroundRadioButton.Caption \"~Background\"",
          "ColorsForm.SampleLabel.Caption \"~Sample:\"", "ColorsForm.OKButton.Caption \"~OK\"",
          "ColorsForm.ExampleText \"This is an example\""})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

TEST_F(ColorsFormTest, ExampleTextComesFromTheLanguageFile) {
    const std::string name = Dir.File("qx_de.lng");
    WriteText(name, "ColorsForm.ExampleText \"Ein Beispiel\"\n"
                    "ColorsForm.TextRadioButton.Caption \"~Schrift\"\n");
    // Applied while the dialog exists but is not showing: the radio button's caption changes right
    // away, the example text is seen in the sample once the dialog opens.
    ApplyLanguage(new TLanguageFile(name));
    EXPECT_EQ(ColorsForm->TextRadioButton->Caption(), "~Schrift");
    RunColorsCommand([&] { EXPECT_EQ(ColorsForm->SampleMemo->Text(), "Ein Beispiel"); }, cmCancel);
    // Ends on a file that does not exist in the folder, so the German texts are not left applied.
    ApplyLanguage(new TLanguageFile(Dir.File("missing.lng")));
}

} // namespace
