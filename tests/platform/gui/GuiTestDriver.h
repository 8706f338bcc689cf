// Drives controls as a user does and reads what they show, for the tests of the layers above
// platform/gui, which include no Qt header.
#pragma once

#include "platform/gui/Geometry.h"
#include "platform/gui/KeyCodes.h"
#include "platform/gui/TColor.h"

#include <string>
#include <vector>

class TBitmap;
class TControl;

// One pixel: its colour and its opacity, 0 (clear) to 255 (opaque).
struct TPixel {
    TColor Color = clBlack;
    int Alpha = 0;
};

// A copy of an image's pixels; X and Y count from the top left, as the image's rows do.
class TPixelImage {
public:
    TPixelImage(TSize Size, std::vector<TPixel> Pixels);

    TSize Size() const { return FSize; }
    int Width() const { return FSize.cx; }
    int Height() const { return FSize.cy; }
    // Throws std::out_of_range for a point outside the image.
    TPixel Pixel(int X, int Y) const;

private:
    TSize FSize;
    std::vector<TPixel> FPixels;
};

// A cursor's image with its hot spot, counted from the image's top left.
struct TCursorImage {
    TPixelImage Image;
    int HotX = 0;
    int HotY = 0;
};

// A left click in the middle of the control.
void ClickControl(TControl* Control);
// The mouse at (X, Y) of the control in PM coordinates (from its lower left corner). The
// pointer goes there first, so the screen knows the control under it; a move while a button
// is pressed drags.
void PressMouse(TControl* Control, int X, int Y);
void MoveMouse(TControl* Control, int X, int Y);
void ReleaseMouse(TControl* Control, int X, int Y);
void DoubleClickMouse(TControl* Control, int X, int Y);

// Presses and releases the key with its kbCtrl / kbShift / kbAlt flags at the control.
void PressKey(TControl* Control, TKeyCode Key);
// Presses and releases the key at the control of Window that holds the focus.
void PressKeyAtFocus(TControl* Window, TKeyCode Key);
// The control of Window that holds the focus; nullptr when no control of it does.
TControl* FocusedControl(TControl* Window);
// Closes the window as its frame's close button does.
void CloseWindow(TControl* Window);

// The text a user sees on the control: a label's as Qt lays it out (markup rendered,
// mnemonic marks dropped), a button's, or for a form its title bar's.
std::string ShownText(TControl* Control);
// The text of the control's tooltip as Qt shows it; empty when it has none.
std::string ShownToolTip(TControl* Control);

// The pixels the control shows, after its pending redraws.
TPixelImage BackingImageOf(TControl* Control);
// The pixels the control's window shows as it paints itself now, children included.
TPixelImage GrabControl(TControl* Control);
// The pixels of the control's window as they last reached the screen.
TPixelImage ScreenImageOf(TControl* Control);
// Writes what the control's window shows on the screen as a PNG file; false on failure.
bool SaveScreenImage(TControl* Control, const std::string& FileName);
// When QX_SHOTS names a folder, writes the control's screen image there as Name.png once its
// window is shown and its events are handled; false only when that fails.
bool SaveShotWhenAsked(TControl* Control, const std::string& Name);
// The pixels of a bitmap.
TPixelImage ImageOf(const TBitmap& Bitmap);
// The colour of pixel (X, Y) in PM coordinates (from the lower left corner): of an image, or
// of the control's backing image after its pending redraws.
TColor PixelAt(const TPixelImage& Image, int X, int Y);
TColor PixelAt(TControl* Control, int X, int Y);
// The image and hot spot of a cursor number of the screen.
TCursorImage CursorImageOf(int Number);
