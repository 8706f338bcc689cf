// A stored form with one of every standard control: loading, buttons, keys, menus, hints.
#include "platform/core/ClassRegistry.h"
#include "platform/core/FormDataReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TBevel.h"
#include "platform/gui/TBitBtn.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TGroupBox.h"
#include "platform/gui/THeaderControl.h"
#include "platform/gui/TImage.h"
#include "platform/gui/TImageList.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TListBox.h"
#include "platform/gui/TMainMenu.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TPopupMenu.h"
#include "platform/gui/TRadioButton.h"
#include "platform/gui/TRadioGroup.h"
#include "platform/gui/TStatusBar.h"
#include "platform/gui/TTabSet.h"
#include "platform/gui/TTabbedNotebook.h"
#include "tests/Patience.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The form class of the stored test form: a field per control it uses, a log of handlers.
class TControlsForm : public TForm {
public:
    // Declares the static ClassInfo() that is defined below the class.
    QX_CLASS_INFO
    using TForm::TForm;

    // The stored text names these handlers in its OnClick lines. They are found through the names
    // given in ClassInfo(), so a renamed method needs its entry there and the text kept in step.
    void OKButtonOnClick(TObject* /*Sender*/) { Log.push_back("OK"); }
    void CancelButtonOnClick(TObject* /*Sender*/) { Log.push_back("Cancel"); }
    void FileNewMIOnClick(TObject* /*Sender*/) { Log.push_back("New"); }
    void EditCutPMIOnClick(TObject* /*Sender*/) { Log.push_back("Cut"); }

    // Null until the form is loaded; then each field listed in ClassInfo() points to the stored
    // object of the same name. Objects without a field, such as NumberEdit or Bevel1, are loaded
    // too but cannot be reached this way.
    TButton* OKButton = nullptr;
    // Hides the method of the same name in TForm, which therefore has to be called as
    // TForm::CancelButton().
    TButton* CancelButton = nullptr;
    TBitBtn* HelpButton = nullptr;
    TEdit* TextEdit = nullptr;
    TLabel* FindLabel = nullptr;
    TMainMenu* MainMenu = nullptr;
    TMenuItem* FileMenu = nullptr;
    TMenuItem* FileNewMI = nullptr;
    TMenuItem* MenuItem1 = nullptr;
    TMenuItem* OptionsWrapMI = nullptr;
    TPopupMenu* EditPopupMenu = nullptr;
    TStatusBar* StatusBar = nullptr;
    TListBox* ListBox = nullptr;
    TComboBox* ComboBox = nullptr;
    TRadioGroup* RadioGroup = nullptr;
    TImage* LogoImage = nullptr;
    THeaderControl* Header = nullptr;
    // Handlers append in the order they run, so comparing the whole vector also shows that no
    // other handler ran and none ran twice.
    std::vector<std::string> Log;
};

// Built once, on the first call, and shared from then on. The strings are the link to the stored
// text: a field or handler whose name differs from the one used there would not be connected, even
// though the code still compiles.
const TClass& TControlsForm::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TControlsForm>("TControlsForm", &TForm::ClassInfo())
            .Field("OKButton", &TControlsForm::OKButton)
            .Field("CancelButton", &TControlsForm::CancelButton)
            .Field("HelpButton", &TControlsForm::HelpButton)
            .Field("TextEdit", &TControlsForm::TextEdit)
            .Field("FindLabel", &TControlsForm::FindLabel)
            .Field("MainMenu", &TControlsForm::MainMenu)
            .Field("FileMenu", &TControlsForm::FileMenu)
            .Field("FileNewMI", &TControlsForm::FileNewMI)
            .Field("MenuItem1", &TControlsForm::MenuItem1)
            .Field("OptionsWrapMI", &TControlsForm::OptionsWrapMI)
            .Field("EditPopupMenu", &TControlsForm::EditPopupMenu)
            .Field("StatusBar", &TControlsForm::StatusBar)
            .Field("ListBox", &TControlsForm::ListBox)
            .Field("ComboBox", &TControlsForm::ComboBox)
            .Field("RadioGroup", &TControlsForm::RadioGroup)
            .Field("LogoImage", &TControlsForm::LogoImage)
            .Field("Header", &TControlsForm::Header)
            .Handler("OKButtonOnClick", &TControlsForm::OKButtonOnClick)
            .Handler("CancelButtonOnClick", &TControlsForm::CancelButtonOnClick)
            .Handler("FileNewMIOnClick", &TControlsForm::FileNewMIOnClick)
            .Handler("EditCutPMIOnClick", &TControlsForm::EditCutPMIOnClick)
            .Build();
    return Info;
}

