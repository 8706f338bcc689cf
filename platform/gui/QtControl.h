// The Qt side of a control: the bridge that turns Qt events into the control's events and
// posted messages, and the widget of self-painted controls. Only platform/gui includes it.
#pragma once

#include "platform/gui/Events.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <memory>
#include <vector>

class QKeyEvent;
class TControl;
class TDragDropObject;

// Lives as long as its control, and a little longer: freed later, so that Qt may still
// deliver the event that freed the control.
class TControlBridge : public QObject {
public:
    explicit TControlBridge(TControl* Control);
    ~TControlBridge() override;

    TControl* Control() const { return FControl; }
    // The control's widget came or goes.
    void Attach(QWidget* Widget);
    void Detach(QWidget* Widget);
    // Also routes the events of another widget of the control.
    void Forward(QWidget* Widget);
    // The control is being freed: forget it and go once the current event is over.
    void Release();

    static QEvent::Type MessageEventType();

protected:
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool MouseEvent(QWidget* Widget, QEvent* Event);
    bool DragEvent(QWidget* Widget, QEvent* Event);
    bool KeyEvent(QKeyEvent* Event);

    TControl* FControl;
    std::vector<QMetaObject::Connection> FConnections;
    std::vector<QWidget*> FForwarded;
    std::unique_ptr<TDragDropObject> FDragSource;
};

// The widget of a control that paints itself: shows the backing image, redrawing what is
// marked first, and clicks on a left press and release inside.
class TControlWidget : public QWidget {
public:
    TControlWidget(TControl* Control, QWidget* Parent);
    void Release() { FControl = nullptr; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    TControl* FControl;
    bool FPressed = false;
};

// The control that Widget (or the nearest of its parents) belongs to, or nullptr.
TControl* ControlOfWidget(const QWidget* Widget);

// The shift state of Qt's modifiers and buttons.
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);
