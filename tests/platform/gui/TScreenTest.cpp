// The screen's fonts, face mapping, use counts, cursors, system pointers and insert mode.
#include "platform/gui/TScreen.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TFont.h"

#include <QCursor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <set>

namespace {

// Looks up fonts by face and size on a TScreen, copies and counts them, and checks its cursors,
// system pointers and insert mode. Each test has its own screen S, so a font or cursor added to it
// does not reach the next test. The override cursor belongs to the whole application instead, so
// the tests that set it end with crDefault. The desktop's font families are asked from Qt at run
// time, while the DejaVu Sans and DejaVu Sans Mono faces have to be installed.
class ScreenTest : public testing::Test {
protected:
    TScreen S;
};

// A system font may name an alias; QFontInfo resolves it to the family really used, which is what
// the fonts of the screen are compared with.
std::string FamilyOf(QFontDatabase::SystemFont which) {
    return QFontInfo(QFontDatabase::systemFont(which)).family().toStdString();
}

TEST_F(ScreenTest, IsTheGlobalScreenWhileItLives) {
    EXPECT_EQ(Screen, &S);
    {
        // A second screen made while S lives does not take over the global Screen, and its
        // destruction does not clear it.
        TScreen second;
        EXPECT_EQ(Screen, &S);
    }
    EXPECT_EQ(Screen, &S);
    EXPECT_GT(S.Width(), 0);
    EXPECT_GT(S.Height(), 0);
}

TEST_F(ScreenTest, FontListHasOneEntryPerFamilyAndStyle) {
    std::set<std::string> faces;
    bool sansBold = false;
    for (int i = 0; i < S.FontCount(); ++i) {
        TFont* font = S.Fonts(i);
        if (font->FontType() == ftOutline) {
            // Only outline faces are held to one entry per name. The second member of insert's
            // result is false when the name was already there.
            EXPECT_TRUE(faces.insert(font->Name()).second) << font->Name();
        }
        // Monospace and Sans Serif are aliases, not installed families. Qt also adds the foundry
        // in brackets when several foundries share a family name; neither form may get into the
        // list.
        EXPECT_NE(font->Family(), "Monospace");
        EXPECT_NE(font->Family(), "Sans Serif");
        EXPECT_EQ(font->Family().find(" ["), std::string::npos) << font->Family();
        if (font->Name() == "DejaVu Sans Bold") {
            sansBold = true;
            EXPECT_EQ(font->Family(), "DejaVu Sans");
            EXPECT_EQ(font->FontType(), ftOutline);
        }
    }
    EXPECT_TRUE(sansBold);
    EXPECT_TRUE(faces.count("DejaVu Sans"));
    EXPECT_TRUE(faces.count("DejaVu Sans Mono"));
}

TEST_F(ScreenTest, AFaceTheSystemLacksGivesNoFont) {
    // Qt itself would put another font in place of an unknown family. Here the caller gets nullptr
    // and can tell, and an alias or an empty name counts as unknown too.
    EXPECT_EQ(S.GetFontFromPointSize("No Such Face Xyzzy", 10), nullptr);
    EXPECT_EQ(S.GetFontFromPointSize("Monospace", 10), nullptr);
    EXPECT_EQ(S.GetFontFromPointSize("", 10), nullptr);
}

TEST_F(ScreenTest, InstalledFacesAtTheirSize) {
    TFont* sans = S.GetFontFromPointSize("DejaVu Sans", 12);
    ASSERT_NE(sans, nullptr);
    EXPECT_EQ(sans->Name(), "DejaVu Sans");
    EXPECT_EQ(sans->PointSize(), 12);
    EXPECT_EQ(sans->FontType(), ftOutline);
    EXPECT_FALSE(sans->FixedPitch());
    EXPECT_EQ(QFontInfo(sans->QtFont()).family(), "DejaVu Sans");
    // Case does not matter in a face name, and asking again for the same face and size gives the
    // same TFont object. Another size gives another object.
    EXPECT_EQ(S.GetFontFromPointSize("dejavu sans", 12), sans);
    EXPECT_NE(S.GetFontFromPointSize("DejaVu Sans", 14), sans);

    // Bold is part of the face name here, not an attribute set afterwards.
    TFont* bold = S.GetFontFromPointSize("DejaVu Sans Bold", 9);
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(QFontInfo(bold->QtFont()).bold());
    TFont* mono = S.GetFontFromPointSize("DejaVu Sans Mono", 10);
    ASSERT_NE(mono, nullptr);
    EXPECT_TRUE(mono->FixedPitch());
}

TEST_F(ScreenTest, CoreFacesMapToTheDesktopFonts) {
    std::string fixed = FamilyOf(QFontDatabase::FixedFont);
    std::string general = FamilyOf(QFontDatabase::GeneralFont);
    for (const char* face : {"System VIO", "Courier"}) {
        TFont* font = S.GetFontFromPointSize(face, 10);
        ASSERT_NE(font, nullptr) << face;
        EXPECT_EQ(font->Family(), fixed) << face;
        EXPECT_EQ(font->PointSize(), 10);
    }
    // These names lead to the general desktop font. A trailing Bold is not part of the mapped
    // family but must survive as a style, which the two checks after the loop show.
    for (const char* face : {"WarpSans", "Helv", "Helvetica", "WarpSans Bold"}) {
        TFont* font = S.GetFontFromPointSize(face, 9);
        ASSERT_NE(font, nullptr) << face;
        EXPECT_EQ(font->Family(), general) << face;
    }
    EXPECT_TRUE(QFontInfo(S.GetFontFromPointSize("WarpSans Bold", 9)->QtFont()).bold());
    EXPECT_FALSE(QFontInfo(S.GetFontFromPointSize("WarpSans", 9)->QtFont()).bold());
}

TEST_F(ScreenTest, AnOutlineFaceGoesUpTo1000Points) {
    // Too large a size is capped, not refused: 1000 stays 1000, while 1001 and 2000000000 both
    // give 1000. The last value is near the top of a 32-bit int, so multiplying it before the cap
    // would overflow.
    for (auto [asked, given] : {std::pair{1000, 1000}, {1001, 1000}, {2000000000, 1000}}) {
        TFont* font = S.GetFontFromPointSize("DejaVu Sans", asked);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->PointSize(), given) << asked;
        EXPECT_GT(font->Height(), 1000) << asked;
    }
}

