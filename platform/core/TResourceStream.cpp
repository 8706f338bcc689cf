// Collection of named resources.
#include "platform/core/TResourceStream.h"

#include "platform/core/Identifier.h"

bool TResourceStream::NewResourceEntry(const std::string& Name, const void* Data,
                                       std::size_t DataLen) {
    if (!IsIdentifier(Name) || (Data == nullptr && DataLen > 0))
        return false;
    for (const TResourceEntry& entry : FEntries) {
        if (SameIdentifier(entry.Name, Name))
            return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(Data);
    FEntries.push_back({Name, std::vector<std::uint8_t>(bytes, bytes + DataLen)});
    return true;
}
