// The program's start-up and shut-down steps that the main program runs in order.
#include "editor/ProgramStart.h"

#include "controls/ColorWheel.h"
#include "controls/CustomFontDialog.h"
#include "controls/CustomHeaderControl.h"
#include "controls/MultiColumnListBox.h"
#include "controls/coolbar2.h"
#include "editor/AutoSaveFormUnit.h"
#include "editor/ColorsFormUnit.h"
#include "editor/FindFormUnit.h"
#include "editor/LargeFileWarningFormUnit.h"
#include "editor/MainFormUnit.h"
#include "editor/ProductInformationFormUnit.h"
#include "editor/QXPrintDialogUnit.h"
#include "editor/ReplaceFormUnit.h"
#include "editor/SaveQueryFormUnit.h"
#include "platform/gui/TApplication.h"
#include "support/ControlsUtility.h"
#include "support/CustomMemo.h"
#include "support/DebugUnit.h"
#include "support/QVKDialogs.h"
#include "support/QVKLanguageUnit.h"
#include "support/QVKMessageForm.h"
#include "support/SystemIconUnit.h"

// Fixes the order of the program's start-up and shut-down work in three plain sequences that keep
// no state of their own. The first hands the global form variables to RegisterAutoForm, the second
// calls the units' start functions and the third their finalisers. Line order is the whole
// contract here: the main form is registered after six dialogs and before the replace and
// product-information forms, so code running while it is created cannot count on those two.
void RegisterAutomaticForms() {
    RegisterAutoForm(FindForm);
    RegisterAutoForm(ColorsForm);
    RegisterAutoForm(AutosaveForm);
    RegisterAutoForm(QXPrintDialog);
    RegisterAutoForm(SaveQueryForm);
    RegisterAutoForm(LargeFileWarningForm);
    RegisterAutoForm(MainForm);
    RegisterAutoForm(ReplaceForm);
    RegisterAutoForm(ProductInformationForm);
}

// Start functions such as InitReplaceFormUnit register the classes their stored forms name, so
// this has to run before those forms are created.
void InitProgramUnits() {
    InitCustomMemoUnit();
    InitDebugUnit();
    InitSystemIconUnit();
    InitQVKMessageForm();
    InitControlsUtility();
    InitQVKDialogs();
    InitCustomFontDialog();
    InitCustomHeaderControlUnit();
    InitMultiColumnListBoxUnit();
    InitCoolBar2Unit();
    InitAutoSaveFormUnit();
    InitReplaceFormUnit();
    InitSaveQueryFormUnit();
    InitFindFormUnit();
    InitQXPrintDialogUnit();
    InitProductInformationFormUnit();
    InitColorWheelUnit();
    InitColorsFormUnit();
    InitLargeFileWarningFormUnit();
    InitMainFormUnit();
}

void FinalizeProgramUnits() {
    FinalizeControlsUtility();
    FinalizeLanguageUnit();
}
