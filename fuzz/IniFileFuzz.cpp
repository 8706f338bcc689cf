// Fuzz target for the settings-file reader: any bytes parse without a fault, and what is
// written reads back the same.
#include "platform/os/TAsciiIniFile.h"

#include "FuzzSupport.h"

#include <cstring>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

// Feeds the settings-file reader arbitrary bytes as a file, reads a probe key in three ways,
// writes one key, then opens the file a second time to compare what was stored. The input is cut
// into section, key, value and probe, and the rest becomes the file. A key or section the helpers
// refuse ends the run after the reads.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

bool Writable(const std::string& key) {
    return !key.empty() && key.find_first_of("=\r\n \t\v\f") == std::string::npos &&
           key.front() != ';' && key.front() != '[';
}

bool CleanSection(const std::string& section) {
    // strchr also finds the terminating zero of this list, so a section that begins or ends with a
    // zero byte is refused too.
    const char* blanks = " \t\v\f\r";
    return section.find_first_of("\r\n") == std::string::npos &&
           (section.empty() || (std::strchr(blanks, section.front()) == nullptr &&
                                std::strchr(blanks, section.back()) == nullptr));
}

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::string section = input.ConsumeRandomLengthString(16);
    std::string key = input.ConsumeRandomLengthString(16);
    std::string value = input.ConsumeRandomLengthString(32);
    std::string probe = input.ConsumeRandomLengthString(16);
    std::string text = input.ConsumeRemainingBytesAsString();

    std::string name = FuzzWorkDir() + "/fuzz.ini";
    std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
    TAsciiIniFile ini(name);
    std::string before = ini.ReadString(section, probe, "\x01");
    ini.ReadInteger(section, probe, 0);
    ini.ReadBool(section, probe, false);
    if (!Writable(key) || !CleanSection(section)) {
        return 0;
    }
    ini.WriteString(section, key, value);
    ini.UpdateFile();

    TAsciiIniFile again(name);
    // Only the first line of the value is expected back: "ab\r\ncd" must read as "ab".
    Check(again.ReadString(section, key, "\x01") == FirstLine(value));
    // Writing one key must leave the others alone. A probe that equals the key but for letter case
    // counts as the key itself, so it is exempt.
    if (!SameText(probe, key) && before.find_first_of("\r\n") == std::string::npos) {
        Check(again.ReadString(section, probe, "\x01") == before);
    }
    return 0;
}
