// The names by which stored form data gives colours.
#pragma once

#include "platform/core/TClass.h"

#include <span>

// Every named colour, direct and system ones, for colour properties.
std::span<const TIntIdent> ColorIdents();
