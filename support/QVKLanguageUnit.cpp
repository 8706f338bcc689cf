// Language files and the registry of language callbacks that applies and writes them.
#include "support/QVKLanguageUnit.h"

#include "platform/core/Conversions.h"
#include "platform/core/Exception.h"
#include "platform/core/FileNames.h"
#include "platform/core/ShortString.h"
#include "platform/os/DosFile.h"
#include "platform/os/DosSystem.h"
#include "platform/os/FileExists.h"
#include "platform/os/WriteFileSafely.h"
#include "support/QVKFileUtility.h"
#include "support/QVKStringUtility.h"
#include "support/QVKUtility.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <memory>

// Holds the current language and the registered callbacks, and carries texts from language files
// to the code that shows them. Reading a file gives a sorted list of upper-case keys;
// ApplyLanguage then runs the callbacks, which ask for texts by name and store them.
// UpdateLanguage runs the same callbacks without storing: between StartUpdate and EndUpdate each
// look-up adds a line to FOutput, which EndUpdate writes to the file. Callbacks must be registered
// before an update, or the keys they use may be written out as no longer needed.
std::vector<std::unique_ptr<TLanguageCallback>> g_LanguageCallbacks;
TLanguageFile* g_CurrentLanguageFile = nullptr;

namespace {

constexpr char DoubleQuote = '"';
constexpr const char* MissingMarker = "***";
constexpr const char* LineEnd = "\r\n";

bool EntryExists(const std::string& name) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as an
    // entry. MakeBackup needs that to clear such a link out of the way.
    return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
}

// Only builds the exception; the caller throws it.
EInOutError DosException(APIRET rc) {
    return EInOutError(DosErrorText(rc), static_cast<int>(rc));
}

// The whole content of name, opened for reading with other writers denied.
std::string ReadWholeFile(const std::string& name) {
    HFILE file = 0;
    ULONG action = 0;
    APIRET rc = DosOpen(name, &file, &action, 0, FILE_NORMAL,
                        OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                        OPEN_ACCESS_READONLY | OPEN_SHARE_DENYWRITE);
    if (rc != NO_ERROR)
        throw DosException(rc);
    std::string content;
    char buffer[65536];
    std::size_t actual = 0;
    while ((rc = DosRead(file, buffer, sizeof buffer, &actual)) == NO_ERROR && actual > 0)
        content.append(buffer, actual);
    // Closing comes before the check so that a failed read does not leave the file open; rc still
    // holds the result of the last read.
    DosClose(file);
    if (rc != NO_ERROR)
        throw DosException(rc);
    return content;
}

// Calls every registered callback in registration order; callbacks registered meanwhile
// are called too.
void CallEveryCallback(TLanguageFile* Language, bool Apply) {
    // Goes by index and reads the size on each pass because a callback may register another one,
    // and the growing vector would invalidate iterators.
    for (std::size_t i = 0; i < g_LanguageCallbacks.size(); ++i)
        g_LanguageCallbacks[i]->Call(Language, Apply);
}

// Registers Callback and calls it at once with the current language, if any.
void AddAndApply(std::unique_ptr<TLanguageCallback> Callback) {
    // The reference is to the callback object itself, not to its slot in the vector, so it stays
    // valid when the call below registers more callbacks.
    TLanguageCallback& added = AddLanguageCallback(std::move(Callback));
    if (g_CurrentLanguageFile != nullptr)
        added.Call(g_CurrentLanguageFile, true);
}

// Where the language file Filename lies, by the search order; empty when nowhere.
std::string FindLanguageFile(const std::string& Filename) {
    const std::string osDir = EnvironmentValue("OSDIR");
    if (!osDir.empty() && FileExists(AddSlash(osDir) + "lang/" + Filename))
        return AddSlash(osDir) + "lang/" + Filename;
    std::string found;
    if (SearchPath("ULSPATH", Filename, found))
        return found;
    const std::string appDir = GetApplicationDir();
    // GetApplicationDir already ends in "/", so no AddSlash is needed here.
    if (!appDir.empty() && FileExists(appDir + Filename))
        return appDir + Filename;
    return {};
}

} // namespace

