// The modal message box built in code, its layout and its button captions.
#pragma once

#include "platform/gui/TDialog.h"

#include <cstdint>
#include <string>

class TButton;
class TCustomMemo;
class TLanguageFile;
class TListBox;
class TSystemIcon;

enum TMessageIconType : std::int32_t { mitInfo, mitQuestion, mitError, mitWarning };

// Gets the object stored with the selected list line, or nullptr.
using TListHelpCallback = void (*)(TObject* Item);

// The button captions of every message box; the language procedure sets them.
extern std::string OKButtonCaption;
extern std::string CancelButtonCaption;
extern std::string HelpButtonCaption;
extern std::string YesButtonCaption;
extern std::string NoButtonCaption;

// What the message box's layout is made from.
struct TMessageLayoutInput {
    int TextHeight = 0;
    int ImageWidth = 0;
    int ImageHeight = 0;
    int ClientWidth = 0;
    int ButtonWidth = 0;
    int ButtonHeight = 0;
    int CancelWidth = 0;
    int HelpWidth = 0;
    int ListHeight = 0;
    bool ShowList = false;
    bool ShowCancel = false;
    bool ShowHelp = false;
};

// Where the message box puts its parts; every gap is 10.
struct TMessageLayout {
    int MessageHeight = 0;
    int ClientHeight = 0;
    int MemoLeft = 0;
    int MemoBottom = 0;
    int ImageBottom = 0;
    int ListLeft = 0;
    int ListWidth = 0;
    int HelpLeft = 0;
    int OKLeft = 0;
    int CancelLeft = 0;
};

// The layout: the message as high as its text or the icon, the list below it, the buttons
// centred together at the bottom.
TMessageLayout LayOutMessageForm(const TMessageLayoutInput& Input);

// A message, error or confirmation box with an icon, the text and up to three buttons.
class TMessageForm : public TDialog {
public:
    QX_CLASS_INFO
    explicit TMessageForm(TComponent* AOwner) : TDialog(AOwner) {}
    ~TMessageForm() override;

    TButton* OKButton = nullptr;
    TButton* CancelButton = nullptr;
    TButton* HelpButton = nullptr;
    TSystemIcon* Image = nullptr;
    TCustomMemo* MessageMemo = nullptr;
    TListBox* ListBox = nullptr;
    std::string TheText;
    bool ShowList = false;
    bool ShowCancel = false;
    bool UseYesNo = false;
    TMessageIconType IconType = mitInfo;
    bool ShowHelp = false;
    TListHelpCallback ListHelpCallback = nullptr;

    void HelpButtonOnClick(TObject* Sender);

protected:
    void SetupComponent() override;
    void SetupShow() override;

private:
    void ShowIcon();
    void ArrangeButtons(const TMessageLayout& Layout);
    void ChooseCaptions();
};

// The unit's language procedure: the five button captions under "MessageForm.".
void QVKMessageFormOnLanguageEvent(TLanguageFile* Language, bool Apply);
// Unit start: registers the classes and the language procedure, then sets the built-in texts.
void InitQVKMessageForm();
