// The class library's caption texts in Qt's form: "~" marks the mnemonic, "\t" the shortcut;
// every other character is shown as it stands, markup included.
#pragma once

#include <QString>
#include <string>

class QLabel;

// A control caption for Qt: "~x" becomes "&x", a literal "&" is doubled, "~~" is one "~".
QString QtCaption(const std::string& Caption);

// A caption for a control that shows no mnemonic: the "~" marks are dropped.
QString QtPlainCaption(const std::string& Caption);

// A menu caption: as QtCaption, and the two characters backslash and t become a tab, after
// which Qt shows the shortcut text.
QString QtMenuCaption(const std::string& Caption);

// A window title that shows as it stands: Qt's "[*]" placeholder is doubled, its escape.
QString QtWindowTitle(const std::string& Caption);

// A hint as a tooltip that shows it as it stands: Qt takes a tooltip that looks like markup
// for rich text, so such a hint is escaped into rich text of the same look.
QString QtToolTip(const std::string& Hint);

// Gives Label its text as plain text, so that markup in it is shown and never rendered.
void SetLiteralText(QLabel* Label, const QString& Text);
