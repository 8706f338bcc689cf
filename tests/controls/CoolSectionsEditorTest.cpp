// The cool bar sections editor as the form designer calls it: new, edited, moved and deleted
// sections, OK with a bad number field, and Cancel restoring every section.
#include "controls/CoolSectionsEditor.h"

#include "ControlsTestSupport.h"
#include "platform/core/ComponentWriter.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TListBox.h"
#include "support/ControlsUtility.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds a bar with sections A, B and C on a shown form and opens its Sections property through
// Edit. The dialog is modal, so the tests cannot act on it after the call; the hook Edit installs
// runs a scripted step inside it and hands back the command that closes it. Results are then read
// from the bar through Section, or as the stored text of the whole bar.
class CoolSectionsEditorTest : public TControlsTest {
protected:
    void SetUp() override {
        TControlsTest::SetUp();
        InitControlsUtility();
        InitCoolBar2Unit();
        Bar = CreateComponent<TCoolBar2>(Form);
        Bar->SetParent(Form);
        Bar->SetName("Bar");
        for (const char* Text : {"A", "B", "C"}) {
            // Add's result serves just for its index; GetSection returns the section at that place
            // as a TCoolSection2, the type whose text and hint are set here.
            TCoolSection2* S = Bar->GetSections().GetSection(Bar->GetSections().Add()->Index());
            S->SetText(Text);
            S->Hint = std::string("hint ") + Text;
        }
        Form->Show();
    }
    void TearDown() override {
        // Edit leaves its hook installed, and that hook refers to this fixture and to a local of
        // Edit that is gone by now, so it is removed before anything is torn down.
        SetModalHook(nullptr);
        TControlsTest::TearDown();
        FinalizeControlsUtility();
    }

    // Edits the bar's Sections; each showing of the dialog runs the next of Steps and ends
    // with its result; other modal forms (the error box) are recorded and closed.
    TClassPropertyEditorReturn Edit(
        std::vector<std::pair<TCommand, std::function<void(TCoolSectionsPropEditDialog&)>>> Steps) {
        // Counts the showings of the dialog within one Edit call. The hook holds it by reference
        // and may run just while Edit is on the stack.
        std::size_t next = 0;
        SetModalHook([&, Steps](TComponent* Modal) -> TCommand {
            auto* dialog = dynamic_cast<TCoolSectionsPropEditDialog*>(Modal);
            if (dialog == nullptr) {
                ++Errors;
                return cmOK;
            }
            // A showing beyond the script is cancelled, so a dialog that keeps coming back ends
            // the edit instead of reading past the end of Steps.
            if (next >= Steps.size())
                return cmCancel;
            const auto& step = Steps[next++];
            step.second(*dialog);
            return step.first;
        });
        return EditClassProperty(*Bar, "Sections");
    }

    static std::vector<std::string> Labels(TCoolSectionsPropEditDialog& D) {
        std::vector<std::string> labels;
        for (int i = 0; i < D.ListBox()->Items().Count(); ++i)
            labels.push_back(D.ListBox()->Items().Strings(i));
        return labels;
    }

    // Looks the section up anew, so a test sees what stands at the place after an edit and holds
    // no pointer from before it.
    TCoolSection2* Section(int Index) const { return Bar->GetSections().GetSection(Index); }

    TCoolBar2* Bar = nullptr;
    // Runs on through the whole test: Edit does not reset it, so a second Edit adds to the count
    // of the first.
    int Errors = 0;
};

TEST_F(CoolSectionsEditorTest, NewSectionsAreTypedInMovedAndStored) {
    std::vector<std::string> Opened;
    std::vector<std::string> Moved;
    EXPECT_EQ(Edit({{cmOK,
                     [&](TCoolSectionsPropEditDialog& D) {
                         Opened = Labels(D);
                         // The dialog opens with the first section selected and its values in the
                         // fields; SetUp set no width or image, so 60 and -1 are the defaults.
                         EXPECT_EQ(D.TextField()->Text(), "A");
                         EXPECT_EQ(D.WidthField()->Text(), "60");
                         EXPECT_EQ(D.ImageField()->Text(), "-1");
                         D.NewClicked(nullptr);
                         // The new section goes behind the three present ones and is selected, so
                         // the fields typed into next belong to it.
                         EXPECT_EQ(D.ListBox()->ItemIndex(), 3);
                         D.TextField()->SetText("Zed");
                         D.WidthField()->SetText("90");
                         D.ImageField()->SetText("2");
                         D.DisabledBox()->SetChecked(true);
                         D.UpdateClicked(nullptr);
                         // Two moves take the new line from 3 to 2 to 1, which gives A, Zed, B, C.
                         D.MoveUpClicked(nullptr);
                         D.MoveUpClicked(nullptr);
                         Moved = Labels(D);
                         D.ListBox()->SetItemIndex(3);
                         D.MoveDownClicked(nullptr);
                     }}}),
              peOk);
    EXPECT_EQ(Opened, (std::vector<std::string>{"0 - A", "1 - B", "2 - C"}));
    EXPECT_EQ(Moved, (std::vector<std::string>{"0 - A", "1 - Zed", "2 - B", "3 - C"}));
    ASSERT_EQ(Bar->GetSections().Count(), 4);
    EXPECT_EQ(Section(1)->Text(), "Zed");
    EXPECT_EQ(Section(1)->Width(), 90);
    EXPECT_EQ(Section(1)->Image(), 2);
    EXPECT_TRUE(Section(1)->Disabled());
    const std::string Stored = StoredFormText(*Bar);
    EXPECT_NE(Stored.find("resource rnCoolHeaders = hex '04000000FFFFFFFF"), std::string::npos)
        << Stored;
    EXPECT_NE(Stored.find("02000000FFFFFFFFFFFFFFFF01"), std::string::npos) << Stored;
}

