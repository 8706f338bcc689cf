// The main window's status panels, title and layout.
#include "editor/MainFormUnit.h"

#include "platform/core/Conversions.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/TStatusBar.h"
#include "support/CustomMemo.h"

namespace {

enum TPanel { MessagePanel = 0, ModePanel = 1, PositionPanel = 2, StatusPanel = 3 };

} // namespace

void TMainForm::OnHint(TObject* /*Sender*/) {
    SetMessage(Application->Hint());
}

void TMainForm::SetMessage(const std::string& Message) {
    StatusBar->Panels().Items(MessagePanel)->SetText(Message);
}

void TMainForm::UpdateCaption() {
    SetCaption(AppTitle + "-" + (FFilename.empty() ? UntitledTitle : FFilename));
}

void TMainForm::UpdateMode() {
    StatusBar->Panels().Items(ModePanel)->SetText(Screen->InsertMode() ? InsertStatus
                                                                       : OverwriteStatus);
}

void TMainForm::UpdatePosition() {
    TStatusPanel* panel = StatusBar->Panels().Items(PositionPanel);
    if (Memo->WordWrap()) {
        panel->SetText(std::string());
        return;
    }
    const IPT cursor = Memo->QuerySel(MLFQS_CURSORSEL);
    const IPT line = Memo->LineFromChar(cursor);
    const IPT column = Memo->CharCount(Memo->CharFromLine(line), cursor);
    panel->SetText(IntToStr(line + 1) + ": " + IntToStr(column + 1));
    StatusBar->Refresh();
}

void TMainForm::UpdateStatus() {
    std::string text;
    if (FReadOnly)
        text = ReadOnlyStatus;
    else if (GetChanged())
        text = FFilename.empty() ? NewStatus : ModifiedStatus;
    TStatusPanel* panel = StatusBar->Panels().Items(StatusPanel);
    if (panel->Text() == text)
        return;
    panel->SetText(text);
    StatusBar->Refresh();
}

void TMainForm::PostUpdatePosition() {
    PostMsg(this, WM_UPDATEPOSITION);
}

void TMainForm::WMUpdatePosition(TMessage& /*Msg*/) {
    UpdatePosition();
}

void TMainForm::MainFormOnActivate(TObject* /*Sender*/) {
    UpdateMode();
}

void TMainForm::MainFormOnResize(TObject* /*Sender*/) {
    StatusBar->SetHeight(Canvas().TextHeight("S") + 4);
    const int memoBottom = StatusBar->Height() + 2;
    if (Memo != nullptr)
        Memo->SetBounds(0, memoBottom, ClientWidth(), ClientHeight() - memoBottom);
    TStatusPanels& panels = StatusBar->Panels();
    int width = ClientWidth();
    for (int i = 1; i < panels.Count(); ++i)
        width -= panels.Items(i)->Width() + StatusBar->Spacing();
    panels.Items(MessagePanel)->SetWidth(width);
}
