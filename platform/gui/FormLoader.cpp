// The loader: components by class name, values in order, fields, events, references last.
#include "platform/gui/FormLoader.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Identifier.h"
#include "platform/core/TClass.h"
#include "platform/gui/TForm.h"

#include <functional>
#include <vector>

namespace {

// One reference property waiting for every component to exist.
struct TPendingReference {
    TComponent* Component;
    const TPropertyInfo* Property;
    // Kept as text, because the component of this name may not be made yet.
    std::string Target;
    // Kept so that a name that fails at the end of the load still reports where it was written.
    int Line;
};

// Walks the stored tree depth first: Apply gives one component its values and resources, then
// MakeChild makes each inner object and calls Apply on it in turn. References and the Loaded calls
// wait until the whole tree stands. A builder serves one load, since its two lists are never
// emptied.
class TFormBuilder {
public:
    explicit TFormBuilder(TForm& Form) : FForm(Form) {}

    void Build(const TFormObject& Object) {
        if (!SameIdentifier(Object.ClassName, FForm.ClassName()))
            Fail(Object.Line,
                 "The form is of class " + FForm.ClassName() + ", not " + Object.ClassName);
        // Set before the guarded steps, so that their errors name the form as stored; until then
        // Fail falls back to the class name.
        FFormName = Object.Name;
        Guard(Object.Line, [&]() { FForm.SetName(Object.Name); });
        FLoading.push_back(&FForm);
        FForm.SetComponentState(FForm.ComponentState() + csLoading);
        Apply(FForm, Object);
        ResolveReferences();
        // Runs in the order of making, the form first and each component before those inside it.
        // References are already set by now, so Loaded may follow them.
        for (TComponent* component : FLoading)
            component->Loaded();
    }

private:
    [[noreturn]] void Fail(int Line, const std::string& Cause) const {
        throw EFormDataError(FFormName.empty() ? FForm.ClassName() : FFormName, Line, Cause);
    }

    // Runs Action and turns its exception into one naming the form and the line.
    void Guard(int Line, const std::function<void()>& Action) const {
        try {
            Action();
        } catch (const EFormDataError&) {
            // An error that already carries a form and a line passes unchanged, so the innermost
            // position is the one reported. This handler has to stand before the general one,
            // which would wrap it again.
            throw;
        } catch (const std::exception& e) {
            Fail(Line, e.what());
        }
    }

    // The order matters: a component has its own values and resources before any child is placed
    // in it.
    void Apply(TComponent& Component, const TFormObject& Object) {
        for (const TFormProperty& property : Object.Properties)
            SetProperty(Component, property);
        for (const TFormResource& resource : Object.Resources)
            Guard(resource.Line, [&]() {
                Component.ReadSCUResource(resource.Name, resource.Data.data(),
                                          resource.Data.size());
            });
        for (const TFormObject& child : Object.Children)
            MakeChild(Component, child);
    }

    void SetProperty(TComponent& Component, const TFormProperty& Property) {
        const TClass& cls = Component.ClassType();
        // Properties are looked up before events, so a name that is both is taken as a property.
        if (const TPropertyInfo* info = cls.FindProperty(Property.Name)) {
            if (info->Kind == pkClass)
                Fail(Property.Line, Property.Name + " is not stored as a value");
            if (info->Kind == pkReference) {
                if (Property.Value.Kind() != fvIdentifier)
                    Fail(Property.Line, Property.Name + " needs a component name");
                // Only queued here. If the first child refers to the second, FindComponent would
                // still find nothing at this point; ResolveReferences looks the name up after the
                // last child is made.
                FReferences.push_back(
                    {&Component, info, Property.Value.AsIdentifier(), Property.Line});
                return;
            }
            // Caught here and not through Guard, so that the message also starts with the
            // property's name.
            try {
                info->Set(Component, Property.Value);
            } catch (const std::exception& e) {
                Fail(Property.Line, Property.Name + ": " + e.what());
            }
            return;
        }
        if (const TEventInfo* event = cls.FindEvent(Property.Name)) {
            if (Property.Value.Kind() != fvIdentifier)
                Fail(Property.Line, Property.Name + " needs a handler name");
            // Component holds the event, but the handler is looked up on the form, however deep
            // the component lies.
            Guard(Property.Line,
                  [&]() { event->Bind(Component, FForm, Property.Value.AsIdentifier()); });
            return;
        }
        Fail(Property.Line, "Unknown property " + Property.Name + " of " + cls.Name());
    }

