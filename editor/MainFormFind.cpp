// The main form's find, find again and replace commands over the edit control.
#include "editor/MainFormUnit.h"

#include "editor/FindFormUnit.h"
#include "editor/QuietChanges.h"
#include "editor/ReplaceFormUnit.h"
#include "platform/core/ShortString.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/mle/CaseFold.h"
#include "support/CustomMemo.h"
#include "support/QVKDialogs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

// A find or replacement text as a short string holds it, cut before a character that would
// not fit whole: half a character would be searched for or written into the document.
std::string SearchText(std::string_view Text) {
    std::size_t length = std::min(Text.size(), ShortStringMax);
    const std::size_t shortest = length > 3 ? length - 3 : 0;
    while (length < Text.size() && length > shortest &&
           IsUtf8Continuation(static_cast<unsigned char>(Text[length])))
        --length;
    return std::string(Text.substr(0, length));
}

// One search of the edit control from the cursor, or from the top when FromTop is set,
// which it clears whatever the outcome. A match becomes the selection; an empty find text
// is no match.
bool SearchNext(TMemo& Memo, const std::string& FindText, bool CaseSensitive, bool& FromTop) {
    const std::string find = SearchText(FindText);
    TMleSearch search;
    search.Find = find;
    search.Start = FromTop ? 0 : -1;
    search.Stop = -1;
    FromTop = false;
    if (find.empty())
        return false;
    const unsigned options = MLFSEARCH_SELECTMATCH | (CaseSensitive ? MLFSEARCH_CASESENSITIVE : 0u);
    return Memo.Search(options, search);
}

// What one replace command did.
struct TReplaceRun {
    std::int64_t ReplaceCount = 0;
    bool MatchFound = false;
};

bool ReplacesSelectionFirst(TReplaceCommand Command) {
    return Command == rcReplaceSelectionThenFind || Command == rcReplaceSelectionAndAll;
}

bool StopsAtMatch(TReplaceCommand Command) {
    return Command == rcFindOnly || Command == rcReplaceSelectionThenFind;
}

// Every replacement is a change that automatic saving counts; the change processing runs
// once for the command, so a save that the count brings comes once, after the last insert.
void ReportReplacements(TMainForm& Form, std::int64_t Count) {
    if (Form.FAutoSaveType == asChanges) {
        const std::int64_t counted = std::int64_t{Form.FChangeCount} + Count - 1;
        Form.FChangeCount = static_cast<std::int32_t>(
            std::min<std::int64_t>(counted, std::numeric_limits<std::int32_t>::max() - 1));
    }
    SendMsg(&Form, WM_MEMOCHANGE);
}

} // namespace

void TMainForm::EditFindMIOnClick(TObject* /*Sender*/) {
    FindForm->TextToFindEdit->SetText(FFindText);
    FindForm->CaseSensitiveCheckBox->SetChecked(FFindCaseSensitive);
    FindForm->OnFindClicked = [this](TObject* Sender) { OnFindCommand(Sender); };
    FindForm->FromTopCheckBox->SetChecked(false);
    SelectNone();
    // Owned by the main window's frame before it shows, so that the window system keeps it
    // above the main window and has it follow.
    FindForm->SetOwnerFrame(this);
    FindForm->Show();
}

void TMainForm::EditFindAgainMIOnClick(TObject* Sender) {
    if (FFindText.empty()) {
        EditFindMIOnClick(Sender);
        return;
    }
    Find();
}

void TMainForm::OnFindCommand(TObject* /*Sender*/) {
    FFindText = SearchText(FindForm->TextToFindEdit->Text());
    FFindCaseSensitive = FindForm->CaseSensitiveCheckBox->Checked();
    FFindFromTop = FindForm->FromTopCheckBox->Checked();
    FindForm->FromTopCheckBox->SetChecked(false);
    Find();
}

void TMainForm::Find() {
    if (SearchNext(*Memo, FFindText, FFindCaseSensitive, FFindFromTop)) {
        SetMessage(MatchMsg);
        return;
    }
    FindForm->SetFocus();
    FindForm->TextToFindEdit->SetFocus();
    DoMessageDlg(FindForm->Caption(), NoMatchMsg);
}

void TMainForm::SelectNone() {
    const IPT cursor = Memo->QuerySel(MLFQS_CURSORSEL);
    Memo->SetSel(cursor, cursor);
}

bool TMainForm::HaveSelection() const {
    return Memo->QuerySel(MLFQS_MAXSEL) > Memo->QuerySel(MLFQS_MINSEL);
}

void TMainForm::EditReplaceMIOnClick(TObject* /*Sender*/) {
    ReplaceForm->TextToFindEdit->SetText(FFindText);
    ReplaceForm->ReplaceTextEdit->SetText(FReplaceText);
    ReplaceForm->CaseSensitiveCheckBox->SetChecked(FFindCaseSensitive);
    ReplaceForm->FromTopCheckBox->SetChecked(false);
    ReplaceForm->OnReplaceCommand = [this](TObject* Sender, TReplaceCommand Command) {
        OnReplaceCommand(Sender, Command);
    };
    SelectNone();
    // Owned by the main window's frame before it shows, so that the window system keeps it
    // above the main window and has it follow.
    ReplaceForm->SetOwnerFrame(this);
    ReplaceForm->Show();
}

// An insert that the edit control refuses (a read-only document) is not counted and ends
// the run with the match selected: the command then only finds. The inserts of one command
// are reported as one change, after which the status shows the command's outcome.
void TMainForm::OnReplaceCommand(TObject* /*Sender*/, TReplaceCommand Command) {
    FFindText = SearchText(ReplaceForm->TextToFindEdit->Text());
    FReplaceText = SearchText(ReplaceForm->ReplaceTextEdit->Text());
    FFindCaseSensitive = ReplaceForm->CaseSensitiveCheckBox->Checked();
    FFindFromTop = ReplaceForm->FromTopCheckBox->Checked();
    ReplaceForm->FromTopCheckBox->SetChecked(false);

    TReplaceRun run;
    {
        const TQuietChanges quiet(*Memo, FSettingText);
        if (ReplacesSelectionFirst(Command) && HaveSelection() && Memo->Insert(FReplaceText))
            ++run.ReplaceCount;
        while (SearchNext(*Memo, FFindText, FFindCaseSensitive, FFindFromTop)) {
            run.MatchFound = true;
            if (StopsAtMatch(Command) || !Memo->Insert(FReplaceText))
                break;
            ++run.ReplaceCount;
            SelectNone();
        }
    }
    if (run.ReplaceCount > 0)
        ReportReplacements(*this, run.ReplaceCount);
    if (Command == rcFindOnly) {
        if (run.MatchFound)
            SetMessage(MatchMsg);
        else
            DoMessageDlg(FindForm->Caption(), NoMatchMsg);
        return;
    }
    if (run.ReplaceCount > 0)
        SetMessage(ReplaceDoneMsg1 + std::to_string(run.ReplaceCount) + ReplaceDoneMsg2);
    else if (run.MatchFound)
        SetMessage(NoReplacementsMsg);
    else
        DoMessageDlg(ReplaceForm->Caption(), NoMatchMsg);
}