TLanguageFile::TLanguageFile(const std::string& Filename) : FFilename(Filename) {
    if (FileExists(FFilename))
        Read();
}

void TLanguageFile::SetPrefix(const std::string& Prefix) {
    FPrefix = ShortString(Prefix);
}

void TLanguageFile::Read() {
    const std::string content = ReadWholeFile(FFilename);
    std::size_t start = 0;
    while (start < content.size()) {
        // Accepts both "\n" and "\r\n", and a last line without either. For "A\r\nB", end is 2 and
        // next is 3; the "\r" moves end back to 1, giving "A". The second pass finds no "\n" and
        // takes "B" up to the end of the content.
        std::size_t end = content.find('\n', start);
        const std::size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos)
            end = content.size();
        else if (end > start && content[end - 1] == '\r')
            --end;
        AddLine(std::string_view(content).substr(start, end - start));
        start = next;
    }
    // IndexOf searches by halves and needs this order. Because the sort is stable, entries with
    // the same key keep their order in the file, and the first of them is the one look-ups find;
    // the later ones stay unused.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TEntry& a, const TEntry& b) { return a.Key < b.Key; });
}

void TLanguageFile::AddLine(std::string_view line) {
    const std::string text = ShortString(line);
    std::int32_t index = 1;
    std::string name;
    std::string value;
    GetNextQuotedValue(text, index, name, DoubleQuote);
    GetNextQuotedValue(text, index, value, DoubleQuote);
    // Drops blank lines and comments, including the entries that SaveUnusedItems wrote as
    // comments, so these do not come back on the next read.
    if (name.empty() || name.front() == '#')
        return;
    // LookUp converts the wanted name the same way; both sides must agree or the key is not found.
    FItems.push_back({UpperCase(name), {value, false}});
}

// Key must already be in upper case. Returns -1 when there is no such entry.
std::int32_t TLanguageFile::IndexOf(const std::string& Key) const {
    const auto found =
        std::lower_bound(FItems.begin(), FItems.end(), Key,
                         [](const TEntry& e, const std::string& k) { return e.Key < k; });
    // lower_bound gives the first entry not less than Key, which may be a different key or the end
    // of the list.
    if (found == FItems.end() || found->Key != Key)
        return -1;
    return static_cast<std::int32_t>(found - FItems.begin());
}

std::string TLanguageFile::GetString(const std::string& Name, const std::string& Default) {
    std::string result;
    if (!LookUp(FPrefix + Name, Default, result))
        result = Default;
    return result;
}

void TLanguageFile::LL(bool Apply, std::string& S, const std::string& Title,
                       const std::string& Default) {
    // The look-up runs even when Apply is false, because it marks the entry used and, while
    // saving, writes its line.
    std::string result = GetString(Title, Default);
    if (Apply)
        S = std::move(result);
}

void TLanguageFile::GetValue(std::int32_t Index, std::string& Value) {
    assert(Index >= 0 && Index < ItemCount());
    TLanguageItem& item = FItems[static_cast<std::size_t>(Index)].Item;
    item.Used = true;
    Value = item.pValue;
}

bool TLanguageFile::LookUp(const std::string& Name, const std::string& Default,
                           std::string& Value) {
    // Cut like the lines read in AddLine, so that an overlong name is treated alike on both sides.
    const std::string name = ShortString(Name);
    const std::int32_t index = IndexOf(UpperCase(name));
    if (index < 0) {
        // Writes the name in the caller's spelling, not in the upper case used for searching.
        if (FSaving)
            SaveItem(name, Default, MissingMarker);
        return false;
    }
    GetValue(index, Value);
    if (FSaving)
        SaveItem(name, Value, "");
    return true;
}

