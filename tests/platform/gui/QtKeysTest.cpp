// The key table: the editor's shortcuts and every virtual key both ways.
#include "platform/gui/QtKeys.h"

#include <gtest/gtest.h>

namespace {

// Compares key codes with Qt's keys and sequences, mostly by converting one way and back, so that
// the two directions cannot drift apart. A code combines a kind (kbVK or kbChar), modifier flags
// and a number or character. The shortcut table pairs codes with Qt's portable text, which does
// not depend on the user's language.
struct Shortcut {
    TKeyCode Code;
    const char* Sequence;
};

TEST(QtKeys, MainMenuShortcutsRoundTrip) {
    // For example, 0x31a is kbVK (0x100), kbCtrl (0x200) and 0x1A for Insert.
    const Shortcut shortcuts[] = {
        {0x126e, "Ctrl+N"},  {0x126f, "Ctrl+O"},   {0x1273, "Ctrl+S"},       {0x1264, "Ctrl+D"},
        {0x1270, "Ctrl+P"},  {0x923, "Alt+F4"},    {0x905, "Alt+Backspace"}, {0x51b, "Shift+Del"},
        {0x31a, "Ctrl+Ins"}, {0x51a, "Shift+Ins"}, {0x1261, "Ctrl+A"},       {0x1266, "Ctrl+F"},
        {0x1267, "Ctrl+G"},  {0x1272, "Ctrl+R"},   {0x1277, "Ctrl+W"},       {0x121, "F2"},
        {0x122, "F3"},       {0x127a, "Ctrl+Z"},
    };
    for (const Shortcut& s : shortcuts) {
        QKeySequence sequence = ShortCutToKeySequence(s.Code);
        EXPECT_EQ(sequence,
                  QKeySequence(QString::fromLatin1(s.Sequence), QKeySequence::PortableText))
            << s.Sequence;
        ASSERT_EQ(sequence.count(), 1) << s.Sequence;
        EXPECT_EQ(KeyCodeFromQt(sequence[0]), s.Code) << s.Sequence;
    }
}

TEST(QtKeys, VirtualKeysUsePresentationManagerNumbers) {
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_Backspace), kbVK | 0x05);
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_Insert), kbVK | 0x1A);
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_Delete), kbVK | 0x1B);
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_F1), kbVK | 0x20);
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_F12), kbVK | 0x2B);
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_PageUp), kbVK | VK_PAGEUP);
    EXPECT_EQ(KeyCodeFromQt(Qt::ControlModifier | Qt::Key_PageDown), kbVK | kbCtrl | VK_PAGEDOWN);
    // Walks the whole range, so each number from VK_BREAK to VK_F12 needs its own Qt key; two
    // sharing one could not both come back.
    for (TKeyCode vk = VK_BREAK; vk <= VK_F12; ++vk) {
        TKeyCode code = kbVK | kbShift | vk;
        EXPECT_EQ(KeyCodeFromQt(QtKeyFromKeyCode(code)), code) << std::hex << vk;
    }
}

// Qt names letter keys in upper case, so the character's case comes from Shift: Key_A gives 'a'
// alone and 'A' with Shift. The same holds for 0xE4, while 0xD7 has no lower case and stays as it
// is.
TEST(QtKeys, CharacterKeys) {
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_A), kbChar | 'a');
    EXPECT_EQ(KeyCodeFromQt(Qt::ShiftModifier | Qt::Key_A), kbChar | kbShift | 'A');
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_5), kbChar | '5');
    EXPECT_EQ(KeyCodeFromQt(Qt::AltModifier | Qt::Key_Comma), kbChar | kbAlt | ',');
    EXPECT_EQ(QtKeyFromKeyCode(kbChar | kbShift | 'A'), Qt::ShiftModifier | Qt::Key_A);
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_Adiaeresis), kbChar | 0xE4);
    EXPECT_EQ(QtKeyFromKeyCode(kbChar | kbCtrl | 0xE4), Qt::ControlModifier | Qt::Key_Adiaeresis);
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_multiply), kbChar | 0xD7);
}

TEST(QtKeys, KeysWithoutACodeGiveNothing) {
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_VolumeUp), 0);
    EXPECT_EQ(KeyCodeFromQt(Qt::Key_Launch0), 0);
    EXPECT_TRUE(ShortCutToKeySequence(0).isEmpty());
    EXPECT_TRUE(ShortCutToKeySequence(kbVK | 0x7F).isEmpty());
    // With neither kbVK nor kbChar set, the character alone does not make a key.
    EXPECT_EQ(QtKeyFromKeyCode(kbCtrl | 'x').key(), Qt::Key_unknown);
}

} // namespace
