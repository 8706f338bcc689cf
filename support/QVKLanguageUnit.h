// Language files and the registry of language callbacks that applies and writes them.
#pragma once

#include "platform/core/TObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TComponent;

// One entry of a language file: its text and whether a look-up asked for it.
struct TLanguageItem {
    std::string pValue;
    bool Used = false;
};

// One language file in memory: texts by key, the keys asked for, and the writing of the
// file anew for translators. Keys compare without regard to the case of a to z.
class TLanguageFile : public TObject {
public:
    // Reads Filename; a missing file gives an empty language. Raises EInOutError with the
    // system's message when the file exists but cannot be read.
    explicit TLanguageFile(const std::string& Filename);

    const std::string& Filename() const { return FFilename; }
    // Put in front of every name that GetString and LL look up.
    const std::string& Prefix() const { return FPrefix; }
    void SetPrefix(const std::string& Prefix);
    // True between StartUpdate and EndUpdate: every look-up then also writes its line.
    bool Saving() const { return FSaving; }
    std::int32_t ItemCount() const { return static_cast<std::int32_t>(FItems.size()); }

    // The text for Prefix + Name, else Default.
    std::string GetString(const std::string& Name, const std::string& Default);
    // GetString(Title, Default), assigned to S only when Apply.
    void LL(bool Apply, std::string& S, const std::string& Title, const std::string& Default);
    // The text of the entry at Index in key order; marks it used.
    void GetValue(std::int32_t Index, std::string& Value);
    // Looks up the whole key Name (no prefix): true with its text in Value when found, and
    // the entry marked used. While writing, the line for Name is written, with Default and
    // the marker "***" when the key is missing.
    bool LookUp(const std::string& Name, const std::string& Default, std::string& Value);

    // Makes the backup (the file with the extension ".bak") and starts writing. Raises
    // Exception with "Unable to delete backup language file: " or "Unable to copy to backup
    // language file: " and the backup's name, leaving every file as it was.
    void StartUpdate();
    // Adds the line: Name, the quoted Value, Marker.
    void SaveItem(const std::string& Name, const std::string& Value, const std::string& Marker);
    // Adds the entries no look-up asked for as comments and writes the file. The old file is
    // replaced only by a complete new one; a failure raises EInOutError with the system's
    // message and leaves it as it was.
    void EndUpdate();

    // Translates Component (a form: the form and every component it owns) under keys made of
    // the form's, the component's and the property's names, then sets the prefix to
    // Component's name and ".". With DoUpdates false nothing changes; every key is only
    // looked up, and so reported while the file is being written.
    void LoadComponentLanguage(TComponent* Component, bool DoUpdates);

private:
    struct TEntry {
        std::string Key;
        TLanguageItem Item;
    };

    void Read();
    void AddLine(std::string_view line);
    std::int32_t IndexOf(const std::string& Key) const;
    void MakeBackup() const;
    void SaveUnusedItems();
    // Translates one component under Path (a form with every component it owns).
    void LoadComponentLanguageInternal(TComponent* Component, const std::string& Path,
                                       bool DoUpdates);

    std::vector<TEntry> FItems;
    std::string FFilename;
    std::string FPrefix;
    std::string FOutput;
    bool FSaving = false;
};

// A language callback: the language to read texts from, and whether to apply them (else
// only report every key to the file being written).
using TLanguageEvent = std::function<void(TLanguageFile* Language, bool Apply)>;
using TLanguageProc = void (*)(TLanguageFile* Language, bool Apply);

// One registered callback: an object's method or a plain procedure.
class TLanguageCallback : public TObject {
public:
    static std::unique_ptr<TLanguageCallback> CreateMethod(const TObject* Owner,
                                                           TLanguageEvent CallbackMethod);
    static std::unique_ptr<TLanguageCallback> CreateProc(TLanguageProc CallbackProc);

    // The object whose method this is; nullptr for a procedure.
    const TObject* Owner() const { return FOwner; }
    // Calls the method or the procedure; does nothing when neither is set.
    void Call(TLanguageFile* Language, bool Apply) const;

private:
    TLanguageCallback(const TObject* Owner, TLanguageEvent CallbackMethod,
                      TLanguageProc CallbackProc);

    const TObject* FOwner;
    TLanguageEvent FCallbackMethod;
    TLanguageProc FCallbackProc;
};

// The callbacks in registration order, owned here.
extern std::vector<std::unique_ptr<TLanguageCallback>> g_LanguageCallbacks;
// The language applied last, owned here; nullptr before the first.
extern TLanguageFile* g_CurrentLanguageFile;

// Appends CallbackObject, which becomes owned here, and gives it back.
TLanguageCallback& AddLanguageCallback(std::unique_ptr<TLanguageCallback> CallbackObject);
// Registers Owner's Callback; with a current language it is called at once, Apply true.
void RegisterForLanguages(const TObject* Owner, TLanguageEvent Callback);
// Registers Object's method, for example RegisterForLanguages(this, &TMainForm::OnLanguage).
template <typename T>
void RegisterForLanguages(T* Object, void (T::*Method)(TLanguageFile*, bool)) {
    RegisterForLanguages(Object, [Object, Method](TLanguageFile* Language, bool Apply) {
        (Object->*Method)(Language, Apply);
    });
}
// The same for a library unit's procedure.
void RegisterProcForLanguages(TLanguageProc Callback);
// Removes and frees every callback of Owner; an object freed before the program ends calls
// it so that no language change reaches it afterwards.
void DeregisterForLanguages(const TObject* Owner);

// Makes Language current (freeing the previous one) and calls every callback with it.
void ApplyLanguage(TLanguageFile* Language);
// Writes Language's file from what every callback reports; Language stays its caller's.
void UpdateLanguage(TLanguageFile* Language);
// Language's LL; with no Language, S := Default when Apply.
void LoadString(TLanguageFile* Language, bool Apply, std::string& S, const std::string& Title,
                const std::string& Default);
// Applies the language file FilePath; one that cannot be read gives the empty language.
void LoadLanguage(const std::string& FilePath);
// Finds AppName_LanguageSpec.lng in OSDIR's "lang" folder, the current directory, along
// ULSPATH, then in the program's directory, and loads the first found.
bool LoadAutoLanguage(const std::string& AppName, const std::string& LanguageSpec);
// Applies the language that LANG names (Major_Minor, then Major), else the empty language.
void LoadDefaultLanguage(const std::string& AppName);

// Unit finalisation, run once at program end: frees the callbacks; the current language
// stays.
void FinalizeLanguageUnit();
