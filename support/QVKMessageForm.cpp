// The modal message box built in code, its layout and its button captions.
#include "support/QVKMessageForm.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/InsertControls.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TImage.h"
#include "platform/gui/TListBox.h"
#include "support/CustomMemo.h"
#include "support/QVKLanguageUnit.h"
#include "support/SystemIconUnit.h"

#include <algorithm>

// Lays out and fills a message box from public fields the caller sets before showing it.
// SetupComponent creates the controls once; SetupShow then takes over text and icon, measures the
// controls, lets LayOutMessageForm compute the positions and applies them. LayOutMessageForm works
// on plain numbers alone, so it needs no window. The captions are globals shared by the forms and
// stay empty until QVKMessageFormOnLanguageEvent has run, so InitQVKMessageForm must come before
// the first form is built.
std::string OKButtonCaption;
std::string CancelButtonCaption;
std::string HelpButtonCaption;
std::string YesButtonCaption;
std::string NoButtonCaption;

namespace {

constexpr int Gap = 10;
constexpr int ButtonBottom = 10;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 30;

// The :: is needed because this helper hides the platform function of the same name inside the
// namespace.
TButton* InsertButton(TForm* Form, const std::string& Caption) {
    return ::InsertButton(Form, 0, ButtonBottom, ButtonWidth, ButtonHeight, Caption, "");
}

TSystemIconID IconOf(TMessageIconType IconType, TSystemIconID Current) {
    switch (IconType) {
    case mitInfo:
        return siIconInformation;
    case mitQuestion:
        return siIconQuestion;
    case mitError:
        return siIconError;
    case mitWarning:
        return siIconWarning;
    }
    // A value outside the four types keeps the icon already shown.
    return Current;
}

} // namespace

// Vertical positions count upwards from the lower edge. With text 50, icon 32 and buttons 30 high
// and no list, MessageHeight is 50, ClientHeight 30+10+10+50+10 = 110, MemoBottom 50 and
// ImageBottom 50+18/2 = 59. A list of 110 raises ClientHeight to 230 and MemoBottom to 170, which
// leaves room for the list between buttons and message.
TMessageLayout LayOutMessageForm(const TMessageLayoutInput& Input) {
    TMessageLayout layout;
    layout.MessageHeight = std::max(Input.TextHeight, Input.ImageHeight);
    layout.ClientHeight = Input.ButtonHeight + Gap + Gap + layout.MessageHeight + Gap;
    if (Input.ShowList)
        layout.ClientHeight += Input.ListHeight + Gap;
    layout.MemoBottom = layout.ClientHeight - Gap - layout.MessageHeight;
    layout.ImageBottom = layout.MemoBottom + (layout.MessageHeight - Input.ImageHeight) / 2;
    layout.MemoLeft = Input.ImageWidth + 2 * Gap;
    layout.ListLeft = layout.MemoLeft;
    // The same margin is kept on the right as on the left: a client width of 375 and an icon 32
    // wide give MemoLeft 52 and ListWidth 271.
    layout.ListWidth = Input.ClientWidth - 2 * layout.MemoLeft;

    // OK is always counted; the others add their width and one gap only when shown, so the visible
    // buttons are centred as a group.
    int total = Input.ButtonWidth;
    if (Input.ShowHelp)
        total += Input.HelpWidth + Gap;
    if (Input.ShowCancel)
        total += Input.CancelWidth + Gap;
    // With a client width of 375 and three buttons of 80, total is 260 and x is 187-130 = 57, so
    // Help is at 57, OK at 147 and Cancel at 237. Without Help, x is 102 for OK and Cancel follows
    // at 192.
    int x = Input.ClientWidth / 2 - total / 2;
    layout.HelpLeft = x;
    if (Input.ShowHelp)
        x += Input.HelpWidth + Gap;
    layout.OKLeft = x;
    x += Input.ButtonWidth + Gap;
    layout.CancelLeft = x;
    return layout;
}

const TClass& TMessageForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TMessageForm>("TMessageForm", &TDialog::ClassInfo()).Build();
    return info;
}

TMessageForm::~TMessageForm() = default;

void TMessageForm::SetupComponent() {
    TDialog::SetupComponent();
    SetWidth(375);
    SetHeight(300);

    OKButton = InsertButton(this, OKButtonCaption);
    CancelButton = InsertButton(this, CancelButtonCaption);
    HelpButton = InsertButton(this, HelpButtonCaption);
    HelpButton->OnClick = [this](TObject* Sender) { HelpButtonOnClick(Sender); };

    Image = CreateComponent<TSystemIcon>(this);
    Image->SetParent(this);
    Image->SetLeft(10);
    Image->SetBottom(220);

    MessageMemo = CreateComponent<TCustomMemo>(this);
    MessageMemo->SetParent(this);
    MessageMemo->SetBounds(55, 160, 300, 105);
    MessageMemo->SetParentColor(true);
    MessageMemo->SetBorderStyle(bsNone);
    MessageMemo->SetReadOnly(true);

    ListBox = CreateComponent<TListBox>(this);
    ListBox->SetParent(this);
    // SetupShow never moves the list vertically, so this bottom must agree with the room
    // LayOutMessageForm reserves: 10+30+10 = 50. It is read from OKButton, which therefore has to
    // exist already.
    ListBox->SetBounds(50, OKButton->Bottom() + OKButton->Height() + Gap, 275, 110);
    ListBox->SetHint("");
}

