// The registry of classes that stored form data may name.
#pragma once

#include "platform/core/TClass.h"

#include <initializer_list>
#include <string_view>

// Makes the classes creatable by name; registering a class again is harmless, another
// class under a registered name raises Exception.
void RegisterClasses(std::initializer_list<const TClass*> Classes);

// The registered class of that name (compared without regard to case), or nullptr.
const TClass* GetClass(std::string_view ClassName);
// The same, but raises Exception "Class X not found" for an unknown name.
const TClass& FindClass(std::string_view ClassName);
