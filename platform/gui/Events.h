// The event types of controls and forms: each is a std::function whose first argument is the
// sender.
#pragma once

#include "platform/core/TObject.h"
#include "platform/core/TSet.h"
#include "platform/gui/KeyCodes.h"

#include <functional>
#include <utility>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// What a form does after its OnClose: free itself, hide, nothing, or minimise.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Source is a TExternalDragDropObject for files from the desktop, else the dragged object.
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TScanEvent = std::function<void(TObject* Sender, TKeyCode& KeyCode)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// Calls Event, if set, through a copy: the handler may free the object that holds the event.
template <typename... Params, typename... Args>
void FireEvent(const std::function<void(Params...)>& Event, Args&&... Arguments) {
    if (!Event)
        return;
    const std::function<void(Params...)> handler = Event;
    handler(std::forward<Args>(Arguments)...);
}
