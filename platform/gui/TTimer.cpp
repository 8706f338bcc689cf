// Timers over QTimer; a handler's exception goes to the application's report.
#include "platform/gui/TTimer.h"

#include "platform/gui/RunState.h"

#include <QTimer>
#include <algorithm>

// Wraps a QTimer as a component whose interval and switch can be stored. Both setters and Loaded
// end in Apply, which alone starts or stops the QTimer; its timeout comes back through Tick to
// OnTimer. FAlive is shared with the timeout handler, because the QTimer outlives this object for
// a while.
const TClass& TTimer::ClassInfo() {
    static const TClass info = TClassBuilder<TTimer>("TTimer", &TComponent::ClassInfo())
                                   .Property("Interval", &TTimer::Interval, &TTimer::SetInterval)
                                   .Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled)
                                   .Event("OnTimer", &TTimer::OnTimer)
                                   .Build();
    return info;
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), FTimer(std::make_unique<QTimer>()) {
    // The handler holds its own reference to the flag, so it can still read it after the timer
    // object is gone.
    QObject::connect(FTimer.get(), &QTimer::timeout, [this, alive = FAlive]() {
        if (*alive)
            Tick();
    });
}

TTimer::~TTimer() {
    *FAlive = false;
    FTimer->stop();
    // The timer may be freed from its own OnTimer: let Qt finish the signal first.
    FTimer.release()->deleteLater();
}

void TTimer::SetInterval(int Value) {
    FInterval = std::max(Value, 0);
    Apply();
}

void TTimer::SetEnabled(bool Value) {
    FEnabled = Value;
    Apply();
}

bool TTimer::Running() const {
    // Asks Qt rather than FEnabled: an enabled timer with interval 0 isn't running.
    return FTimer->isActive();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    Apply();
}

void TTimer::Apply() {
    // While loading, the values are just stored; Loaded applies them together.
    if (ComponentState().Contains(csLoading))
        return;
    // Interval 0 means off here, whereas QTimer would fire on each pass of the event loop.
    if (!FEnabled || FInterval == 0) {
        FTimer->stop();
        return;
    }
    // Starting a running QTimer restarts its countdown, so setting either property again delays
    // the next event.
    FTimer->start(FInterval);
}

void TTimer::Tick() {
    CallGuarded([this]() { FireEvent(OnTimer, this); });
}
