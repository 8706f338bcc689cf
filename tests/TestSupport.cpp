// Shared pieces of the tests.
#include "tests/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

// Gives tests a private temporary folder, whole-file reading and writing, and guards that save an
// environment variable or the current directory in the constructor and put it back in the
// destructor. The destructors throw nothing on a failed system call, since they may run while an
// exception unwinds a test.
TTempDir::TTempDir() {
    std::string pattern = (fs::temp_directory_path() / "qx-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    FPath = pattern;
}

TTempDir::~TTempDir() {
    std::error_code ec;
    // Removing entries needs the owner's rights on the folder, which a test may have taken away.
    fs::permissions(FPath, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(FPath, ec);
}

std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& name, const std::string& text) {
    fs::create_directories(fs::path(name).parent_path());
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
}

bool Exists(const std::string& name) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing.
    return fs::exists(fs::symlink_status(name, ec));
}

TEnvGuard::TEnvGuard(std::string name, const std::optional<std::string>& value)
    : FName(std::move(name)) {
    // Copied at once, because setenv below may overwrite the text that getenv points to.
    if (const char* old = std::getenv(FName.c_str()))
        FOld = old;
    if (value)
        setenv(FName.c_str(), value->c_str(), 1);
    else
        unsetenv(FName.c_str());
}

TEnvGuard::~TEnvGuard() {
    if (FOld)
        setenv(FName.c_str(), FOld->c_str(), 1);
    else
        unsetenv(FName.c_str());
}

TCurrentDirGuard::TCurrentDirGuard(const std::string& dir) : FOld(fs::current_path().string()) {
    fs::current_path(dir);
}

TCurrentDirGuard::~TCurrentDirGuard() {
    std::error_code ec;
    fs::current_path(FOld, ec);
}
