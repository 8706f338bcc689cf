// The modeless replace dialog and the commands it hands to the main form.
#pragma once

#include "support/DialogForm.h"

#include <cstdint>
#include <functional>

class TButton;
class TCheckBox;
class TEdit;
class TLabel;

// What one press of a replace dialog's button asks for.
enum TReplaceCommand : std::int32_t {
    rcFindOnly = 0,                 // find the next match and select it
    rcReplaceSelectionThenFind = 1, // replace the selection, then find the next match
    rcReplaceSelectionAndAll = 2,   // replace the selection, then every further match
    rcReplaceAll = 3,               // replace every match from the search start on
};

using TReplaceCommandEvent = std::function<void(TObject* Sender, TReplaceCommand Command)>;

// The replace dialog: it keeps no search state, its buttons hand their command to
// OnReplaceCommand, which the main form sets before every opening.
class TReplaceForm : public TDialogForm {
public:
    QX_CLASS_INFO
    explicit TReplaceForm(TComponent* AOwner) : TDialogForm(AOwner) {}
    ~TReplaceForm() override;

    void ReplaceFormOnShow(TObject* Sender);
    void FindButtonOnClick(TObject* Sender);
    void ChangeButtonOnClick(TObject* Sender);
    void ChangeAllButtonOnClick(TObject* Sender);
    void CancelButton2OnClick(TObject* Sender);

    TLabel* TextToFindLabel = nullptr;
    TButton* FindButton = nullptr;
    TButton* ChangeButton = nullptr;
    TButton* ChangeAllButton = nullptr;
    TButton* CancelButton = nullptr;
    TButton* HelpButton = nullptr;
    TCheckBox* FromTopCheckBox = nullptr;
    TLabel* ReplaceTextLabel = nullptr;
    TEdit* ReplaceTextEdit = nullptr;
    TEdit* TextToFindEdit = nullptr;
    TCheckBox* CaseSensitiveCheckBox = nullptr;
    TReplaceCommandEvent OnReplaceCommand;
};

extern TReplaceForm* ReplaceForm;

// Unit start: registers the dialog's class and the classes of its stored form.
void InitReplaceFormUnit();
