// The message, error and confirmation boxes that callers use.
#pragma once

#include "platform/core/TStrings.h"
#include "support/QVKMessageForm.h"

#include <cstdint>
#include <string>

// The text-input dialog's button captions; only this unit's language procedure sets them.
extern std::string TextInputOKButtonCaption;
extern std::string TextInputCancelButtonCaption;

// Shows a message box modally and gives its modal result. List (may be nullptr) fills the
// box's list; the caller keeps it.
std::int32_t DoQVKDialog(const std::string& Caption, const std::string& Message,
                         const TStrings* List, bool ShowCancel, TMessageIconType IconType,
                         bool ShowHelp, bool UseYesNo, TListHelpCallback ListHelpCallback);
// The three boxes cut a caption to 255 characters but show a message whole: most carry a
// file name and the system's reason after it.
// A question with OK and Cancel; true only when the user chose OK.
bool DoConfirmDlg(const std::string& Caption, const std::string& Message);
// An information box with OK.
void DoMessageDlg(const std::string& Caption, const std::string& Message);
// An error box with OK.
void DoErrorDlg(const std::string& Caption, const std::string& Message);

// The unit's language procedure: the two captions under "TextInputForm.".
void QVKDialogsOnLanguageEvent(TLanguageFile* Language, bool Apply);
// Unit start: registers the language procedure and sets the built-in texts.
void InitQVKDialogs();
