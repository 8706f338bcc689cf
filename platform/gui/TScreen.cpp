// The screen over Qt's font database, cursors, style icons and screen geometry.
#include "platform/gui/TScreen.h"

#include "platform/gui/QtControl.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TFont.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <cstdlib>

TScreen* Screen = nullptr;

struct TScreen::AddedCursor {
    QCursor Cursor;
};

namespace {

constexpr int SysPointerSize = 32;

// One glyph of a larger size is more than a screen high, and from about 20,000 points on
// Qt's metrics overflow (a negative height).
constexpr int MaxPointSize = 1000;

// Compares as QString, so that letters outside ASCII also match without regard to case.
bool SameText(const std::string& a, const std::string& b) {
    return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}

// Fontconfig lists aliases such as "Monospace" beside real families; an alias resolves to
// another family.
bool IsRealFamily(const QString& family) {
    // "Monospace" may resolve to "DejaVu Sans Mono" and is then rejected. The second test accepts
    // "Courier [Adobe]" when it resolves to plain "Courier".
    QString resolved = QFontInfo(QFont(family)).family();
    return resolved.compare(family, Qt::CaseInsensitive) == 0 ||
           family.startsWith(resolved + " [", Qt::CaseInsensitive);
}

// Qt names a family that several foundries make "Family [Foundry]"; the desktop names it
// Family, and the screen lists the first foundry's faces under it.
QString DesktopFamily(const QString& family) {
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    // "Helvetica [Adobe]" becomes "Helvetica"; a name without the bracket pair is returned whole.
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

std::unique_ptr<TFont> MakeFont(const QString& family, const QString& style, int pointSize) {
    // The font database is asked with the full family name, foundry included; only the TFont gets
    // the shortened one.
    TFontType type = QFontDatabase::isScalable(family, style) ? ftOutline : ftBitmap;
    return std::make_unique<TFont>(FromQString(DesktopFamily(family)), FromQString(style),
                                   pointSize, type, QFontDatabase::isFixedPitch(family, style));
}

std::unique_ptr<TFont> MakeFontLike(const QFont& font) {
    // QFontInfo describes the font that Qt really uses, which can differ from the one requested.
    QFontInfo info(font);
    return MakeFont(info.family(), info.styleName(), info.pointSize());
}

std::string FaceOf(const QFont& font) {
    return MakeFontLike(font)->Name();
}

QImage StyleIcon(QStyle::StandardPixmap which) {
    QImage image(SysPointerSize, SysPointerSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before an icon with transparent
    // parts is painted on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    qApp->style()->standardIcon(which).paint(&painter, image.rect());
    return image;
}

// Pointer shapes have no image in Qt; every one is shown as an outlined arrow.
QImage ArrowImage() {
    QImage image(SysPointerSize, SysPointerSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPolygon arrow;
    arrow << QPoint(2, 2) << QPoint(2, 24) << QPoint(8, 18) << QPoint(13, 28) << QPoint(17, 26)
          << QPoint(12, 17) << QPoint(20, 17);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
    return image;
}

std::optional<QImage> SysPointerImage(int id) {
    switch (id) {
    case SPTR_ARROW:
    case SPTR_TEXT:
    case SPTR_WAIT:
    case SPTR_SIZE:
    case SPTR_MOVE:
    case SPTR_SIZENWSE:
    case SPTR_SIZENESW:
    case SPTR_SIZEWE:
    case SPTR_SIZENS:
        return ArrowImage();
    case SPTR_APPICON:
        return StyleIcon(QStyle::SP_DesktopIcon);
    case SPTR_ICONINFORMATION:
        return StyleIcon(QStyle::SP_MessageBoxInformation);
    case SPTR_ICONQUESTION:
        return StyleIcon(QStyle::SP_MessageBoxQuestion);
    case SPTR_ICONERROR:
        return StyleIcon(QStyle::SP_MessageBoxCritical);
    case SPTR_ICONWARNING:
        return StyleIcon(QStyle::SP_MessageBoxWarning);
    case SPTR_ILLEGAL:
        return StyleIcon(QStyle::SP_BrowserStop);
    case SPTR_FILE:
    case SPTR_MULTFILE:
        return StyleIcon(QStyle::SP_FileIcon);
    case SPTR_FOLDER:
        return StyleIcon(QStyle::SP_DirIcon);
    case SPTR_PROGRAM:
        return StyleIcon(QStyle::SP_ComputerIcon);
    default:
        return std::nullopt;
    }
}

// How a face name is looked up: Own by the name itself, the others through the desktop's fixed or
// general font.
enum class FaceClass { Own, Fixed, General, GeneralBold };

FaceClass ClassOf(const std::string& face) {
    for (const char* fixed : {"System VIO", "Courier", "Courier New"}) {
        if (SameText(face, fixed))
            return FaceClass::Fixed;
    }
    for (const char* general : {"WarpSans", "Helv", "Helvetica"}) {
        if (SameText(face, general))
            return FaceClass::General;
    }
    return SameText(face, "WarpSans Bold") ? FaceClass::GeneralBold : FaceClass::Own;
}

} // namespace

TScreen::TScreen() {
    // Only the first screen becomes the global one; the destructor clears the pointer only if it
    // is that screen.
    if (Screen == nullptr)
        Screen = this;
    LoadFonts();
    // This font and the menu font are kept but not listed, so FontCount does not include them.
    FSystemDefaultFont = Keep(MakeFontLike(QFontDatabase::systemFont(QFontDatabase::GeneralFont)));
    FMenuFont = Keep(MakeFontLike(QApplication::font("QMenu")));
}

TScreen::~TScreen() {
    // Removes a cursor still set for the whole application, which would otherwise outlast this
    // object.
    SetCursor(crDefault);
    if (Screen == this)
        Screen = nullptr;
}

void TScreen::LoadFonts() {
    // Outline faces have no sizes of their own, so each is listed once, at the size of the
    // desktop's general font.
    int outlineSize = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).pointSize();
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || !IsRealFamily(family))
            continue;
        for (const QString& style : QFontDatabase::styles(family)) {
            if (QFontDatabase::isScalable(family, style)) {
                AddListFont(MakeFont(family, style, outlineSize));
                continue;
            }
            for (int size : QFontDatabase::pointSizes(family, style))
                AddListFont(MakeFont(family, style, size));
        }
    }
}

