// The window manager's frame around a top-level window, as the window manager tells it on
// X11, and notice when it changes.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <functional>

class QWidget;

// The frame (title bar and borders) around Window; false when no window manager tells one
// (a bare display, or not X11).
bool FrameExtents(const QWidget* Window, QMargins& Extents);

// Whether a window manager runs on the display (one that tells the frame extents of the
// windows it frames).
bool WindowManagerRunning();

// Calls Changed, once the window system's event is handled, whenever the window manager
// changes Window's frame: that comes with no Qt event of its own.
class TFrameExtentsWatch : public QAbstractNativeEventFilter {
public:
    TFrameExtentsWatch(QWidget* Window, std::function<void()> Changed);
    ~TFrameExtentsWatch() override;
    TFrameExtentsWatch(const TFrameExtentsWatch&) = delete;
    TFrameExtentsWatch& operator=(const TFrameExtentsWatch&) = delete;

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    QWidget* FWindow;
    std::function<void()> FChanged;
};