// Text and icon must be set before anything is measured: TotalHeight depends on the text, and a
// new icon ID can resize Image. Every show repeats the layout, so changed fields take effect the
// next time.
void TMessageForm::SetupShow() {
    TDialog::SetupShow();
    MessageMemo->SetText(TheText);
    ShowIcon();

    TMessageLayoutInput input;
    input.TextHeight = MessageMemo->TotalHeight() + Gap;
    input.ImageWidth = Image->Width();
    input.ImageHeight = Image->Height();
    input.ClientWidth = ClientWidth();
    input.ButtonWidth = OKButton->Width();
    input.ButtonHeight = OKButton->Height();
    input.CancelWidth = CancelButton->Width();
    input.HelpWidth = HelpButton->Width();
    input.ListHeight = ListBox->Height();
    input.ShowList = ShowList;
    input.ShowCancel = ShowCancel;
    input.ShowHelp = ShowHelp;
    const TMessageLayout layout = LayOutMessageForm(input);

    MessageMemo->SetHeight(layout.MessageHeight);
    ListBox->SetVisible(ShowList);
    MessageMemo->SetBottom(layout.MemoBottom);
    Image->SetBottom(layout.ImageBottom);
    MessageMemo->SetLeft(layout.MemoLeft);
    ListBox->SetLeft(layout.ListLeft);
    ListBox->SetWidth(layout.ListWidth);
    SetClientHeight(layout.ClientHeight);
    ArrangeButtons(layout);
    ChooseCaptions();
    HelpButton->SetVisible(ShowHelp);
    OKButton->SetFocus();
}

void TMessageForm::ShowIcon() {
    Image->SetID(IconOf(IconType, Image->ID()));
}

void TMessageForm::ArrangeButtons(const TMessageLayout& Layout) {
    HelpButton->SetLeft(Layout.HelpLeft);
    OKButton->SetLeft(Layout.OKLeft);
    CancelButton->SetLeft(Layout.CancelLeft);
    CancelButton->SetVisible(ShowCancel);
    // Exactly one of the two buttons carries the cancel flag: Cancel when it is shown, otherwise
    // OK.
    OKButton->SetCancel(!ShowCancel);
    CancelButton->SetCancel(ShowCancel);
}

// Caption and modal result switch together, so the caller gets cmYes or cmNo when UseYesNo is set
// and cmOK or cmCancel otherwise.
void TMessageForm::ChooseCaptions() {
    OKButton->SetCaption(UseYesNo ? YesButtonCaption : OKButtonCaption);
    OKButton->SetModalResult(UseYesNo ? cmYes : cmOK);
    CancelButton->SetCaption(UseYesNo ? NoButtonCaption : CancelButtonCaption);
    CancelButton->SetModalResult(UseYesNo ? cmNo : cmCancel);
}

void TMessageForm::HelpButtonOnClick(TObject* /*Sender*/) {
    if (ListHelpCallback == nullptr)
        return;
    const int index = ListBox->ItemIndex();
    // ItemIndex is negative when no line is selected; the callback still runs then and must accept
    // nullptr.
    ListHelpCallback(index < 0 ? nullptr : ListBox->Items().Objects(index));
}

void QVKMessageFormOnLanguageEvent(TLanguageFile* Language, bool Apply) {
    // The prefix has to be in place before the short key names below are used; without a language
    // file there is no object to set it on.
    if (Language != nullptr)
        Language->SetPrefix("MessageForm.");
    LoadString(Language, Apply, OKButtonCaption, "OKButtonCaption", "~OK");
    LoadString(Language, Apply, CancelButtonCaption, "CancelButtonCaption", "~Cancel");
    LoadString(Language, Apply, HelpButtonCaption, "HelpButtonCaption", "~Help");
    LoadString(Language, Apply, YesButtonCaption, "YesButtonCaption", "~Yes");
    LoadString(Language, Apply, NoButtonCaption, "NoButtonCaption", "~No");
}

void InitQVKMessageForm() {
    RegisterClasses({&TButton::ClassInfo(), &TImage::ClassInfo(), &TMessageForm::ClassInfo(),
                     &TCustomMemo::ClassInfo(), &TListBox::ClassInfo()});
    RegisterProcForLanguages(QVKMessageFormOnLanguageEvent);
    QVKMessageFormOnLanguageEvent(nullptr, true);
}
