// The optional debug-output module, loaded at start when it is installed.
#pragma once

#include <string>

// The module's entry that writes one text to the debug console.
using TPmPrintfString = void (*)(const char* Text);

// The module's entry, or nullptr when the module or its entry is absent.
extern TPmPrintfString g_PmPrintfString;

// Unit start: loads "libpmprintf.so" and looks up "PmPrintfString"; absence is silent.
void InitDebugUnit();
// Loads ModuleName and takes its entry; a module without the entry is freed again. True
// when the entry was found. A loaded module stays loaded until the program ends.
bool LoadDebugModule(const std::string& ModuleName);