    void MakeChild(TComponent& Enclosing, const TFormObject& Object) {
        const TClass* cls = GetClass(Object.ClassName);
        if (cls == nullptr)
            Fail(Object.Line, "Class " + Object.ClassName + " not found");
        // The class and name checks come before Create, so a bad entry fails without leaving a
        // half-made component.
        if (!IsIdentifier(Object.Name))
            Fail(Object.Line, "Invalid component name " + Object.Name);
        // The search covers the form and not just the enclosing component, so two panels cannot
        // each hold a child of the same name.
        if (FForm.FindComponent(Object.Name) != nullptr)
            Fail(Object.Line, "A component named " + Object.Name + " already exists");
        TComponent* component = nullptr;
        // The owner is the form at every depth; the enclosing component only becomes the parent or
        // holder, in Place.
        Guard(Object.Line, [&]() { component = cls->Create(&FForm); });
        component->SetName(Object.Name);
        component->SetComponentState(component->ComponentState() + csLoading);
        FLoading.push_back(component);
        // Placed before its values are applied, so that the setters run with the parent already
        // known.
        Guard(Object.Line, [&]() { Place(Enclosing, *component); });
        // The field is optional: a component without one is still made and can be found by name.
        if (const TFieldInfo* field = FForm.ClassType().FindField(Object.Name))
            Guard(Object.Line, [&]() { field->Set(FForm, component); });
        Apply(*component, Object);
    }

    // Tries the closest relation first: a control inside a control gets a parent, then a holder
    // takes whatever else is stored in it.
    static void Place(TComponent& Enclosing, TComponent& Component) {
        // A form that another form owns (a dialog) is a window of its own.
        if (dynamic_cast<TForm*>(&Component) != nullptr)
            return;
        auto* control = dynamic_cast<TControl*>(&Component);
        auto* parent = dynamic_cast<TControl*>(&Enclosing);
        if (control != nullptr && parent != nullptr) {
            control->SetParent(parent);
            return;
        }
        if (auto* holder = dynamic_cast<TStoredChildren*>(&Enclosing)) {
            holder->AddStoredChild(&Component);
            return;
        }
        // What is left, such as a component that is no control, may stand directly in a form,
        // where being owned is enough. Inside anything else it is an error, which the caller's
        // Guard gives a line.
        if (dynamic_cast<TForm*>(&Enclosing) == nullptr)
            throw Exception(Enclosing.ClassName() + " cannot hold a " + Component.ClassName());
    }

    void ResolveReferences() {
        for (const TPendingReference& reference : FReferences) {
            // The form's own name is tested first, so a component can refer to the form that holds
            // it.
            TComponent* target = SameIdentifier(reference.Target, FForm.Name())
                                     ? &FForm
                                     : FForm.FindComponent(reference.Target);
            if (target == nullptr)
                Fail(reference.Line, "Unknown reference " + reference.Target);
            Guard(reference.Line,
                  [&]() { reference.Property->SetReference(*reference.Component, target); });
        }
    }

    TForm& FForm;
    std::string FFormName;
    std::vector<TPendingReference> FReferences;
    std::vector<TComponent*> FLoading;
};

} // namespace

// An error ends the load at once; components made before it stay with Form.
void LoadFormObject(TForm& Form, const TFormObject& Object) {
    TFormBuilder(Form).Build(Object);
}
