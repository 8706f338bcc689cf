// The class library's file-name functions; paths use "/" as separator.
#pragma once

#include <string>

// The directory part of FileName with its trailing "/"; empty without one.
std::string ExtractFilePath(const std::string& FileName);
// The part of FileName after its last "/".
std::string ExtractFileName(const std::string& FileName);
// FileName with its extension (from the last "." of the name part) replaced by Extension,
// which brings its own dot, or with Extension appended when it has none. A leading dot of
// the name part (a hidden file) does not start an extension.
std::string ChangeFileExt(const std::string& FileName, const std::string& Extension);
