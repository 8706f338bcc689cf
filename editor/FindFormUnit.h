// The modeless find dialog.
#pragma once

#include "platform/gui/Events.h"
#include "support/DialogForm.h"

class TButton;
class TCheckBox;
class TEdit;
class TLabel;

// The find dialog: it keeps no search state, its Find button hands the command to
// OnFindClicked, which the main form sets before every opening.
class TFindForm : public TDialogForm {
public:
    QX_CLASS_INFO
    explicit TFindForm(TComponent* AOwner) : TDialogForm(AOwner) {}
    ~TFindForm() override;

    void FindFormOnShow(TObject* Sender);
    void OKButtonOnClick(TObject* Sender);
    void CancelButtonOnClick(TObject* Sender);

    TButton* OKButton = nullptr;
    TButton* CancelButton = nullptr;
    TLabel* TextToFindLabel = nullptr;
    TCheckBox* FromTopCheckBox = nullptr;
    TButton* HelpButton = nullptr;
    TEdit* TextToFindEdit = nullptr;
    TCheckBox* CaseSensitiveCheckBox = nullptr;
    TNotifyEvent OnFindClicked;
};

extern TFindForm* FindForm;

// Unit start: registers the dialog's class and the classes of its stored form.
void InitFindFormUnit();
