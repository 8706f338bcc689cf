// Texts, coordinates and colours between the class library and Qt.
#include "platform/gui/QtConvert.h"

#include <gtest/gtest.h>

namespace {

// Checks conversions to and from Qt against fixed values, mostly in both directions, with a target
// height of 100 for the vertical flip.
TEST(QtConvert, TextsRoundTripAsUtf8) {
    std::string text = "Gr\xC3\xBC\xC3\x9F"
                       "e \xE2\x82\xAC";
    QString q = ToQString(text);
    EXPECT_EQ(q.size(), 7);
    EXPECT_EQ(FromQString(q), text);
    EXPECT_EQ(FromQString(ToQString("")), "");
}

// The corners of a TRect are inclusive: 5 to 14 is 10 pixels wide, and the upper edge 9 becomes
// 100 - 1 - 9 = 90.
TEST(QtConvert, RectanglesFlipAroundTheTargetHeight) {
    TRect pm = Rect(5, 0, 14, 9);
    QRect qt = PMToQtRect(pm, 100);
    EXPECT_EQ(qt, QRect(5, 90, 10, 10));
    EXPECT_EQ(QtToPMRect(qt, 100), pm);
    EXPECT_EQ(PMToQtPoint(TPoint{3, 0}, 100), QPoint(3, 99));
    EXPECT_EQ(QtToPMPoint(QPoint(3, 0), 100), (TPoint{3, 99}));
}

// Here sizes are given, not corners: 100 - 5 - 10 = 85.
TEST(QtConvert, ChildGeometryCountsFromTheParentsBottom) {
    EXPECT_EQ(PMToQtGeometry(5, 5, 20, 10, 100), QRect(5, 85, 20, 10));
    EXPECT_EQ(PMToQtGeometry(0, 0, 50, 100, 100), QRect(0, 0, 50, 100));
}

TEST(QtConvert, Colours) {
    EXPECT_EQ(ToQColor(0x123456), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), 0x123456u);
    EXPECT_EQ(FromQColor(ToQColor(clEntryField)), SysColorToRGB(clEntryField));
}

} // namespace
