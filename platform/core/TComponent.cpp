// Ownership, free notification and the stored-form hooks of components.
#include "platform/core/TComponent.h"

#include "platform/core/Exception.h"
#include "platform/core/Identifier.h"
#include "platform/core/TClass.h"

#include <algorithm>
#include <cassert>

namespace {

bool Erase(std::vector<TComponent*>& list, TComponent* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner != nullptr)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    FComponentState.Include(csDestroying);
    UnlinkFreeNotifications();
    DestroyComponents();
    if (FOwner != nullptr)
        FOwner->RemoveComponent(this);
}

const TClass& TComponent::ClassInfo() {
    static const TClass info = TClassBuilder<TComponent>("TComponent", nullptr).Build();
    return info;
}

const std::string& TComponent::ClassName() const {
    return ClassType().Name();
}

TComponent* TComponent::Components(std::size_t Index) const {
    if (Index >= FComponents.size())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FComponents[Index];
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    for (TComponent* component : FComponents) {
        if (SameIdentifier(component->Name(), AName))
            return component;
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    assert(AComponent != nullptr && AComponent->FOwner == nullptr && AComponent != this);
    AComponent->FOwner = this;
    FComponents.push_back(AComponent);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    assert(AComponent != nullptr && AComponent->FOwner == this);
    Erase(FComponents, AComponent);
    AComponent->FOwner = nullptr;
    Notification(AComponent, opRemove);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    assert(AComponent != nullptr);
    if (AComponent == this ||
        std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) != FFreeNotifies.end())
        return;
    FFreeNotifies.push_back(AComponent);
    AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr)
        return;
    Erase(FFreeNotifies, AComponent);
    Erase(AComponent->FFreeNotifies, this);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
    if (Value)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    if (!SetChildren)
        return;
    for (TComponent* component : FComponents)
        component->SetDesigning(Value, true);
}

void TComponent::Loaded() {
    FComponentState.Exclude(csLoading);
}

void TComponent::ReadSCUResource(const std::string& /*ResName*/, const std::uint8_t* /*Data*/,
                                 std::size_t /*DataLen*/) {}

bool TComponent::WriteSCUResource(TResourceStream& /*Stream*/) {
    return true;
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove)
        RemoveFreeNotification(AComponent);
    // By index: a handler may free or create components of this owner.
    for (std::size_t i = 0; i < FComponents.size(); ++i)
        FComponents[i]->Notification(AComponent, Operation);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        RemoveComponent(last);
        delete last;
    }
}

void TComponent::UnlinkFreeNotifications() {
    while (!FFreeNotifies.empty()) {
        TComponent* linked = FFreeNotifies.front();
        RemoveFreeNotification(linked);
        linked->Notification(this, opRemove);
    }
}
