// The main window's automatic save: the reset, the save itself, the change counting, the
// timer and the settings command.
#include "editor/MainFormUnit.h"

#include "editor/AutoSaveFormUnit.h"
#include "platform/core/DateTime.h"
#include "platform/gui/RunState.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TTimer.h"

#include <algorithm>

namespace {

constexpr int MillisecondsPerMinute = 60 * 1000;
// How soon an automatic save that came due beneath a modal dialog looks again.
constexpr int AutoSaveRetryInterval = 1000;

// The settings file's numbers are not checked when read; out of the dialog's range they are
// used as its nearest bound (which also keeps the milliseconds within 32 bits) and kept.
int AutoSaveInterval(std::int32_t Minutes) {
    return std::clamp(Minutes, MinAutoSaveMinutes, MaxAutoSaveMinutes) * MillisecondsPerMinute;
}

std::int32_t AutoSaveChangeLimit(std::int32_t Changes) {
    return std::clamp(Changes, MinAutoSaveChanges, MaxAutoSaveChanges);
}

} // namespace

void TMainForm::InitAutoSave() {
    FChangeCount = 0;
    FAutoSavePending = false;
    AutosaveTimer->Stop();
    AutosaveTimer->SetInterval(AutoSaveInterval(FAutoSaveMinutes));
}

void TMainForm::AutoSave() {
    if (ModalShowing()) {
        WaitForModalEnd();
        return;
    }
    InitAutoSave();
    if (FRequireManualSave && FFilename.empty())
        return;
    if (!SaveFile())
        return;
    SetMessage(AutosaveDoneMsg + FFilename + " (" + FormatDateTime("tt", Now()) + ")");
}

// A save beneath a modal dialog would save during the unsaved-changes query or open a
// second Save As dialog; the timer asks again until the dialog has closed.
void TMainForm::WaitForModalEnd() {
    FAutoSavePending = true;
    AutosaveTimer->SetInterval(AutoSaveRetryInterval);
    AutosaveTimer->Start();
}

void TMainForm::CountAutoSaveChange() {
    if (FAutoSaveType == asChanges) {
        ++FChangeCount;
        if (FChangeCount > AutoSaveChangeLimit(FAutoSaveChanges))
            AutoSave();
        return;
    }
    if (FAutoSaveType == asTimed && !AutosaveTimer->Running())
        AutosaveTimer->Start();
}

void TMainForm::AutosaveTimerOnTimer(TObject* /*Sender*/) {
    if (FAutoSaveType != asTimed && !FAutoSavePending) {
        AutosaveTimer->Stop();
        return;
    }
    AutoSave();
}

void TMainForm::FileAutosaveMIOnClick(TObject* /*Sender*/) {
    AutosaveForm->FAutoSaveType = FAutoSaveType;
    AutosaveForm->FMinutes = FAutoSaveMinutes;
    AutosaveForm->FChanges = FAutoSaveChanges;
    AutosaveForm->RequireManualSaveCheckBox->SetChecked(FRequireManualSave);
    AutosaveForm->SetOwnerFrame(this);
    if (AutosaveForm->ShowModal() != cmOK)
        return;
    FAutoSaveType = AutosaveForm->FAutoSaveType;
    FAutoSaveMinutes = AutosaveForm->FMinutes;
    FAutoSaveChanges = AutosaveForm->FChanges;
    FRequireManualSave = AutosaveForm->RequireManualSaveCheckBox->Checked();
    InitAutoSave();
}