// Writes two upper-case digits per byte, high half first, so 0x1F becomes "1F". No bytes give an
// empty text.
std::string Hex(const std::vector<std::uint8_t>& Bytes) {
    static const char* Digits = "0123456789ABCDEF";
    std::string Text;
    for (std::uint8_t B : Bytes) {
        Text += Digits[B >> 4];
        Text += Digits[B & 15];
    }
    return Text;
}

// Encodes a picture of one colour in memory, so the test needs no image file. The format without
// alpha keeps every pixel opaque.
std::vector<std::uint8_t> PngOf(int Width, int Height, QColor Color) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Color);
    QByteArray Bytes;
    // The buffer writes into Bytes and must be open for writing before the image is saved to it.
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    // The braces pick the vector's iterator-range constructor, which copies each char into an
    // unsigned byte.
    return {Bytes.begin(), Bytes.end()};
}

// Appends the lowest byte first whatever the machine's own order: 10000 is 0x2710 and gives 10 27
// 00 00. The cast to unsigned makes the shifts work on the plain bit pattern of a negative value
// as well.
void Int32(std::vector<std::uint8_t>& Out, std::int32_t V) {
    for (int I = 0; I < 4; ++I)
        Out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(V) >> (8 * I)));
}

// Appends one length byte and then the characters without a terminator: "INS" gives 03 49 4E 53.
// The length has a single byte, so S may hold at most 255 bytes.
void Short(std::vector<std::uint8_t>& Out, const std::string& S) {
    Out.push_back(static_cast<std::uint8_t>(S.size()));
    Out.insert(Out.end(), S.begin(), S.end());
}

// Builds the status bar's binary resource: a count, then for each panel its text and four
// integers, the second being the width. The panel "INS" takes 4 + 16 = 20 bytes, and all four
// panels with the count take 93.
std::vector<std::uint8_t> StatusPanels() {
    std::vector<std::uint8_t> Data;
    // Must match the number of entries in Panels, which is not counted for it.
    Int32(Data, 4);
    const std::pair<const char*, int> Panels[] = {
        {"Message", 200}, {"INS", 50}, {"1:3", 50}, {"Readonly", 80}};
    for (const auto& [Text, Width] : Panels) {
        Short(Data, Text);
        Int32(Data, 0);
        Int32(Data, Width);
        Int32(Data, 1);
        Int32(Data, 0);
    }
    return Data;
}

// Builds the header's binary resource: a count, then for each section its text, four integers, two
// single bytes and one more integer. Each section takes 5 + 16 + 2 + 4 = 27 bytes, so the whole is
// 58 bytes long. The single bytes must stay single, or all that follows would shift.
std::vector<std::uint8_t> HeaderSections() {
    std::vector<std::uint8_t> Data;
    // Goes with the two texts in the loop below; adding a section means raising it too.
    Int32(Data, 2);
    for (const char* Text : {"Name", "Size"}) {
        Short(Data, Text);
        Int32(Data, 0);
        Int32(Data, 120);
        Int32(Data, 10);
        Int32(Data, 10000);
        Data.push_back(1);
        Data.push_back(1);
        Int32(Data, 0);
    }
    return Data;
}

