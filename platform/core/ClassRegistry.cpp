// The class registry: a table from upper-cased class names to their metadata.
#include "platform/core/ClassRegistry.h"

#include "platform/core/Exception.h"

#include <cassert>
#include <map>
#include <string>

namespace {

// Holds the one table through which classes are found by name, built on first use so that
// registration may run at any time during start-up. Registering and looking up fold names through
// the same Key function, which changes ASCII letters only. The table stores pointers, so the
// metadata must outlive it.
std::map<std::string, const TClass*, std::less<>>& Registry() {
    static std::map<std::string, const TClass*, std::less<>> registry;
    return registry;
}

std::string Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

} // namespace

void RegisterClasses(std::initializer_list<const TClass*> Classes) {
    for (const TClass* c : Classes) {
        assert(c != nullptr);
        // emplace leaves an existing entry as it is. Classes earlier in the list stay registered
        // when a later one throws.
        auto [it, inserted] = Registry().emplace(Key(c->Name()), c);
        if (!inserted && it->second != c)
            throw Exception("A class named " + c->Name() + " is already registered");
    }
}

const TClass* GetClass(std::string_view ClassName) {
    auto it = Registry().find(Key(ClassName));
    return it == Registry().end() ? nullptr : it->second;
}

const TClass& FindClass(std::string_view ClassName) {
    const TClass* c = GetClass(ClassName);
    if (c == nullptr)
        throw Exception("Class " + std::string(ClassName) + " not found");
    return *c;
}
