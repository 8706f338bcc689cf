// Carries a control's colours into the palette of the Qt widget that it wraps.
#pragma once

#include "platform/gui/TColor.h"

class QWidget;

// Background is the widget's window (or, for entry fields and lists, base) colour; Text the
// colour of its text.
void ApplyWidgetColors(QWidget* Widget, TColor Background, TColor Text, bool EntryField);
