// Tests of the message boxes: their layout, buttons, results and language texts.
#include "support/QVKMessageForm.h"

#include "GuiTestSupport.h"
#include "SupportTestSupport.h"

#include "platform/gui/ModalHook.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TListBox.h"
#include "support/CustomMemo.h"
#include "support/QVKDialogs.h"
#include "support/QVKLanguageUnit.h"
#include "support/SystemIconUnit.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Fills a layout request in which only the text height and the optional parts vary, so every
// expected number below can be worked out from these fixed sizes: 32 by 32 icon, 370 wide client
// area, 80 by 30 buttons and a list 110 high.
TMessageLayoutInput Input(int TextHeight, bool ShowCancel, bool ShowHelp = false,
                          bool ShowList = false) {
    TMessageLayoutInput input;
    input.TextHeight = TextHeight;
    input.ImageWidth = 32;
    input.ImageHeight = 32;
    input.ClientWidth = 370;
    input.ButtonWidth = 80;
    input.ButtonHeight = 30;
    input.CancelWidth = 80;
    input.HelpWidth = 80;
    input.ListHeight = 110;
    input.ShowCancel = ShowCancel;
    input.ShowHelp = ShowHelp;
    input.ShowList = ShowList;
    return input;
}

// The shown buttons form one row with gaps of 10, centred in 370. Two buttons take 80 + 10 + 80 =
// 170, so the row starts at (370 - 170) / 2 = 100 and Cancel follows at 190. Three take 260 and
// start at 55. A hidden button still gets a position: without Help, HelpLeft equals OKLeft, and
// without Cancel, CancelLeft is the place just after OK.
TEST(MessageLayout, ButtonsAreCentredTogether) {
    struct TCase {
        const char* What;
        bool ShowCancel;
        bool ShowHelp;
        int Help;
        int OK;
        int Cancel;
    };
    const std::vector<TCase> cases = {
        {"OK alone", false, false, 145, 145, 235},
        {"OK and Cancel", true, false, 100, 100, 190},
        {"Help, OK and Cancel", true, true, 55, 145, 235},
    };
    for (const TCase& c : cases) {
        const TMessageLayout layout = LayOutMessageForm(Input(26, c.ShowCancel, c.ShowHelp));
        EXPECT_EQ(layout.HelpLeft, c.Help) << c.What;
        EXPECT_EQ(layout.OKLeft, c.OK) << c.What;
        EXPECT_EQ(layout.CancelLeft, c.Cancel) << c.What;
    }
}

// Bottom values count upwards from the lower edge of the client area, so the buttons have the
// lowest values and the message lies above them.
TEST(MessageLayout, MessageIsAsHighAsTheTextOrTheIcon) {
    // One line of 16 plus 10 is 26, less than the 32 of the icon, so the icon decides the height
    // and both bottoms are 30 + 10 + 10 = 50.
    const TMessageLayout oneLine = LayOutMessageForm(Input(16 + 10, false));
    EXPECT_EQ(oneLine.MessageHeight, 32);
    EXPECT_EQ(oneLine.ClientHeight, 30 + 10 + 10 + 32 + 10);
    EXPECT_EQ(oneLine.MemoBottom, 50);
    EXPECT_EQ(oneLine.ImageBottom, 50);
    EXPECT_EQ(oneLine.MemoLeft, 52);

    // Three lines give 3 * 16 + 10 = 58, more than the icon. The memo keeps its bottom at 50,
    // while the icon is raised by half of the spare height, (58 - 32) / 2 = 13, to stay centred
    // beside the text.
    const TMessageLayout threeLines = LayOutMessageForm(Input(3 * 16 + 10, false));
    EXPECT_EQ(threeLines.MessageHeight, 58);
    EXPECT_EQ(threeLines.ClientHeight, 118);
    EXPECT_EQ(threeLines.MemoBottom, 40 + 10);
    EXPECT_EQ(threeLines.ImageBottom, 50 + 13);
}

// The same text without a list gives a client height of 118. The list adds its own 110 and a gap
// of 10, and the message moves up by the same 120, from 50 to 170. The list starts below the left
// edge of the text at 52 and keeps an equal margin on the right, which leaves 370 - 104 = 266.
TEST(MessageLayout, ListLiesBetweenTheButtonsAndTheMessage) {
    const TMessageLayout layout = LayOutMessageForm(Input(58, true, false, true));
    EXPECT_EQ(layout.ClientHeight, 118 + 110 + 10);
    EXPECT_EQ(layout.MemoBottom, 50 + 110 + 10);
    EXPECT_EQ(layout.ListLeft, 52);
    EXPECT_EQ(layout.ListWidth, 370 - 2 * 52);
}

