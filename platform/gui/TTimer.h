// The class library's timer component.
#pragma once

#include "platform/core/TClass.h"
#include "platform/core/TComponent.h"
#include "platform/gui/Events.h"

#include <memory>

class QTimer;

// Fires OnTimer every Interval milliseconds while running. Start and Stop run and halt it;
// Enabled is the same switch as a stored property (a stored timer starts once loaded).
class TTimer : public TComponent {
public:
    QX_CLASS_INFO
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    int Interval() const { return FInterval; }
    void SetInterval(int Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    void Start() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
    bool Running() const;

    void Loaded() override;

    TNotifyEvent OnTimer;

private:
    void Apply();
    void Tick();

    int FInterval = 1000;
    bool FEnabled = false;
    std::unique_ptr<QTimer> FTimer;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};
