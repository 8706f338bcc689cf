// Stored form data as a tree: objects with their class, property values, named resources
// and child objects, free of live components.
#pragma once

#include "platform/core/Exception.h"
#include "platform/core/TFormValue.h"

#include <cstdint>
#include <string>
#include <vector>

// One "Name = value" line; Line counts from 1.
struct TFormProperty {
    std::string Name;
    TFormValue Value;
    int Line = 0;
    bool operator==(const TFormProperty&) const = default;
};

// One "resource Name = hex '...'" line.
struct TFormResource {
    std::string Name;
    std::vector<std::uint8_t> Data;
    int Line = 0;
    bool operator==(const TFormResource&) const = default;
};

// One "object Name: ClassName" ... "end" block with what it holds, in the order written.
struct TFormObject {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<TFormProperty> Properties;
    std::vector<TFormResource> Resources;
    std::vector<TFormObject> Children;
    bool operator==(const TFormObject&) const = default;
};

// A file of stored form data: the top object of each block that starts with "SCU01".
struct TFormData {
    std::vector<TFormObject> Forms;
    bool operator==(const TFormData&) const = default;
};

// Stored form data that cannot be read; the message names the source, the line and the cause.
class EFormDataError : public Exception {
public:
    EFormDataError(const std::string& SourceName, int Line, const std::string& Cause)
        : Exception(SourceName + ", line " + std::to_string(Line) + ": " + Cause), FLine(Line),
          FCause(Cause) {}
    int Line() const { return FLine; }
    const std::string& Cause() const { return FCause; }

private:
    int FLine;
    std::string FCause;
};
