// Loading a shared library and looking up its entries.
#include "platform/os/DosModule.h"

#include <cctype>
#include <cerrno>
#include <dlfcn.h>

namespace {

// Wraps the dynamic loader: DosLoadModule gives a handle that DosQueryProcAddr searches and
// DosFreeModule releases. A bare name that does not load as given is tried again in library form,
// so "Demo" becomes "libdemo.so".
std::string LibraryName(const std::string& name) {
    std::string lower;
    for (char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return "lib" + lower + ".so";
}

bool IsBareName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('.') == std::string::npos;
}

} // namespace

// RTLD_NOW resolves undefined functions during loading, so a library lacking one fails here and
// not at a later call.
APIRET DosLoadModule(const std::string& Name, HMODULE* Module) {
    *Module = dlopen(Name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (*Module == nullptr && IsBareName(Name)) {
        *Module = dlopen(LibraryName(Name).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (*Module == nullptr) {
        return DosFail(ENOENT);
    }
    return NO_ERROR;
}

APIRET DosQueryProcAddr(HMODULE Module, const std::string& EntryName, void** Entry) {
    *Entry = Module != nullptr ? dlsym(Module, EntryName.c_str()) : nullptr;
    // A null address counts as a missing entry, and so does a null Module.
    if (*Entry == nullptr) {
        DosFail(ENOENT);
        return ERROR_PROC_NOT_FOUND;
    }
    return NO_ERROR;
}

APIRET DosFreeModule(HMODULE Module) {
    if (Module == nullptr || dlclose(Module) != 0) {
        DosFail(EINVAL);
        return ERROR_INVALID_HANDLE;
    }
    return NO_ERROR;
}
