// The user profile, lists of owned objects and the editor's settings file.
#include "support/QVKUtility.h"

#include "platform/core/Exception.h"
#include "platform/core/ShortString.h"
#include "platform/core/TList.h"
#include "platform/os/UserProfile.h"

std::string GetUserProfileString(const std::string& AppName, const std::string& KeyName,
                                 const std::string& Default) {
    return ShortString(PrfQueryProfileString(HINI_USERPROFILE, AppName, KeyName, Default));
}

void DestroyListObjects(TList* List) {
    for (int i = 0; i < List->Count(); ++i) {
        delete static_cast<TObject*>(List->Items(i));
        List->SetItems(i, nullptr);
    }
}

void DestroyListAndObjects(TList*& List) {
    if (List == nullptr)
        return;
    DestroyListObjects(List);
    delete List;
    List = nullptr;
}

TMyIniFile::TMyIniFile(const std::string& Path) : TAsciiIniFile(Path) {}

TMyIniFile::~TMyIniFile() {
    try {
        UpdateFile();
    } catch (const EInOutError&) {
        // A settings file that cannot be written stays as it was, without a word.
    }
}
