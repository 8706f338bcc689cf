// The program's command line as the run-time keeps it.
#include "platform/core/ParamStr.h"

#include <utility>

namespace {

std::vector<std::string>& Params() {
    static std::vector<std::string> params;
    return params;
}

} // namespace

void SetParams(std::vector<std::string> Value) {
    Params() = std::move(Value);
}

int ParamCount() {
    return Params().empty() ? 0 : static_cast<int>(Params().size()) - 1;
}

std::string ParamStr(int Index) {
    if (Index < 0 || Index >= static_cast<int>(Params().size()))
        return std::string();
    return Params()[static_cast<std::size_t>(Index)];
}
