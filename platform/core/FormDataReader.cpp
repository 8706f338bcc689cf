// The reader of stored form data: one line at a time, objects on an explicit stack.
#include "platform/core/FormDataReader.h"

#include "platform/core/Conversions.h"
#include "platform/core/Identifier.h"

#include <utility>

namespace {

constexpr std::size_t MaxDepth = 64;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits a leading identifier-like word off Text.
std::string_view TakeWord(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && IsIdentChar(text[n]))
        ++n;
    std::string_view word = text.substr(0, n);
    text = Trim(text.substr(n));
    return word;
}

// Reads one source, keeping the objects that are open from the outermost inwards.
class TFormDataReader {
public:
    TFormDataReader(std::string_view text, std::string_view sourceName)
        : FText(text), FSourceName(sourceName) {}

    TFormData Read() {
        bool inBlock = false;
        while (NextLine()) {
            const std::string_view line = Trim(FLine);
            if (line.empty())
                continue;
            if (!inBlock) {
                if (line != "SCU01")
                    Fail("Expected SCU01");
                inBlock = true;
                ExpectTopObject();
                continue;
            }
            ReadItem(line);
            if (FOpen.empty())
                inBlock = false;
        }
        if (!FOpen.empty())
            FailAtEnd("Object " + FOpen.back().Name + " of line " +
                      std::to_string(FOpen.back().Line) + " lacks its end");
        if (FData.Forms.empty())
            FailAtEnd(inBlock ? "Expected an object after SCU01" : "Expected SCU01");
        return std::move(FData);
    }

private:
    bool NextLine() {
        if (FPos >= FText.size())
            return false;
        const std::size_t end = FText.find('\n', FPos);
        const std::size_t stop = end == std::string_view::npos ? FText.size() : end;
        FLine = FText.substr(FPos, stop - FPos);
        FPos = stop + 1;
        ++FLineNumber;
        return true;
    }

    void ExpectTopObject() {
        while (NextLine()) {
            const std::string_view line = Trim(FLine);
            if (line.empty())
                continue;
            std::string_view rest = line;
            if (!SameIdentifier(TakeWord(rest), "object") || rest.starts_with('='))
                Fail("Expected an object after SCU01");
            OpenObject(line);
            return;
        }
        FailAtEnd("Expected an object after SCU01");
    }

    void ReadItem(std::string_view line) {
        std::string_view rest = line;
        const std::string_view word = TakeWord(rest);
        if (word.empty())
            Fail("Expected a property, a resource, an object or end");
        if (rest.starts_with('='))
            return ReadProperty(word, rest.substr(1));
        if (SameIdentifier(word, "end") && rest.empty())
            return CloseObject();
        if (SameIdentifier(word, "object"))
            return OpenObject(line);
        if (SameIdentifier(word, "resource"))
            return ReadResource(rest);
        Fail("Expected '=' after " + std::string(word));
    }

    void OpenObject(std::string_view line) {
        if (FOpen.size() >= MaxDepth)
            Fail("Objects nested more than " + std::to_string(MaxDepth) + " deep");
        std::string_view rest = line;
        TakeWord(rest);
        const std::string_view name = TakeWord(rest);
        if (!IsIdentifier(name))
            Fail("Expected the object's name");
        if (!rest.starts_with(':'))
            Fail("Expected ':' after the object's name");
        rest = Trim(rest.substr(1));
        const std::string_view className = TakeWord(rest);
        if (!IsIdentifier(className))
            Fail("Expected the class name of " + std::string(name));
        if (!rest.empty())
            Fail("Unexpected text after the class name: " + std::string(rest));
        TFormObject object;
        object.Name = name;
        object.ClassName = className;
        object.Line = FLineNumber;
        FOpen.push_back(std::move(object));
    }

    void CloseObject() {
        TFormObject done = std::move(FOpen.back());
        FOpen.pop_back();
        if (FOpen.empty())
            FData.Forms.push_back(std::move(done));
        else
            FOpen.back().Children.push_back(std::move(done));
    }

    void ReadProperty(std::string_view name, std::string_view valueText) {
        if (!IsIdentifier(name))
            Fail("Not a property name: " + std::string(name));
        TFormProperty property;
        property.Name = name;
        property.Line = FLineNumber;
        try {
            property.Value = TFormValue::Parse(valueText);
        } catch (const EConvertError& e) {
            Fail(std::string(name) + ": " + e.Message());
        }
        FOpen.back().Properties.push_back(std::move(property));
    }

    void ReadResource(std::string_view rest) {
        const std::string_view name = TakeWord(rest);
        if (!IsIdentifier(name))
            Fail("Expected the resource's name");
        for (const TFormResource& other : FOpen.back().Resources) {
            if (SameIdentifier(other.Name, name))
                Fail("Resource " + std::string(name) + " appears twice");
        }
        if (!rest.starts_with('='))
            Fail("Expected '=' after resource " + std::string(name));
        rest = Trim(rest.substr(1));
        if (!SameIdentifier(TakeWord(rest), "hex") || !rest.starts_with('\'') || rest.size() < 2 ||
            !rest.ends_with('\''))
            Fail("Expected hex '...' for resource " + std::string(name));
        TFormResource resource;
        resource.Name = name;
        resource.Line = FLineNumber;
        resource.Data = HexBytes(rest.substr(1, rest.size() - 2));
        FOpen.back().Resources.push_back(std::move(resource));
    }

    std::vector<std::uint8_t> HexBytes(std::string_view digits) {
        if (digits.size() % 2 != 0)
            Fail("Odd number of hex digits in a resource");
        std::vector<std::uint8_t> bytes;
        bytes.reserve(digits.size() / 2);
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const int high = HexDigitValue(digits[i]);
            const int low = HexDigitValue(digits[i + 1]);
            if (high < 0 || low < 0)
                Fail("Invalid hex digit in a resource");
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
        }
        return bytes;
    }

    [[noreturn]] void Fail(const std::string& cause) const {
        throw EFormDataError(std::string(FSourceName), FLineNumber, cause);
    }

    [[noreturn]] void FailAtEnd(const std::string& cause) const {
        throw EFormDataError(std::string(FSourceName), FLineNumber + 1,
                             "Unexpected end of the data: " + cause);
    }

    std::string_view FText;
    std::string_view FSourceName;
    std::size_t FPos = 0;
    std::string_view FLine;
    int FLineNumber = 0;
    std::vector<TFormObject> FOpen;
    TFormData FData;
};

} // namespace

TFormData ReadFormData(std::string_view Text, std::string_view SourceName) {
    return TFormDataReader(Text, SourceName).Read();
}
