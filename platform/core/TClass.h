// Class metadata: the small reflection that lets stored form data create components by
// class name, set their published properties, bind their events and fill form fields.
#pragma once

#include "platform/core/Exception.h"
#include "platform/core/Identifier.h"
#include "platform/core/TComponent.h"
#include "platform/core/TFormValue.h"
#include "platform/core/TPersistent.h"
#include "platform/core/TSet.h"

#include <any>
#include <cassert>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// One identifier of an enumeration as stored form data names it.
template <typename E> struct TEnumIdent {
    E Value;
    const char* Name;
};

// An integer that stored form data may name by an identifier (colours, for instance).
struct TIntIdent {
    std::int64_t Value;
    const char* Name;
};

enum TPropertyKind {
    pkValue,     // set from and read as a form value
    pkReference, // names another component; set once every component exists
    pkClass,     // an object the component owns (a collection), edited by a class editor
};

// A published property. Set and Get convert from and to form values and raise
// EConvertError for a value that does not fit; reference properties use SetReference
// (raising Exception for a component of the wrong class) and GetReference instead.
struct TPropertyInfo {
    std::string Name;
    TPropertyKind Kind = pkValue;
    std::function<void(TComponent&, const TFormValue&)> Set;
    std::function<TFormValue(const TComponent&)> Get;
    std::function<void(TComponent&, TComponent*)> SetReference;
    std::function<TComponent*(const TComponent&)> GetReference;
    // Class properties: the declared class of the object and the object itself.
    const TClass* PropertyClass = nullptr;
    std::function<TPersistent*(TComponent&)> GetObject;
};

// A published event: Bind gives Component's event the handler HandlerName of Form's class;
// it raises Exception when the form class has no such handler or its type does not fit.
struct TEventInfo {
    std::string Name;
    std::function<void(TComponent& Component, TComponent& Form, std::string_view HandlerName)> Bind;
};

// A form field that holds the stored component of the same name; Set raises Exception
// when the component is not of the field's class.
struct TFieldInfo {
    std::string Name;
    std::function<void(TComponent& Form, TComponent* Component)> Set;
};

// An entry of a form's handler table: Make gives the method bound to Form, as a
// std::function of the method's signature inside std::any.
struct THandlerInfo {
    std::string Name;
    std::function<std::any(TComponent& Form)> Make;
};

// The metadata record of one class. Lookups go through the parents and compare names
// without regard to case; a class's own entries hide its parents' of the same name.
class TClass {
public:
    using TFactory = std::function<TComponent*(TComponent* AOwner)>;

    TClass(std::string Name, const TClass* Parent, TFactory Factory,
           std::vector<TPropertyInfo> Properties, std::vector<TEventInfo> Events,
           std::vector<TFieldInfo> Fields, std::vector<THandlerInfo> Handlers);

    const std::string& Name() const { return FName; }
    const TClass* Parent() const { return FParent; }
    // True when this class is Other or descends from it.
    bool InheritsFrom(const TClass& Other) const;

    bool CanCreate() const { return static_cast<bool>(FFactory); }
    // A new instance owned by AOwner, set up; raises Exception for a class without factory.
    TComponent* Create(TComponent* AOwner) const;

    const TPropertyInfo* FindProperty(std::string_view PropName) const;
    const TEventInfo* FindEvent(std::string_view EventName) const;
    const TFieldInfo* FindField(std::string_view FieldName) const;
    const THandlerInfo* FindHandler(std::string_view HandlerName) const;

    // Every published property, the root class's first, each name once.
    std::vector<const TPropertyInfo*> Properties() const;
    const std::vector<TPropertyInfo>& OwnProperties() const { return FProperties; }
    const std::vector<TEventInfo>& OwnEvents() const { return FEvents; }

private:
    std::string FName;
    const TClass* FParent;
    TFactory FFactory;
    std::vector<TPropertyInfo> FProperties;
    std::vector<TEventInfo> FEvents;
    std::vector<TFieldInfo> FFields;
    std::vector<THandlerInfo> FHandlers;
};

// Declares a component class's metadata in its public section; the class's source file
// defines ClassInfo() with a TClassBuilder.
#define QX_CLASS_INFO                                                                              \
    static const TClass& ClassInfo();                                                              \
    const TClass& ClassType() const override {                                                     \
        return ClassInfo();                                                                        \
    }