// Returns the complete form as text, with nested objects indented inside their parent. The tests
// compare against its captions, counts and positions, so a change here usually needs one there.
// Positions count from the bottom, and the picture and the two binary lists are inserted as hex
// digits by the helpers above.
std::string FormText() {
    // Menu names an object that only follows further down, so a reference may come before its
    // target. In captions the doubled backslash puts a backslash and a t into the text, not a tab;
    // the tab appears only once the text has been read. The list box holds 'apple' twice on
    // purpose, to exercise dupIgnore together with sorting.
    return "SCU01\n"
           "object ControlsForm: TControlsForm\n"
           "  Caption = 'Standard controls'\n"
           "  ClientWidth = 460\n"
           "  ClientHeight = 330\n"
           "  Menu = MainMenu\n"
           "  object MainMenu: TMainMenu\n"
           "    Font = 'WarpSans' 9\n"
           "    object FileMenu: TMenuItem\n"
           "      Caption = '~File'\n"
           "      object FileNewMI: TMenuItem\n"
           "        Caption = '~New\\tCtrl+N'\n"
           "        ShortCut = 0x126E\n"
           "        Hint = 'Clear the editor ready for a new file'\n"
           "        HelpContext = 4\n"
           "        OnClick = FileNewMIOnClick\n"
           "      end\n"
           "      object MenuItem1: TMenuItem\n"
           "        Caption = '-'\n"
           "        Break = mbSeparator\n"
           "      end\n"
           "      object OptionsWrapMI: TMenuItem\n"
           "        Caption = '~Wrap\\tCtrl+W'\n"
           "        ShortCut = 0x1277\n"
           "        Checked = True\n"
           "        Hint = 'Turn word wrapping on or off'\n"
           "      end\n"
           "    end\n"
           "  end\n"
           "  object EditPopupMenu: TPopupMenu\n"
           "    Font = 'WarpSans Bold' 9\n"
           "    object EditCutPMI: TMenuItem\n"
           "      Caption = 'Cu~t'\n"
           "      OnClick = EditCutPMIOnClick\n"
           "    end\n"
           "  end\n"
           "  object OKButton: TButton\n"
           "    Left = 5\n"
           "    Bottom = 30\n"
           "    Width = 91\n"
           "    Caption = '~Find'\n"
           "    Default = True\n"
           "    Command = 0x8032\n"
           "    ModalResult = 0x8032\n"
           "    TabOrder = 3\n"
           "    OnClick = OKButtonOnClick\n"
           "  end\n"
           "  object CancelButton: TButton\n"
           "    Left = 100\n"
           "    Bottom = 30\n"
           "    Width = 91\n"
           "    Caption = 'Cancel'\n"
           "    Cancel = True\n"
           "    Command = 0x8033\n"
           "    ModalResult = 0x8033\n"
           "    OnClick = CancelButtonOnClick\n"
           "  end\n"
           "  object HelpButton: TBitBtn\n"
           "    Left = 195\n"
           "    Bottom = 30\n"
           "    Width = 91\n"
           "    Kind = bkHelp\n"
           "  end\n"
           "  object TextEdit: TEdit\n"
           "    Left = 80\n"
           "    Bottom = 295\n"
           "    Width = 206\n"
           "    Height = 22\n"
           "    Text = 'QX v1.2.3'\n"
           "    TabOrder = 0\n"
           "  end\n"
           "  object NumberEdit: TEdit\n"
           "    Left = 80\n"
           "    Bottom = 268\n"
           "    Width = 56\n"
           "    Height = 22\n"
           "    NumbersOnly = True\n"
           "    PenColor = clBlue\n"
           "    BorderStyle = bsNone\n"
           "    AutoSize = False\n"
           "    AutoScroll = False\n"
           "    ParentColor = True\n"
           "    ReadOnly = False\n"
           "  end\n"
           "  object FindLabel: TLabel\n"
           "    Left = 5\n"
           "    Bottom = 298\n"
           "    Width = 31\n"
           "    Height = 16\n"
           "    Caption = 'F~ind:'\n"
           "    AutoSize = True\n"
           "    FocusControl = TextEdit\n"
           "  end\n"
           "  object CaseCheckBox: TCheckBox\n"
           "    Left = 80\n"
           "    Bottom = 240\n"
           "    Width = 206\n"
           "    Caption = '~Case sensitive'\n"
           "    Color = clDlgWindow\n"
           "    Checked = True\n"
           "  end\n"
           "  object TextRadioButton: TRadioButton\n"
           "    Left = 10\n"
           "    Bottom = 215\n"
           "    Width = 81\n"
           "    Caption = '~Text'\n"
           "    Checked = True\n"
           "  end\n"
           "  object BackgroundRadioButton: TRadioButton\n"
           "    Left = 105\n"
           "    Bottom = 215\n"
           "    Width = 136\n"
           "    Caption = '~Background'\n"
           "  end\n"
           "  object GroupBox: TGroupBox\n"
           "    Left = 300\n"
           "    Bottom = 230\n"
           "    Width = 150\n"
           "    Height = 90\n"
           "    Caption = 'Group'\n"
           "    object InnerCheckBox: TCheckBox\n"
           "      Left = 10\n"
           "      Bottom = 10\n"
           "      Width = 120\n"
           "      Caption = 'Inside'\n"
           "    end\n"
           "  end\n"
           "  object RadioGroup: TRadioGroup\n"
           "    Left = 300\n"
           "    Bottom = 110\n"
           "    Width = 150\n"
           "    Height = 110\n"
           "    Caption = 'Choice'\n"
           "    Items = ('One', 'Two', 'Three')\n"
           "    ItemIndex = 1\n"
           "  end\n"
           "  object Bevel1: TBevel\n"
           "    Left = 5\n"
           "    Bottom = 205\n"
           "    Width = 286\n"
           "    Height = 6\n"
           "    Shape = bsTopLine\n"
           "  end\n"
           "  object LogoImage: TImage\n"
           "    Left = 5\n"
           "    Bottom = 120\n"
           "    Width = 40\n"
           "    Height = 40\n"
           "    Center = True\n"
           "    Stretch = False\n"
           "    resource rnPicture = hex '" +
           Hex(PngOf(24, 24, Qt::darkCyan)) +
           "'\n"
           "  end\n"
           "  object ListBox: TListBox\n"
           "    Left = 55\n"
           "    Bottom = 100\n"
           "    Width = 100\n"
           "    Height = 95\n"
           "    Sorted = True\n"
           "    Duplicates = dupIgnore\n"
           "    Items = ('pear', 'apple', 'plum', 'apple')\n"
           "  end\n"
           "  object ComboBox: TComboBox\n"
           "    Left = 165\n"
           "    Bottom = 170\n"
           "    Width = 120\n"
           "    Height = 25\n"
           "    Style = csDropDownList\n"
           "    DropDownCount = 4\n"
           "    Items = ('Printer A', 'PDF file')\n"
           "  end\n"
           "  object TabSet: TTabSet\n"
           "    Left = 165\n"
           "    Bottom = 135\n"
           "    Width = 120\n"
           "    Height = 25\n"
           "    Tabs = ('First', 'Second')\n"
           "  end\n"
           "  object Notebook: TTabbedNotebook\n"
           "    Left = 165\n"
           "    Bottom = 70\n"
           "    Width = 120\n"
           "    Height = 60\n"
           "    Pages = ('Page 1', 'Page 2')\n"
           "  end\n"
           "  object Header: THeaderControl\n"
           "    Align = alNone\n"
           "    Left = 300\n"
           "    Bottom = 70\n"
           "    Width = 150\n"
           "    Height = 30\n"
           "    resource rnHeaders = hex '" +
           Hex(HeaderSections()) +
           "'\n"
           "  end\n"
           "  object Images: TImageList\n"
           "  end\n"
           "  object StatusBar: TStatusBar\n"
           "    Color = clDlgWindow\n"
           "    Spacing = 3\n"
           "    Height = 21\n"
           "    resource rnStatusPanels = hex '" +
           Hex(StatusPanels()) +
           "'\n"
           "  end\n"
           "end\n";
}

