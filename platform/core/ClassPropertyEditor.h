// The form designer's editors of class properties: registered for a property class, found
// along that class's parents, run on the object a component holds.
#pragma once

#include "platform/core/TClass.h"

#include <functional>
#include <memory>
#include <string_view>

class TPersistent;

enum TClassPropertyEditorReturn { peOk, peCancel, peClear, peNoEditor };

// An editor of one class property's object.
class TClassPropertyEditor {
public:
    virtual ~TClassPropertyEditor() = default;
    // Edits ClassToEdit; peOk when the edit was accepted, peCancel when it was left (and
    // undone), peNoEditor when this editor does not handle the object.
    virtual TClassPropertyEditorReturn Execute(TPersistent*& ClassToEdit) = 0;
};

using TClassPropertyEditorMaker = std::function<std::unique_ptr<TClassPropertyEditor>()>;

// Registers the editor that Maker makes for properties of PropertyClass and its descendants;
// a later registration for the same class replaces the earlier one.
void AddClassPropertyEditor(const TClass& PropertyClass, TClassPropertyEditorMaker Maker);
template <typename TEditor> void AddClassPropertyEditor(const TClass& PropertyClass) {
    AddClassPropertyEditor(PropertyClass, [] { return std::make_unique<TEditor>(); });
}

// A new editor for PropertyClass or the nearest of its parents that has one; nullptr when
// none has.
std::unique_ptr<TClassPropertyEditor> FindClassPropertyEditor(const TClass& PropertyClass);

// What the designer does when the user asks to edit property PropName of Component: marks the
// component as being designed, finds the class property and its editor and runs it on the
// property's object. peNoEditor when the property is no class property or has no editor.
TClassPropertyEditorReturn EditClassProperty(TComponent& Component, std::string_view PropName);
