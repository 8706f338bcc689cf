// Control colours in Qt palettes.
#include "platform/gui/WidgetColors.h"

#include "platform/gui/QtConvert.h"

#include <QPalette>
#include <QWidget>

// Writes a control's two colours into its widget's palette, under the roles that the kind of
// widget paints with. It edits a copy of the current palette, so the other roles keep their
// colours. A null widget is ignored.
void ApplyWidgetColors(QWidget* Widget, TColor Background, TColor Text, bool EntryField,
                       bool Fill) {
    if (Widget == nullptr)
        return;
    QPalette Palette = Widget->palette();
    const QColor Back = ToQColor(Background);
    const QColor Fore = ToQColor(Text);
    if (EntryField) {
        Palette.setColor(QPalette::Base, Back);
        Palette.setColor(QPalette::Text, Fore);
    } else {
        Palette.setColor(QPalette::Window, Back);
        Palette.setColor(QPalette::WindowText, Fore);
        Widget->setAutoFillBackground(Fill);
    }
    Widget->setPalette(Palette);
}