void TScreen::AddFont(std::unique_ptr<TFont> Font) {
    AddListFont(std::move(Font));
}

// One font can appear under two families ("DejaVu Sans" "Condensed Bold" and "DejaVu Sans
// Condensed" "Bold"); the first of a face name and size is listed.
void TScreen::AddListFont(std::unique_ptr<TFont> Font) {
    for (const TFont* listed : FFonts) {
        if (listed->PointSize() == Font->PointSize() && listed->Name() == Font->Name())
            return;
    }
    FFonts.push_back(Keep(std::move(Font)));
}

TFont* TScreen::Keep(std::unique_ptr<TFont> Font) {
    // When the vector grows, only the owning pointers move; the fonts keep their addresses, which
    // the other containers rely on.
    FAllFonts.push_back(std::move(Font));
    return FAllFonts.back().get();
}

TFont* TScreen::Fonts(int Index) const {
    assert(Index >= 0 && Index < FontCount());
    return FFonts[size_t(Index)];
}

// Returns the first match in list order, so for a bitmap face this is just one of its sizes.
TFont* TScreen::FindFace(const std::string& FaceName) const {
    for (TFont* font : FFonts) {
        if (SameText(font->Name(), FaceName))
            return font;
    }
    return nullptr;
}

// Yields a name, not a font, and that face need not be listed. With "Noto Sans" as the general
// face, "WarpSans Bold" gives "Noto Sans Bold"; other names come back unchanged.
std::string TScreen::ResolveFace(const std::string& FaceName) const {
    switch (ClassOf(FaceName)) {
    case FaceClass::Fixed:
        return FaceOf(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    case FaceClass::General:
        return FaceOf(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    case FaceClass::GeneralBold:
        return FaceOf(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) + " Bold";
    case FaceClass::Own:
        break;
    }
    return FaceName;
}

TFont* TScreen::GetFontFromPointSize(const std::string& FaceName, int PointSize) {
    // The key has the name in lower case and the size as requested, so "Helv" and "HELV" share an
    // entry. Failed lookups are not stored, so a face added later can still be found.
    auto key = std::make_pair(FromQString(ToQString(FaceName).toLower()), PointSize);
    if (auto cached = FSizedFonts.find(key); cached != FSizedFonts.end())
        return cached->second;
    // An installed face of that name wins over the core face it may stand for.
    TFont* face = FindFace(FaceName);
    if (face == nullptr)
        face = FindFace(ResolveFace(FaceName));
    TFontAttributes attributes = 0;
    // If the general font has no listed face with the " Bold" name, its regular face is taken and
    // the bold attribute is set on the new font instead.
    if (face == nullptr && ClassOf(FaceName) == FaceClass::GeneralBold) {
        face = FindFace(ResolveFace("WarpSans"));
        attributes = faBold;
    }
    if (face == nullptr)
        return nullptr;
    TFont* result = nullptr;
    if (face->FontType() == ftBitmap) {
        for (TFont* font : FFonts) {
            if (font->Name() != face->Name())
                continue;
            // Strictly nearer sizes win, so the earlier one in the list is kept on a tie: for 9
            // points with 8 and 10 listed in that order, the result is 8.
            if (result == nullptr ||
                std::abs(font->PointSize() - PointSize) < std::abs(result->PointSize() - PointSize))
                result = font;
        }
    } else {
        // A request for 0 gives the listed face's size, and one for 5000 gives 1000.
        int size = PointSize >= 1 ? std::min(PointSize, MaxPointSize) : face->PointSize();
        // A new font is made, since changing the listed one would alter the entry that Fonts
        // returns.
        result = Keep(std::make_unique<TFont>(face->Family(), face->Style(), size, ftOutline,
                                              face->FixedPitch(), face->Name()));
        result->SetAttributes(attributes);
    }
    FSizedFonts[key] = result;
    return result;
}

TFont* TScreen::CreateCompatibleFont(const TFont* Font) {
    if (Font == nullptr)
        return nullptr;
    // The copy goes into neither the list nor the size cache, so changes to it affect no other
    // font. Each call adds a font that lives as long as the screen.
    TFont* copy = Keep(std::make_unique<TFont>(Font->Family(), Font->Style(), Font->PointSize(),
                                               Font->FontType(), Font->FixedPitch(), Font->Name()));
    copy->SetAttributes(Font->Attributes());
    return copy;
}

void TScreen::SetCursor(int Value) {
    // Also keeps a repeated crDefault from removing an override cursor that was not set here.
    if (Value == FCursor)
        return;
    // Qt keeps override cursors on a stack, and this code holds at most one entry there: leaving
    // the default pushes it, going from one cursor to another replaces it, and returning to the
    // default pops it.
    if (Value == crDefault)
        QGuiApplication::restoreOverrideCursor();
    else if (FCursor == crDefault)
        QGuiApplication::setOverrideCursor(QtCursor(Value));
    else
        QGuiApplication::changeOverrideCursor(QtCursor(Value));
    FCursor = Value;
}

int TScreen::AddCursor(const TBitmap& Image, int HotX, int HotY) {
    QPixmap pixmap = QPixmap::fromImage(Image.Image());
    // Qt counts the hot spot from the top: in an image 32 high, HotY 0 becomes row 31.
    FAddedCursors.push_back(std::make_unique<AddedCursor>(
        AddedCursor{QCursor(pixmap, HotX, Image.Height() - 1 - HotY)}));
    // The new size is the cursor's number, so the first is 1; QtCursor subtracts 1 to find it
    // again.
    return int(FAddedCursors.size());
}

QCursor TScreen::QtCursor(int Number) const {
    if (Number >= 1 && Number <= int(FAddedCursors.size()))
        return FAddedCursors[size_t(Number - 1)]->Cursor;
    switch (Number) {
    case crHourGlass:
        return QCursor(Qt::WaitCursor);
    case crHSplit:
        return QCursor(Qt::SplitHCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

const TBitmap* TScreen::SysPointer(int Id) {
    // Each bitmap is made once and owned by the map, so the returned pointer stays valid while the
    // screen exists. Unknown ids are not stored.
    if (auto known = FSysPointers.find(Id); known != FSysPointers.end())
        return known->second.get();
    std::optional<QImage> image = SysPointerImage(Id);
    if (!image)
        return nullptr;
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->AssignImage(*image);
    return (FSysPointers[Id] = std::move(bitmap)).get();
}

TPoint TScreen::CursorPos() const {
    QPoint p = QCursor::pos();
    // On a screen 1080 high, Qt's top row 0 becomes 1079 and the bottom row 1079 becomes 0.
    return TPoint{p.x(), Height() - 1 - p.y()};
}

TControl* TScreen::GetControlFromPoint(TPoint Point) const {
    // The same flip as in CursorPos, in the other direction, so a position from there finds the
    // control under the pointer.
    return ControlOfWidget(QApplication::widgetAt(QPoint(Point.X, Height() - 1 - Point.Y)));
}

int TScreen::Width() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() : 0;
}

int TScreen::Height() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Gives 0 when there is no primary screen, and the flipped positions are then meaningless.
    return screen != nullptr ? screen->geometry().height() : 0;
}

std::vector<TRect> TScreen::WorkAreas() const {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr)
        return {};
    std::vector<TRect> areas{QtToPMRect(primary->availableGeometry(), Height())};
    // The primary screen is already first and is skipped here. The others are also converted with
    // the primary's height, so that all areas share one origin.
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.push_back(QtToPMRect(screen->availableGeometry(), Height()));
    }
    return areas;
}
