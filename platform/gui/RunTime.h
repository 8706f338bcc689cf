// The run-time of a program: the window system's connection, the screen and the command line.
#pragma once

#include <memory>

class QApplication;
class TScreen;

// Brings the run-time up for the program's lifetime: records the command line (ParamStr),
// makes a file-size limit an error of the write rather than the program's end, sets the
// user profile, connects to the desktop and makes the Screen object. The window
// system sees only the program's name, so every argument stays the program's own.
class TRunTime {
public:
    TRunTime(int argc, char** argv);
    ~TRunTime();
    TRunTime(const TRunTime&) = delete;
    TRunTime& operator=(const TRunTime&) = delete;

private:
    int FQtArgc = 1;
    char* FQtArgv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> FApplication;
    std::unique_ptr<TScreen> FScreen;
};
