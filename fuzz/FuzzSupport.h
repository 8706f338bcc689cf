// Shared pieces of the fuzz targets: a folder in memory and the check that makes a finding.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A folder in memory, removed at exit, so that the synced writes of the files under test
// cost nothing.
inline const std::string& FuzzWorkDir() {
    static const std::string& dir = *new std::string([] {
        std::string pattern = "/dev/shm/qx-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(FuzzWorkDir(), error);
        });
        return pattern;
    }());
    return dir;
}

// Ends the run with a finding when Condition does not hold.
inline void Check(bool Condition) {
    if (!Condition) {
        std::abort();
    }
}