void TLanguageFile::MakeBackup() const {
    const std::string backup = ChangeFileExt(FFilename, ".bak");
    std::error_code ec;
    // A file named like its own backup, or reached through a link to it, would be deleted
    // before it is written again; a backup that is itself a link can go.
    if (backup == FFilename || (!std::filesystem::is_symlink(backup, ec) &&
                                std::filesystem::equivalent(backup, FFilename, ec)))
        return;
    // Directories are refused explicitly because remove would delete an empty one.
    if (EntryExists(backup) &&
        (std::filesystem::is_directory(backup, ec) || !std::filesystem::remove(backup, ec)))
        throw Exception("Unable to delete backup language file: " + backup);
    // With no language file yet there is nothing to copy, and the update goes on without a backup.
    if (EntryExists(FFilename) && !std::filesystem::copy_file(FFilename, backup, ec))
        throw Exception("Unable to copy to backup language file: " + backup);
}

void TLanguageFile::StartUpdate() {
    assert(!FFilename.empty());
    // Comes first because it may throw: FSaving is then still false and no output has been
    // started.
    MakeBackup();
    FOutput.clear();
    FSaving = true;
}

void TLanguageFile::SaveItem(const std::string& Name, const std::string& Value,
                             const std::string& Marker) {
    assert(FSaving);
    const std::string quoted = StrDoubleQuote(InsertDuplicateChars(Value, DoubleQuote));
    // The limit covers the whole line with name, quotes and marker, the same length that AddLine
    // keeps when reading. The line end is added afterwards so that the cut cannot remove it.
    FOutput += ShortString(Name + " " + quoted + " " + Marker);
    FOutput += LineEnd;
}

// Used is never reset, so an entry looked up at any time since the file was read counts as needed,
// not only one asked for during this update.
void TLanguageFile::SaveUnusedItems() {
    bool commented = false;
    for (const TEntry& entry : FItems) {
        if (entry.Item.Used)
            continue;
        // The heading is written just before the first unused entry, so a file without any gets no
        // heading.
        if (!commented) {
            FOutput += "# *** The following items are no longer needed.";
            FOutput += LineEnd;
            FOutput += "# You can delete them after checking they are of no use.";
            FOutput += LineEnd;
            commented = true;
        }
        SaveItem("# " + entry.Key, entry.Item.pValue, "");
    }
}

void TLanguageFile::EndUpdate() {
    assert(FSaving);
    // Must run while FSaving is still true, since SaveItem asserts it.
    SaveUnusedItems();
    // Saving ends before the file is written, so a failed write leaves the object ready for
    // another StartUpdate.
    FSaving = false;
    const std::string output = std::move(FOutput);
    // A moved-from string has an unspecified value, hence the explicit clear.
    FOutput.clear();
    const TSafeWriteResult written =
        WriteFileSafely(FFilename, output, TSafeWriteMode::ReplaceOnly);
    if (!written.Ok())
        throw EInOutError(written.Text, static_cast<int>(written.Code));
}

TLanguageCallback::TLanguageCallback(const TObject* Owner, TLanguageEvent CallbackMethod,
                                     TLanguageProc CallbackProc)
    : FOwner(Owner), FCallbackMethod(std::move(CallbackMethod)), FCallbackProc(CallbackProc) {}

std::unique_ptr<TLanguageCallback> TLanguageCallback::CreateMethod(const TObject* Owner,
                                                                   TLanguageEvent CallbackMethod) {
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<TLanguageCallback>(
        new TLanguageCallback(Owner, std::move(CallbackMethod), nullptr));
}

std::unique_ptr<TLanguageCallback> TLanguageCallback::CreateProc(TLanguageProc CallbackProc) {
    return std::unique_ptr<TLanguageCallback>(
        new TLanguageCallback(nullptr, nullptr, CallbackProc));
}