// Builds the TClass of component class T: name, parent, factory (when T can be made from an
// owner), then its properties, events, fields and handlers in declaration order:
//   static const TClass info = TClassBuilder<TButton>("TButton", &TControl::ClassInfo())
//       .Property("Caption", &TButton::Caption, &TButton::SetCaption)
//       .Event("OnClick", &TButton::OnClick)
//       .Build();
template <typename T> class TClassBuilder {
public:
    TClassBuilder(std::string Name, const TClass* Parent)
        : FName(std::move(Name)), FParent(Parent) {
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
            FFactory = [](TComponent* AOwner) -> TComponent* { return CreateComponent<T>(AOwner); };
    }

    // A property of int, bool, std::string, std::vector<std::string>, TFormFont or
    // TFormValue type, read and written through member functions.
    template <typename C, typename R, typename A>
    TClassBuilder& Property(std::string Name, R (C::*Get)() const, void (C::*Set)(A)) {
        using V = std::decay_t<R>;
        static_assert(std::is_base_of_v<C, T>);
        return Property<V>(
            std::move(Name), [Get](const T& self) -> V { return (self.*Get)(); },
            [Set](T& self, V value) { (self.*Set)(std::move(value)); });
    }

    // The same with callables: Get(const T&) gives a V, Set(T&, V) takes one.
    template <typename V, typename G, typename S>
    TClassBuilder& Property(std::string Name, G Get, S Set) {
        TPropertyInfo info;
        info.Name = std::move(Name);
        info.Set = [Set](TComponent& self, const TFormValue& value) {
            Set(Self(self), FromFormValue<V>(value));
        };
        info.Get = [Get](const TComponent& self) { return ToFormValue(V(Get(Self(self)))); };
        return Add(std::move(info));
    }

    // An enumeration stored by identifier; the table lists every value's name.
    template <typename C, typename E>
    TClassBuilder& EnumProperty(std::string Name, E (C::*Get)() const, void (C::*Set)(E),
                                std::type_identity_t<std::span<const TEnumIdent<E>>> Idents) {
        static_assert(std::is_base_of_v<C, T>);
        std::vector<TEnumIdent<E>> table(Idents.begin(), Idents.end());
        return Property<TFormValue>(
            std::move(Name),
            [Get, table](const T& self) {
                return TFormValue::Identifier(NameOf(table, (self.*Get)()));
            },
            [Set, table](T& self, const TFormValue& value) {
                (self.*Set)(ValueOf(table, value.AsIdentifier()));
            });
    }

    // A set of an enumeration, stored as identifiers in brackets in the table's order.
    template <typename C, typename E>
    TClassBuilder& SetProperty(std::string Name, TSet<E> (C::*Get)() const, void (C::*Set)(TSet<E>),
                               std::type_identity_t<std::span<const TEnumIdent<E>>> Idents) {
        static_assert(std::is_base_of_v<C, T>);
        std::vector<TEnumIdent<E>> table(Idents.begin(), Idents.end());
        return Property<TFormValue>(
            std::move(Name),
            [Get, table](const T& self) {
                const TSet<E> set = (self.*Get)();
                std::vector<std::string> names;
                for (const TEnumIdent<E>& entry : table) {
                    if (set.Contains(entry.Value))
                        names.emplace_back(entry.Name);
                }
                return TFormValue::Set(std::move(names));
            },
            [Set, table](T& self, const TFormValue& value) {
                TSet<E> set;
                for (const std::string& name : value.AsSet())
                    set.Include(ValueOf(table, name));
                (self.*Set)(set);
            });
    }

    // An integer that may be stored as one of the table's identifiers; other values are
    // written in decimal, or as 0x and eight hex digits when Hex is set (colours).
    template <typename C, typename V>
    TClassBuilder& IdentProperty(std::string Name, V (C::*Get)() const, void (C::*Set)(V),
                                 std::span<const TIntIdent> Idents, bool Hex = false) {
        static_assert(std::is_base_of_v<C, T> && std::is_integral_v<V>);
        std::vector<TIntIdent> table(Idents.begin(), Idents.end());
        return Property<TFormValue>(
            std::move(Name),
            [Get, table, Hex](const T& self) {
                const auto v = static_cast<std::int64_t>((self.*Get)());
                for (const TIntIdent& entry : table) {
                    if (entry.Value == v)
                        return TFormValue::Identifier(entry.Name);
                }
                if (!Hex)
                    return TFormValue::Integer(v);
                return TFormValue::HexInteger(
                    static_cast<std::int64_t>(static_cast<std::make_unsigned_t<V>>(v)), 8);
            },
            [Set, table](T& self, const TFormValue& value) {
                if (value.Kind() != fvIdentifier) {
                    (self.*Set)(FromFormValue<V>(value));
                    return;
                }
                (self.*Set)(static_cast<V>(ValueOf(table, value.AsIdentifier())));
            });
    }

    // A colour: a 32-bit value stored by name from the table or as 0x and eight hex digits.
    template <typename C, typename V>
    TClassBuilder& ColorProperty(std::string Name, V (C::*Get)() const, void (C::*Set)(V),
                                 std::span<const TIntIdent> Idents) {
        return IdentProperty(std::move(Name), Get, Set, Idents, true);
    }

    // A reference to another component of class X (or nullptr), stored by its name.
    template <typename C, typename X>
    TClassBuilder& Reference(std::string Name, X* (C::*Get)() const, void (C::*Set)(X*)) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<TComponent, X>);
        TPropertyInfo info;
        info.Name = Name;
        info.Kind = pkReference;
        info.SetReference = [Set, Name](TComponent& self, TComponent* target) {
            X* typed = dynamic_cast<X*>(target);
            if (target != nullptr && typed == nullptr)
                throw Exception(Name + " cannot refer to " + target->Name() + " of class " +
                                target->ClassName());
            (Self(self).*Set)(typed);
        };
        info.GetReference = [Get](const TComponent& self) -> TComponent* {
            return (Self(self).*Get)();
        };
        return Add(std::move(info));
    }

    // An object of class X that the component holds (a collection), found through Get; its
    // class record PropertyClass selects its editor. Stored form data holds no value for it.
    template <typename C, typename X>
    TClassBuilder& ClassProperty(std::string Name, const TClass& PropertyClass, X& (C::*Get)()) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<TPersistent, X>);
        TPropertyInfo info;
        info.Name = std::move(Name);
        info.Kind = pkClass;
        info.PropertyClass = &PropertyClass;
        info.GetObject = [Get](TComponent& self) -> TPersistent* { return &(Self(self).*Get)(); };
        return Add(std::move(info));
    }

    // An event: a public std::function member whose first argument is the sender.
    template <typename C, typename Sig>
    TClassBuilder& Event(std::string Name, std::function<Sig> C::*Member) {
        static_assert(std::is_base_of_v<C, T>);
        TEventInfo info;
        info.Name = Name;
        info.Bind = [Member, Name](TComponent& component, TComponent& form,
                                   std::string_view handlerName) {
            const THandlerInfo* handler = form.ClassType().FindHandler(handlerName);
            if (handler == nullptr)
                throw Exception(form.ClassName() + " has no handler " + std::string(handlerName));
            std::any made = handler->Make(form);
            auto* function = std::any_cast<std::function<Sig>>(&made);
            if (function == nullptr)
                throw Exception("Handler " + std::string(handlerName) + " does not fit the event " +
                                Name);
            Self(component).*Member = std::move(*function);
        };
        FEvents.push_back(std::move(info));
        return *this;
    }

    // A form field that receives the stored component of the same name.
    template <typename C, typename X> TClassBuilder& Field(std::string Name, X* C::*Member) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<TComponent, X>);
        TFieldInfo info;
        info.Name = Name;
        info.Set = [Member, Name](TComponent& form, TComponent* component) {
            X* typed = dynamic_cast<X*>(component);
            if (component != nullptr && typed == nullptr)
                throw Exception("Field " + Name + " cannot hold a " + component->ClassName());
            Self(form).*Member = typed;
        };
        FFields.push_back(std::move(info));
        return *this;
    }

    // An entry of the form's handler table: a method that events can be bound to by name.
    template <typename C, typename R, typename... Args>
    TClassBuilder& Handler(std::string Name, R (C::*Method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>);
        THandlerInfo info;
        info.Name = std::move(Name);
        info.Make = [Method](TComponent& form) -> std::any {
            T* self = &Self(form);
            return std::function<R(Args...)>([self, Method](Args... args) -> R {
                return (self->*Method)(std::forward<Args>(args)...);
            });
        };
        FHandlers.push_back(std::move(info));
        return *this;
    }

    TClass Build() {
        return TClass(std::move(FName), FParent, std::move(FFactory), std::move(FProperties),
                      std::move(FEvents), std::move(FFields), std::move(FHandlers));
    }

