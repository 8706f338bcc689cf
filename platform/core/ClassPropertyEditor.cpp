// The registry of class property editors and the designer's call of one.
#include "platform/core/ClassPropertyEditor.h"

#include <utility>
#include <vector>

namespace {

// Keeps one list of editor makers, each tied to a class by the address of its metadata, and uses
// it to edit the object behind a component's class property. Registration fills the list; a lookup
// makes a new editor, which the caller owns for one edit.
struct TEditorEntry {
    const TClass* PropertyClass;
    TClassPropertyEditorMaker Maker;
};

std::vector<TEditorEntry>& Editors() {
    static std::vector<TEditorEntry> editors;
    return editors;
}

} // namespace

void AddClassPropertyEditor(const TClass& PropertyClass, TClassPropertyEditorMaker Maker) {
    for (TEditorEntry& entry : Editors()) {
        if (entry.PropertyClass == &PropertyClass) {
            entry.Maker = std::move(Maker);
            return;
        }
    }
    Editors().push_back({&PropertyClass, std::move(Maker)});
}

std::unique_ptr<TClassPropertyEditor> FindClassPropertyEditor(const TClass& PropertyClass) {
    // The class itself is tried against the whole list before its parent, so the nearest
    // registration wins whatever the order of registering.
    for (const TClass* cls = &PropertyClass; cls != nullptr; cls = cls->Parent()) {
        for (const TEditorEntry& entry : Editors()) {
            if (entry.PropertyClass == cls)
                return entry.Maker();
        }
    }
    return nullptr;
}

TClassPropertyEditorReturn EditClassProperty(TComponent& Component, std::string_view PropName) {
    // Set before any check, so the component stays marked as designing even when the result is
    // peNoEditor.
    Component.SetComponentState(Component.ComponentState() + csDesigning);
    const TPropertyInfo* info = Component.ClassType().FindProperty(PropName);
    if (info == nullptr || info->Kind != pkClass)
        return peNoEditor;
    std::unique_ptr<TClassPropertyEditor> editor = FindClassPropertyEditor(*info->PropertyClass);
    if (editor == nullptr)
        return peNoEditor;
    TPersistent* object = info->GetObject(Component);
    return editor->Execute(object);
}
