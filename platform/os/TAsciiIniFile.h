// The plain-text settings file: [section] headers and key=value lines.
#pragma once

#include "platform/core/TObject.h"

#include <string>
#include <vector>

// A settings file held in memory and written back when changed. Section and key names
// compare without regard to ASCII case; lines that parse as neither are skipped.
class TAsciiIniFile : public TObject {
public:
    explicit TAsciiIniFile(const std::string& FileName);
    // Writes pending changes; a failure is dropped here, call UpdateFile to see it.
    ~TAsciiIniFile() override;

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default) const;
    // A decimal number, optionally signed; anything else gives Default.
    long ReadInteger(const std::string& Section, const std::string& Ident, long Default) const;
    // "True" or "False" in any case; anything else gives Default.
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;

    // A line break in Value ends it, so one value can never make further lines.
    void WriteString(const std::string& Section, const std::string& Ident,
                     const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, long Value);
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);
    void EraseKey(const std::string& Section, const std::string& Ident);

    // Writes the file when it changed; raises EInOutError when that fails, leaving the old
    // file as it was. A file that existed but could not be read is never written over.
    void UpdateFile();

private:
    struct TEntry {
        std::string Key;
        std::string Value;
    };
    struct TSection {
        std::string Name;
        std::vector<TEntry> Entries;
    };

    void Load();
    void Parse(const std::string& text);
    std::string Format() const;
    const TSection* FindSection(const std::string& name) const;
    TSection* FindSection(const std::string& name);
    TSection& ObtainSection(const std::string& name);
    const TEntry* Find(const std::string& section, const std::string& ident) const;

    std::string FFileName;
    std::vector<TSection> FSections;
    bool FChanged = false;
    int FLoadErrno = 0;
};
