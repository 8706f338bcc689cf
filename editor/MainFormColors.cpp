// The main window's colours command.
#include "editor/MainFormUnit.h"

#include "editor/ColorsFormUnit.h"
#include "support/CustomMemo.h"

void TMainForm::OptionsColorsMIOnClick(TObject* /*Sender*/) {
    ColorsForm->TextColor = SysColorToRGB(FMemoPenColor);
    ColorsForm->BackgroundColor = SysColorToRGB(FMemoColor);
    ColorsForm->SetOwnerFrame(this);
    if (ColorsForm->ShowModal() != cmOK)
        return;
    // From now on the colours are plain, even when nothing was changed.
    FMemoPenColor = ColorsForm->TextColor;
    FMemoColor = ColorsForm->BackgroundColor;
    Memo->SetPenColor(FMemoPenColor);
    Memo->SetColor(FMemoColor);
}