TEST_F(ScreenTest, CourierNewStandsForTheFixedFontUnlessInstalled) {
    // Without that face in the list, the request is answered with the desktop's fixed font, so
    // this half needs a system that has no Courier New.
    TFont* standIn = S.GetFontFromPointSize("Courier New", 10);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->Family(), FamilyOf(QFontDatabase::FixedFont));
    EXPECT_TRUE(standIn->FixedPitch());

    TScreen withCourierNew;
    // The face is added to this screen alone, at 10 points. The request for 12 points then gives
    // the real family at 12, so one outline entry serves other sizes too.
    withCourierNew.AddFont(std::make_unique<TFont>("Courier New", "", 10, ftOutline, true));
    TFont* installed = withCourierNew.GetFontFromPointSize("Courier New", 12);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->Family(), "Courier New");
    EXPECT_EQ(installed->PointSize(), 12);
}

TEST_F(ScreenTest, AFaceNamedApartFromItsFamilyKeepsItsNameInCopies) {
    // The last argument is the face name, which has nothing in common with the family Roman. A
    // lookup or a copy that rebuilt the name from the family would lose it.
    S.AddFont(std::make_unique<TFont>("Roman", "", 10, ftOutline, false, "Tms Rmn Bold"));
    TFont* font = S.GetFontFromPointSize("Tms Rmn Bold", 14);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Family(), "Roman");
    EXPECT_EQ(font->Name(), "Tms Rmn Bold");
    EXPECT_EQ(S.CreateCompatibleFont(font)->Name(), "Tms Rmn Bold");
}

TEST_F(ScreenTest, SystemDefaultAndMenuFontsExist) {
    ASSERT_NE(S.SystemDefaultFont(), nullptr);
    ASSERT_NE(S.MenuFont(), nullptr);
    EXPECT_GT(S.SystemDefaultFont()->PointSize(), 0);
    EXPECT_FALSE(S.SystemDefaultFont()->Name().empty());
}

TEST_F(ScreenTest, CompatibleFontIsANewFontThatMayChange) {
    TFont* original = S.GetFontFromPointSize("DejaVu Sans", 11);
    ASSERT_NE(original, nullptr);
    TFont* copy = S.CreateCompatibleFont(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->Name(), original->Name());
    EXPECT_EQ(copy->PointSize(), 11);
    // Attributes are set on the copy only. The original is handed to every caller who asks for
    // that face and size, so a change to it would show up elsewhere.
    copy->SetAttributes(faBold | faUnderScore);
    EXPECT_EQ(copy->Attributes(), faBold | faUnderScore);
    EXPECT_EQ(original->Attributes(), 0u);
    EXPECT_TRUE(copy->QtFont().bold());
    EXPECT_TRUE(copy->QtFont().underline());
    EXPECT_FALSE(original->QtFont().bold());
    EXPECT_EQ(S.CreateCompatibleFont(nullptr), nullptr);
    // A copy of a copy takes the attributes along, not just the face and size.
    TFont* again = S.CreateCompatibleFont(copy);
    EXPECT_EQ(again->Attributes(), faBold | faUnderScore);
}

