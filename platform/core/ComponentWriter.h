// Writing a live component back as stored form data, as the form designer stores it.
#pragma once

#include "platform/core/FormData.h"

#include <string>

class TComponent;

// The component's object: its name and class, every published value that differs from a
// fresh component of its class (references by name; class properties hold none), then the
// resources it writes.
TFormObject StoredObjectOf(TComponent& Component);
// The same as the text of a block of stored form data.
std::string StoredFormText(TComponent& Component);
