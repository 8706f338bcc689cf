// Components: named objects that own other components and hear when linked ones go away.
#pragma once

#include "platform/core/TPersistent.h"
#include "platform/core/TSet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TClass;
class TResourceStream;

enum TComponentStateFlag {
    csDesigning,       // shown in a form designer
    csAcceptsControls, // takes child controls in a form designer
    csDetail,          // an inner part of another component, not stored on its own
    csLoading,         // its stored form data is being applied
    csDestroying,      // its destruction has begun
};
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation { opInsert, opRemove };

// The class library's component. It owns the components created with it as owner and
// frees them, the last created first, when it is freed. Create components with
// CreateComponent, which runs the SetupComponent step after construction.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    static const TClass& ClassInfo();
    // The metadata of this object's class (every registered class overrides it).
    virtual const TClass& ClassType() const { return ClassInfo(); }
    const std::string& ClassName() const;

    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    TComponent* Owner() const { return FOwner; }

    std::size_t ComponentCount() const { return FComponents.size(); }
    // The owned component at Index in creation order; raises EListError outside the list.
    TComponent* Components(std::size_t Index) const;
    // The first owned component of that name, compared without regard to case, or nullptr.
    TComponent* FindComponent(std::string_view AName) const;

    // Takes AComponent (which has no owner) into the owned list and tells every owned one.
    void InsertComponent(TComponent* AComponent);
    // Releases AComponent from the owned list without freeing it and tells the others.
    void RemoveComponent(TComponent* AComponent);

    TComponentState ComponentState() const { return FComponentState; }
    void SetComponentState(TComponentState Value) { FComponentState = Value; }
    // Puts the component, and with SetChildren every component it owns, into the form
    // designer's state (csDesigning) or takes it out.
    void SetDesigning(bool Value, bool SetChildren = true);

    // Links this component and AComponent: each hears of the other's freeing (opRemove).
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Called after the component's stored form data has been applied; ends csLoading.
    virtual void Loaded();
    // Takes one named resource of the component's stored form data; the default ignores it.
    virtual void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                 std::size_t DataLen);
    // Enters the component's resources into Stream; false when that failed.
    virtual bool WriteSCUResource(TResourceStream& Stream);

    // AComponent was inserted into or is being removed from this component's owned list,
    // or a linked component is being freed. The default forgets a removed component's
    // free notification and passes the news on to every owned component.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

protected:
    // Sets every default of a new component; overrides call the inherited one first.
    virtual void SetupComponent() {}

private:
    template <typename T> friend T* CreateComponent(TComponent* AOwner);

    void DestroyComponents();
    void UnlinkFreeNotifications();

    std::string FName;
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState;
};

// Constructs a T owned by AOwner (may be nullptr) and runs its SetupComponent step.
template <typename T> T* CreateComponent(TComponent* AOwner) {
    T* component = new T(AOwner);
    try {
        static_cast<TComponent*>(component)->SetupComponent();
    } catch (...) {
        delete component;
        throw;
    }
    return component;
}
