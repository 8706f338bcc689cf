// The built-in texts' table.
#include "platform/gui/BuiltInTexts.h"

std::string BuiltInText(int Id) {
    switch (Id) {
    case SiSelectAFont:
        return "Select a font";
    case SiOutline:
        return "~Outline";
    case SiUnderScore:
        return "~UnderScore";
    case SiOK:
        return "~OK";
    case SiCancel:
        return "Cancel";
    default:
        return "";
    }
}
