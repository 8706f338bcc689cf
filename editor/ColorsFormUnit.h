// The colours dialog: text and background colour picked on a colour wheel and a value bar.
#pragma once

#include "platform/gui/TColor.h"
#include "support/DialogForm.h"

#include <string>

class TButton;
class TColorWheel;
class TLabel;
class TLanguageFile;
class TMemo;
class TRadioButton;
class TValueBar;

// Edits TextColor and BackgroundColor, which the main form fills in as plain colours before
// each showing and reads back after OK; the sample shows the text colour on the background.
class TColorsForm : public TDialogForm {
public:
    QX_CLASS_INFO
    explicit TColorsForm(TComponent* AOwner);
    ~TColorsForm() override;

    void OnLanguageEvent(TLanguageFile* Language, bool Apply) override;
    void ColorsFormOnSetupShow(TObject* Sender);
    void ColorsFormOnShow(TObject* Sender);
    // Shows the colour of the ticked part on the wheel and the bar without changing it.
    void DisplayColor();
    void DisplaySample();
    void ValueBarOnChange(TObject* Sender);
    void TextRadioButtonOnClick(TObject* Sender);
    void BackgroundRadioButtonOnClick(TObject* Sender);

    TColorWheel* ColorWheel = nullptr;
    TMemo* SampleMemo = nullptr;
    TLabel* SampleLabel = nullptr;
    TValueBar* ValueBar = nullptr;
    TButton* OKButton = nullptr;
    TButton* CancelButton = nullptr;
    TButton* HelpButton = nullptr;
    TRadioButton* TextRadioButton = nullptr;
    TRadioButton* BackgroundRadioButton = nullptr;

    // True while the dialog itself sets the wheel's colour.
    bool SettingColor = false;
    std::string ExampleText;
    TColorValue TextColor = clBlack;
    TColorValue BackgroundColor = clWhite;

private:
    // The colour of the part whose radio button is ticked.
    TColorValue& SelectedPart();
};

extern TColorsForm* ColorsForm;

// Unit start: registers the dialog's classes for its stored form.
void InitColorsFormUnit();