// Loads a fresh copy of the stored form for each test, so clicks, checks and focus changes in one
// test do not reach the next. App owns the form; the Form pointer is only for access.
class StoredControlsTest : public testing::Test {
protected:
    void SetUp() override {
        // The text names its classes, so they must be registered before the form is loaded. A
        // class newly used in FormText() has to be added here as well.
        RegisterClasses({&TControlsForm::ClassInfo(),   &TButton::ClassInfo(),
                         &TBitBtn::ClassInfo(),         &TLabel::ClassInfo(),
                         &TEdit::ClassInfo(),           &TCheckBox::ClassInfo(),
                         &TRadioButton::ClassInfo(),    &TRadioGroup::ClassInfo(),
                         &TGroupBox::ClassInfo(),       &TBevel::ClassInfo(),
                         &TImage::ClassInfo(),          &TListBox::ClassInfo(),
                         &TComboBox::ClassInfo(),       &TMainMenu::ClassInfo(),
                         &TMenuItem::ClassInfo(),       &TPopupMenu::ClassInfo(),
                         &TStatusBar::ClassInfo(),      &TTabSet::ClassInfo(),
                         &TTabbedNotebook::ClassInfo(), &THeaderControl::ClassInfo(),
                         &TImageList::ClassInfo()});
        App = std::make_unique<TApplication>();
        // The form is created empty first; loading then fills this existing object instead of
        // making a second one.
        Form = CreateComponent<TControlsForm>(App.get());
        const TFormData Data = ReadFormData(FormText(), "controls.form");
        // at() throws when the text yields no form, so a bad text fails the test here instead of
        // reading past the end.
        LoadFormObject(*Form, Data.Forms.at(0));
        // Set after loading, so Hints collects only what changes during the test itself.
        App->OnHint = [this](TObject*) { Hints.push_back(App->Hint()); };
    }

