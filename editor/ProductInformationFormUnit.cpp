// The product-information dialog: name and version, logo, copyright, the translator's
// credit, and links to the maker's web page and mail address.
#include "editor/ProductInformationFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TBevel.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TImage.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TScreen.h"
#include "support/ControlsUtility.h"
#include "support/WebBrowserUnit.h"

TProductInformationForm* ProductInformationForm = nullptr;

const char* const ProductCopyright = "Copyright (c) 2026 The qx authors";

namespace {

// A copy of the form's font with Attributes alone.
TFont* FontWith(const TFont* Font, TFontAttributes Attributes) {
    TFont* font = Screen->CreateCompatibleFont(Font);
    font->SetAttributes(Attributes);
    return font;
}

} // namespace

const TClass& TProductInformationForm::ClassInfo() {
    using T = TProductInformationForm;
    // Built once, on the first call, and shared afterwards. The quoted names are lookup keys, so
    // renaming a member leaves them valid, while changing a string breaks its match with the
    // stored form.
    static const TClass info =
        TClassBuilder<T>("TProductInformationForm", &TDialogForm::ClassInfo())
            .Field("Bevel1", &T::Bevel1)
            .Field("LogoImage", &T::LogoImage)
            .Field("CopyrightLabel", &T::CopyrightLabel)
            .Field("OKButton", &T::OKButton)
            .Field("TranslationInfoLabel", &T::TranslationInfoLabel)
            .Field("NameAndVersionEdit", &T::NameAndVersionEdit)
            .Field("WebPageEdit", &T::WebPageEdit)
            .Field("EmailEdit", &T::EmailEdit)
            .Handler("ProductInformationFormOnCreate", &T::ProductInformationFormOnCreate)
            .Handler("ProductInformationFormOnSetupShow", &T::DialogOnSetupShow)
            .Handler("WebPageEditOnClick", &T::WebPageEditOnClick)
            .Handler("EmailEditOnClick", &T::EmailEditOnClick)
            .Build();
    return info;
}

TProductInformationForm::~TProductInformationForm() {
    // The global is cleared only if it still points to this instance, so destroying a second
    // dialog leaves the pointer to the first intact.
    if (ProductInformationForm == this)
        ProductInformationForm = nullptr;
}

void TProductInformationForm::ProductInformationFormOnCreate(TObject* Sender) {
    // The inherited step runs first, so the fonts below derive from the form's font as that step
    // leaves it.
    DialogOnCreate(Sender);
    NameAndVersionEdit->SetFont(FontWith(Font(), faBold));
    WebPageEdit->SetFont(FontWith(Font(), faUnderScore));
    EmailEdit->SetFont(WebPageEdit->Font());
    WebPageEdit->SetCursor(GetLinkCursor());
    EmailEdit->SetCursor(GetLinkCursor());
}

void TProductInformationForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    TDialogForm::OnLanguageEvent(Language, Apply);
    // Has to follow the base call: whatever caption that call leaves, for either value of Apply,
    // is replaced here.
    CopyrightLabel->SetCaption(ProductCopyright);
}

void TProductInformationForm::WebPageEditOnClick(TObject* /*Sender*/) {
    LaunchURL("http://" + WebPageEdit->Text());
}

void TProductInformationForm::EmailEditOnClick(TObject* /*Sender*/) {
    LaunchURL("mailto:" + EmailEdit->Text());
}

void InitProductInformationFormUnit() {
    RegisterClasses({&TProductInformationForm::ClassInfo(), &TBevel::ClassInfo(),
                     &TLabel::ClassInfo(), &TImage::ClassInfo(), &TButton::ClassInfo(),
                     &TEdit::ClassInfo()});
}
