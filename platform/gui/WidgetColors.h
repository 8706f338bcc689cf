// Carries a control's colours into the palette of the Qt widget that it wraps.
#pragma once

#include "platform/gui/TColor.h"

class QWidget;

// Background is the widget's window (or, for entry fields and lists, base) colour; Text the
// colour of its text. Other widgets fill their background only when Fill is set: one that
// takes its parent's colour lets the parent show through.
void ApplyWidgetColors(QWidget* Widget, TColor Background, TColor Text, bool EntryField,
                       bool Fill = true);
