// The test driver on Qt: key codes become QTest key clicks, images are read from Qt images.
#include "tests/platform/gui/GuiTestDriver.h"

#include "platform/gui/QtKeys.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TControl.h"
#include "platform/gui/TScreen.h"
#include "tests/Patience.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include <cassert>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {

// Copies row by row from the top, the order in which TPixelImage::Pixel computes its index. An
// image without pixels gives an empty vector and a size of 0 by 0, which the constructor accepts.
TPixelImage PixelsOf(const QImage& Image) {
    std::vector<TPixel> pixels;
    // Both sides are widened before they are multiplied, so the product isn't computed in int.
    pixels.reserve(std::size_t(Image.width()) * std::size_t(Image.height()));
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            const QRgb rgb = Image.pixel(x, y);
            // The mask cuts off the opacity in the top byte, which is kept apart: 0xFF112233 gives
            // the colour 0x112233 and an opacity of 255.
            pixels.push_back(TPixel{TColor(rgb & 0xFFFFFF), qAlpha(rgb)});
        }
    }
    return TPixelImage(TSize{Image.width(), Image.height()}, std::move(pixels));
}

// Both ways of pressing a key end here. The widget must exist and the code must have a Qt key; the
// modifiers come out of the same code.
void KeyClick(QWidget* Widget, TKeyCode Key) {
    assert(Widget != nullptr);
    const QKeyCombination key = QtKeyFromKeyCode(Key);
    assert(key.key() != Qt::Key_unknown);
    QTest::keyClick(Widget, key.key(), key.keyboardModifiers());
}

// QTest takes the point (0, 0) of a widget for its centre: the top left pixel can't be used.
QPoint QtPoint(TControl* Control, int X, int Y) {
    assert(Control->Widget() != nullptr);
    // Turns a row counted from the bottom into one counted from the top: in a widget 50 high, Y =
    // 0 becomes 49 and Y = 49 becomes 0.
    const QPoint point(X, Control->Widget()->height() - 1 - Y);
    // isNull is true just for (0, 0), so X = 0 together with the topmost row is refused here
    // instead of quietly landing in the centre.
    assert(!point.isNull());
    return point;
}

// At is in the widget's own coordinates, while QCursor works in those of the screen.
void PointerTo(TControl* Control, QPoint At) {
    QCursor::setPos(Control->Widget()->mapToGlobal(At));
}

// Searches depth first, the control itself before its children. A control can have a client widget
// besides its outer one, and either may be the one asked for.
TControl* ControlShowing(TControl* Control, const QWidget* Widget) {
    if (Control->Widget() == Widget || Control->ClientWidget() == Widget)
        return Control;
    for (std::size_t i = 0; i < Control->ControlCount(); ++i) {
        if (TControl* found = ControlShowing(Control->Controls(i), Widget))
            return found;
    }
    return nullptr;
}

// Text as drawn with its mnemonic shown: "&x" is x underlined, "&&" one ampersand.
QString WithoutMnemonics(const QString& Text) {
    QString shown;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // Skips the mark and takes the next character as it is: "&File" gives "File" and "A && B"
        // gives "A & B". An ampersand at the very end has nothing to mark and is kept.
        if (Text[i] == QLatin1Char('&') && i + 1 < Text.size())
            ++i;
        shown += Text[i];
    }
    return shown;
}

// Text as Qt shows it in the given format, where AutoText takes what looks like markup.
QString Rendered(const QString& Text, Qt::TextFormat Format) {
    // Text in other formats, and AutoText that doesn't look like markup, comes back unchanged.
    if (Format == Qt::RichText || (Format == Qt::AutoText && Qt::mightBeRichText(Text))) {
        QTextDocument document;
        document.setHtml(Text);
        return document.toPlainText();
    }
    return Text;
}

QString LabelText(const QLabel* Label) {
    // Markup is rendered before the marks are dropped. The other way round, "&amp;" would lose its
    // ampersand and show as "amp;".
    const QString text = Rendered(Label->text(), Label->textFormat());
    // A QLabel treats "&" as a mnemonic only when it has a buddy: "&Name" shows as "Name" with one
    // and as "&Name" without.
    return Label->textFormat() != Qt::RichText && Label->buddy() != nullptr ? WithoutMnemonics(text)
                                                                            : text;
}

// The control's part of its window as it last reached the screen.
QPixmap ScreenGrab(TControl* Control) {
    QWidget* widget = Control->Widget();
    // The grab goes through the native window, so the control's window must already have one.
    assert(widget != nullptr && widget->window()->windowHandle() != nullptr);
    // The grab is taken from the top-level window, so the control's corner is needed in that
    // window's coordinates.
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(),
                                        widget->height());
}

} // namespace

TPixelImage::TPixelImage(TSize Size, std::vector<TPixel> Pixels)
    : FSize(Size), FPixels(std::move(Pixels)) {
    // Pixel relies on this: one entry for each point of the size, so an index within the bounds is
    // within the vector.
    assert(FPixels.size() == std::size_t(Size.cx) * std::size_t(Size.cy));
}

// The rows lie one after another: in an image 3 wide, the point (2, 1) is entry 1 * 3 + 2 = 5. The
// bounds are checked first, since X = 3 in row 0 would otherwise read the start of row 1.
TPixel TPixelImage::Pixel(int X, int Y) const {
    if (X < 0 || X >= FSize.cx || Y < 0 || Y >= FSize.cy)
        throw std::out_of_range("pixel outside the image");
    return FPixels[std::size_t(Y) * std::size_t(FSize.cx) + std::size_t(X)];
}

