// The outline and strike-out attributes as the canvas, entry fields and the edit control draw
// them, and the font dialog's platform helpers: built-in texts, inserted controls, Yes.
#include "platform/gui/BuiltInTexts.h"
#include "platform/gui/InsertControls.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TDialog.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TListBox.h"
#include "platform/gui/TMemo.h"
#include "platform/gui/TScreen.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The dark pixels of an image and the leftmost column that has one.
struct TInk {
    // Stays 0 for a blank image, which lets a test ask for exactly no ink.
    int Count = 0;
    // Starts at -1 because 0 is a real column; a blank image keeps it.
    int Left = -1;
};

// Walks the rows from top to bottom and counts a pixel as ink when its grey value is below 128.
// Half-toned pixels at glyph edges therefore count only when they are nearer to black than to
// white, so callers have to draw black on white.
TInk InkOf(const QImage& image) {
    TInk ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++ink.Count;
                // A later row may start further left than an earlier one, so the column is
                // compared for each dark pixel; the test for a negative value lets the first one
                // in.
                if (ink.Left < 0 || x < ink.Left)
                    ink.Left = x;
            }
    return ink;
}

// Draws the same text plain, outlined and struck out through a callback, and compares the amounts
// of ink. The callback decides what does the drawing, so the canvas and the controls are held to
// the same limits.
class FontAttributesTest : public testing::Test {
protected:
    TFont* BigFont(TFontAttributes Attributes) {
        TFont* face = S.GetFontFromPointSize("DejaVu Sans Bold", 40);
        EXPECT_NE(face, nullptr);
        // The attributes go on the font made from the face, not on the face that the screen looked
        // up by name and size.
        TFont* font = S.CreateCompatibleFont(face);
        font->SetAttributes(Attributes);
        return font;
    }

    // The ink of Text drawn by Draw in a font of Attributes.
    TInk Drawn(const std::function<QImage(TFont*)>& Draw, TFontAttributes Attributes) {
        return InkOf(Draw(BigFont(Attributes)));
    }

    // Outlined glyphs are hollow; strike-out draws over blanks too.
    void ExpectAttributesDrawn(const std::function<QImage(TFont*, const std::string&)>& Draw) {
        // Capital M and W have broad strokes at 40 points in a bold face, so a hollow glyph loses
        // much of its ink; the blanks have no ink of their own.
        auto word = [&](TFont* font) { return Draw(font, "MW"); };
        auto blanks = [&](TFont* font) { return Draw(font, "      "); };
        const TInk solid = Drawn(word, 0);
        const TInk outlined = Drawn(word, faOutline);
        // The lower limits keep an empty drawing from passing as a hollow one.
        EXPECT_GT(solid.Count, 400);
        EXPECT_GT(outlined.Count, 40);
        // With 1000 dark pixels for the solid word, the outlined one must have fewer than 600.
        EXPECT_LT(outlined.Count, solid.Count * 6 / 10);
        // The outline must follow the glyph in place: its left edge may differ from that of the
        // solid word by at most 3 columns.
        EXPECT_NEAR(outlined.Left, solid.Left, 3);
        // Plain blanks must leave no ink at all, which also shows that the callback adds no border
        // or other dark marks. Ink in the two checks below can then only come from the attributes.
        EXPECT_EQ(Drawn(blanks, 0).Count, 0);
        EXPECT_GT(Drawn(blanks, faStrikeOut).Count, 20);
        // Only the presence of the line is asked for when both attributes are set, not how much
        // ink it has.
        EXPECT_GT(Drawn(blanks, faStrikeOut | faOutline).Count, 0);
    }

    TScreen S;
    // Declared after the screen, so it is created after S and destroyed before it.
    std::unique_ptr<TApplication> App = std::make_unique<TApplication>();
};

TEST_F(FontAttributesTest, TheCanvasDrawsOutlineAndStrikeOut) {
    // Text reaches the canvas by two methods, and each must honour the attributes: TextOut in the
    // first round, CharStringPosAt in the second.
    for (bool positioned : {false, true}) {
        ExpectAttributesDrawn([&](TFont* font, const std::string& text) {
            TBitmap bitmap(260, 90);
            bitmap.Canvas().Brush().SetColor(clWhite);
            // The fill must come before the text: a pixel left black would count as ink. The
            // corners 259 and 89 are the last column and row of a bitmap of 260 by 90.
            bitmap.Canvas().FillRect(Rect(0, 0, 259, 89));
            bitmap.Canvas().SetFont(font);
            bitmap.Canvas().Pen().SetColor(clBlack);
            if (positioned)
                bitmap.Canvas().CharStringPosAt(10, 20, text);
            else
                bitmap.Canvas().TextOut(10, 10, text);
            return bitmap.Image();
        });
    }
}

