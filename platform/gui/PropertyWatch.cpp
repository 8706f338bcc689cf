// Property changes of a top-level window, read from the X server's events.
#include "platform/gui/PropertyWatch.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <xcb/xproto.h>

TPropertyWatch::TPropertyWatch(QWidget* Window, std::function<void()> Changed)
    : FWindow(Window), FChanged(std::move(Changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TPropertyWatch::~TPropertyWatch() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TPropertyWatch::nativeEventFilter(const QByteArray& EventType, void* Message,
                                       qintptr* /*Result*/) {
    if (EventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(Message);
    if (notify->window != FWindow->internalWinId())
        return false;
    // Qt reads the property only after the filters, so the window's frame is current later.
    QTimer::singleShot(0, FWindow, FChanged);
    return false;
}