void ClickControl(TControl* Control) {
    assert(Control->Widget() != nullptr);
    // No point is given, so QTest clicks the centre of the widget.
    QTest::mouseClick(Control->Widget(), Qt::LeftButton);
}

void PressMouse(TControl* Control, int X, int Y) {
    // The pointer and the event use the same converted point, so the position on the screen and
    // the one in the event agree.
    const QPoint at = QtPoint(Control, X, Y);
    PointerTo(Control, at);
    QTest::mousePress(Control->Widget(), Qt::LeftButton, {}, at);
}

void MoveMouse(TControl* Control, int X, int Y) {
    const QPoint at = QtPoint(Control, X, Y);
    PointerTo(Control, at);
    // No button is named: a drag comes from a PressMouse before it and a ReleaseMouse after it.
    QTest::mouseMove(Control->Widget(), at);
}

void ReleaseMouse(TControl* Control, int X, int Y) {
    const QPoint at = QtPoint(Control, X, Y);
    PointerTo(Control, at);
    QTest::mouseRelease(Control->Widget(), Qt::LeftButton, {}, at);
}

void DoubleClickMouse(TControl* Control, int X, int Y) {
    const QPoint at = QtPoint(Control, X, Y);
    PointerTo(Control, at);
    QTest::mouseDClick(Control->Widget(), Qt::LeftButton, {}, at);
}

void PressKey(TControl* Control, TKeyCode Key) {
    KeyClick(Control->Widget(), Key);
}

void PressKeyAtFocus(TControl* Window, TKeyCode Key) {
    assert(Window->Widget() != nullptr);
    // Fails in KeyClick's assertion when no widget of the window has the focus.
    KeyClick(Window->Widget()->focusWidget(), Key);
}

TControl* FocusedControl(TControl* Window) {
    assert(Window->Widget() != nullptr);
    // Asks the window for its own focus widget, not the application for the active one, so the
    // window needn't be the active one.
    const QWidget* focus = Window->Widget()->focusWidget();
    return focus != nullptr ? ControlShowing(Window, focus) : nullptr;
}

void CloseWindow(TControl* Window) {
    assert(Window->Widget() != nullptr);
    // Goes through Qt's close event, so the window's own handling of closing runs.
    Window->Widget()->close();
}

// Tries label, then button, and takes anything else for a window. A control that is none of these
// fails the assertion, so it can't be used to read an entry field.
std::string ShownText(TControl* Control) {
    QWidget* widget = Control->Widget();
    assert(widget != nullptr);
    if (const auto* label = qobject_cast<QLabel*>(widget))
        return LabelText(label).toStdString();
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        return WithoutMnemonics(button->text()).toStdString();
    assert(widget->isWindow());
    // Called for its effect: it makes the native window if there is none yet, without which
    // windowHandle could be null for a form not yet shown.
    widget->winId();
    return widget->windowHandle()->title().toStdString();
}

std::string ShownToolTip(TControl* Control) {
    assert(Control->Widget() != nullptr);
    // Tooltips have no format setting of their own; Qt decides from the text whether it is markup,
    // as AutoText does.
    return Rendered(Control->Widget()->toolTip(), Qt::AutoText).toStdString();
}

TPixelImage BackingImageOf(TControl* Control) {
    return PixelsOf(Control->BackingImage());
}

TPixelImage GrabControl(TControl* Control) {
    assert(Control->Widget() != nullptr);
    return PixelsOf(Control->Widget()->grab().toImage());
}

TPixelImage ScreenImageOf(TControl* Control) {
    return PixelsOf(ScreenGrab(Control).toImage());
}

bool SaveScreenImage(TControl* Control, const std::string& FileName) {
    // The format is fixed, so the file is a PNG whatever its name ends in.
    return ScreenGrab(Control).save(QString::fromStdString(FileName), "PNG");
}

bool SaveShotWhenAsked(TControl* Control, const std::string& Name) {
    const char* shots = std::getenv("QX_SHOTS");
    // Without the variable there is nothing to do, which counts as success, so callers can check
    // the result in ordinary runs too.
    if (shots == nullptr)
        return true;
    // A grab from the screen needs a window that is really there; waiting ends after PatienceMs
    // and is then reported as a failure.
    if (!QTest::qWaitForWindowExposed(Control->Widget()->window(), PatienceMs))
        return false;
    QCoreApplication::processEvents();
    return SaveScreenImage(Control, std::string(shots) + "/" + Name + ".png");
}

TPixelImage ImageOf(const TBitmap& Bitmap) {
    return PixelsOf(Bitmap.Image());
}

TColor PixelAt(const TPixelImage& Image, int X, int Y) {
    // Turns the row round: in an image 2 high, Y = 0 reads row 1. A point outside stays outside
    // and makes Pixel throw.
    return Image.Pixel(X, Image.Height() - 1 - Y).Color;
}

TColor PixelAt(TControl* Control, int X, int Y) {
    // Copies the whole image for one pixel; to read many, take BackingImageOf once and use the
    // other overload.
    return PixelAt(BackingImageOf(Control), X, Y);
}

TCursorImage CursorImageOf(int Number) {
    // Cursor numbers are looked up in the global screen, so one must have been created before.
    assert(Screen != nullptr);
    const QCursor cursor = Screen->QtCursor(Number);
    return TCursorImage{PixelsOf(cursor.pixmap().toImage()), cursor.hotSpot().x(),
                        cursor.hotSpot().y()};
}
