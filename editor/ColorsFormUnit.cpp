// The colours dialog: its texts, the wheel and bar showing the chosen part, and the sample.
#include "editor/ColorsFormUnit.h"

#include "controls/ColorWheel.h"
#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TMemo.h"
#include "platform/gui/TRadioButton.h"
#include "support/QVKLanguageUnit.h"

// Edits two colours through one wheel and one bar, with the radio buttons deciding which colour
// they stand for. DisplayColor carries the chosen colour to the wheel, and ValueBarOnChange
// carries the bar's colour back into the same variable and on to the sample. SettingColor
// separates the two directions, so that displaying a colour never counts as choosing one.
TColorsForm* ColorsForm = nullptr;

namespace {

const char* const DefaultExampleText = "This is an example";

} // namespace

const TClass& TColorsForm::ClassInfo() {
    using T = TColorsForm;
    // The table has a change handler for the bar but none for the wheel, so a colour picked on the
    // wheel reaches the dialog only through a change of the bar.
    static const TClass info =
        TClassBuilder<T>("TColorsForm", &TDialogForm::ClassInfo())
            .Field("ColorWheel", &T::ColorWheel)
            .Field("SampleMemo", &T::SampleMemo)
            .Field("SampleLabel", &T::SampleLabel)
            .Field("ValueBar", &T::ValueBar)
            .Field("OKButton", &T::OKButton)
            .Field("CancelButton", &T::CancelButton)
            .Field("HelpButton", &T::HelpButton)
            .Field("TextRadioButton", &T::TextRadioButton)
            .Field("BackgroundRadioButton", &T::BackgroundRadioButton)
            .Handler("ColorsFormOnCreate", &T::DialogOnCreate)
            .Handler("ColorsFormOnSetupShow", &T::ColorsFormOnSetupShow)
            .Handler("ColorsFormOnShow", &T::ColorsFormOnShow)
            .Handler("ValueBarOnChange", &T::ValueBarOnChange)
            .Handler("TextRadioButtonOnClick", &T::TextRadioButtonOnClick)
            .Handler("BackgroundRadioButtonOnClick", &T::BackgroundRadioButtonOnClick)
            .Build();
    return info;
}

TColorsForm::TColorsForm(TComponent* AOwner)
    : TDialogForm(AOwner), ExampleText(DefaultExampleText) {}

TColorsForm::~TColorsForm() {
    if (ColorsForm == this)
        ColorsForm = nullptr;
}

void TColorsForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    TDialogForm::OnLanguageEvent(Language, Apply);
    LoadString(Language, Apply, ExampleText, "ExampleText", DefaultExampleText);
}

// The wheel and the bar are drawn pixel by pixel at their stored sizes: the dialog is not
// scaled to the system font.
void TColorsForm::ColorsFormOnSetupShow(TObject* /*Sender*/) {}

void TColorsForm::ColorsFormOnShow(TObject* /*Sender*/) {
    OKButton->SetDefault(true);
    // Bar changes count as the user's from here on; DisplayColor raises the flag again just for
    // its own update.
    SettingColor = false;
    SampleMemo->SetText(ExampleText);
    DisplayColor();
}

// Returns a reference, so callers can assign through it. Whenever the text button is not ticked,
// the background is meant.
TColorValue& TColorsForm::SelectedPart() {
    return TextRadioButton->Checked() ? TextColor : BackgroundColor;
}

void TColorsForm::DisplayColor() {
    // While the flag is up, a bar change set off by the wheel is ignored; without it, merely
    // showing a colour could write the bar's version back over it.
    SettingColor = true;
    ColorWheel->SetSelectedColor(SelectedPart());
    SettingColor = false;
    DisplaySample();
}

void TColorsForm::DisplaySample() {
    SampleMemo->SetColor(BackgroundColor);
    SampleMemo->SetPenColor(TextColor);
}

void TColorsForm::ValueBarOnChange(TObject* /*Sender*/) {
    if (SettingColor)
        return;
    // With the text button ticked and black on white, a bar change to red makes TextColor red and
    // leaves the background white.
    SelectedPart() = ValueBar->SelectedColor();
    DisplaySample();
}

void TColorsForm::TextRadioButtonOnClick(TObject* /*Sender*/) {
    // Nothing needs saving before the switch, as each bar change was already stored in the part
    // ticked at that time.
    DisplayColor();
}

void TColorsForm::BackgroundRadioButtonOnClick(TObject* /*Sender*/) {
    DisplayColor();
}

void InitColorsFormUnit() {
    RegisterClasses({&TColorsForm::ClassInfo(), &TColorWheel::ClassInfo(), &TValueBar::ClassInfo(),
                     &TButton::ClassInfo(), &TRadioButton::ClassInfo(), &TMemo::ClassInfo(),
                     &TLabel::ClassInfo()});
}
