// The writer of stored form data.
#include "platform/core/FormDataWriter.h"

#include "platform/core/Identifier.h"

namespace {

const std::string& CheckedName(const std::string& name) {
    if (!IsIdentifier(name))
        throw EConvertError("Not an identifier: \"" + name + "\"");
    return name;
}

std::string HexText(const std::vector<std::uint8_t>& data) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t byte : data) {
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
    }
    return out;
}

void WriteObject(std::string& out, const TFormObject& object, const std::string& indent) {
    out +=
        indent + "object " + CheckedName(object.Name) + ": " + CheckedName(object.ClassName) + "\n";
    const std::string inner = indent + "  ";
    for (const TFormProperty& property : object.Properties)
        out += inner + CheckedName(property.Name) + " = " + property.Value.ToText() + "\n";
    for (const TFormResource& resource : object.Resources)
        out += inner + "resource " + CheckedName(resource.Name) + " = hex '" +
               HexText(resource.Data) + "'\n";
    for (const TFormObject& child : object.Children)
        WriteObject(out, child, inner);
    out += indent + "end\n";
}

} // namespace

std::string WriteFormData(const TFormData& Data) {
    std::string out;
    for (const TFormObject& form : Data.Forms) {
        out += "SCU01\n";
        WriteObject(out, form, "");
    }
    return out;
}
