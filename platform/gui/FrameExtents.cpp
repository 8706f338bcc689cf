// The frame extents property (_NET_FRAME_EXTENTS) of the X server, read over Qt's connection.
#include "platform/gui/FrameExtents.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Asks the X server for window manager properties over Qt's own connection and watches one of them
// for changes. A query gets the connection, which is null off X11, then an atom, then waits for
// the property's reply; a failure at any of these steps gives false. The watch sees native events
// before Qt does, consumes none of them and leaves its callback to the event loop.
xcb_connection_t* Connection() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr)
        return nullptr;
    const auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Waits for the server's answer. The 0 lets the server create a name it does not know yet, so
// XCB_ATOM_NONE means that the request failed. The caller of xcb owns the reply, hence std::free.
xcb_atom_t Atom(xcb_connection_t* Connection, const char* Name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(Connection, cookie, nullptr), &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Asked once and kept, since an atom stays the same while the server runs and the event filter
// needs it repeatedly.
xcb_atom_t ExtentsAtom(xcb_connection_t* Connection) {
    static const xcb_atom_t atom = Atom(Connection, "_NET_FRAME_EXTENTS");
    return atom;
}

} // namespace

bool FrameExtents(const QWidget* Window, QMargins& Extents) {
    xcb_connection_t* connection = Connection();
    // Unlike winId(), internalWinId() does not create a native window; it gives 0 while there is
    // none.
    const auto window = static_cast<xcb_window_t>(Window->internalWinId());
    if (connection == nullptr || window == 0)
        return false;
    const xcb_atom_t atom = ExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return false;
    // The length counts 32-bit units, so 4 asks for 16 bytes.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A property that is not set still brings a reply, but with format 0 and no data, so both are
    // checked before four values are read.
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return false;
    // Points into the reply, so it is valid only as long as that is. QMargins takes left, top,
    // right, bottom: stored values 1, 2, 30, 4 become QMargins(1, 30, 2, 4).
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom.
    Extents = QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                       static_cast<int>(value[1]), static_cast<int>(value[3]));
    return true;
}

bool WindowManagerRunning() {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return false;
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (check == XCB_ATOM_NONE || screen == nullptr)
        return false;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // One window id of 4 bytes on the first screen's root counts as a running window manager.
    return reply != nullptr && xcb_get_property_value_length(reply.get()) == 4;
}

TFrameExtentsWatch::TFrameExtentsWatch(QWidget* Window, std::function<void()> Changed)
    : FWindow(Window), FChanged(std::move(Changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TFrameExtentsWatch::~TFrameExtentsWatch() {
    // The application object may be gone before the watch is.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TFrameExtentsWatch::nativeEventFilter(const QByteArray& EventType, void* Message,
                                           qintptr* /*Result*/) {
    // Message is an xcb event only under this type name, so the test has to come before the cast.
    if (EventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    // The top bit marks an event sent by another client; masked off, 0x9C and 0x1C both count as a
    // property change.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(Message);
    xcb_connection_t* connection = Connection();
    // FWindow is read here, so the window has to outlive the watch.
    if (notify->window != FWindow->internalWinId() || connection == nullptr ||
        notify->atom != ExtentsAtom(connection))
        return false;
    // Qt handles the event after the filters; the window's own events come first.
    QTimer::singleShot(0, FWindow, FChanged);
    return false;
}
