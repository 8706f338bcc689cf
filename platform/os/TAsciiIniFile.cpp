// The plain-text settings file: [section] headers and key=value lines.
#include "platform/os/TAsciiIniFile.h"

#include "platform/core/Exception.h"
#include "platform/os/WriteFileSafely.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds an ini file in memory as ordered sections of ordered entries. The constructor reads and
// parses the text, lookups walk the lists from the front, and the typed reads and writes go
// through ReadString and WriteString. A real change sets FChanged, which makes UpdateFile format
// the whole text and hand it to WriteFileSafely; the destructor does the same as a last resort.
// Parse keeps just section names and entries, so comment lines in the old file are not in the
// saved one. A load error stays in FLoadErrno and blocks saving.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Text made of blanks gives an empty string: first runs up to last, and the second loop then stops
// at once.
std::string Trim(const std::string& text) {
    std::string::size_type first = 0;
    std::string::size_type last = text.size();
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// Bytes outside A to Z pass unchanged, so the result does not depend on the locale and UTF-8
// sequences stay whole.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(const std::string& a, const std::string& b) {
    // The sizes must be compared first, because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

// A key that reads back as itself: not empty, no "=", not a comment or a section header.
bool IsWritableKey(const std::string& key) {
    return !key.empty() && key.find('=') == std::string::npos && key.front() != ';' &&
           key.front() != '[';
}

std::string FirstLine(const std::string& value) {
    // Without a line break find_first_of gives npos and substr keeps the whole text; "a\r\nb"
    // gives "a".
    return value.substr(0, value.find_first_of("\r\n"));
}

// Reads the whole file; ENOENT when there is none. Never blocks on a FIFO or device.
int ReadWholeFile(const std::string& name, std::string& text) {
    int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    struct stat st {};
    // The test is made on the open descriptor, so the object checked is the one that is read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        close(fd);
        return err;
    }
    std::array<char, 65536> buffer{};
    for (;;) {
        ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // errno is saved first, because close may change it.
            int err = errno;
            close(fd);
            return err;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(fd);
    return 0;
}

} // namespace

// An unreadable file does not throw here; the error comes out when a change is to be saved.
TAsciiIniFile::TAsciiIniFile(const std::string& FileName) : FFileName(FileName) {
    Load();
}

TAsciiIniFile::~TAsciiIniFile() {
    try {
        UpdateFile();
    } catch (const EInOutError&) {
        // A destructor must not throw; a caller that needs to know calls UpdateFile itself.
    }
}

void TAsciiIniFile::Load() {
    std::string text;
    int err = ReadWholeFile(FFileName, text);
    // A missing file is a normal start: FLoadErrno stays 0, so a later UpdateFile may create it.
    if (err == ENOENT) {
        return;
    }
    FLoadErrno = err;
    if (err == 0) {
        Parse(text);
    }
}

void TAsciiIniFile::Parse(const std::string& text) {
    // Points into FSections, which may move when it grows. That is harmless here, as only
    // ObtainSection adds a section and its result replaces this pointer.
    TSection* current = nullptr;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string raw = text.substr(start, end - start);
        start = end + 1;
        // The value is cut from raw, so the "\r" of a CRLF line would otherwise end up in it.
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        std::string line = Trim(raw);
        // The size test also keeps front() and back() off an empty line. "[ Main ]" opens section
        // "Main", and a repeated header continues the first section of that name.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = &ObtainSection(Trim(line.substr(1, line.size() - 2)));
            continue;
        }
        std::string::size_type equals = raw.find('=');
        // A line of blanks has no "=", so the test stops before front() is called on an empty
        // string.
        if (current == nullptr || equals == std::string::npos || line.front() == ';') {
            continue;
        }
        // The first "=" splits the line: " a = b=c" gives key "a" and value " b=c", whose blanks
        // are kept.
        std::string key = Trim(raw.substr(0, equals));
        bool known = std::any_of(current->Entries.begin(), current->Entries.end(),
                                 [&](const TEntry& e) { return SameText(e.Key, key); });
        // Of duplicate keys the first one wins, and a line such as "=x" is dropped for its empty
        // key.
        if (!key.empty() && !known) {
            current->Entries.push_back({key, raw.substr(equals + 1)});
        }
    }
}

std::string TAsciiIniFile::Format() const {
    std::string text;
    for (const TSection& section : FSections) {
        // A section emptied by EraseKey stays in memory but leaves no header in the file.
        if (section.Entries.empty()) {
            continue;
        }
        if (!text.empty()) {
            text += '\n';
        }
        text += "[" + section.Name + "]\n";
        for (const TEntry& entry : section.Entries) {
            text += entry.Key + "=" + entry.Value + "\n";
        }
    }
    return text;
}

