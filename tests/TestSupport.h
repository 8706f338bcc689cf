// Shared pieces of the tests: a temporary folder, whole-file helpers, and guards that put
// back an environment variable and the current directory.
#pragma once

#include <optional>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const std::string& Path() const { return FPath; }
    std::string operator/(const std::string& name) const { return FPath + "/" + name; }

private:
    std::string FPath;
};

std::string ReadFile(const std::string& name);
// Writes text to name, making its folders first.
void WriteFile(const std::string& name, const std::string& text);
bool Exists(const std::string& name);

// Sets (or with std::nullopt unsets) an environment variable for its lifetime.
class TEnvGuard {
public:
    TEnvGuard(std::string name, const std::optional<std::string>& value);
    ~TEnvGuard();
    TEnvGuard(const TEnvGuard&) = delete;
    TEnvGuard& operator=(const TEnvGuard&) = delete;

private:
    std::string FName;
    std::optional<std::string> FOld;
};

// Changes the current directory for its lifetime.
class TCurrentDirGuard {
public:
    explicit TCurrentDirGuard(const std::string& dir);
    ~TCurrentDirGuard();
    TCurrentDirGuard(const TCurrentDirGuard&) = delete;
    TCurrentDirGuard& operator=(const TCurrentDirGuard&) = delete;

private:
    std::string FOld;
};
