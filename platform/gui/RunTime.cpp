// The run-time of a program: the window system's connection, the screen and the command line.
#include "platform/gui/RunTime.h"

#include "platform/core/ParamStr.h"
#include "platform/gui/TScreen.h"
#include "platform/os/UserProfile.h"
#include "platform/os/WriteFileSafely.h"

#include <QApplication>
#include <string>
#include <vector>

TRunTime::TRunTime(int argc, char** argv) {
    std::vector<std::string> params;
    for (int i = 0; i < argc; ++i)
        params.emplace_back(argv[i]);
    SetParams(std::move(params));
    IgnoreFileSizeSignal();
    InitUserProfile();
    static char name[] = "qx";
    FQtArgv[0] = argc > 0 ? argv[0] : name;
    FApplication = std::make_unique<QApplication>(FQtArgc, FQtArgv);
    FScreen = std::make_unique<TScreen>();
}

TRunTime::~TRunTime() {
    FScreen.reset();
    FApplication.reset();
}