void TLanguageCallback::Call(TLanguageFile* Language, bool Apply) const {
    // CreateProc passes nullptr as the method, which makes an empty function object; the test is
    // then false and the procedure is called.
    if (FCallbackMethod)
        FCallbackMethod(Language, Apply);
    else if (FCallbackProc != nullptr)
        FCallbackProc(Language, Apply);
}

TLanguageCallback& AddLanguageCallback(std::unique_ptr<TLanguageCallback> CallbackObject) {
    assert(CallbackObject != nullptr);
    g_LanguageCallbacks.push_back(std::move(CallbackObject));
    return *g_LanguageCallbacks.back();
}

void RegisterForLanguages(const TObject* Owner, TLanguageEvent Callback) {
    AddAndApply(TLanguageCallback::CreateMethod(Owner, std::move(Callback)));
}

void RegisterProcForLanguages(TLanguageProc Callback) {
    AddAndApply(TLanguageCallback::CreateProc(Callback));
}

void DeregisterForLanguages(const TObject* Owner) {
    // Callbacks made from procedures have a null owner. Without this return, a null Owner would
    // remove all of them.
    if (Owner == nullptr)
        return;
    std::erase_if(g_LanguageCallbacks, [Owner](const std::unique_ptr<TLanguageCallback>& c) {
        return c->Owner() == Owner;
    });
}

void ApplyLanguage(TLanguageFile* Language) {
    assert(Language != nullptr);
    // Applying the current language again is allowed and must not free it. Otherwise the old
    // object is deleted here, so pointers to it must not be kept, and Language must come from new.
    if (g_CurrentLanguageFile != Language)
        delete g_CurrentLanguageFile;
    // Set before the callbacks run, so that one registered during the round is given the new
    // language and not the freed one.
    g_CurrentLanguageFile = Language;
    CallEveryCallback(Language, true);
}

void UpdateLanguage(TLanguageFile* Language) {
    assert(Language != nullptr);
    Language->StartUpdate();
    // Apply is false, so the callbacks only look up their keys and the texts on display stay as
    // they are.
    CallEveryCallback(Language, false);
    Language->EndUpdate();
}

void LoadString(TLanguageFile* Language, bool Apply, std::string& S, const std::string& Title,
                const std::string& Default) {
    if (Language != nullptr) {
        Language->LL(Apply, S, Title, Default);
        return;
    }
    if (Apply)
        S = Default;
}

void LoadLanguage(const std::string& FilePath) {
    std::unique_ptr<TLanguageFile> language;
    try {
        language = std::make_unique<TLanguageFile>(FilePath);
    } catch (const Exception&) {
        // An unreadable file is replaced by a language without entries, so the callbacks still run
        // and fall back to their default texts.
        language = std::make_unique<TLanguageFile>("");
    }
    // Ownership passes to ApplyLanguage, which keeps the object as the current language.
    ApplyLanguage(language.release());
}

bool LoadAutoLanguage(const std::string& AppName, const std::string& LanguageSpec) {
    const std::string found = FindLanguageFile(AppName + "_" + LanguageSpec + ".lng");
    if (found.empty())
        return false;
    LoadLanguage(found);
    // True means that a file was found, not that it could be read; LoadDefaultLanguage then tries
    // no further name.
    return true;
}

void LoadDefaultLanguage(const std::string& AppName) {
    std::string Major;
    std::string Minor;
    GetUserLanguage(Major, Minor);
    // Major is empty for the C and POSIX locales, which go straight to the empty language. For
    // AppName "viewer" and LANG "de_DE.UTF-8", viewer_de_DE.lng is tried first, then
    // viewer_de.lng.
    if (!Major.empty()) {
        if (!Minor.empty() && LoadAutoLanguage(AppName, Major + "_" + Minor))
            return;
        if (LoadAutoLanguage(AppName, Major))
            return;
    }
    LoadLanguage("");
}

void FinalizeLanguageUnit() {
    g_LanguageCallbacks.clear();
}
