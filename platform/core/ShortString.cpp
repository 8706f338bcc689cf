// The short-string cut.
#include "platform/core/ShortString.h"

std::string ShortString(std::string_view text) {
    return std::string(text.substr(0, ShortStringMax));
}
