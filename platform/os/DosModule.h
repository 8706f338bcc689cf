// Loading a shared library and looking up its entries.
#pragma once

#include "platform/os/DosError.h"

#include <string>

using HMODULE = void*;

// Loads the module Name: the name as given, else "lib<name in lower case>.so" for a bare
// name. A missing module gives ERROR_FILE_NOT_FOUND and nothing else.
APIRET DosLoadModule(const std::string& Name, HMODULE* Module);

// Entry := the address of the entry EntryName; ERROR_PROC_NOT_FOUND when there is none.
APIRET DosQueryProcAddr(HMODULE Module, const std::string& EntryName, void** Entry);

// Unloads a module loaded by DosLoadModule.
APIRET DosFreeModule(HMODULE Module);
