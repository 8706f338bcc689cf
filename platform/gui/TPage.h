// One page of a notebook.
#pragma once

#include "platform/gui/TControl.h"

// A page: a container whose Caption names it in the notebook's tabs and whose Hint is the
// page's hint.
class TPage : public TControl {
public:
    QX_CLASS_INFO
    explicit TPage(TComponent* AOwner) : TControl(AOwner) {}

protected:
    void SetupComponent() override;
};
