// File-name functions.
#include "platform/core/FileNames.h"

namespace {

// The index where the name part begins.
std::size_t NameStart(const std::string& FileName) {
    const std::size_t Slash = FileName.rfind('/');
    return Slash == std::string::npos ? 0 : Slash + 1;
}

// The index of the extension's dot, or the length of FileName when there is none.
std::size_t ExtensionStart(const std::string& FileName) {
    const std::size_t Start = NameStart(FileName);
    const std::size_t Dot = FileName.rfind('.');
    if (Dot == std::string::npos || Dot <= Start) {
        return FileName.size();
    }
    return Dot;
}

} // namespace

std::string ExtractFilePath(const std::string& FileName) {
    return FileName.substr(0, NameStart(FileName));
}

std::string ExtractFileName(const std::string& FileName) {
    return FileName.substr(NameStart(FileName));
}

std::string ChangeFileExt(const std::string& FileName, const std::string& Extension) {
    return FileName.substr(0, ExtensionStart(FileName)) + Extension;
}
