// The header sections editor as the form designer calls it: found by the property's class,
// run through the modal hook, live edits, OK storing, Cancel restoring byte for byte.
#include "controls/CustomHeaderSectionsEditor.h"

#include "ControlsTestSupport.h"
#include "controls/MultiColumnListBox.h"
#include "platform/core/ComponentWriter.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TListBox.h"
#include "support/ControlsUtility.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The tests play the user of a modal dialog: Edit installs a hook, asks for the property's editor,
// and the hook runs the test's steps on the open dialog and returns the command that closes it.
// Field edits reach the header's sections while the dialog is still open, so steps can check both
// sides at once. What OK or Cancel leaves behind is then read from the header or from its stored
// form text, where Hex helps to find a text among the resource bytes.
std::string Hex(const std::string& Text) {
    static const char* const Digits = "0123456789ABCDEF";
    std::string hex;
    // Taking the bytes as unsigned keeps the index into Digits between 0 and 15 for characters
    // above 127 as well. The high half comes first, so "Z" becomes 5A.
    for (unsigned char c : Text) {
        hex += Digits[c >> 4];
        hex += Digits[c & 15];
    }
    return hex;
}

class SectionsEditorTest : public TControlsTest {
protected:
    void SetUp() override {
        TControlsTest::SetUp();
        InitControlsUtility();
        InitCustomHeaderControlUnit();
        InitMultiColumnListBoxUnit();
        Header = CreateComponent<TCustomHeaderControl>(Form);
        Header->SetParent(Form);
        Header->SetName("Columns");
        Header->SetHeight(24);
        // The empty text in the middle gives a section that the dialog lists as "(Untitled)".
        for (const char* Text : {"A", "", "C"})
            Header->GetSections().Add()->SetText(Text);
        Form->Show();
    }
    void TearDown() override {
        // The hook refers to arguments of an Edit call that has already returned, so it is removed
        // before the form is taken down.
        SetModalHook(nullptr);
        TControlsTest::TearDown();
        FinalizeControlsUtility();
    }

    // Edits Sections of Header with Steps run on the open dialog, which then ends with Result.
    TClassPropertyEditorReturn
    Edit(TCommand Result, const std::function<void(TCustomHeaderSectionsPropEditDialog&)>& Steps,
         TComponent* Component = nullptr, const char* Property = "Sections") {
        // The hook runs while EditClassProperty waits for the dialog, so the steps are finished
        // and the closing command is known when that call returns.
        SetModalHook([&](TComponent* Modal) {
            auto* dialog = dynamic_cast<TCustomHeaderSectionsPropEditDialog*>(Modal);
            EXPECT_NE(dialog, nullptr);
            // A failed EXPECT does not stop the lambda, and ASSERT cannot be used in a function
            // that returns a value, so the null pointer is kept from the steps by hand.
            if (dialog != nullptr)
                Steps(*dialog);
            return Result;
        });
        return EditClassProperty(Component != nullptr ? *Component : *Header, Property);
    }

    static std::vector<std::string> Labels(TCustomHeaderSectionsPropEditDialog& D) {
        std::vector<std::string> labels;
        for (int i = 0; i < D.ListBox()->Items().Count(); ++i)
            labels.push_back(D.ListBox()->Items().Strings(i));
        return labels;
    }

    // Stands in for a pick by the user: the index is set and the select event is then called
    // directly with the box as sender.
    static void Choose(TComboBox* Box, int Index) {
        Box->SetItemIndex(Index);
        Box->OnItemSelect(Box, Index);
    }

    TCustomHeaderSection* Section(int Index) const { return Header->GetSections().GetItem(Index); }

    TCustomHeaderControl* Header = nullptr;
};

TEST_F(SectionsEditorTest, TheRegistryGivesTheEditorForEveryPropertyOfTheSectionsClass) {
    EXPECT_NE(FindClassPropertyEditor(TCustomHeaderSections::ClassInfo()), nullptr);
    auto* List = CreateComponent<TMultiColumnListBox>(Form);
    std::vector<std::string> Seen;
    // The property has another name and sits on another component here; the editor is found
    // because the property's class is the same.
    EXPECT_EQ(Edit(
                  cmOK, [&](TCustomHeaderSectionsPropEditDialog& D) { Seen = Labels(D); }, List,
                  "HeaderColumns"),
              peOk);
    EXPECT_EQ(Seen, (std::vector<std::string>{"0 - Column 1", "1 - Column 2"}));
    EXPECT_TRUE(List->ComponentState().Contains(csDesigning));
    // This section list is built on a null pointer and belongs to no header, so the editor answers
    // peNoEditor and opens no dialog.
    TCustomHeaderSections Loose(nullptr);
    TPersistent* Object = &Loose;
    EXPECT_EQ(TCustomHeaderSectionsPropertyEditor().Execute(Object), peNoEditor);
}

