// The one table between Qt keys and PM virtual keys, and the character keys around it.
#include "platform/gui/QtKeys.h"

namespace {

struct VirtualKey {
    TKeyCode VK;
    Qt::Key QtKey;
};

constexpr VirtualKey VirtualKeys[] = {
    {VK_BREAK, Qt::Key_Cancel},
    {VK_BACKSPACE, Qt::Key_Backspace},
    {VK_TAB, Qt::Key_Tab},
    {VK_BACKTAB, Qt::Key_Backtab},
    {VK_NEWLINE, Qt::Key_Return},
    {VK_SHIFT, Qt::Key_Shift},
    {VK_CTRL, Qt::Key_Control},
    {VK_ALT, Qt::Key_Alt},
    {VK_ALTGRAF, Qt::Key_AltGr},
    {VK_PAUSE, Qt::Key_Pause},
    {VK_CAPSLOCK, Qt::Key_CapsLock},
    {VK_ESC, Qt::Key_Escape},
    {VK_SPACE, Qt::Key_Space},
    {VK_PAGEUP, Qt::Key_PageUp},
    {VK_PAGEDOWN, Qt::Key_PageDown},
    {VK_END, Qt::Key_End},
    {VK_HOME, Qt::Key_Home},
    {VK_LEFT, Qt::Key_Left},
    {VK_UP, Qt::Key_Up},
    {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down},
    {VK_PRINTSCRN, Qt::Key_Print},
    {VK_INSERT, Qt::Key_Insert},
    {VK_DELETE, Qt::Key_Delete},
    {VK_SCRLLOCK, Qt::Key_ScrollLock},
    {VK_NUMLOCK, Qt::Key_NumLock},
    {VK_ENTER, Qt::Key_Enter},
    {VK_SYSRQ, Qt::Key_SysReq},
    {VK_F1, Qt::Key_F1},
    {VK_F2, Qt::Key_F2},
    {VK_F3, Qt::Key_F3},
    {VK_F4, Qt::Key_F4},
    {VK_F5, Qt::Key_F5},
    {VK_F6, Qt::Key_F6},
    {VK_F7, Qt::Key_F7},
    {VK_F8, Qt::Key_F8},
    {VK_F9, Qt::Key_F9},
    {VK_F10, Qt::Key_F10},
    {VK_F11, Qt::Key_F11},
    {VK_F12, Qt::Key_F12},
};

TKeyCode ModifierFlags(Qt::KeyboardModifiers modifiers) {
    TKeyCode flags = 0;
    if (modifiers & Qt::ControlModifier)
        flags |= kbCtrl;
    if (modifiers & Qt::ShiftModifier)
        flags |= kbShift;
    if (modifiers & Qt::AltModifier)
        flags |= kbAlt;
    return flags;
}

Qt::KeyboardModifiers QtModifiers(TKeyCode code) {
    Qt::KeyboardModifiers modifiers;
    if (code & kbCtrl)
        modifiers |= Qt::ControlModifier;
    if (code & kbShift)
        modifiers |= Qt::ShiftModifier;
    if (code & kbAlt)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

} // namespace

TKeyCode KeyCodeFromQt(QKeyCombination Key) {
    TKeyCode flags = ModifierFlags(Key.keyboardModifiers());
    for (const VirtualKey& entry : VirtualKeys) {
        if (entry.QtKey == Key.key())
            return kbVK | flags | entry.VK;
    }
    int key = Key.key();
    if (key <= 0x20 || key > 0xFF)
        return 0;
    bool capital = (key >= 'A' && key <= 'Z') || (key >= 0xC0 && key <= 0xDE && key != 0xD7);
    if (capital && !(flags & kbShift))
        key += 'a' - 'A';
    return kbChar | flags | TKeyCode(key);
}

QKeyCombination QtKeyFromKeyCode(TKeyCode Code) {
    Qt::KeyboardModifiers modifiers = QtModifiers(Code);
    int key = Code & 0xFF;
    if (Code & kbVK) {
        for (const VirtualKey& entry : VirtualKeys) {
            if (entry.VK == key)
                return QKeyCombination(modifiers, entry.QtKey);
        }
        return QKeyCombination(Qt::Key_unknown);
    }
    if (!(Code & kbChar) || key <= 0x20)
        return QKeyCombination(Qt::Key_unknown);
    bool small = (key >= 'a' && key <= 'z') || (key >= 0xE0 && key <= 0xFE && key != 0xF7);
    if (small)
        key -= 'a' - 'A';
    return QKeyCombination(modifiers, Qt::Key(key));
}

QKeySequence ShortCutToKeySequence(TKeyCode Code) {
    QKeyCombination key = QtKeyFromKeyCode(Code);
    if (key.key() == Qt::Key_unknown)
        return QKeySequence();
    return QKeySequence(key);
}
