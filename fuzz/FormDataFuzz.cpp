// Fuzz target: the stored form data reader, and the writer on everything it accepts.
#include "platform/core/FormDataReader.h"
#include "platform/core/FormDataWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TFormData tree;
    try {
        tree = ReadFormData(text, "fuzz.form");
    } catch (const EFormDataError&) {
        return 0;
    }
    // What was read must write and read back to the same canonical text.
    const std::string written = WriteFormData(tree);
    if (WriteFormData(ReadFormData(written, "written.form")) != written)
        std::abort();
    return 0;
}