TEST_F(SectionsEditorTest, ANewSectionTypedInAndAcceptedShowsAndIsStored) {
    std::vector<std::string> Opened;
    EXPECT_EQ(Edit(cmOK,
                   [&](TCustomHeaderSectionsPropEditDialog& D) {
                       Opened = Labels(D);
                       EXPECT_EQ(D.TextField()->Text(), "A");
                       D.NewClicked(nullptr);
                       // The new section goes to the end, becomes the selected one, and the fields
                       // show its default values.
                       EXPECT_EQ(D.ListBox()->ItemIndex(), 3);
                       EXPECT_EQ(D.TextField()->Text(), "");
                       EXPECT_EQ(D.WidthField()->Text(), "100");
                       EXPECT_EQ(D.MaxWidthField()->Text(), "10000");
                       EXPECT_EQ(D.StyleBox()->Text(), "Text");
                       EXPECT_EQ(D.AlignmentBox()->Text(), "Left justify");
                       EXPECT_TRUE(D.AllowClickBox()->Checked());
                       // Typing changes the section at once, but its line in the list keeps the
                       // old label until UpdateClicked runs.
                       D.TextField()->SetText("Zed");
                       EXPECT_EQ(Section(3)->Text(), "Zed");
                       EXPECT_EQ(D.ListBox()->Items().Strings(3), "3 - (Untitled)");
                       D.WidthField()->SetText("150");
                       EXPECT_EQ(Section(3)->Width(), 150);
                       Choose(D.StyleBox(), 1);
                       Choose(D.AlignmentBox(), 2);
                       D.AllowSizeBox()->SetChecked(false);
                       D.UpdateClicked(nullptr);
                       EXPECT_EQ(D.ListBox()->Items().Strings(3), "3 - Zed");
                       EXPECT_FALSE(Section(3)->AllowSize());
                       // Changed after the last update and followed directly by OK; the section
                       // must still have it afterwards.
                       D.AllowClickBox()->SetChecked(false);
                   }),
              peOk);
    EXPECT_EQ(Opened, (std::vector<std::string>{"0 - A", "1 - (Untitled)", "2 - C"}));
    ASSERT_EQ(Header->GetSections().Count(), 4);
    EXPECT_EQ(Section(3)->Style(), hsOwnerDraw);
    EXPECT_EQ(Section(3)->Alignment(), taCenter);
    EXPECT_FALSE(Section(3)->AllowClick());
    const std::string Stored = StoredFormText(*Header);
    // Integers are stored with the low byte first, so four sections give 04000000. The new record
    // starts with the text length 03 and the text, then style 1 for owner drawing and 96000000 for
    // the width of 150.
    EXPECT_NE(Stored.find("resource rnHeaders = hex '04000000"), std::string::npos) << Stored;
    EXPECT_NE(Stored.find("03" + Hex("Zed") + "01000000" + "96000000"), std::string::npos)
        << Stored;
}

TEST_F(SectionsEditorTest, DeleteRelabelsTheRestAndShowsTheFirst) {
    std::vector<std::string> After;
    Edit(cmOK, [&](TCustomHeaderSectionsPropEditDialog& D) {
        D.ListBox()->SetItemIndex(1);
        D.AllowClickBox()->SetChecked(false);
        D.DeleteClicked(nullptr);
        After = Labels(D);
        // After a deletion the first section is selected, whichever one was removed, and the
        // numbers in the labels close up: "2 - C" becomes "1 - C".
        EXPECT_EQ(D.ListBox()->ItemIndex(), 0);
        EXPECT_EQ(D.TextField()->Text(), "A");
        D.DeleteClicked(nullptr);
        D.DeleteClicked(nullptr);
        EXPECT_TRUE(Labels(D).empty());
        // The list is empty by now, so typing and deleting have no section to work on and must
        // pass without effect.
        D.TextField()->SetText("edits nothing");
        D.DeleteClicked(nullptr);
    });
    EXPECT_EQ(After, (std::vector<std::string>{"0 - A", "1 - C"}));
    EXPECT_EQ(Header->GetSections().Count(), 0);
}