const TAsciiIniFile::TSection* TAsciiIniFile::FindSection(const std::string& name) const {
    for (const TSection& section : FSections) {
        if (SameText(section.Name, name)) {
            return &section;
        }
    }
    return nullptr;
}

TAsciiIniFile::TSection* TAsciiIniFile::FindSection(const std::string& name) {
    for (TSection& section : FSections) {
        if (SameText(section.Name, name)) {
            return &section;
        }
    }
    return nullptr;
}

// The reference holds until the next section is added, since that may move the vector's elements.
TAsciiIniFile::TSection& TAsciiIniFile::ObtainSection(const std::string& name) {
    if (TSection* found = FindSection(name); found != nullptr) {
        return *found;
    }
    FSections.push_back({name, {}});
    return FSections.back();
}

const TAsciiIniFile::TEntry* TAsciiIniFile::Find(const std::string& section,
                                                 const std::string& ident) const {
    const TSection* found = FindSection(section);
    if (found == nullptr) {
        return nullptr;
    }
    for (const TEntry& entry : found->Entries) {
        if (SameText(entry.Key, ident)) {
            return &entry;
        }
    }
    return nullptr;
}

std::string TAsciiIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                      const std::string& Default) const {
    const TEntry* entry = Find(Section, Ident);
    return entry != nullptr ? entry->Value : Default;
}

long TAsciiIniFile::ReadInteger(const std::string& Section, const std::string& Ident,
                                long Default) const {
    std::string text = Trim(ReadString(Section, Ident, ""));
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus sign, so the plus is stepped over here.
    if (first != last && *first == '+') {
        ++first;
    }
    long value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // Trailing text ("12x"), a number too large for long and an empty or missing value all end
    // here.
    if (error != std::errc() || end != last || first == last) {
        return Default;
    }
    return value;
}

bool TAsciiIniFile::ReadBool(const std::string& Section, const std::string& Ident,
                             bool Default) const {
    std::string text = Trim(ReadString(Section, Ident, ""));
    // A missing entry reads as "" and matches neither word, and so does "1"; both give Default.
    if (SameText(text, "True")) {
        return true;
    }
    if (SameText(text, "False")) {
        return false;
    }
    return Default;
}

void TAsciiIniFile::WriteString(const std::string& Section, const std::string& Ident,
                                const std::string& Value) {
    std::string value = FirstLine(Value);
    // Parse trims keys too, so the key is stored in the form it will have after a reload.
    std::string key = Trim(FirstLine(Ident));
    // Stops a debug build; with NDEBUG the write is dropped before a section is made for it.
    assert(IsWritableKey(key));
    if (!IsWritableKey(key)) {
        return;
    }
    TSection& section = ObtainSection(Trim(FirstLine(Section)));
    for (TEntry& entry : section.Entries) {
        if (SameText(entry.Key, key)) {
            // Storing an equal value causes no save, while a change noted earlier stays noted. The
            // entry keeps its place and the spelling of its key.
            FChanged = FChanged || entry.Value != value;
            entry.Value = value;
            return;
        }
    }
    section.Entries.push_back({key, value});
    FChanged = true;
}

void TAsciiIniFile::WriteInteger(const std::string& Section, const std::string& Ident, long Value) {
    WriteString(Section, Ident, std::to_string(Value));
}

void TAsciiIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
    WriteString(Section, Ident, Value ? "True" : "False");
}

void TAsciiIniFile::EraseKey(const std::string& Section, const std::string& Ident) {
    TSection* found = FindSection(Section);
    if (found == nullptr) {
        return;
    }
    auto& entries = found->Entries;
    // remove_if keeps the order of the remaining entries; when nothing matched it returns end()
    // and no save is due.
    auto erased = std::remove_if(entries.begin(), entries.end(),
                                 [&](const TEntry& e) { return SameText(e.Key, Ident); });
    if (erased != entries.end()) {
        entries.erase(erased, entries.end());
        FChanged = true;
    }
}

void TAsciiIniFile::UpdateFile() {
    if (!FChanged) {
        return;
    }
    // After a failed load the memory lacks the old contents, and saving would replace them with
    // the few values set since.
    if (FLoadErrno != 0) {
        throw EInOutError(FFileName + ": " + std::strerror(FLoadErrno),
                          static_cast<int>(DosErrorFromErrno(FLoadErrno)));
    }
    // ReplaceOnly rules out the write in place, so a file whose owner or attributes cannot be
    // carried over gives an error.
    TSafeWriteResult result = WriteFileSafely(FFileName, Format(), TSafeWriteMode::ReplaceOnly);
    if (!result.Ok()) {
        throw EInOutError(FFileName + ": " + result.Text, static_cast<int>(result.Code));
    }
    // Cleared after success only, so a failed save is tried again by the next UpdateFile or the
    // destructor.
    FChanged = false;
}
