// The print command's dialog: the printer list, the choice of printer, Setup's failure,
// All and Selection, the header choice, help, the texts, and the box when no printer exists.
#include "editor/QXPrintDialogUnit.h"

#include "EditorTestSupport.h"
#include "editor/MainFormUnit.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TPrinter.h"
#include "platform/gui/TRadioButton.h"
#include "platform/os/TAsciiIniFile.h"
#include "support/CustomMemo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A printer whose queues are the test's; "PDF file" is not among them unless listed.
class TListedPrinter : public TPrinter {
public:
    // An empty list of names stands for a system without printers.
    explicit TListedPrinter(std::vector<std::string> Names) : FNames(std::move(Names)) {}
    // The list is rebuilt on every call; without Clear the names would pile up. The returned
    // reference points to the member, so the next call changes what an earlier caller still holds.
    const TStrings& Printers() override {
        FList.Clear();
        for (const std::string& name : FNames)
            FList.Add(name);
        return FList;
    }

private:
    std::vector<std::string> FNames;
    TStringList FList;
};

class PrintDialogTest : public EditorTest {
protected:
    // The variable names a socket that does not exist, which keeps the machine's real print queues
    // out of the tests. Dir belongs to the base class and is therefore ready before NoServer is
    // built from it.
    PrintDialogTest() : NoServer("CUPS_SERVER", Dir.File("no-cupsd.sock").c_str()) {}

    void SetUp() override {
        EditorTest::SetUp();
        Start();
        // SetPrinter hands back the printer used before. TearDown must restore it, because Queues
        // is destroyed with the fixture and the program would be left with a dangling pointer.
        Old = SetPrinter(&Queues);
    }
    void TearDown() override {
        SetPrinter(Old);
        EditorTest::TearDown();
    }

    // Runs the print command; In works the dialog, which then ends with Result.
    void RunPrintCommand(const std::function<void()>& In, TCommand Result) {
        // In runs while the dialog is open, so it can use the controls and queue further steps for
        // dialogs opened on top or afterwards.
        Modal.Then([&](TComponent* Shown) {
            EXPECT_EQ(Shown, QXPrintDialog);
            In();
            return Result;
        });
        MainForm->FilePrintMIOnClick(MainForm->FilePrintMI);
    }

    // The user picks entry Index of the printer list.
    void Choose(int Index) {
        // The handler is called by hand with the same index, so that the dialog reacts as it does
        // to a user's pick.
        QXPrintDialog->PrinterComboBox->SetItemIndex(Index);
        QXPrintDialog->PrinterComboBox->OnItemSelect(QXPrintDialog->PrinterComboBox, Index);
    }

    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        const TStrings& list = QXPrintDialog->PrinterComboBox->Items();
        for (int i = 0; i < list.Count(); ++i)
            items.push_back(list.Strings(i));
        return items;
    }

    TEnvGuard NoServer;
    // The positions matter to the tests: 0 and 1 are ordinary queues, 2 is the PDF file printer.
    TListedPrinter Queues{{"laser", "colour", PdfFilePrinter}};
    TPrinter* Old = nullptr;
};

TEST_F(PrintDialogTest, ListsThePrintersAndTheChoiceHoldsAtOnceAndAfterCancel) {
    Queues.SetPrinterIndex(0);
    RunPrintCommand(
        [&] {
            EXPECT_EQ(Items(), (std::vector<std::string>{"laser", "colour", "PDF file"}));
            EXPECT_EQ(QXPrintDialog->PrinterComboBox->ItemIndex(), 0);
            Choose(1);
            // Picking an entry changes the printer itself, not a pending setting, so cancelling
            // the dialog does not take it back; the second run shows the same entry preset.
            EXPECT_EQ(Queues.PrinterIndex(), 1) << "before OK";
        },
        cmCancel);
    EXPECT_EQ(Queues.PrinterIndex(), 1);
    RunPrintCommand([&] { EXPECT_EQ(QXPrintDialog->PrinterComboBox->ItemIndex(), 1); }, cmCancel);
    EXPECT_TRUE(Modal.Done());
}

TEST_F(PrintDialogTest, SetupFailureIsShownAndTheDialogStaysOpen) {
    RunPrintCommand(
        [&] {
            // Setup shows the printer itself as a modal component; throwing from this step stands
            // in for a driver that fails.
            Modal.Then([](TComponent* Shown) -> TCommand {
                EXPECT_EQ(Shown, Printer());
                throw Exception("driver gone");
            });
            // This answers the error box that the dialog puts up after catching the exception.
            Modal.ThenResult(cmOK);
            QXPrintDialog->SetupPrinterButton->OnClick(QXPrintDialog->SetupPrinterButton);
            // A null modal result means that nothing has asked the print dialog to close.
            EXPECT_EQ(QXPrintDialog->ModalResult(), cmNull);
        },
        cmCancel);
    // The three are the print dialog, the printer's setup and the error box, in that order, so
    // index 2 is the error.
    ASSERT_EQ(Modal.Shown().size(), 3u);
    EXPECT_EQ(Modal.Shown()[2].Caption, "Setup Printer");
    EXPECT_EQ(Modal.Shown()[2].Text, "Error displaying printer options: driver gone");
}

