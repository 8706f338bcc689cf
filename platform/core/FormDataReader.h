// Reading the text of stored form data into its tree.
#pragma once

#include "platform/core/FormData.h"

#include <string_view>

// Reads every block of Text; raises EFormDataError naming SourceName, the line and the
// cause. Blank lines and the blanks around items are ignored; keywords are compared
// without regard to case; objects nest at most 64 deep.
TFormData ReadFormData(std::string_view Text, std::string_view SourceName);