    // For tests that send keys or depend on focus: Qt gives keyboard focus and runs shortcuts only
    // in an active window. ASSERT_TRUE leaves just this helper, so after a timeout the failure is
    // recorded but the calling test still goes on.
    void ShowActive() {
        Form->Show();
        // Activation applies to top-level windows, so it is asked of window() and not of the
        // form's own widget, which may lie inside one.
        QWidget* Window = Form->Widget()->window();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window, PatienceMs));
    }

    std::unique_ptr<TApplication> App;
    TControlsForm* Form = nullptr;
    std::vector<std::string> Hints;
};

TEST_F(StoredControlsTest, EveryControlLoadsWithItsStoredValues) {
    Form->Show();
    EXPECT_EQ(Form->OKButton->Caption(), "~Find");
    // The class library marks the mnemonic with '~' and Qt with '&'. Caption() keeps the stored
    // form, and only the widget's text is converted.
    EXPECT_EQ(qobject_cast<QPushButton*>(Form->OKButton->Widget())->text(), "&Find");
    // The stored button has no Command line; the value follows from Kind = bkHelp.
    EXPECT_EQ(Form->HelpButton->Command(), cmHelp);
    EXPECT_EQ(Form->TextEdit->Text(), "QX v1.2.3");
    EXPECT_EQ(Form->FindLabel->FocusControl(), Form->TextEdit);
    EXPECT_EQ(Form->RadioGroup->ItemCount(), 3);
    // Counted from 0, so 1 is 'Two'.
    EXPECT_EQ(Form->RadioGroup->ItemIndex(), 1);
    EXPECT_FALSE(Form->LogoImage->Picture().Empty());
    // Four strings are stored, but the second 'apple' is ignored and the rest are sorted: apple,
    // pear, plum.
    EXPECT_EQ(Form->ListBox->Items().Count(), 3);
    EXPECT_EQ(Form->ListBox->Items().Strings(0), "apple");
    EXPECT_EQ(Form->ComboBox->Items().Count(), 2);
    ASSERT_EQ(Form->Header->Sections().Count(), 2);
    EXPECT_EQ(Form->Header->Sections().Items(1)->Text(), "Size");
    // 122 is two more than the 120 in the first section's record, so the position is not simply
    // that stored number.
    EXPECT_EQ(Form->Header->Sections().Items(1)->Left(), 121 + 1);
    ASSERT_EQ(Form->StatusBar->Panels().Count(), 4);
    EXPECT_EQ(Form->StatusBar->Panels().Items(3)->Text(), "Readonly");
    // The text sets no Align for the status bar, so this is the class's own default. It puts the
    // bar at the bottom edge, which is 0 here, and stretches it to the form's client width.
    EXPECT_EQ(Form->StatusBar->Align(), alBottom);
    EXPECT_EQ(Form->StatusBar->Bottom(), 0);
    EXPECT_EQ(Form->StatusBar->Width(), Form->ClientWidth());
    // Counts the top level only, which is the File menu; its own count of 3 includes the
    // separator.
    ASSERT_EQ(Form->MainMenu->Items()->Count(), 1);
    EXPECT_EQ(Form->FileMenu->Count(), 3);
    EXPECT_TRUE(Form->MenuItem1->IsSeparator());
    EXPECT_EQ(Form->DefaultButton(), Form->OKButton);
    // The qualified call reaches the base class's method, which the form's field of the same name
    // hides. It finds the button stored with Cancel = True.
    EXPECT_EQ(Form->TForm::CancelButton(), Form->CancelButton);
}

