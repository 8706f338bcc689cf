// The main window's keys, edit commands and modes (word wrap, read-only, the F3 key).
#include "editor/MainFormUnit.h"

#include "editor/QuietChanges.h"
#include "platform/gui/TMenuItem.h"
#include "support/CustomMemo.h"

#include <memory>

namespace {

// Turns keys, menu clicks and the edit control's notifications into edit commands and mode
// changes. A change of the text is posted to the form as WM_MEMOCHANGE, whose handler refreshes
// position and status and counts the change for automatic saving. The mode setters keep field,
// control and menu marks in step; the fields matter because CreateMemo builds each new control
// from them.
constexpr TKeyCode KeyF2 = kbVK | VK_F2;
constexpr TKeyCode KeyF3 = kbVK | VK_F3;
constexpr TKeyCode KeyCtrlZ = kbChar | kbCtrl | 'z';

// One undo step, reported to the form as one change of the text and repainted once, however
// many edits it takes back (a change-all's undo takes back every replacement).
void UndoAsOneChange(TMainForm& Form) {
    // Read before the guard is given the flag, so an undo within an already quiet stretch posts
    // nothing.
    const bool settingText = Form.FSettingText;
    bool undone = false;
    {
        const TQuietChanges quiet(*Form.Memo, Form.FSettingText);
        undone = Form.Memo->Undo();
    }
    if (undone && !settingText)
        PostMsg(&Form, WM_MEMOCHANGE);
}

} // namespace

void TMainForm::WMFocusMemo(TMessage& /*Msg*/) {
    if (Memo != nullptr)
        Memo->SetFocus();
}

void TMainForm::MemoOnFontChange(TObject* /*Sender*/) {
    FMemoFont = Memo->Font();
}

void TMainForm::MemoOnChange(TObject* /*Sender*/) {
    if (!FSettingText)
        PostMsg(this, WM_MEMOCHANGE);
}

void TMainForm::WMMemoChange(TMessage& /*Msg*/) {
    UpdatePosition();
    UpdateStatus();
    // Wipes the last command's message, so OnReplaceCommand sends this message before it sets its
    // own result. Counting comes last because it may save at once and show a message that must
    // stay.
    SetMessage(std::string());
    CountAutoSaveChange();
}

void TMainForm::MemoOnMouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                              int /*X*/, int /*Y*/) {
    PostUpdatePosition();
}

void TMainForm::MemoOnScan(TObject* /*Sender*/, TKeyCode& KeyCode) {
    // Close, or messages handled while a save dialog is up, can destroy the form. The local
    // pointer keeps the flag readable, and members may be touched afterwards only if it is still
    // true.
    const std::shared_ptr<bool> alive = AliveFlag();
    if (KeyCode == KeyF2) {
        SaveFile();
    } else if (KeyCode == KeyF3) {
        if (FExitOnF3)
            Close();
        else
            Find();
    } else if (KeyCode == KeyCtrlZ) {
        UndoAsOneChange(*this);
    }
    if (!*alive)
        return;
    PostUpdatePosition();
    UpdateMode();
}

void TMainForm::EditUndoMIOnClick(TObject* /*Sender*/) {
    UndoAsOneChange(*this);
}

void TMainForm::EditCutMIOnClick(TObject* /*Sender*/) {
    Memo->Cut();
}

void TMainForm::EditCopyMIOnClick(TObject* /*Sender*/) {
    Memo->Copy();
}

void TMainForm::EditPasteMIOnClick(TObject* /*Sender*/) {
    Memo->Paste();
}

void TMainForm::EditSelectAllMIOnClick(TObject* /*Sender*/) {
    Memo->SelectAll();
}

void TMainForm::EditCutPMIOnClick(TObject* Sender) {
    EditCutMIOnClick(Sender);
}

void TMainForm::EditCopyPMIOnClick(TObject* Sender) {
    EditCopyMIOnClick(Sender);
}

void TMainForm::EditPastePMIOnClick(TObject* Sender) {
    EditPasteMIOnClick(Sender);
}

void TMainForm::EditSelectAllPMIOnClick(TObject* Sender) {
    EditSelectAllMIOnClick(Sender);
}

void TMainForm::SetWrap(bool Value) {
    // Set before the early return, so the menu mark is right even when the mode is unchanged.
    OptionsWrapMI->SetChecked(Value);
    if (FWrap == Value)
        return;
    FWrap = Value;
    if (Memo == nullptr)
        return;
    // RedisplayText deletes this control, so both ends are saved first; keeping cursor and anchor
    // apart preserves the selection's direction.
    const IPT cursor = Memo->QuerySel(MLFQS_CURSORSEL);
    const IPT anchor = Memo->QuerySel(MLFQS_ANCHORSEL);
    RedisplayText();
    Memo->SetSel(anchor, cursor);
    UpdatePosition();
    PostMsg(this, WM_FOCUSMEMO);
}

void TMainForm::OptionsWrapMIOnClick(TObject* /*Sender*/) {
    SetWrap(!FWrap);
}

void TMainForm::SetReadOnly(bool Value) {
    FReadOnly = Value;
    if (Memo != nullptr)
        Memo->SetReadOnly(Value);
    OptionsReadOnlyMI->SetChecked(Value);
    UpdateStatus();
    EnableControls();
}

void TMainForm::OptionsReadOnlyMIOnClick(TObject* /*Sender*/) {
    SetReadOnly(!FReadOnly);
}

void TMainForm::EnableControls() {
    // Copy and Select All leave the text alone and are not switched here.
    for (TMenuItem* item : {EditReplaceMI, EditCutMI, EditPasteMI, EditCutPMI, EditPastePMI})
        item->SetEnabled(!FReadOnly);
}

void TMainForm::SetExitOnF3(bool Value) {
    FExitOnF3 = Value;
    OptionsF3ExitMI->SetChecked(Value);
    OptionsF3FindAgainMI->SetChecked(!Value);
}

void TMainForm::OptionsF3ExitMIOnClick(TObject* /*Sender*/) {
    SetExitOnF3(true);
}

void TMainForm::OptionsF3FindAgainMIOnClick(TObject* /*Sender*/) {
    SetExitOnF3(false);
}