// From A, B, C the first delete removes B and selects C, now at place 1. Deleting C leaves no line
// at place 1, so the last one, A, is selected.
TEST_F(CoolSectionsEditorTest, DeleteSelectsTheLineAtItsPlaceOrTheLast) {
    std::vector<std::vector<std::string>> Seen;
    Edit({{cmOK, [&](TCoolSectionsPropEditDialog& D) {
               D.ListBox()->SetItemIndex(1);
               D.DeleteClicked(nullptr);
               Seen.push_back(Labels(D));
               EXPECT_EQ(D.TextField()->Text(), "C");
               D.DeleteClicked(nullptr);
               EXPECT_EQ(D.TextField()->Text(), "A");
               D.DeleteClicked(nullptr);
               Seen.push_back(Labels(D));
               // The list is empty by now; one more delete must do no harm.
               D.DeleteClicked(nullptr);
           }}});
    EXPECT_EQ(Seen, (std::vector<std::vector<std::string>>{{"0 - A", "1 - C"}, {}}));
    EXPECT_EQ(Bar->GetSections().Count(), 0);
}

TEST_F(CoolSectionsEditorTest, CancelLeavesEverySectionAsItWas) {
    // Set before the snapshot, so the last section has a value of its own that must survive the
    // cancelled edit.
    Section(2)->SetHotImage(4);
    const std::string Before = StoredFormText(*Bar);
    EXPECT_EQ(Edit({{cmCancel,
                     [&](TCoolSectionsPropEditDialog& D) {
                         // The steps mix typed text, a new section, a move and a deletion, so
                         // Cancel has to undo changes to the order and number of sections as well
                         // as to their values.
                         D.TextField()->SetText("Changed");
                         D.NewClicked(nullptr);
                         D.MoveUpClicked(nullptr);
                         D.ListBox()->SetItemIndex(0);
                         D.DeleteClicked(nullptr);
                     }}}),
              peCancel);
    EXPECT_EQ(StoredFormText(*Bar), Before);
    EXPECT_EQ(Section(0)->Hint, "hint A");
    EXPECT_EQ(Section(2)->Hint, "hint C");
}

TEST_F(CoolSectionsEditorTest, OkWithABadNumberReportsItAndKeepsTheDialog) {
    EXPECT_EQ(Edit({{cmOK,
                     [&](TCoolSectionsPropEditDialog& D) {
                         // The width is too large for a 32-bit integer and is refused. The empty
                         // image field is accepted and stored as 0, so just one error is counted.
                         D.WidthField()->SetText("99999999999");
                         D.ImageField()->SetText("");
                     }},
                    {cmOK,
                     [&](TCoolSectionsPropEditDialog& D) {
                         // The second showing still holds the refused text, so the user can
                         // correct it instead of typing everything again.
                         EXPECT_EQ(D.WidthField()->Text(), "99999999999");
                         D.WidthField()->SetText("70");
                     }}}),
              peOk);
    EXPECT_EQ(Errors, 1);
    EXPECT_EQ(Section(0)->Width(), 70);
    EXPECT_EQ(Section(0)->Image(), 0);
    // The same path with text that is no number: OK brings the error box and the dialog again, and
    // the second step cancels it.
    EXPECT_EQ(
        Edit({{cmOK, [&](TCoolSectionsPropEditDialog& D) { D.MinWidthField()->SetText("x"); }},
              {cmCancel, [](TCoolSectionsPropEditDialog&) {}}}),
        peCancel);
    EXPECT_EQ(Errors, 2);
}

TEST_F(CoolSectionsEditorTest, MnemonicsShowInThePlatformsFormAndNothingIsClipped) {
    // A single & becomes the platform's ~ before the mnemonic letter, while a doubled && stands
    // for a plain & in the text.
    EXPECT_EQ(PlatformMnemonics("Do&wn"), "Do~wn");
    EXPECT_EQ(PlatformMnemonics("A && B"), "A & B");
    Edit({{cmOK, [&](TCoolSectionsPropEditDialog& D) {
               EXPECT_EQ(D.Caption(), "CoolBar sections editor");
               std::vector<std::string> Buttons;
               for (std::size_t i = 0; i < D.ControlCount(); ++i) {
                   const TControl* C = D.Controls(i);
                   if (dynamic_cast<const TButton*>(C) != nullptr)
                       Buttons.push_back(C->Caption());
                   EXPECT_LE(C->Left() + C->Width(), D.ClientWidth()) << C->Caption();
                   // Bottom is measured up from the lower edge of the dialog, so Bottom plus
                   // Height is the upper edge of the control.
                   EXPECT_LE(C->Bottom() + C->Height(), D.ClientHeight()) << C->Caption();
               }
               // The captions are gathered in the order of the dialog's controls, so the order of
               // the buttons is checked along with their texts.
               EXPECT_EQ(Buttons, (std::vector<std::string>{"~New", "~Delete", "~Up", "Do~wn",
                                                            "Update", "~Ok", "~Cancel", "~Help"}));
               EXPECT_TRUE(SaveShotWhenAsked(&D, "cool-sections-editor"));
           }}});
}

} // namespace
