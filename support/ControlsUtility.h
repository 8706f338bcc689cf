// Form placement in the settings file, dialog scaling, the default font and the link cursor.
#pragma once

#include "platform/gui/Geometry.h"

#include <vector>

class TAsciiIniFile;
class TControl;
class TFont;
class TForm;

// Writes the form's rectangle (its restore rectangle when maximised or minimised) and
// whether it is maximised into the section named after the form.
void SaveFormSizePosition(TForm* Form, TAsciiIniFile* IniFile);
// Places the form as its section says, kept on a screen; a missing section leaves the form
// alone.
void LoadFormSizePosition(TForm* Form, TAsciiIniFile* IniFile);
// Moves a frame at X, Y (left, bottom) of W x H that has a corner off every work area (by
// more than a border's width) wholly onto the work area it overlaps most (else the first),
// shrunk to fit it, so that its title bar and corners can be reached.
void KeepOnScreen(int& X, int& Y, int& W, int& H, const std::vector<TRect>& WorkAreas);
// X, Y: left and bottom edge. For a maximised or minimised window the restore rectangle.
void SmartGetWindowPos(TForm* Form, int& X, int& Y, int& W, int& H, bool& Maximised);
// Places the form; a maximised window keeps filling the screen and restores to X, Y, W, H.
void SmartSetWindowPos(TForm* Form, int X, int Y, int W, int H, bool Maximised);
// The value of the 16-bit window word that holds the low 16 bits of Value, read signed:
// 65532 and -4 both give -4.
int RestoreWord(long Value);

// Scales Form designed for a font whose "M" is OriginalFontWidth x OriginalFontHeight to the
// form's font; a form is scaled once.
void ScaleForm(TForm* Form, int OriginalFontWidth, int OriginalFontHeight);
// A factor near 1 counts as 1; a larger one is tempered.
double AdjustFactor(double F);
// The factors that ScaleForm applies for an "M" of FontWidth x FontHeight.
void ScaleFactors(int FontWidth, int FontHeight, int OriginalFontWidth, int OriginalFontHeight,
                  double& XFactor, double& YFactor);
// Scales Control's client size (and its position when ScalePosition) and its children's.
void ScaleControl(TControl* Control, bool ScalePosition, double XFactor, double YFactor);
// The forms already scaled; a freed form leaves the list.
const std::vector<TForm*>& ScaledForms();

// The application font; the screen keeps it.
TFont* GetNiceDefaultFont();
// The screen's cursor number of the hand pointer over links.
int GetLinkCursor();

// Shows the hourglass while it lives and puts the default pointer back on every way out.
class THourglass {
public:
    THourglass();
    ~THourglass();
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

// Unit start: the scaled-forms list and the link pointer added to the screen's cursors.
void InitControlsUtility();
// Unit end: frees the scaled-forms list.
void FinalizeControlsUtility();
