// Qt keys and shortcuts to and from the class library's key codes, through one table.
#pragma once

#include "platform/gui/KeyCodes.h"

#include <QKeyCombination>
#include <QKeySequence>

// The key code of a Qt key with its modifiers; 0 for a key the class library has no code for.
// A letter is the lower-case character, or the capital with Shift.
TKeyCode KeyCodeFromQt(QKeyCombination Key);

// The Qt key with modifiers of a key code; Qt::Key_unknown for 0 or an unknown key.
QKeyCombination QtKeyFromKeyCode(TKeyCode Code);

// The sequence a menu binds and shows for a shortcut code; empty for 0 or an unknown key.
QKeySequence ShortCutToKeySequence(TKeyCode Code);
