// The stored form data built into the program, found by form name.
#pragma once

#include "platform/core/FormData.h"

#include <string_view>

class TForm;

// Adds the stored form data of one file (every block in Text); SourceName names it in
// errors. The text is read at the first lookup.
void RegisterStoredForms(std::string_view SourceName, std::string_view Text);

// The stored form named FormName, or nullptr; raises EFormDataError when a registered file
// cannot be read.
const TFormObject* FindStoredForm(std::string_view FormName);

// Builds Form from the stored form whose class is Form's class; false when there is none.
bool LoadStoredForm(TForm& Form);
