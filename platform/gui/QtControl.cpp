// Qt events to control events: mouse in PM coordinates, focus, hints, sizes, drops, messages.
#include "platform/gui/QtControl.h"

#include "platform/gui/DragDrop.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/QtKeys.h"
#include "platform/gui/RunState.h"
#include "platform/gui/TControl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cassert>

namespace {

// A posted message on its way to a control's bridge.
class TMessageEvent : public QEvent {
public:
    explicit TMessageEvent(const TMessage& Msg)
        : QEvent(TControlBridge::MessageEventType()), FMsg(Msg) {}
    // Held by value, since the sender's message is gone by the time the event is delivered.
    TMessage FMsg;
};

TMouseButton ButtonOf(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    // Moves arrive here as well, with no button of their own; MouseEvent does not pass the button
    // on for them.
    default:
        return mbLeft;
    }
}

// The property by which a widget names the bridge of its control.
const char* const BridgeProperty = "qxBridge";

// PM counts y upward from the lower edge and Qt downward from the upper one, so the conversion
// needs the height of the very widget that the position refers to.
TPoint PMPosition(QWidget* Widget, QPointF Position) {
    return QtToPMPoint(Position.toPoint(), Widget->height());
}

// The object a drop brings: a file of the desktop, or something of this program or text.
std::unique_ptr<TDragDropObject> DragSourceOf(const QDropEvent* Event) {
    const QMimeData* data = Event->mimeData();
    // Qt gives a null source when the drag began in another program, so links dragged within this
    // one get the plain object below.
    if (Event->source() == nullptr && data != nullptr && data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            // The first local file decides; web links are skipped and further files are ignored.
            if (!url.isLocalFile())
                continue;
            const QFileInfo file(url.toLocalFile());
            return std::make_unique<TExternalDragDropObject>(FromQString(file.absolutePath()),
                                                             FromQString(file.fileName()));
        }
    }
    return std::make_unique<TDragDropObject>();
}

} // namespace

TControl* ControlOfWidget(const QWidget* Widget) {
    for (const QWidget* w = Widget; w != nullptr; w = w->parentWidget()) {
        auto* bridge = dynamic_cast<TControlBridge*>(w->property(BridgeProperty).value<QObject*>());
        // A bridge already released has no control, so the search goes on to the parent widget.
        // Inner widgets without a bridge find the control around them in the same way.
        if (bridge != nullptr && bridge->Control() != nullptr)
            return bridge->Control();
    }
    return nullptr;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
    TShiftState state;
    if (Modifiers & Qt::ShiftModifier)
        state.Include(ssShift);
    if (Modifiers & Qt::ControlModifier)
        state.Include(ssCtrl);
    if (Modifiers & Qt::AltModifier)
        state.Include(ssAlt);
    if (Buttons & Qt::LeftButton)
        state.Include(ssLeft);
    if (Buttons & Qt::RightButton)
        state.Include(ssRight);
    if (Buttons & Qt::MiddleButton)
        state.Include(ssMiddle);
    return state;
}

TControlBridge::TControlBridge(TControl* Control) : FControl(Control) {}

TControlBridge::~TControlBridge() = default;

