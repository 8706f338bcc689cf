// Notice of the window system changing a property of a top-level window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

// Calls Changed, once the window system's event is handled, whenever a property of Window
// changes on the X server: the desktop changes a frame's extents with no Qt event of its own.
class TPropertyWatch : public QAbstractNativeEventFilter {
public:
    TPropertyWatch(QWidget* Window, std::function<void()> Changed);
    ~TPropertyWatch() override;
    TPropertyWatch(const TPropertyWatch&) = delete;
    TPropertyWatch& operator=(const TPropertyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    QWidget* FWindow;
    std::function<void()> FChanged;
};
