// Loading stored form data into live components.
#pragma once

#include "platform/core/FormData.h"

#include <string_view>

class TComponent;
class TForm;

// A component that takes the components stored inside it (a menu takes its items).
class TStoredChildren {
public:
    virtual ~TStoredChildren() = default;
    // Child, stored inside this component, has been made (owned by the form).
    virtual void AddStoredChild(TComponent* Child) = 0;
};

// Builds Form from Object: the form takes the object's name, values and resources; every
// inner object becomes a component of its registered class owned by the form, placed in
// its enclosing control (or given to an enclosing TStoredChildren), given its values in the
// order written and its resources, and put in the form's field of its name; events are
// bound to the form class's handlers by name, references resolved once every component
// exists. An unknown class, property, handler or reference, or a value that does not fit,
// raises EFormDataError naming the form and the line.
void LoadFormObject(TForm& Form, const TFormObject& Object);