// The form is shown with Show(), so no modal loop is running; the test checks only that the click
// runs the handler and hands the button's ModalResult to the form, which is what would end a loop.
TEST_F(StoredControlsTest, ButtonClickRunsOnClickAndEndsAModalShowing) {
    Form->Show();
    QTest::mouseClick(Form->OKButton->Widget(), Qt::LeftButton);
    EXPECT_EQ(Form->Log, std::vector<std::string>{"OK"});
    EXPECT_EQ(Form->ModalResult(), cmOK);
}

TEST_F(StoredControlsTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    ShowActive();
    // With the edit focused, neither button gets the keys directly, so they have to reach the
    // form's default and cancel buttons from there.
    Form->TextEdit->SetFocus();
    QTest::keyClick(Form->TextEdit->Widget(), Qt::Key_Return);
    QTest::keyClick(Form->TextEdit->Widget(), Qt::Key_Escape);
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"OK", "Cancel"}));
}

// The focused button takes Enter before the default one does. The log must hold "Cancel" alone; an
// extra "OK" would mean that both had reacted.
TEST_F(StoredControlsTest, EnterPressesTheFocusedButtonRatherThanTheDefault) {
    ShowActive();
    Form->CancelButton->SetFocus();
    QTest::keyClick(Form->CancelButton->Widget(), Qt::Key_Return);
    EXPECT_EQ(Form->Log, std::vector<std::string>{"Cancel"});
}