TEST_F(PrintDialogTest, SelectionIsPresetWhenThereIsOneAndTheTwoAreExclusive) {
    Type("one two three");
    RunPrintCommand(
        [&] {
            EXPECT_TRUE(QXPrintDialog->AllRadioButton->Checked());
            EXPECT_FALSE(QXPrintDialog->SelectionRadioButton->Checked());
        },
        cmCancel);
    // Offsets 4 to 7 cover the word "two"; any selection is enough to change the preset from All
    // to Selection.
    MainForm->Memo->SetSel(4, 7);
    RunPrintCommand(
        [&] {
            EXPECT_TRUE(QXPrintDialog->SelectionRadioButton->Checked());
            EXPECT_FALSE(QXPrintDialog->AllRadioButton->Checked());
            // The button is checked first and its handler called after it; the handler's part is
            // to clear the other button.
            QXPrintDialog->AllRadioButton->SetChecked(true);
            QXPrintDialog->AllRadioButtonOnClick(QXPrintDialog->AllRadioButton);
            EXPECT_FALSE(QXPrintDialog->SelectionRadioButton->Checked());
            QXPrintDialog->SelectionRadioButton->SetChecked(true);
            QXPrintDialog->SelectionRadioButtonOnClick(QXPrintDialog->SelectionRadioButton);
            EXPECT_FALSE(QXPrintDialog->AllRadioButton->Checked());
        },
        cmCancel);
}

TEST_F(PrintDialogTest, HeaderChoiceIsKeptOnlyOnOkAndSaved) {
    MainForm->FPrintHeader = true;
    RunPrintCommand(
        [&] {
            EXPECT_TRUE(QXPrintDialog->HeaderCheckBox->Checked());
            QXPrintDialog->HeaderCheckBox->SetChecked(false);
        },
        cmCancel);
    EXPECT_TRUE(MainForm->FPrintHeader);
    // OK, then the PDF file's dialog is cancelled: the run ends, the choice stays.
    Queues.SetPrinterIndex(2);
    RunPrintCommand(
        [&] {
            QXPrintDialog->HeaderCheckBox->SetChecked(false);
            // The PDF file's dialog comes only after the print dialog has ended with OK, so its
            // answer is queued from within the first.
            Modal.ThenResult(cmCancel);
        },
        cmOK);
    // The header choice is taken over before printing starts, which is why cancelling the run does
    // not undo it.
    EXPECT_FALSE(MainForm->FPrintHeader);
    EXPECT_EQ(Panel(0), "Printing cancelled");
    TAsciiIniFile ini(Dir.File("qx.ini"));
    MainForm->WriteSettings(ini);
    // WriteSettings fills the ini object; the text is looked for on disk only after UpdateFile.
    ini.UpdateFile();
    EXPECT_NE(ReadText(Dir.File("qx.ini")).find("PrintHeader=False"), std::string::npos)
        << ReadText(Dir.File("qx.ini"));
}

TEST_F(PrintDialogTest, HelpShowsPanelFive) {
    std::vector<int> panels;
    // The handler records the panel numbers instead of showing help, so the comparison also proves
    // that one click asks exactly once.
    App->OnHelp = [&](TObject*, int Panel) { panels.push_back(Panel); };
    EXPECT_EQ(QXPrintDialog->HelpContext(), 5);
    RunPrintCommand([&] { QXPrintDialog->HelpButton->Click(); }, cmCancel);
    EXPECT_EQ(panels, std::vector<int>{5});
}

TEST_F(PrintDialogTest, NoPrinterGivesTheBoxAndNoDialog) {
    TListedPrinter none({});
    SetPrinter(&none);
    Modal.ThenResult(cmOK);
    MainForm->FilePrintMIOnClick(MainForm->FilePrintMI);
    // The local printer is replaced before the checks: a failing ASSERT leaves the test at once,
    // and the program must not keep a pointer to a destroyed object.
    SetPrinter(&Queues);
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].Caption, "Print");
    EXPECT_EQ(Modal.Shown()[0].Text, "You don't have a printer configured.");
}

TEST_F(PrintDialogTest, TranslationCommandWritesTheDialogsKeysAndTexts) {
    const std::string text = SaveTranslation();
    // The last two keys belong to texts of the dialog, not to captions of its controls; both kinds
    // must reach the file, and trailing blanks inside the quotes are kept.
    for (const char* key :
         {"QXPrintDialog.Caption \"Print\"", "QXPrintDialog.PrinterLabel.Caption \"~Printer:\"",
          "QXPrintDialog.SetupPrinterButton.Caption \"~Setup...\"",
          "QXPrintDialog.HeaderCheckBox.Caption \"~Header\"",
          "QXPrintDialog.SelectionRadioButton.Caption \"Selection\"",
          "QXPrintDialog.PrinterSetupTitle \"Setup Printer\"",
          "QXPrintDialog.PrinterSetupError \"Error displaying printer options: \""})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

} // namespace