// What a message box looked like while it was shown.
struct TShownBox {
    // All values are copies taken inside the modal hook, so the checks made after a dialog
    // function has returned need no access to the form.
    std::string Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int MessageHeight = 0;
    bool OKVisible = false;
    bool CancelVisible = false;
    bool HelpVisible = false;
    bool ListVisible = false;
    int OKLeft = 0;
    int CancelLeft = 0;
    std::string OKCaption;
    std::string CancelCaption;
    std::string Text;
    TSystemIconID Icon = siArrow;
    int IconBottom = 0;
    int MemoBottom = 0;
    // Height of the whole text in the memo, not of a single line; the two are equal only while the
    // message fits on one line.
    int LineHeight = 0;
};

class MessageBoxes : public TGuiTest {
protected:
    // The caption checks expect the built-in texts, so the language event is run with no language
    // before each test, whatever an earlier test has loaded.
    void SetUp() override {
        TGuiTest::SetUp();
        QVKMessageFormOnLanguageEvent(nullptr, true);
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed; a
        // later box would otherwise call into a dead object.
        SetModalHook(nullptr);
        TGuiTest::TearDown();
    }

    // Answers the next box with Answer after recording it in Shown.
    void Answer(std::function<TCommand(TMessageForm&)> Answer) {
        // The hook stays set until it is replaced, so one call can answer several boxes in turn,
        // each overwriting Shown. Recording comes before answering because the answer may press a
        // button or close the window and so change what is visible. The cast to a reference throws
        // if some other kind of window is shown modally.
        SetModalHook([this, Answer](TComponent* Modal) {
            auto& form = dynamic_cast<TMessageForm&>(*Modal);
            Shown = Record(form);
            return Answer(form);
        });
    }

    static TShownBox Record(TMessageForm& Form) {
        TShownBox box;
        box.Caption = Form.Caption();
        box.ClientWidth = Form.ClientWidth();
        box.ClientHeight = Form.ClientHeight();
        box.MessageHeight = Form.MessageMemo->Height();
        box.OKVisible = Form.OKButton->Visible();
        box.CancelVisible = Form.CancelButton->Visible();
        box.HelpVisible = Form.HelpButton->Visible();
        box.ListVisible = Form.ListBox->Visible();
        box.OKLeft = Form.OKButton->Left();
        box.CancelLeft = Form.CancelButton->Left();
        box.OKCaption = Form.OKButton->Caption();
        box.CancelCaption = Form.CancelButton->Caption();
        box.Text = Form.MessageMemo->Text();
        box.Icon = Form.Image->ID();
        box.IconBottom = Form.Image->Bottom();
        box.MemoBottom = Form.MessageMemo->Bottom();
        // TotalHeight measures the wrapped text, while MessageHeight above is the height of the
        // control around it, which is 10 more when the text is taller than the icon.
        box.LineHeight = Form.MessageMemo->TotalHeight();
        return box;
    }

    // Clicks the button and returns cmNull, so that the result of the box comes from the click
    // itself and not from the hook. Answers that return cmOK end the box without touching a
    // button.
    static TCommand Press(TButton* Button) {
        Button->Click();
        return cmNull;
    }

    TShownBox Shown;
};

// Both dialogs are answered by the same hook. The button is 80 wide, so being centred means that
// it starts 40 left of the middle.
TEST_F(MessageBoxes, InformationAndErrorBoxesHaveOneCentredButton) {
    Answer([](TMessageForm& form) { return Press(form.OKButton); });
    DoMessageDlg("Open File", "Opened.");
    EXPECT_EQ(Shown.Caption, "Open File");
    EXPECT_EQ(Shown.Text, "Opened.");
    EXPECT_EQ(Shown.Icon, siIconInformation);
    EXPECT_TRUE(Shown.OKVisible);
    EXPECT_FALSE(Shown.CancelVisible);
    EXPECT_FALSE(Shown.HelpVisible);
    EXPECT_FALSE(Shown.ListVisible);
    EXPECT_EQ(Shown.OKLeft, Shown.ClientWidth / 2 - 40);
    EXPECT_EQ(Shown.OKCaption, "~OK");

    DoErrorDlg("Save File", "Unable to save.");
    EXPECT_EQ(Shown.Icon, siIconError);
    EXPECT_FALSE(Shown.CancelVisible);
    EXPECT_EQ(Shown.OKLeft, Shown.ClientWidth / 2 - 40);
}