TEST_F(SectionsEditorTest, CancelPutsEveryValueBackByteForByte) {
    // Values that differ from the defaults, so that a Cancel which merely built fresh sections
    // with the old texts would be noticed.
    Section(2)->SetMinWidth(30);
    Section(2)->SetAllowSize(false);
    const std::string Before = StoredFormText(*Header);
    EXPECT_EQ(Edit(cmCancel,
                   [&](TCustomHeaderSectionsPropEditDialog& D) {
                       D.TextField()->SetText("Changed");
                       // A minimum of 150 is above the width of 100, so the width may move along
                       // with it and both have to come back.
                       D.MinWidthField()->SetText("150");
                       D.NewClicked(nullptr);
                       // Adding a section moved the selection to the new one; this goes back to
                       // "C", the section with the changed minimum and sizing flag, which is then
                       // edited and deleted.
                       D.ListBox()->SetItemIndex(2);
                       D.AllowSizeBox()->SetChecked(true);
                       D.DeleteClicked(nullptr);
                       D.UpdateClicked(nullptr);
                   }),
              peCancel);
    EXPECT_EQ(StoredFormText(*Header), Before);
    EXPECT_EQ(Section(0)->Text(), "A");
}

TEST_F(SectionsEditorTest, NumberFieldsIgnoreWhatDoesNotConvertAndStoringClampsInOrder) {
    Edit(cmOK, [&](TCustomHeaderSectionsPropEditDialog& D) {
        D.MinWidthField()->SetText("20");
        // An empty field counts as a value below the minimum, so the width drops from 100 to 20.
        // The texts in the loop do not convert, the last because it is too large, and leave the
        // width alone.
        D.WidthField()->SetText("");
        EXPECT_EQ(Section(0)->Width(), 20);
        for (const char* Bad : {"1.5", "-", "1 2", "99999999999"}) {
            D.WidthField()->SetText(Bad);
            EXPECT_EQ(Section(0)->Width(), 20) << Bad;
        }
        D.UpdateClicked(nullptr);
        // The field still holds the number that is too large. Storing it puts the default of 100
        // in its place instead of keeping the 20 from the live edit.
        EXPECT_EQ(Section(0)->Width(), 100);
        D.WidthField()->SetText("50");
        D.MinWidthField()->SetText("80");
        // The dollar sign marks a hexadecimal number: C8 is 200. Storing the three fields then
        // lifts the width of 50 to the minimum of 80.
        D.MaxWidthField()->SetText("$C8");
        D.UpdateClicked(nullptr);
        EXPECT_EQ(Section(0)->Width(), 80);
        EXPECT_EQ(Section(0)->MaxWidth(), 200);
        // No update follows, so closing with OK has to bring the width of 300 down to the maximum
        // of 200.
        D.WidthField()->SetText("300");
        D.MinWidthField()->SetText("0");
        D.MaxWidthField()->SetText("200");
    });
    EXPECT_EQ(Section(0)->Width(), 200);
}

TEST_F(SectionsEditorTest, TheDialogLaysOutAsDesigned) {
    Edit(cmOK, [&](TCustomHeaderSectionsPropEditDialog& D) {
        EXPECT_EQ(D.Caption(), "Header sections");
        EXPECT_EQ(D.HelpContext(), 0);
        EXPECT_EQ(D.ControlCount(), 22u);
        for (std::size_t i = 0; i < D.ControlCount(); ++i) {
            const TControl* C = D.Controls(i);
            EXPECT_LE(C->Left() + C->Width(), D.ClientWidth()) << C->Caption();
            // Bottom is measured upwards from the lower edge of the dialog, so Bottom plus Height
            // is the control's upper edge and must stay within the client height.
            EXPECT_LE(C->Bottom() + C->Height(), D.ClientHeight()) << C->Caption();
        }
        EXPECT_LT(D.MinWidthField()->Left() + D.MinWidthField()->Width(),
                  D.MaxWidthField()->Left());
        EXPECT_TRUE(SaveShotWhenAsked(&D, "header-sections-editor"));
    });
}

} // namespace
