// The optional debug-output module, loaded at start when it is installed.
#include "support/DebugUnit.h"

#include "platform/os/DosModule.h"

// Finds an optional output function at run time and keeps its address in one global pointer.
TPmPrintfString g_PmPrintfString = nullptr;

namespace {

constexpr const char* DebugModuleName = "libpmprintf.so";
constexpr const char* DebugEntryName = "PmPrintfString";

} // namespace

bool LoadDebugModule(const std::string& ModuleName) {
    HMODULE module = nullptr;
    if (DosLoadModule(ModuleName, &module) != NO_ERROR)
        return false;
    void* entry = nullptr;
    // g_PmPrintfString is set only once the entry is found, so a failed load leaves its earlier
    // value in place.
    if (DosQueryProcAddr(module, DebugEntryName, &entry) != NO_ERROR) {
        DosFreeModule(module);
        return false;
    }
    g_PmPrintfString = reinterpret_cast<TPmPrintfString>(entry);
    return true;
}

void InitDebugUnit() {
    LoadDebugModule(DebugModuleName);
}
