// The automatic-save settings dialog: its texts, its mode buttons and the checks on OK.
#include "editor/AutoSaveFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Conversions.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TRadioButton.h"
#include "support/QVKDialogs.h"
#include "support/QVKLanguageUnit.h"

// Runs a dialog on one mode and two numbers, held in FAutoSaveType, FMinutes and FChanges. Showing
// copies them into the controls; from then on the mode follows each radio click at once, while the
// numbers stay as text in the edits until OK parses them. OK then checks the range that belongs to
// the chosen mode and ends the dialog only when it passes. The three values have to be filled in
// before showing, which overwrites whatever the edits held.
TAutosaveForm* AutosaveForm = nullptr;

namespace {

const char* const DefaultErrorTitle = "Error";
const char* const DefaultMinutesError = "Number of minutes must be 1 to 600";
const char* const DefaultNumberChangesError = "Number of changes must be 10 to 1000";

} // namespace

const TClass& TAutosaveForm::ClassInfo() {
    using T = TAutosaveForm;
    // Built once, on the first call. The quoted names tie the stored form to the members, so they
    // must stay even when a member is renamed; the OnCreate and OnSetupShow entries lead to
    // inherited handlers.
    static const TClass info =
        TClassBuilder<T>("TAutosaveForm", &TDialogForm::ClassInfo())
            .Field("OKButton", &T::OKButton)
            .Field("CancelButton", &T::CancelButton)
            .Field("HelpButton", &T::HelpButton)
            .Field("RequireManualSaveCheckBox", &T::RequireManualSaveCheckBox)
            .Field("MinutesEdit", &T::MinutesEdit)
            .Field("ChangesEdit", &T::ChangesEdit)
            .Field("NoAutoSaveRadioButton", &T::NoAutoSaveRadioButton)
            .Field("TimedAutosaveRadioButton", &T::TimedAutosaveRadioButton)
            .Field("MinutesLabel", &T::MinutesLabel)
            .Field("ChangesLabel", &T::ChangesLabel)
            .Field("ChangesAutosaveRadioButton", &T::ChangesAutosaveRadioButton)
            .Handler("AutosaveFormOnCreate", &T::DialogOnCreate)
            .Handler("AutosaveFormOnSetupShow", &T::DialogOnSetupShow)
            .Handler("AutosaveFormOnShow", &T::AutosaveFormOnShow)
            .Handler("NoAutoSaveRadioButtonOnClick", &T::NoAutoSaveRadioButtonOnClick)
            .Handler("TimedAutosaveRadioButtonOnClick", &T::TimedAutosaveRadioButtonOnClick)
            .Handler("ChangesAutosaveRadioButtonOnClick", &T::ChangesAutosaveRadioButtonOnClick)
            .Handler("OKButtonOnClick", &T::OKButtonOnClick)
            .Build();
    return info;
}

TAutosaveForm::TAutosaveForm(TComponent* AOwner)
    : TDialogForm(AOwner), ErrorTitle(DefaultErrorTitle), MinutesError(DefaultMinutesError),
      NumberChangesError(DefaultNumberChangesError) {}

TAutosaveForm::~TAutosaveForm() {
    // The global is cleared only by the instance it points to, so destroying another one leaves it
    // intact.
    if (AutosaveForm == this)
        AutosaveForm = nullptr;
}

void TAutosaveForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    TDialogForm::OnLanguageEvent(Language, Apply);
    // These messages belong to no control, so each is passed under its own key, with the default
    // the constructor also uses.
    LoadString(Language, Apply, ErrorTitle, "ErrorTitle", DefaultErrorTitle);
    LoadString(Language, Apply, MinutesError, "MinutesError", DefaultMinutesError);
    LoadString(Language, Apply, NumberChangesError, "NumberChangesError",
               DefaultNumberChangesError);
}

void TAutosaveForm::AutosaveFormOnShow(TObject* /*Sender*/) {
    OKButton->SetDefault(true);
    UpdateType();
    MinutesEdit->SetText(IntToStr(FMinutes));
    ChangesEdit->SetText(IntToStr(FChanges));
}

void TAutosaveForm::UpdateType() {
    NoAutoSaveRadioButton->SetChecked(FAutoSaveType == asNone);
    TimedAutosaveRadioButton->SetChecked(FAutoSaveType == asTimed);
    ChangesAutosaveRadioButton->SetChecked(FAutoSaveType == asChanges);
}

void TAutosaveForm::NoAutoSaveRadioButtonOnClick(TObject* /*Sender*/) {
    // The mode is set first because UpdateType derives all three ticks from it and would otherwise
    // tick the old one again.
    FAutoSaveType = asNone;
    UpdateType();
}

void TAutosaveForm::TimedAutosaveRadioButtonOnClick(TObject* /*Sender*/) {
    FAutoSaveType = asTimed;
    UpdateType();
}

void TAutosaveForm::ChangesAutosaveRadioButtonOnClick(TObject* /*Sender*/) {
    FAutoSaveType = asChanges;
    UpdateType();
}

void TAutosaveForm::OKButtonOnClick(TObject* /*Sender*/) {
    // Both texts are parsed before either field is written, so a conversion error in the second
    // leaves FMinutes unchanged too.
    const std::int32_t minutes = StrToInt(MinutesEdit->Text());
    const std::int32_t changes = StrToInt(ChangesEdit->Text());
    FMinutes = minutes;
    FChanges = changes;
    // Limits are inclusive and tied to the mode: 601 minutes is refused with asTimed, but passes
    // with asChanges and 10 changes. With asNone neither range is checked.
    if (FAutoSaveType == asTimed &&
        (FMinutes < MinAutoSaveMinutes || FMinutes > MaxAutoSaveMinutes)) {
        DoErrorDlg(ErrorTitle, MinutesError);
        return;
    }
    if (FAutoSaveType == asChanges &&
        (FChanges < MinAutoSaveChanges || FChanges > MaxAutoSaveChanges)) {
        DoErrorDlg(ErrorTitle, NumberChangesError);
        return;
    }
    SetModalResult(cmOK);
}

void InitAutoSaveFormUnit() {
    RegisterClasses({&TAutosaveForm::ClassInfo(), &TButton::ClassInfo(), &TRadioButton::ClassInfo(),
                     &TLabel::ClassInfo(), &TCheckBox::ClassInfo(), &TEdit::ClassInfo()});
}