TEST_F(MessageBoxes, ConfirmationHasOKAndCancelCentredTogether) {
    Answer([](TMessageForm& form) { return Press(form.OKButton); });
    EXPECT_TRUE(DoConfirmDlg("Exit", "Really?"));
    EXPECT_EQ(Shown.Icon, siIconQuestion);
    EXPECT_TRUE(Shown.CancelVisible);
    // OK, the gap and Cancel are 80 + 10 + 80 = 170 wide together, so the pair starts 85 left of
    // the middle and Cancel starts 90 after OK.
    EXPECT_EQ(Shown.OKLeft, Shown.ClientWidth / 2 - 85);
    EXPECT_EQ(Shown.CancelLeft, Shown.OKLeft + 90);
    EXPECT_EQ(Shown.OKCaption, "~OK");
    EXPECT_EQ(Shown.CancelCaption, "~Cancel");
}

// Each way of leaving the box other than OK has to count as a refusal. The answers return cmNull,
// so the result depends on how the form handles the button, the key or the closing of its frame.
TEST_F(MessageBoxes, ConfirmationIsTrueOnlyForOK) {
    const std::vector<std::pair<const char*, std::function<TCommand(TMessageForm&)>>> answers = {
        {"Cancel button", [](TMessageForm& form) { return Press(form.CancelButton); }},
        {"Esc",
         [](TMessageForm& form) {
             PressKey(&form, kbVK | VK_ESC);
             return cmNull;
         }},
        {"frame closed",
         [](TMessageForm& form) {
             CloseWindow(&form);
             return cmNull;
         }},
    };
    for (const auto& [what, answer] : answers) {
        Answer(answer);
        EXPECT_FALSE(DoConfirmDlg("Exit", "Really?")) << what;
    }
}

TEST_F(MessageBoxes, YesAndNoHaveTheirCaptionsAndResults) {
    // The fourth argument shows Cancel, the sixth shows Help, and the seventh turns OK and Cancel
    // into Yes and No. The same two button objects are used for both pairs, which is why the
    // answers below still press OKButton and CancelButton.
    const auto ask = [] {
        return DoQVKDialog("Save", "Save changes?", nullptr, true, mitWarning, false, true,
                           nullptr);
    };
    Answer([](TMessageForm& form) { return Press(form.OKButton); });
    EXPECT_EQ(ask(), cmYes);
    EXPECT_EQ(Shown.OKCaption, "~Yes");
    EXPECT_EQ(Shown.CancelCaption, "~No");
    EXPECT_EQ(Shown.Icon, siIconWarning);

    Answer([](TMessageForm& form) { return Press(form.CancelButton); });
    EXPECT_EQ(ask(), cmNo);

    // Closing the frame is not the same as pressing No: it gives cmCancel, so a caller can tell an
    // abandoned question from a refusal to save.
    Answer([](TMessageForm& form) {
        CloseWindow(&form);
        return cmNull;
    });
    EXPECT_EQ(ask(), cmCancel);
}

// With a single button there is nothing to cancel, so Esc gives the result of OK. Compare the
// confirmation box, where the same key gives a refusal.
TEST_F(MessageBoxes, EscPressesOKWhenThereIsNoCancel) {
    Answer([](TMessageForm& form) {
        PressKey(&form, kbVK | VK_ESC);
        return cmNull;
    });
    EXPECT_EQ(DoQVKDialog("Note", "Done.", nullptr, false, mitInfo, false, false, nullptr), cmOK);
}

