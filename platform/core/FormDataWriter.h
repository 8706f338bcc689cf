// Writing the tree of stored form data back as text.
#pragma once

#include "platform/core/FormData.h"

#include <string>

// The canonical text of Data: each form as a block after the line "SCU01", two blanks of
// indentation per level, and in each object its properties, then its resources, then its
// children. Raises EConvertError for a name or value that the text cannot hold.
std::string WriteFormData(const TFormData& Data);
