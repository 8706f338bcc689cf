// The main window's font command.
#include "editor/MainFormUnit.h"

#include "controls/CustomFontDialog.h"
#include "support/CustomMemo.h"

// Shows the font dialog; an accepted font goes to the control and to FMemoFont, which CreateMemo
// gives later controls.
void TMainForm::OptionsFontMIOnClick(TObject* /*Sender*/) {
    FontDialog->SetAllowSimulations(false);
    FontDialog->SetEditFont(FMemoFont);
    if (!FontDialog->Execute())
        return;
    FMemoFont = FontDialog->EditFont();
    Memo->SetFont(FMemoFont);
}
