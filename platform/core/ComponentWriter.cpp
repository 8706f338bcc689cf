// Writing a live component back as stored form data.
#include "platform/core/ComponentWriter.h"

#include "platform/core/FormDataWriter.h"
#include "platform/core/TClass.h"
#include "platform/core/TComponent.h"
#include "platform/core/TResourceStream.h"

#include <memory>

namespace {

// The value the property holds in Component as stored form data, or none for a class
// property and an empty reference.
bool StoredValue(const TPropertyInfo& Info, const TComponent& Component, TFormValue& Value) {
    switch (Info.Kind) {
    case pkClass:
        return false;
    case pkReference: {
        const TComponent* target = Info.GetReference(Component);
        if (target == nullptr)
            return false;
        // The reference is stored as the target's name alone, so the target needs a name that can
        // be found again on reading.
        Value = TFormValue::Identifier(target->Name());
        return true;
    }
    case pkValue:
        Value = Info.Get(Component);
        return true;
    }
    return false;
}

} // namespace

TFormObject StoredObjectOf(TComponent& Component) {
    const TClass& cls = Component.ClassType();
    TFormObject object;
    object.Name = Component.Name();
    object.ClassName = cls.Name();
    // This sample supplies the initial values to compare with and is destroyed on return. A class
    // that cannot be created gives no sample, and then each value that can be stored is written.
    const std::unique_ptr<TComponent> fresh(cls.CanCreate() ? cls.Create(nullptr) : nullptr);
    for (const TPropertyInfo* info : cls.Properties()) {
        TFormValue value;
        if (!StoredValue(*info, Component, value))
            continue;
        TFormValue initial;
        // A property is skipped only when both sides yield a value and the two are equal: 75
        // against an initial 75 is left out, 80 is stored. A reference that is empty in the sample
        // but set here is therefore written.
        if (fresh != nullptr && StoredValue(*info, *fresh, initial) && initial == value)
            continue;
        object.Properties.push_back({info->Name, value, 0});
    }
    // Resources are not compared with the sample; whatever the component writes is taken, in the
    // order written.
    TResourceStream resources;
    Component.WriteSCUResource(resources);
    for (const TResourceEntry& entry : resources.Entries())
        object.Resources.push_back({entry.Name, entry.Data, 0});
    return object;
}

std::string StoredFormText(TComponent& Component) {
    TFormData data;
    data.Forms.push_back(StoredObjectOf(Component));
    return WriteFormData(data);
}
