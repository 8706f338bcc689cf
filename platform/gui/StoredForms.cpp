// The registry of built-in stored form data, read once on demand.
#include "platform/gui/StoredForms.h"

#include "platform/core/FormDataReader.h"
#include "platform/core/Identifier.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TForm.h"

#include <deque>
#include <string>

namespace {

struct TStoredFile {
    std::string SourceName;
    std::string Text;
    bool Read = false;
    TFormData Data;
};

// A deque, so that the forms found stay where they are when more files come.
std::deque<TStoredFile>& Files() {
    static std::deque<TStoredFile> files;
    return files;
}

template <typename Match> const TFormObject* Find(Match&& Matches) {
    for (TStoredFile& file : Files()) {
        if (!file.Read) {
            file.Data = ReadFormData(file.Text, file.SourceName);
            file.Read = true;
        }
        for (const TFormObject& object : file.Data.Forms) {
            if (Matches(object))
                return &object;
        }
    }
    return nullptr;
}

} // namespace

void RegisterStoredForms(std::string_view SourceName, std::string_view Text) {
    Files().push_back({std::string(SourceName), std::string(Text), false, {}});
}

const TFormObject* FindStoredForm(std::string_view FormName) {
    return Find([FormName](const TFormObject& o) { return SameIdentifier(o.Name, FormName); });
}

bool LoadStoredForm(TForm& Form) {
    const std::string& className = Form.ClassName();
    const TFormObject* object =
        Find([&className](const TFormObject& o) { return SameIdentifier(o.ClassName, className); });
    if (object == nullptr)
        return false;
    LoadFormObject(Form, *object);
    return true;
}
