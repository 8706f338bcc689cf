// The user profile, lists of owned objects and the editor's settings file.
#pragma once

#include "platform/os/TAsciiIniFile.h"

#include <string>

class TList;

// The value of KeyName in the user profile's application AppName, or Default when it is
// missing; at most 255 characters.
std::string GetUserProfileString(const std::string& AppName, const std::string& KeyName,
                                 const std::string& Default);

// Frees every object List holds (each a TObject) and sets its slot to nullptr; the count
// stays.
void DestroyListObjects(TList* List);

// When List exists: frees its objects and the list, and sets List to nullptr.
void DestroyListAndObjects(TList*& List);

// The settings file qx.ini: writes its pending changes when freed, ignoring a failure.
class TMyIniFile : public TAsciiIniFile {
public:
    explicit TMyIniFile(const std::string& Path);
    ~TMyIniFile() override;
};
