// Class metadata lookups.
#include "platform/core/TClass.h"

namespace {

template <typename Info> const Info* FindIn(const std::vector<Info>& list, std::string_view name) {
    for (const Info& info : list) {
        if (SameIdentifier(info.Name, name))
            return &info;
    }
    return nullptr;
}

} // namespace

TClass::TClass(std::string Name, const TClass* Parent, TFactory Factory,
               std::vector<TPropertyInfo> Properties, std::vector<TEventInfo> Events,
               std::vector<TFieldInfo> Fields, std::vector<THandlerInfo> Handlers)
    : FName(std::move(Name)), FParent(Parent), FFactory(std::move(Factory)),
      FProperties(std::move(Properties)), FEvents(std::move(Events)), FFields(std::move(Fields)),
      FHandlers(std::move(Handlers)) {}

bool TClass::InheritsFrom(const TClass& Other) const {
    for (const TClass* c = this; c != nullptr; c = c->FParent) {
        if (c == &Other)
            return true;
    }
    return false;
}

TComponent* TClass::Create(TComponent* AOwner) const {
    if (!FFactory)
        throw Exception("Cannot create an instance of the abstract class " + FName);
    return FFactory(AOwner);
}

const TPropertyInfo* TClass::FindProperty(std::string_view PropName) const {
    for (const TClass* c = this; c != nullptr; c = c->FParent) {
        if (const TPropertyInfo* info = FindIn(c->FProperties, PropName))
            return info;
    }
    return nullptr;
}

const TEventInfo* TClass::FindEvent(std::string_view EventName) const {
    for (const TClass* c = this; c != nullptr; c = c->FParent) {
        if (const TEventInfo* info = FindIn(c->FEvents, EventName))
            return info;
    }
    return nullptr;
}

const TFieldInfo* TClass::FindField(std::string_view FieldName) const {
    for (const TClass* c = this; c != nullptr; c = c->FParent) {
        if (const TFieldInfo* info = FindIn(c->FFields, FieldName))
            return info;
    }
    return nullptr;
}

const THandlerInfo* TClass::FindHandler(std::string_view HandlerName) const {
    for (const TClass* c = this; c != nullptr; c = c->FParent) {
        if (const THandlerInfo* info = FindIn(c->FHandlers, HandlerName))
            return info;
    }
    return nullptr;
}

std::vector<const TPropertyInfo*> TClass::Properties() const {
    std::vector<const TPropertyInfo*> all =
        FParent != nullptr ? FParent->Properties() : std::vector<const TPropertyInfo*>{};
    for (const TPropertyInfo& own : FProperties) {
        bool replaced = false;
        for (const TPropertyInfo*& inherited : all) {
            if (SameIdentifier(inherited->Name, own.Name)) {
                inherited = &own;
                replaced = true;
            }
        }
        if (!replaced)
            all.push_back(&own);
    }
    return all;
}
