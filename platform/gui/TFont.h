// The class library's shared font object: face, size, type, attributes and metrics.
#pragma once

#include "platform/core/TObject.h"

#include <array>
#include <memory>
#include <string>

class QFont;

enum TFontType { ftBitmap, ftOutline };

// A set of font attributes; each element is one bit, as the font dialog stores them.
using TFontAttributes = unsigned;
constexpr TFontAttributes faItalic = 1;
constexpr TFontAttributes faUnderScore = 2;
constexpr TFontAttributes faOutline = 4;
constexpr TFontAttributes faStrikeOut = 8;
constexpr TFontAttributes faBold = 16;

// One font of the system at one point size. The screen makes and keeps every font; holders
// count their uses with ReferenceFont and DereferenceFont.
class TFont : public TObject {
public:
    // Family and Style as the font database names them; a bitmap font exists only at the
    // sizes the system has. The face name is the family followed by the style unless that is
    // the plain one; a font whose face is named otherwise gives FaceName.
    TFont(const std::string& Family, const std::string& Style, int PointSize, TFontType Type,
          bool FixedPitch, const std::string& FaceName = "");
    ~TFont() override;

    const std::string& Name() const { return FName; }
    std::string Family() const { return FFamily; }
    std::string Style() const { return FStyle; }
    int PointSize() const { return FPointSize; }
    // Whole points; for a bitmap font the size it was made for.
    int NominalPointSize() const { return FPointSize; }
    TFontType FontType() const { return FType; }
    bool FixedPitch() const { return FFixedPitch; }
    TFontAttributes Attributes() const { return FAttributes; }
    void SetAttributes(TFontAttributes Value);

    // Metrics on the screen, in pixels: Height = Ascent + Descent is the text cell's height.
    int Height() const;
    int Ascent() const;
    int Descent() const;
    // Advance widths of the code points 0 to 255 on the screen (GpiQueryWidthTable).
    std::array<int, 256> WidthTable() const;

    int UseCount() const { return FUseCount; }

    // The Qt font with the attributes applied.
    const QFont& QtFont() const;

private:
    friend void ReferenceFont(TFont* Font);
    friend void DereferenceFont(TFont* Font);

    std::string FFamily;
    std::string FStyle;
    std::string FName;
    int FPointSize;
    TFontType FType;
    bool FFixedPitch;
    TFontAttributes FAttributes = 0;
    int FUseCount = 0;
    std::unique_ptr<QFont> FQtFont;
};

// Adds a use of Font; nothing for nil.
void ReferenceFont(TFont* Font);
// Removes a use of Font (never below zero); nothing for nil. The font stays valid: the screen
// frees its fonts when it goes, because holders may keep a font without a use of their own.
void DereferenceFont(TFont* Font);