QEvent::Type TControlBridge::MessageEventType() {
    // Registered once and kept, because the events posted and the test in event() must use the
    // same number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TControlBridge::Attach(QWidget* Widget) {
    Widget->installEventFilter(this);
    Widget->setProperty(BridgeProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // Tells the control when Qt destroys the widget without a Detach first, for example along with
    // its parent widget. The connection is kept so that Detach can cut it.
    FConnections.push_back(connect(Widget, &QObject::destroyed, this, [this]() {
        if (FControl != nullptr)
            FControl->WidgetGone();
    }));
}

void TControlBridge::Forward(QWidget* Widget) {
    Widget->installEventFilter(this);
    Widget->setProperty(BridgeProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // Unlike Attach, this does not report the widget's destruction to the control; the list only
    // tells Detach which further widgets to unhook.
    FForwarded.push_back(Widget);
}

void TControlBridge::Detach(QWidget* Widget) {
    // Cut first, so that deleting the widget after a Detach no longer calls WidgetGone.
    for (QMetaObject::Connection& connection : FConnections)
        disconnect(connection);
    FConnections.clear();
    Widget->removeEventFilter(this);
    Widget->setProperty(BridgeProperty, QVariant());
    // Drops every connection made from the widget's signals, whoever made it, so nothing the
    // widget emits later reaches the control.
    Widget->disconnect();
    if (auto* paint = dynamic_cast<TControlWidget*>(Widget))
        paint->Release();
    for (QWidget* forwarded : FForwarded) {
        if (forwarded == Widget || Widget->isAncestorOf(forwarded)) {
            forwarded->removeEventFilter(this);
            forwarded->setProperty(BridgeProperty, QVariant());
        }
    }
    // Only the widget itself and those inside it leave the list; forwarded widgets elsewhere stay
    // hooked.
    std::erase_if(FForwarded,
                  [Widget](QWidget* w) { return w == Widget || Widget->isAncestorOf(w); });
    FDragSource.reset();
}

void TControlBridge::Release() {
    // From here on the event handlers find no control and do nothing, even though the bridge still
    // exists. deleteLater needs the application object, so without one the bridge goes at once.
    FControl = nullptr;
    if (QCoreApplication::instance() != nullptr)
        deleteLater();
    else
        delete this;
}

bool TControlBridge::event(QEvent* Event) {
    if (Event->type() != MessageEventType())
        return QObject::event(Event);
    // The message was still queued when its control was freed; it counts as handled and is
    // dropped.
    if (FControl == nullptr)
        return true;
    // A copy, because Dispatch may write Result and Handled; for a posted message nobody reads
    // them afterwards.
    TMessage msg = static_cast<TMessageEvent*>(Event)->FMsg;
    TControl* control = FControl;
    CallGuarded([&]() { control->Dispatch(msg); });
    return true;
}

bool TControlBridge::eventFilter(QObject* Watched, QEvent* Event) {
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (FControl == nullptr || widget == nullptr)
        return false;
    // The shared flag outlives the control, so it can still be read after a handler has freed the
    // control.
    const std::shared_ptr<bool> alive = FControl->AliveFlag();
    TControl* control = FControl;
    bool handled = false;
    CallGuarded([&]() {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            handled = MouseEvent(widget, Event);
            break;
        case QEvent::KeyPress:
            // Keys that the widget passes on reach the parent's widget, not a forwarded one.
            if (widget == control->Widget())
                handled = KeyEvent(static_cast<QKeyEvent*>(Event));
            break;
        case QEvent::Resize:
            control->WidgetResized(widget, widget->width(), widget->height());
            break;
        case QEvent::FocusIn:
            control->DoEnter();
            break;
        case QEvent::FocusOut:
            control->DoExit();
            break;
        case QEvent::Hide:
            // A dialog closed by a key while a drag is on: the release will not come here.
            if (widget == control->Widget())
                control->SetMouseCapture(false);
            break;
        case QEvent::Enter:
            if (TRunHost* host = RunHost())
                host->SetHint(control->Hint());
            break;
        case QEvent::Leave:
            // A menu popping up takes the pointer and so makes the control under it
            // leave; the hint is then the highlighted menu item's and stays.
            if (TRunHost* host = RunHost();
                host != nullptr && QApplication::activePopupWidget() == nullptr)
                host->SetHint("");
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            handled = DragEvent(widget, Event);
            break;
        default:
            break;
        }
    });
    // Once the control is gone the event is reported as handled, which keeps Qt from passing it on
    // to the widget.
    return handled || !*alive;
}

bool TControlBridge::MouseEvent(QWidget* Widget, QEvent* Event) {
    auto* mouse = static_cast<QMouseEvent*>(Event);
    const TPoint at = PMPosition(Widget, mouse->position());
    const TMouseButton button = ButtonOf(mouse->button());
    TShiftState shift = ShiftStateOf(mouse->modifiers(), mouse->buttons());
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        FControl->MouseDown(button, shift, at.X, at.Y);
        break;
    case QEvent::MouseButtonRelease:
        FControl->MouseUp(button, shift, at.X, at.Y);
        break;
    case QEvent::MouseButtonDblClick:
        shift.Include(ssDouble);
        FControl->MouseDblClick(button, shift, at.X, at.Y);
        break;
    default:
        FControl->MouseMove(shift, at.X, at.Y);
        break;
    }
    // The widget still gets the event, so a native one works as usual. For a TControlWidget this
    // also fixes the order: MouseUp runs here before mouseReleaseEvent calls Click.
    return false;
}