TEST_F(FontAttributesTest, EntryFieldsAndTheEditControlDrawOutlineAndStrikeOut) {
    TForm* form = CreateComponent<TForm>(App.get());
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    form->Show();
    // Puts a control that the caller has already set up on the form and returns its picture. White
    // and black are set here because InkOf tells ink from ground by darkness alone.
    auto grabbed = [&](TControl* control) {
        control->SetParent(form);
        control->SetBounds(0, 0, 280, 90);
        control->SetColor(clWhite);
        control->SetPenColor(clBlack);
        // Handles the events that the new parent, bounds and colours have queued before the
        // picture is taken.
        QApplication::processEvents();
        return control->Widget()->grab().toImage();
    };
    ExpectAttributesDrawn([&](TFont* font, const std::string& text) {
        auto* edit = CreateComponent<TEdit>(form);
        // A border would be counted as ink, and the plain blanks must give 0.
        edit->SetBorderStyle(bsNone);
        edit->SetText(text);
        edit->SetFont(font);
        QImage image = grabbed(edit);
        // Every control gets the same bounds on the same form, so each is removed before the next
        // one is made. The image is held by value and outlives it.
        delete edit;
        return image;
    });
    ExpectAttributesDrawn([&](TFont* font, const std::string& text) {
        auto* memo = CreateComponent<TMemo>(form);
        memo->SetBorderStyle(bsNone);
        // Scroll bars, like the border, would add dark pixels that are not text.
        memo->SetScrollBars(ssNone);
        memo->SetFont(font);
        memo->SetText(text);
        QImage image = grabbed(memo);
        delete memo;
        return image;
    });
}

TEST(FontDialogHelpersTest, BuiltInTextsInEnglish) {
    EXPECT_EQ(BuiltInText(SiSelectAFont), "Select a font");
    // The tilde is part of the text that comes back; nothing strips it at this level.
    EXPECT_EQ(BuiltInText(0xFE4F), "~Outline");
    EXPECT_EQ(BuiltInText(0xFE51), "~UnderScore");
    EXPECT_EQ(BuiltInText(0xFDEA), "~OK");
    EXPECT_EQ(BuiltInText(0xFDEC), "Cancel");
    // A number without a text gives an empty string, not an error.
    EXPECT_EQ(BuiltInText(0x1234), "");
}

TEST(FontDialogHelpersTest, InsertedControlsAreOwnedAndPlacedByTheirParent) {
    TApplication app;
    TDialog* dialog = CreateComponent<TDialog>(&app);
    // The numbers are left, bottom, width and height, in that order; the checks below read 150,
    // 10, 90 and 30 back one by one.
    TButton* button = InsertButton(dialog, 150, 10, 90, 30, "~OK", "Press");
    TLabel* label = InsertLabel(dialog, 5, 40, 100, 20, "~Name:");
    TCheckBox* box = InsertCheckBox(dialog, 5, 60, 100, 20, "~Bold", "");
    TListBox* list = InsertListBox(dialog, 5, 80, 100, 50, "");
    TComboBox* combo = InsertComboBox(dialog, 110, 80, 45, 100, csSimple, "");
    TEdit* edit = InsertEdit(dialog, 5, 140, 100, 40, "abc", "");
    for (TControl* control :
         std::initializer_list<TControl*>{button, label, box, list, combo, edit}) {
        // Owner and parent are separate relations, and the helpers must set both to the dialog.
        EXPECT_EQ(control->Owner(), dialog);
        EXPECT_EQ(control->Parent(), dialog);
    }
    EXPECT_EQ(button->Left(), 150);
    EXPECT_EQ(button->Bottom(), 10);
    EXPECT_EQ(button->Width(), 90);
    EXPECT_EQ(button->Height(), 30);
    EXPECT_EQ(button->Caption(), "~OK");
    EXPECT_EQ(button->Hint(), "Press");
    EXPECT_EQ(label->Caption(), "~Name:");
    EXPECT_EQ(box->Caption(), "~Bold");
    EXPECT_EQ(combo->Style(), csSimple);
    EXPECT_EQ(edit->Text(), "abc");
}

TEST(FontDialogHelpersTest, ExecuteCountsYesAsOK) {
    TApplication app;
    TDialog* dialog = CreateComponent<TDialog>(&app);
    // The first entry spells out the pair type, and the braces after it take theirs from it.
    for (auto [answer, result] :
         {std::pair{cmOK, true}, {cmYes, true}, {cmCancel, false}, {cmNo, false}}) {
        // The hook answers in place of a user, so Execute returns at once. The answer is copied
        // into the lambda under its own name, as a structured binding can't be captured directly
        // before C++20.
        SetModalHook([answer = answer](TComponent*) { return answer; });
        EXPECT_EQ(dialog->Execute(), result) << answer;
    }
    // The hook outlives this test unless it is removed, and would answer for dialogs in later
    // ones.
    SetModalHook(nullptr);
}

} // namespace
