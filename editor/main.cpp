// The program qx: brings the run-time up, creates the main form and runs the message loop.
#include "RegisterEditorForms.h"
#include "RegisterProgramIcon.h"
#include "editor/MainFormUnit.h"
#include "editor/ProgramStart.h"
#include "platform/gui/RunTime.h"
#include "platform/gui/TApplication.h"

#include <cstdio>
#include <exception>
#include <memory>

namespace {

// The run-time's report of an error that reached the outermost frame.
constexpr int RunTimeErrorCode = 217;

} // namespace

int main(int argc, char** argv) {
    try {
        const TRunTime runTime(argc, argv);
        RegisterEditorForms();
        RegisterProgramIcon();
        RegisterAutomaticForms();
        InitProgramUnits();
        auto application = std::make_unique<TApplication>();
        application->CreateForm(MainForm);
        application->Run();
        application.reset();
        FinalizeProgramUnits();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Runtime error %d: %s\n", RunTimeErrorCode, e.what());
        return RunTimeErrorCode;
    }
}
