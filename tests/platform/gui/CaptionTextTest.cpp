// Caption conversion from the class library's marks to Qt's.
#include "platform/gui/CaptionText.h"

#include <gtest/gtest.h>

namespace {

// Pairs a caption with the text expected from QtCaption, QtPlainCaption and QtMenuCaption, and
// runs each row through all three; separate tests cover UTF-8 and window titles.
struct TCase {
    const char* Caption;
    const char* Control;
    const char* Plain;
    const char* Menu;
};

// A literal & is doubled where Qt would read it as a shortcut mark, but not in plain text. The
// menu form alone turns backslash t into a tab, even in "C:\temp".
const TCase Cases[] = {
    {"~File", "&File", "File", "&File"},
    {"~New\\tCtrl+N", "&New\\tCtrl+N", "New\\tCtrl+N", "&New\tCtrl+N"},
    {"Save ~As...\\tCtrl+D", "Save &As...\\tCtrl+D", "Save As...\\tCtrl+D", "Save &As...\tCtrl+D"},
    {"Fish & Chips", "Fish && Chips", "Fish & Chips", "Fish && Chips"},
    {"a~~b", "a~b", "a~b", "a~b"},
    {"end~", "end", "end", "end"},
    {"-", "-", "-", "-"},
    {"C:\\temp", "C:\\temp", "C:\\temp", "C:\temp"},
    {"", "", "", ""},
};

TEST(CaptionText, ConvertsMarks) {
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Caption);
        EXPECT_EQ(QtCaption(C.Caption), QString(C.Control));
        EXPECT_EQ(QtPlainCaption(C.Caption), QString(C.Plain));
        EXPECT_EQ(QtMenuCaption(C.Caption), QString(C.Menu));
    }
}

TEST(CaptionText, KeepsUtf8) {
    EXPECT_EQ(QtCaption("~Größe"), QString::fromUtf8("&Größe"));
}

TEST(CaptionText, WindowTitlesKeepTheModifiedMark) {
    // Qt treats [*] in a title as the place of its modified mark and a doubled one as literal
    // text, so each is doubled.
    EXPECT_EQ(QtWindowTitle("a[*]b [*][*]"), QString("a[*][*]b [*][*][*][*]"));
    EXPECT_EQ(QtWindowTitle("<b>x</b>"), QString("<b>x</b>"));
}

} // namespace
