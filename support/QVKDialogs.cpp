// The message, error and confirmation boxes that callers use.
#include "support/QVKDialogs.h"

#include "platform/core/ShortString.h"
#include "platform/gui/TListBox.h"
#include "support/QVKLanguageUnit.h"

#include <memory>

// Builds each box from a fresh TMessageForm: the confirm, message and error functions pick the
// buttons and icon, and DoQVKDialog fills the form, runs it modally and returns its result. The
// unit also keeps two button captions for text input, which start empty and get their texts from
// the language callback, so InitQVKDialogs has to run before they are read.
std::string TextInputOKButtonCaption;
std::string TextInputCancelButtonCaption;

std::int32_t DoQVKDialog(const std::string& Caption, const std::string& Message,
                         const TStrings* List, bool ShowCancel, TMessageIconType IconType,
                         bool ShowHelp, bool UseYesNo, TListHelpCallback ListHelpCallback) {
    std::unique_ptr<TMessageForm> form(CreateComponent<TMessageForm>(nullptr));
    form->SetCaption(Caption);
    form->TheText = Message;
    form->ShowCancel = ShowCancel;
    form->IconType = IconType;
    form->ShowHelp = ShowHelp;
    form->UseYesNo = UseYesNo;
    form->ListHelpCallback = ListHelpCallback;
    // The pointer decides, not the contents: an empty List still turns ShowList on.
    form->ShowList = List != nullptr;
    if (List != nullptr)
        form->ListBox->Items().AddStrings(List);
    return form->ShowModal();
}

bool DoConfirmDlg(const std::string& Caption, const std::string& Message) {
    // A modal result other than cmOK counts as a refusal.
    return DoQVKDialog(ShortString(Caption), Message, nullptr, true, mitQuestion, false, false,
                       nullptr) == cmOK;
}

void DoMessageDlg(const std::string& Caption, const std::string& Message) {
    DoQVKDialog(ShortString(Caption), Message, nullptr, false, mitInfo, false, false, nullptr);
}

void DoErrorDlg(const std::string& Caption, const std::string& Message) {
    DoQVKDialog(ShortString(Caption), Message, nullptr, false, mitError, false, false, nullptr);
}

void QVKDialogsOnLanguageEvent(TLanguageFile* Language, bool Apply) {
    // LoadString copes with a null Language, but the prefix needs an object. With it, the first
    // key becomes "TextInputForm.OKButtonCaption".
    if (Language != nullptr)
        Language->SetPrefix("TextInputForm.");
    LoadString(Language, Apply, TextInputOKButtonCaption, "OKButtonCaption", "~OK");
    LoadString(Language, Apply, TextInputCancelButtonCaption, "CancelButtonCaption", "~Cancel");
}

void InitQVKDialogs() {
    RegisterProcForLanguages(QVKDialogsOnLanguageEvent);
    QVKDialogsOnLanguageEvent(nullptr, true);
}