TEST_F(ScreenTest, UseCountsBalanceAndNeverGoBelowZero) {
    TFont* font = S.CreateCompatibleFont(S.SystemDefaultFont());
    EXPECT_EQ(font->UseCount(), 0);
    ReferenceFont(font);
    ReferenceFont(font);
    EXPECT_EQ(font->UseCount(), 2);
    DereferenceFont(font);
    DereferenceFont(font);
    EXPECT_EQ(font->UseCount(), 0);
    // One release more than there were uses: the count stays at 0 instead of falling to -1, so the
    // next ReferenceFont brings it to 1.
    DereferenceFont(font);
    EXPECT_EQ(font->UseCount(), 0);
    // The font dialog's order: release the old font, then take a use of the new, which may
    // be the same font.
    DereferenceFont(font);
    ReferenceFont(font);
    EXPECT_EQ(font->UseCount(), 1);
    // The count has been at zero several times by now; the name can still be read because the last
    // release does not destroy the font.
    EXPECT_FALSE(font->Name().empty());
    ReferenceFont(nullptr);
    DereferenceFont(nullptr);
}

TEST_F(ScreenTest, MetricsAndWidthTable) {
    TFont* sans = S.GetFontFromPointSize("DejaVu Sans", 12);
    TFont* mono = S.GetFontFromPointSize("DejaVu Sans Mono", 12);
    ASSERT_NE(sans, nullptr);
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(sans->Height(), sans->Ascent() + sans->Descent());
    EXPECT_GT(sans->Descent(), 0);
    std::array<int, 256> widths = sans->WidthTable();
    EXPECT_GT(widths['W'], widths['i']);
    // An entry is indexed by character code and holds the horizontal advance, rounded to a whole
    // pixel.
    EXPECT_EQ(widths['M'], qRound(QFontMetricsF(sans->QtFont()).horizontalAdvance('M')));
    std::array<int, 256> fixed = mono->WidthTable();
    // 0x21 to 0x7E are the visible ASCII characters; in a fixed pitch font they share one width.
    for (int c = 0x21; c < 0x7F; ++c)
        EXPECT_EQ(fixed[c], fixed['M']) << c;
}

TEST_F(ScreenTest, CursorSetsTheApplicationOverrideCursor) {
    EXPECT_EQ(S.Cursor(), crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    S.SetCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    S.SetCursor(crHSplit);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SplitHCursor);
    S.SetCursor(crHourGlass);
    // Qt keeps override cursors on a stack. Three shapes have been set by now and a single
    // crDefault must leave none, so SetCursor may not leave an entry behind for each call.
    S.SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    S.SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ScreenTest, AddedCursorsAreNumberedFromOne) {
    TBitmap image(32, 32);
    EXPECT_EQ(S.AddCursor(image, 4, 30), 1);
    EXPECT_EQ(S.AddCursor(image, 0, 0), 2);
    QCursor link = S.QtCursor(1);
    EXPECT_EQ(link.shape(), Qt::BitmapCursor);
    // The hot spot is passed counting up from the bottom, while Qt counts down from the top: 32 -
    // 1 - 30 = 1, so (4, 30) becomes (4, 1).
    EXPECT_EQ(link.hotSpot(), QPoint(4, 1));
    // Only 1 and 2 have been given out, and an unknown number falls back to the arrow.
    EXPECT_EQ(S.QtCursor(3).shape(), Qt::ArrowCursor);
    S.SetCursor(1);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    S.SetCursor(crDefault);
}

TEST_F(ScreenTest, SystemPointersAndIconsHaveABitmap) {
    for (int id : {SPTR_ARROW, SPTR_WAIT, SPTR_ICONINFORMATION, SPTR_ICONQUESTION, SPTR_ICONERROR,
                   SPTR_ICONWARNING, SPTR_FOLDER, SPTR_PROGRAM}) {
        const TBitmap* pointer = S.SysPointer(id);
        ASSERT_NE(pointer, nullptr) << id;
        EXPECT_EQ(pointer->Width(), 32);
        EXPECT_EQ(pointer->Height(), 32);
        // The same id gives the same object again, so the bitmap is shared and not the caller's to
        // delete.
        EXPECT_EQ(S.SysPointer(id), pointer);
    }
    EXPECT_EQ(S.SysPointer(0), nullptr);
    EXPECT_EQ(S.SysPointer(15), nullptr);
}

TEST_F(ScreenTest, InsertModeStartsOnAndToggles) {
    EXPECT_TRUE(S.InsertMode());
    S.ToggleInsertMode();
    EXPECT_FALSE(S.InsertMode());
    S.ToggleInsertMode();
    EXPECT_TRUE(S.InsertMode());
    S.SetInsertMode(false);
    EXPECT_FALSE(S.InsertMode());
}

TEST_F(ScreenTest, PointerPositionCountsFromTheBottom) {
    QCursor::setPos(10, 0);
    TPoint p = S.CursorPos();
    // Some platforms ignore setPos, so the position is compared only if Qt reports the pointer
    // where it was put. Qt's row 0 is the highest one here: on a screen 1080 high, Y is 1079.
    if (QCursor::pos() == QPoint(10, 0)) {
        EXPECT_EQ(p.X, 10);
        EXPECT_EQ(p.Y, S.Height() - 1);
    }
}

} // namespace