TEST_F(MessageBoxes, EnterPressesTheFocusedOKButton) {
    // The two pointers outlive the box only to be compared as addresses; they must not be
    // dereferenced after the dialog has returned.
    TControl* focused = nullptr;
    TControl* ok = nullptr;
    Answer([&](TMessageForm& form) {
        focused = FocusedControl(&form);
        ok = form.OKButton;
        // Without a focused control no key is sent, and the comparison after the dialog then
        // reports the missing focus.
        if (focused != nullptr)
            PressKeyAtFocus(&form, kbVK | VK_NEWLINE);
        return cmNull;
    });
    EXPECT_EQ(DoQVKDialog("Replace", "Sure?", nullptr, true, mitQuestion, false, false, nullptr),
              cmOK);
    EXPECT_EQ(focused, ok);
}

TEST_F(MessageBoxes, OneLineTakesTheIconsHeight) {
    Answer([](TMessageForm&) { return cmOK; });
    DoMessageDlg("Note", "x");
    // The test makes sense only if one line in the current font plus the 10 around it is lower
    // than the icon, so it stops here when the font is too large.
    ASSERT_LT(Shown.LineHeight + 10, 32);
    EXPECT_EQ(Shown.MessageHeight, 32);
    EXPECT_EQ(Shown.ClientHeight, 30 + 20 + 32 + 10);
    EXPECT_EQ(Shown.IconBottom, Shown.MemoBottom);
}

TEST_F(MessageBoxes, LongMessageGrowsTheBoxByWholeLines) {
    Answer([](TMessageForm&) { return cmOK; });
    DoMessageDlg("Note", "word");
    // Saved now because the next dialog overwrites Shown. A single word cannot wrap, so the total
    // text height is the height of one line here.
    const int lineHeight = Shown.LineHeight;
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "word ";
    DoMessageDlg("Note", text);
    const TShownBox longBox = Shown;
    EXPECT_EQ(longBox.MessageHeight, longBox.LineHeight + 10);
    // The exact number of lines depends on the font, so the test asks for at least three and for a
    // whole multiple of the line height, which means that no line is cut through.
    EXPECT_GE(longBox.LineHeight, 3 * lineHeight);
    EXPECT_EQ(longBox.LineHeight % lineHeight, 0);
    EXPECT_EQ(longBox.ClientHeight, 30 + 20 + longBox.MessageHeight + 10);
    // The box grows upwards around a fixed memo bottom, and the icon is centred beside the text. A
    // message 58 high would raise it by (58 - 32) / 2 = 13.
    EXPECT_EQ(longBox.IconBottom, longBox.MemoBottom + (longBox.MessageHeight - 32) / 2);
}

// The caption of 300 characters comes back with 255, while a message of more than 4000 has to
// arrive whole, since the reason for an error stands at its end, after the path.
TEST_F(MessageBoxes, WrappersCutCaptionsTo255CharactersButNeverTheMessage) {
    const std::string message =
        "Error saving file: /" + std::string(4000, 'd') + "/name.txt File name too long";
    Answer([](TMessageForm&) { return cmOK; });
    DoMessageDlg(std::string(300, 'c'), message);
    EXPECT_EQ(Shown.Caption, std::string(255, 'c'));
    EXPECT_EQ(Shown.Text, message);
    DoErrorDlg("Save File", message);
    EXPECT_EQ(Shown.Text, message);
    DoConfirmDlg("Save File", message);
    EXPECT_EQ(Shown.Text, message);
}

// Gets the object stored with the list line chosen when help is pressed.
TObject* g_HelpItem = nullptr;
// Tells a call that passed no object from a call that never came; g_HelpItem alone would be null
// in both cases.
bool g_HelpCalled = false;
void RecordHelp(TObject* Item) {
    g_HelpCalled = true;
    g_HelpItem = Item;
}

TEST_F(MessageBoxes, HelpButtonPassesTheSelectedLinesObject) {
    TStringList list;
    // The objects live on the stack and the list only refers to them, so neither the list nor the
    // dialog may free them.
    TObject first;
    TObject second;
    list.AddObject("first", &first);
    list.AddObject("second", &second);
    Answer([](TMessageForm& form) {
        // Lines count from 0, so index 1 is the second line. The help procedure runs during the
        // click, while the box is still open.
        form.ListBox->SetItemIndex(1);
        form.HelpButton->Click();
        return cmOK;
    });
    DoQVKDialog("Files", "Choose", &list, false, mitInfo, true, false, RecordHelp);
    EXPECT_TRUE(Shown.HelpVisible);
    EXPECT_TRUE(Shown.ListVisible);
    EXPECT_TRUE(g_HelpCalled);
    EXPECT_EQ(g_HelpItem, &second);
    EXPECT_EQ(list.Count(), 2);

    // g_HelpItem still points to the second object from the first box. Finding it null afterwards
    // therefore proves that the call without a selected line, index -1, passed null.
    g_HelpCalled = false;
    Answer([](TMessageForm& form) {
        form.ListBox->SetItemIndex(-1);
        form.HelpButton->Click();
        return cmOK;
    });
    DoQVKDialog("Files", "Choose", &list, false, mitInfo, true, false, RecordHelp);
    EXPECT_TRUE(g_HelpCalled);
    EXPECT_EQ(g_HelpItem, nullptr);
}

