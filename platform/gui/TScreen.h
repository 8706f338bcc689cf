// The screen: the system's fonts, pointers and icons, the cursor, and system values.
#pragma once

#include "platform/core/TObject.h"
#include "platform/gui/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QCursor;
class TBitmap;
class TControl;
class TFont;

// Cursor numbers: the built-in shapes are 0 and negative, added cursors count from 1.
constexpr int crDefault = 0;
constexpr int crHourGlass = -11;
constexpr int crHSplit = -14;

// System pointer and icon identifiers of WinQuerySysPointer.
constexpr int SPTR_ARROW = 1;
constexpr int SPTR_TEXT = 2;
constexpr int SPTR_WAIT = 3;
constexpr int SPTR_SIZE = 4;
constexpr int SPTR_MOVE = 5;
constexpr int SPTR_SIZENWSE = 6;
constexpr int SPTR_SIZENESW = 7;
constexpr int SPTR_SIZEWE = 8;
constexpr int SPTR_SIZENS = 9;
constexpr int SPTR_APPICON = 10;
constexpr int SPTR_ICONINFORMATION = 11;
constexpr int SPTR_ICONQUESTION = 12;
constexpr int SPTR_ICONERROR = 13;
constexpr int SPTR_ICONWARNING = 14;
constexpr int SPTR_ILLEGAL = 18;
constexpr int SPTR_FILE = 19;
constexpr int SPTR_FOLDER = 20;
constexpr int SPTR_MULTFILE = 21;
constexpr int SPTR_PROGRAM = 22;

// The class library's screen object. One exists while the application runs (the global
// Screen); it makes and owns every TFont and frees them when it goes.
class TScreen : public TObject {
public:
    TScreen();
    ~TScreen() override;

    // One font per installed family and style; bitmap fonts once per size.
    int FontCount() const { return int(FFonts.size()); }
    TFont* Fonts(int Index) const;
    // Appends a font to the list, after the desktop's (tests add faces the desktop lacks).
    void AddFont(std::unique_ptr<TFont> Font);
    TFont* SystemDefaultFont() const { return FSystemDefaultFont; }
    TFont* MenuFont() const { return FMenuFont; }
    // The font of that face at that size, or nil when the system has no such face; the
    // OS/2 core faces and "Courier New", when not installed, name the desktop's fixed and
    // general fonts. A bitmap face gives its nearest size; a size below 1 the face's own size,
    // one above 1000 points 1000 points. The screen keeps the font.
    TFont* GetFontFromPointSize(const std::string& FaceName, int PointSize);
    // A new font like Font (face, size, attributes) that the caller may change; nil for nil.
    TFont* CreateCompatibleFont(const TFont* Font);

    // The pointer shown over the whole application; crDefault lets each window choose.
    int Cursor() const { return FCursor; }
    void SetCursor(int Value);
    // Adds a cursor of Image with its hot spot counted from the image's lower left corner;
    // the result is its number.
    int AddCursor(const TBitmap& Image, int HotX, int HotY);
    // The Qt cursor of a cursor number; the default arrow for unknown numbers.
    QCursor QtCursor(int Number) const;

    // A system pointer or icon as a bitmap (WinQuerySysPointer); nil for an unknown id.
    const TBitmap* SysPointer(int Id);

    // The pointer's position on the screen, from the screen's lower left corner.
    TPoint CursorPos() const;
    // The control whose window lies at Point of the screen (PM coordinates), or nullptr.
    TControl* GetControlFromPoint(TPoint Point) const;
    int Width() const;
    int Height() const;
    // The part of each monitor that windows may use (less the desktop's panels), the
    // primary monitor's first, from the primary screen's lower left corner.
    std::vector<TRect> WorkAreas() const;

    // SV_INSERTMODE: on at start; every edit control's Insert key toggles it.
    bool InsertMode() const { return FInsertMode; }
    void SetInsertMode(bool Value) { FInsertMode = Value; }
    void ToggleInsertMode() { FInsertMode = !FInsertMode; }

private:
    struct AddedCursor;
    TFont* Keep(std::unique_ptr<TFont> Font);
    TFont* FindFace(const std::string& FaceName) const;
    std::string ResolveFace(const std::string& FaceName) const;
    void LoadFonts();
    void AddListFont(std::unique_ptr<TFont> Font);

    std::vector<std::unique_ptr<TFont>> FAllFonts;
    std::vector<TFont*> FFonts;
    std::map<std::pair<std::string, int>, TFont*> FSizedFonts;
    TFont* FSystemDefaultFont = nullptr;
    TFont* FMenuFont = nullptr;
    int FCursor = crDefault;
    std::vector<std::unique_ptr<AddedCursor>> FAddedCursors;
    std::map<int, std::unique_ptr<TBitmap>> FSysPointers;
    bool FInsertMode = true;
};

// The screen of the running application; set by the first TScreen made, cleared when it goes.
extern TScreen* Screen;