TEST_F(StoredControlsTest, LabelFitsItsTextAndItsMnemonicFocusesItsControl) {
    ShowActive();
    // Lets pending events run, so that a resize still waiting in the queue is done before the
    // widths are compared.
    QApplication::processEvents();
    auto* Label = qobject_cast<QLabel*>(Form->FindLabel->Widget());
    EXPECT_EQ(Label->buddy(), Form->TextEdit->Widget());
    // The stored width of 31 gives way to the one Qt proposes for the text, since AutoSize is on.
    // The position stays at the stored 298.
    EXPECT_EQ(Form->FindLabel->Width(), Label->sizeHint().width());
    EXPECT_EQ(Form->FindLabel->Bottom(), 298);
    Form->OKButton->SetFocus();
    QTest::keyClick(Form->OKButton->Widget(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(Form->TextEdit->Focused());
}

// The form is not shown here, as the actions exist once it is loaded. The shortcut comes from the
// ShortCut value 0x126E, while "Ctrl+N" after the tab is only part of the caption. The separator's
// '-' must not show up as text.
TEST_F(StoredControlsTest, MenuCaptionsBecomeQtTextsWithTheShortcutText) {
    EXPECT_EQ(Form->FileMenu->Action()->text(), "&File");
    EXPECT_EQ(Form->FileNewMI->Action()->text(), "&New\tCtrl+N");
    EXPECT_EQ(Form->FileNewMI->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(Form->MenuItem1->Action()->isSeparator());
    EXPECT_TRUE(Form->MenuItem1->Action()->text().isEmpty());
    EXPECT_TRUE(Form->OptionsWrapMI->Action()->isChecked());
}

TEST_F(StoredControlsTest, MenuShortcutRunsTheItemsOnClick) {
    ShowActive();
    QTest::keyClick(Form->TextEdit->Widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Form->Log, std::vector<std::string>{"New"});
    // The key went to the edit, so its unchanged text shows that the menu took the shortcut and
    // the edit did not act on it as well.
    EXPECT_EQ(Form->TextEdit->Text(), "QX v1.2.3");
}

// A checkable Qt action flips its own state when triggered, so the menu item has to undo that. The
// item starts checked and has no OnClick, so it must still be checked after trigger(); only
// SetChecked() changes it.
TEST_F(StoredControlsTest, ChoosingACheckedItemLeavesTheCheckToTheProgram) {
    Form->OptionsWrapMI->Action()->trigger();
    EXPECT_TRUE(Form->OptionsWrapMI->Action()->isChecked());
    Form->OptionsWrapMI->SetChecked(false);
    EXPECT_FALSE(Form->OptionsWrapMI->Action()->isChecked());
}

TEST_F(StoredControlsTest, HighlightedMenuItemsHintBecomesTheApplicationsHint) {
    ShowActive();
    QMenu* File = Form->FileMenu->SubMenu();
    ASSERT_NE(File, nullptr);
    // popup() returns at once, unlike exec(), so the test can go on and work the open menu.
    File->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(File, PatienceMs));
    // Highlights the item directly, with no need for a mouse, whose position on the test machine
    // is unknown.
    File->setActiveAction(Form->FileNewMI->Action());
    EXPECT_EQ(App->Hint(), "Clear the editor ready for a new file");
    File->setActiveAction(Form->OptionsWrapMI->Action());
    EXPECT_EQ(App->Hint(), "Turn word wrapping on or off");
    // Compares the full list, so a repeated hint, or an empty one between the two items, would
    // fail too.
    EXPECT_EQ(Hints, (std::vector<std::string>{"Clear the editor ready for a new file",
                                               "Turn word wrapping on or off"}));
    // An open popup holds the keyboard and mouse, so it is closed before the test ends.
    File->hide();
}

// The stored HelpContext of 4 must arrive at OnHelp exactly once, as the panel number.
TEST_F(StoredControlsTest, F1OnAHighlightedItemShowsItsHelpContext) {
    std::vector<int> Panels;
    App->OnHelp = [&](TObject*, int Panel) { Panels.push_back(Panel); };
    ShowActive();
    QMenu* File = Form->FileMenu->SubMenu();
    File->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(File, PatienceMs));
    File->setActiveAction(Form->FileNewMI->Action());
    // Sent to the menu itself, since an open popup receives the keys instead of the form.
    QTest::keyClick(File, Qt::Key_F1);
    EXPECT_EQ(Panels, std::vector<int>{4});
    File->hide();
}

// The form is not shown in this test, so the popup menu has to work without it. EditCutPMI has no
// field in the form class, so the item is reached through the menu widget's actions.
TEST_F(StoredControlsTest, PopupMenuShowsAtAPointAndRunsTheChosenItem) {
    Form->EditPopupMenu->Popup(100, 500);
    QMenu* Menu = Form->EditPopupMenu->PopupWidget();
    ASSERT_NE(Menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu, PatienceMs));
    // An assertion and not an expectation, because the lines below index the list and would read
    // past its end if it were empty.
    ASSERT_EQ(Menu->actions().size(), 1);
    EXPECT_EQ(Menu->actions()[0]->text(), "Cu&t");
    // Triggering the action stands for the user's choice and must lead to the OnClick named in the
    // stored text.
    Menu->actions()[0]->trigger();
    EXPECT_EQ(Form->Log, std::vector<std::string>{"Cut"});
    Menu->hide();
}

} // namespace
