// The class library's caption texts in Qt's form: "~" marks the mnemonic, "\t" the shortcut.
#pragma once

#include <QString>
#include <string>

// A control caption for Qt: "~x" becomes "&x", a literal "&" is doubled, "~~" is one "~".
QString QtCaption(const std::string& Caption);

// A caption for a control that shows no mnemonic: the "~" marks are dropped.
QString QtPlainCaption(const std::string& Caption);

// A menu caption: as QtCaption, and the two characters backslash and t become a tab, after
// which Qt shows the shortcut text.
QString QtMenuCaption(const std::string& Caption);
