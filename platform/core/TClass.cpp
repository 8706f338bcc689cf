// Class metadata lookups.
#include "platform/core/TClass.h"

namespace {

// The entry of that name in the list of c or of its nearest parent that has one.
template <typename Info>
const Info* FindInChain(const TClass* c, std::vector<Info> TClass::*list, std::string_view name) {
    for (; c != nullptr; c = c->Parent()) {
        for (const Info& info : c->*list) {
            if (SameIdentifier(info.Name, name))
                return &info;
        }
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
    return FindInChain(this, &TClass::FProperties, PropName);
}

const TEventInfo* TClass::FindEvent(std::string_view EventName) const {
    return FindInChain(this, &TClass::FEvents, EventName);
}

const TFieldInfo* TClass::FindField(std::string_view FieldName) const {
    return FindInChain(this, &TClass::FFields, FieldName);
}

const THandlerInfo* TClass::FindHandler(std::string_view HandlerName) const {
    return FindInChain(this, &TClass::FHandlers, HandlerName);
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
