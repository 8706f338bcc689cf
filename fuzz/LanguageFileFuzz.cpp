// Fuzz target for language files: any bytes read without a fault, a key looked up while the
// file is written anew reads back with the same text.
#include "support/QVKLanguageUnit.h"

#include "FuzzSupport.h"

#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

// The longest line that reads back whole.
constexpr std::size_t MaxLine = 255;

// A name that the line format carries as it stands: one token that is no comment.
bool Writable(const std::string& key) {
    return !key.empty() && key.find_first_of(" \r\n") == std::string::npos && key.front() != '#' &&
           key.front() != '"';
}

// The length of the line written for key and text: name, blank, quoted text, blank.
std::size_t LineLength(const std::string& key, const std::string& text) {
    std::size_t quotes = 0;
    for (char c : text) {
        quotes += c == '"';
    }
    return key.size() + 1 + text.size() + quotes + 2 + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::string key = input.ConsumeRandomLengthString(24);
    std::string value = input.ConsumeRandomLengthString(48);
    std::string probe = input.ConsumeRandomLengthString(24);
    std::string text = input.ConsumeRemainingBytesAsString();

    std::string name = FuzzWorkDir() + "/fuzz.lng";
    std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
    TLanguageFile language(name);
    language.GetString(probe, "\x01");
    if (!Writable(key) || value.find('\n') != std::string::npos) {
        return 0;
    }
    language.StartUpdate();
    std::string found;
    std::string expected = language.LookUp(key, value, found) ? found : value;
    language.EndUpdate();
    if (LineLength(key, expected) > MaxLine) {
        return 0;
    }

    TLanguageFile again(name);
    Check(again.GetString(key, "\x01") == expected);
    return 0;
}