// The language registry as at program start, with the two units' procedures registered.
class MessageTexts : public MessageBoxes {
protected:
    // Runs after the base set-up, so each test starts with an empty registry and must register the
    // procedures it needs itself.
    void SetUp() override {
        MessageBoxes::SetUp();
        Reset();
    }
    // The registry is emptied first and the built-in captions are put back afterwards, so that no
    // translated text stays behind in the global captions for later tests.
    void TearDown() override {
        Reset();
        QVKMessageFormOnLanguageEvent(nullptr, true);
        MessageBoxes::TearDown();
    }
    // Also runs when no language is loaded, since deleting null does nothing. The pointer is
    // cleared because Reset runs again in TearDown and would otherwise delete the same object
    // twice.
    static void Reset() {
        FinalizeLanguageUnit();
        delete g_CurrentLanguageFile;
        g_CurrentLanguageFile = nullptr;
    }
};

TEST_F(MessageTexts, TheSevenTextsComeFirstInAWrittenLanguageFile) {
    InitQVKMessageForm();
    InitQVKDialogs();
    // Stands for any other unit with texts. It is registered last, and its entry is expected last,
    // because the procedures run in the order of their registration. The prefix goes in front of
    // each key, which gives Other.Text.
    RegisterProcForLanguages([](TLanguageFile* Language, bool Apply) {
        std::string text;
        Language->SetPrefix("Other.");
        Language->LL(Apply, text, "Text", "other");
    });
    TTempDir dir;
    TLanguageFile language(dir / "qx_xx.lng");
    UpdateLanguage(&language);
    // The file did not exist before, so each entry is written with its built-in text followed by
    // the three stars.
    EXPECT_EQ(ReadFile(dir / "qx_xx.lng"), "MessageForm.OKButtonCaption \"~OK\" ***\r\n"
                                           "MessageForm.CancelButtonCaption \"~Cancel\" ***\r\n"
                                           "MessageForm.HelpButtonCaption \"~Help\" ***\r\n"
                                           "MessageForm.YesButtonCaption \"~Yes\" ***\r\n"
                                           "MessageForm.NoButtonCaption \"~No\" ***\r\n"
                                           "TextInputForm.OKButtonCaption \"~OK\" ***\r\n"
                                           "TextInputForm.CancelButtonCaption \"~Cancel\" ***\r\n"
                                           "Other.Text \"other\" ***\r\n");
}

TEST_F(MessageTexts, AnAppliedLanguageReachesTheNextBox) {
    InitQVKMessageForm();
    InitQVKDialogs();
    TTempDir dir;
    // The second key is in lower case on purpose: keys match regardless of letter case. Entries
    // left out keep their built-in text, and the prefix keeps equal names apart, so the translated
    // OK of TextInputForm does not change the OK of MessageForm.
    WriteFile(dir / "qx_de.lng", "MessageForm.YesButtonCaption \"~Ja\"\r\n"
                                 "messageform.nobuttoncaption \"~Nein\"\r\n"
                                 "TextInputForm.OKButtonCaption \"~Gut\"\r\n");
    LoadLanguage(dir / "qx_de.lng");
    EXPECT_EQ(YesButtonCaption, "~Ja");
    EXPECT_EQ(OKButtonCaption, "~OK");
    EXPECT_EQ(TextInputOKButtonCaption, "~Gut");

    Answer([](TMessageForm& form) { return Press(form.OKButton); });
    DoQVKDialog("Save", "Save changes?", nullptr, true, mitWarning, false, true, nullptr);
    EXPECT_EQ(Shown.OKCaption, "~Ja");
    EXPECT_EQ(Shown.CancelCaption, "~Nein");
}

} // namespace