private:
    static T& Self(TComponent& component) {
        assert(dynamic_cast<T*>(&component) != nullptr);
        return static_cast<T&>(component);
    }
    static const T& Self(const TComponent& component) {
        assert(dynamic_cast<const T*>(&component) != nullptr);
        return static_cast<const T&>(component);
    }

    template <typename E>
    static const char* NameOf(const std::vector<TEnumIdent<E>>& table, E value) {
        for (const TEnumIdent<E>& entry : table) {
            if (entry.Value == value)
                return entry.Name;
        }
        throw EConvertError("Value " + std::to_string(static_cast<std::int64_t>(value)) +
                            " has no identifier");
    }

    // The value of the table's entry of that name (a TEnumIdent or a TIntIdent).
    template <typename Ident>
    static auto ValueOf(const std::vector<Ident>& table, const std::string& name) {
        for (const Ident& entry : table) {
            if (SameIdentifier(entry.Name, name))
                return entry.Value;
        }
        throw EConvertError("Unknown value " + name);
    }

    TClassBuilder& Add(TPropertyInfo info) {
        FProperties.push_back(std::move(info));
        return *this;
    }

    std::string FName;
    const TClass* FParent;
    TClass::TFactory FFactory;
    std::vector<TPropertyInfo> FProperties;
    std::vector<TEventInfo> FEvents;
    std::vector<TFieldInfo> FFields;
    std::vector<THandlerInfo> FHandlers;
};
