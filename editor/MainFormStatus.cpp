// The main window's status panels, title and layout.
#include "editor/MainFormUnit.h"

#include "platform/core/Conversions.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/TStatusBar.h"
#include "support/ControlsUtility.h"
#include "support/CustomMemo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Shows the editor's state in the four status panels and the title, and divides the client area
// between status bar and edit control. The values are panel indexes, so they must follow the order
// of the panels in the stored form. Before the window shows, ScaleStatusPanels fixes the widths of
// the last three panels, then MainFormOnResize gives the message panel what is left.
enum TPanel { MessagePanel = 0, ModePanel = 1, PositionPanel = 2, StatusPanel = 3 };

// The status bar's font was designed for an "M" of this size, like the dialogs'.
constexpr int DesignFontWidth = 11;
constexpr int DesignFontHeight = 16;
// The widest position the panel is made for: line ten million, a four-digit column.
constexpr const char* WidestPosition = "10000000: 9999";

} // namespace

// Hints share the message panel with SetMessage's other callers, so a new hint replaces a text
// such as "Saved: ...".
void TMainForm::OnHint(TObject* /*Sender*/) {
    SetMessage(Application->Hint());
}

void TMainForm::SetMessage(const std::string& Message) {
    StatusBar->Panels().Items(MessagePanel)->SetText(Message);
}

// With the built-in texts an unnamed document gives "Text Editor-(Untitled)".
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
    // Line and column count from 0 and are shown from 1: a cursor 2 characters into line index 3
    // reads "4: 3".
    const IPT cursor = Memo->QuerySel(MLFQS_CURSORSEL);
    const IPT line = Memo->LineFromChar(cursor);
    const IPT column = Memo->CharCount(Memo->CharFromLine(line), cursor);
    panel->SetText(IntToStr(line + 1) + ": " + IntToStr(column + 1));
    StatusBar->Refresh();
}

void TMainForm::UpdateStatus() {
    std::string text;
    // Read-only wins over the changed state. An unchanged, writable document leaves the text
    // empty.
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

// Each width is computed from the panel's present width, so a second call would scale it again.
void TMainForm::ScaleStatusPanels() {
    TBitmap bitmap(1, 1);
    bitmap.Canvas().SetFont(StatusBar->Font());
    const TSize m = bitmap.Canvas().TextExtent("M");
    double xFactor = 1.0;
    double yFactor = 1.0;
    ScaleFactors(m.cx, m.cy, DesignFontWidth, DesignFontHeight, xFactor, yFactor);
    // The rows are indexed by TPanel. The message panel's row is empty because its width comes
    // from MainFormOnResize.
    const std::vector<std::string> texts[] = {{},
                                              {InsertStatus, OverwriteStatus},
                                              {WidestPosition},
                                              {ReadOnlyStatus, ModifiedStatus, NewStatus}};
    TStatusPanels& panels = StatusBar->Panels();
    for (int i = ModePanel; i <= StatusPanel && i < panels.Count(); ++i) {
        TStatusPanel* panel = panels.Items(i);
        // With a factor of 1.5 a 61-pixel panel gives 91.5, rounded to 92; a longer text can still
        // widen it.
        int width = static_cast<int>(std::lround(panel->Width() * xFactor));
        for (const std::string& text : texts[i])
            width = std::max(width, StatusBar->PanelWidthFor(text));
        panel->SetWidth(width);
    }
}

void TMainForm::PostUpdatePosition() {
    PostMsg(this, WM_UPDATEPOSITION);
}

// Posted after a key: the control applies the key (the Insert key's mode switch too) only
// after reporting it, so the mode is shown again here.
void TMainForm::WMUpdatePosition(TMessage& /*Msg*/) {
    UpdatePosition();
    UpdateMode();
}

// The insert mode belongs to Screen, not to this form, so it is asked for again on activation.
void TMainForm::MainFormOnActivate(TObject* /*Sender*/) {
    UpdateMode();
}

void TMainForm::MainFormOnResize(TObject* /*Sender*/) {
    StatusBar->SetHeight(Canvas().TextHeight("S") + 4);
    // A text height of 16 makes the bar 20 high, so the edit control starts at 22 and gets the
    // client height less 22.
    const int memoBottom = StatusBar->Height() + 2;
    if (Memo != nullptr)
        Memo->SetBounds(0, memoBottom, ClientWidth(), ClientHeight() - memoBottom);
    TStatusPanels& panels = StatusBar->Panels();
    // In an 800-pixel window, panels of 50, 120 and 100 with a spacing of 3 leave 800 - 53 - 123 -
    // 103 = 521 for messages.
    int width = ClientWidth();
    for (int i = 1; i < panels.Count(); ++i)
        width -= panels.Items(i)->Width() + StatusBar->Spacing();
    panels.Items(MessagePanel)->SetWidth(width);
}
