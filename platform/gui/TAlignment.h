// Horizontal placement of a text within its area.
#pragma once

#include "platform/core/TClass.h"

#include <array>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

constexpr std::array<TEnumIdent<TAlignment>, 3> AlignmentIdents{
    {{taLeftJustify, "taLeftJustify"}, {taRightJustify, "taRightJustify"}, {taCenter, "taCenter"}}};
