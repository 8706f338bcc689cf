// The product-information dialog: name and version, logo, copyright, the translator's
// credit, and links to the maker's web page and mail address.
#pragma once

#include "support/DialogForm.h"

class TBevel;
class TButton;
class TEdit;
class TImage;
class TLabel;
class TLanguageFile;

// Shows what the program is and who made it; its two link fields launch the user's browser
// and mail program.
class TProductInformationForm : public TDialogForm {
public:
    QX_CLASS_INFO
    explicit TProductInformationForm(TComponent* AOwner) : TDialogForm(AOwner) {}
    ~TProductInformationForm() override;

    void ProductInformationFormOnCreate(TObject* Sender);
    // The copyright line stays the product's own whatever the language file says.
    void OnLanguageEvent(TLanguageFile* Language, bool Apply) override;
    void WebPageEditOnClick(TObject* Sender);
    void EmailEditOnClick(TObject* Sender);

    TBevel* Bevel1 = nullptr;
    TImage* LogoImage = nullptr;
    TLabel* CopyrightLabel = nullptr;
    TButton* OKButton = nullptr;
    TLabel* TranslationInfoLabel = nullptr;
    TEdit* NameAndVersionEdit = nullptr;
    TEdit* WebPageEdit = nullptr;
    TEdit* EmailEdit = nullptr;
};

extern TProductInformationForm* ProductInformationForm;

// The product's copyright line.
extern const char* const ProductCopyright;

// Unit start: registers the dialog's classes for its stored form.
void InitProductInformationFormUnit();
