// The automatic-save settings dialog and the automatic-save modes.
#pragma once

#include "support/DialogForm.h"

#include <cstdint>
#include <string>

class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TLanguageFile;
class TRadioButton;

enum TAutoSaveType : std::int32_t { asNone = 0, asTimed = 1, asChanges = 2 };

// The ranges of minutes and changes that the dialog accepts.
constexpr std::int32_t MinAutoSaveMinutes = 1;
constexpr std::int32_t MaxAutoSaveMinutes = 600;
constexpr std::int32_t MinAutoSaveChanges = 10;
constexpr std::int32_t MaxAutoSaveChanges = 1000;

// Edits a mode, minutes and changes that the main form fills in before each showing and
// reads back after OK; OK closes it only with a number in range for the chosen mode.
class TAutosaveForm : public TDialogForm {
public:
    QX_CLASS_INFO
    explicit TAutosaveForm(TComponent* AOwner);
    ~TAutosaveForm() override;

    void OnLanguageEvent(TLanguageFile* Language, bool Apply) override;
    void AutosaveFormOnShow(TObject* Sender);
    // Ticks the radio button of FAutoSaveType alone.
    void UpdateType();
    void NoAutoSaveRadioButtonOnClick(TObject* Sender);
    void TimedAutosaveRadioButtonOnClick(TObject* Sender);
    void ChangesAutosaveRadioButtonOnClick(TObject* Sender);
    // Reads both fields (a field that is no number raises EConvertError), checks the field
    // of the chosen mode and ends the dialog with OK, or shows why not.
    void OKButtonOnClick(TObject* Sender);

    TButton* OKButton = nullptr;
    TButton* CancelButton = nullptr;
    TButton* HelpButton = nullptr;
    TCheckBox* RequireManualSaveCheckBox = nullptr;
    TEdit* MinutesEdit = nullptr;
    TEdit* ChangesEdit = nullptr;
    TRadioButton* NoAutoSaveRadioButton = nullptr;
    TRadioButton* TimedAutosaveRadioButton = nullptr;
    TLabel* MinutesLabel = nullptr;
    TLabel* ChangesLabel = nullptr;
    TRadioButton* ChangesAutosaveRadioButton = nullptr;

    std::string ErrorTitle;
    std::string MinutesError;
    std::string NumberChangesError;

    TAutoSaveType FAutoSaveType = asNone;
    std::int32_t FMinutes = 0;
    std::int32_t FChanges = 0;
};

extern TAutosaveForm* AutosaveForm;

// Unit start: registers the dialog's classes for its stored form.
void InitAutoSaveFormUnit();
