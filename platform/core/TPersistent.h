// Objects that can copy their state from another object of a compatible class.
#pragma once

#include "platform/core/TObject.h"

// The class library's assignable object: Assign asks the source to copy itself over.
class TPersistent : public TObject {
public:
    // Copies Source into this object; raises EConvertError when the classes don't fit.
    virtual void Assign(TPersistent* Source);

protected:
    // Copies this object into Dest; the default refuses.
    virtual void AssignTo(TPersistent* Dest);
};
