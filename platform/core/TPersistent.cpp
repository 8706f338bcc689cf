// Assignment between persistent objects.
#include "platform/core/TPersistent.h"

#include "platform/core/Exception.h"

void TPersistent::Assign(TPersistent* Source) {
    if (Source != nullptr) {
        Source->AssignTo(this);
        return;
    }
    throw EConvertError("Cannot assign nil");
}

void TPersistent::AssignTo(TPersistent* /*Dest*/) {
    throw EConvertError("Cannot assign");
}