bool TControlBridge::KeyEvent(QKeyEvent* Event) {
    TKeyCode code = KeyCodeFromQt(Event->keyCombination());
    if (code == 0)
        return false;
    // The code goes in by reference: a handler that sets it to 0 swallows the key, and any other
    // value lets the widget have it. A key with no code has already been left to Qt above.
    FControl->ScanEvent(code);
    return code == 0;
}

bool TControlBridge::DragEvent(QWidget* Widget, QEvent* Event) {
    // A control with neither drag handler leaves the event to the widget's own drag and drop.
    if (!FControl->OnDragOver && !FControl->OnDragDrop)
        return false;
    if (Event->type() == QEvent::DragLeave) {
        if (FDragSource != nullptr) {
            bool accept = false;
            FControl->DragOver(FDragSource.get(), 0, 0, dsDragLeave, accept);
        }
        FDragSource.reset();
        return true;
    }
    auto* drop = static_cast<QDropEvent*>(Event);
    const TPoint at = PMPosition(Widget, drop->position());
    // The object made on entering serves all later moves, so the handlers see the same source
    // until the drag leaves or drops. A move or drop that finds none makes it then.
    if (Event->type() == QEvent::DragEnter || FDragSource == nullptr)
        FDragSource = DragSourceOf(drop);
    if (Event->type() == QEvent::Drop) {
        // Taken out of the member first, so the source lasts through DragDrop even if the handler
        // detaches the widget, which resets FDragSource.
        std::unique_ptr<TDragDropObject> source = std::move(FDragSource);
        drop->acceptProposedAction();
        FControl->DragDrop(source.get(), at.X, at.Y);
        return true;
    }
    bool accept = false;
    FControl->DragOver(FDragSource.get(), at.X, at.Y,
                       Event->type() == QEvent::DragEnter ? dsDragEnter : dsDragMove, accept);
    if (accept)
        drop->acceptProposedAction();
    else
        drop->ignore();
    return true;
}

TControlWidget::TControlWidget(TControl* Control, QWidget* Parent)
    : QWidget(Parent), FControl(Control) {
    // Qt then does not clear the background before painting, so the backing image has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The control sees the pointer move with no button held, as a PM window does.
    setMouseTracking(true);
}

void TControlWidget::paintEvent(QPaintEvent* /*Event*/) {
    if (FControl == nullptr)
        return;
    TControl* control = FControl;
    const QImage* image = nullptr;
    // Fetching the image may run the control's own drawing code, so the control is checked again
    // afterwards; the pointer stays null if the call does not finish.
    CallGuarded([&]() { image = &control->BackingImage(); });
    if (FControl == nullptr || image == nullptr)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *image);
}

// Accepting keeps Qt from offering the press to the parent widget, whose bridge would report it to
// the parent's control too.
void TControlWidget::mousePressEvent(QMouseEvent* Event) {
    FPressed = Event->button() == Qt::LeftButton;
    Event->accept();
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    // A press inside that is released outside gives no click, and neither does a release with no
    // left press before it.
    const bool click = FPressed && Event->button() == Qt::LeftButton &&
                       rect().contains(Event->position().toPoint());
    FPressed = false;
    if (!click || FControl == nullptr)
        return;
    TControl* control = FControl;
    CallGuarded([&]() { control->Click(); });
}

void TControlWidget::mouseMoveEvent(QMouseEvent* Event) {
    Event->accept();
}

// FPressed is left unset here, so the release that ends a double-click makes no second Click:
// press, release, double-click, release calls it once.
void TControlWidget::mouseDoubleClickEvent(QMouseEvent* Event) {
    Event->accept();
}

void PostMsg(TControl* Target, std::uint32_t Msg, std::intptr_t Param1, std::intptr_t Param2) {
    assert(Target != nullptr);
    TMessage msg;
    msg.Msg = Msg;
    msg.Param1 = Param1;
    msg.Param2 = Param2;
    // Qt owns the event from here and discards it if the bridge is destroyed before delivery.
    QCoreApplication::postEvent(Target->FBridge, new TMessageEvent(msg));
}

std::intptr_t SendMsg(TControl* Target, std::uint32_t Msg, std::intptr_t Param1,
                      std::intptr_t Param2) {
    assert(Target != nullptr);
    TMessage msg;
    msg.Msg = Msg;
    msg.Param1 = Param1;
    msg.Param2 = Param2;
    // Runs directly in the caller, not through the queue or CallGuarded, so an exception from the
    // handler reaches the sender. Result stays 0 when no handler sets it.
    Target->Dispatch(msg);
    return msg.Result;
}
