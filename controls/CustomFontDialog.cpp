// The font dialog: its controls and layout, the lists of families, styles and sizes, and the
// building of the chosen font.
#include "controls/CustomFontDialog.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Conversions.h"
#include "platform/core/Exception.h"
#include "platform/core/ShortString.h"
#include "platform/core/TList.h"
#include "platform/core/TStringList.h"
#include "platform/gui/BuiltInTexts.h"
#include "platform/gui/InsertControls.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TListBox.h"
#include "platform/gui/TScreen.h"
#include "support/ControlsUtility.h"
#include "support/QVKStringUtility.h"

#include <cstdlib>
#include <cstring>
#include <memory>

// Lets the user put together a font from family, style, size and attributes and shows a sample of
// it. FillNameList sorts the screen's fonts into families and styles by taking their names apart;
// choosing a family refills the styles, choosing a style refills the sizes, and SelectFont builds
// FEditFont from the result. FUpdating silences the handlers that such refills set off.
// FFontLoadRequired holds SelectFont back until SetupShow has loaded the font into the controls.
// FEditFont is counted by reference, and the dialog holds one reference to it.
const std::array<std::int32_t, 12> StandardOutlineSizes{4, 5, 6, 8, 10, 12, 15, 18, 24, 36, 48, 72};

namespace {

// Characters of code 32 or below: blanks and control characters.
constexpr TCharSet BlanksAndControls = [] {
    TCharSet set;
    for (int c = 0; c <= 32; ++c)
        set.Include(static_cast<char>(c));
    return set;
}();

constexpr TCharSet StyleSeparators{" -_"};

// Changes the letters A to Z and no others, whatever the locale.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string WithBlanksForSeparators(const std::string& s) {
    return SubstituteChar(SubstituteChar(s, '-', ' '), '_', ' ');
}

// Compares with case. The -1 for a missing string goes straight into SetItemIndex at several
// callers, as "nothing selected".
int IndexOfExactly(const TStrings& Strings, const std::string& s) {
    for (int i = 0; i < Strings.Count(); ++i) {
        if (Strings.Strings(i) == s)
            return i;
    }
    return -1;
}

// Sizes are kept in the TList as the pointer value itself, made by ItemOf and read back here;
// nothing is allocated and the pointers must not be followed.
std::int32_t SizeOf(void* Item) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(Item));
}

void* ItemOf(std::int32_t Size) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(Size));
}

} // namespace

// Ignores the case of ASCII letters; an empty endStr matches any string.
bool StringAtEnd(const std::string& endStr, const std::string& s) {
    // Without this test the unsigned subtraction below would wrap round.
    if (endStr.size() > s.size())
        return false;
    const std::size_t offset = s.size() - endStr.size();
    for (std::size_t i = 0; i < endStr.size(); ++i) {
        if (LowerAscii(endStr[i]) != LowerAscii(s[offset + i]))
            return false;
    }
    return true;
}

std::string StringLeftWithout(const std::string& S, int count) {
    // Tested before the cast, which would turn -1 into a huge count and return an empty string
    // instead of the whole one.
    if (count < 0)
        return S;
    if (static_cast<std::size_t>(count) >= S.size())
        return "";
    return S.substr(0, S.size() - static_cast<std::size_t>(count));
}

// "Helv Bold" without "Bold" is "Helv ", and the trim takes the blank, so the next word can be
// matched at the end.
bool RemoveIfMatchAtEnd(std::string& s, const std::string& SearchString) {
    if (!StringAtEnd(SearchString, s))
        return false;
    s = TrimChars(StringLeftWithout(s, static_cast<int>(SearchString.size())), BlanksAndControls);
    return true;
}

void RemoveStyleNames(std::string& FaceName) {
    FaceName = TrimChars(FaceName, BlanksAndControls);
    // One pass in this order: "Courier Bold Italic" loses Italic, then Bold. "Courier Italic Bold"
    // loses just Bold, since Italic was tried while it was not yet at the end. Word borders are
    // not checked: "Semibold" becomes "Semi".
    for (const char* word : {"Italic", "Oblique", "Bold", "Normal"})
        RemoveIfMatchAtEnd(FaceName, word);
}

std::string GetFontFamilyName(const TFont* Font) {
    std::string result = WithBlanksForSeparators(Font->Family());
    // The family names Roman and Swiss are replaced by the start of the face name, so that
    // GetFontStyleName finds the family at the front of the face.
    if (result == "Roman" && StrStarts("Tms Rmn", Font->Name()))
        result = "Tms Rmn";
    if (result == "Swiss" && StrStarts("Helv", Font->Name()))
        result = "Helv";
    RemoveStyleNames(result);
    return result;
}

// The style is what follows the family in the face name: "Courier-Bold" of family "Courier" leaves
// " Bold", trimmed to "Bold", and plain "Courier" leaves nothing, which is "Normal". A face that
// does not start with its family is a style under its full name.
std::string GetFontStyleName(const TFont* Font) {
    std::string result = WithBlanksForSeparators(Font->Name());
    const std::string FamilyName = GetFontFamilyName(Font);
    if (!StrStarts(FamilyName, result))
        return result;
    result = TrimChars(StrRightFrom(result, static_cast<std::int32_t>(FamilyName.size()) + 1),
                       StyleSeparators);
    return result.empty() ? "Normal" : result;
}

// Compares instead of subtracting, so no overflow can turn the order round.
std::int32_t LongintListCompare(void* Item1, void* Item2) {
    const auto a = static_cast<std::uint32_t>(SizeOf(Item1));
    const auto b = static_cast<std::uint32_t>(SizeOf(Item2));
    if (a < b)
        return -1;
    return a > b ? 1 : 0;
}

const TClass& TCustomFontDialog::ClassInfo() {
    static const TClass info =
        TClassBuilder<TCustomFontDialog>("TCustomFontDialog", &TDialog::ClassInfo()).Build();
    return info;
}

TCustomFontDialog::~TCustomFontDialog() {
    DereferenceFont(FEditFont);
    if (FNameList == nullptr)
        return;
    // The style lists hang on the entries as plain objects and are deleted here, while the list
    // box still exists. The fonts inside them come from Screen and are left alone.
    for (int i = 0; i < FNameList->Items().Count(); ++i)
        delete FNameList->Items().Objects(i);
}

void TCustomFontDialog::SetupComponent() {
    TDialog::SetupComponent();
    FAllowSimulations = true;
    SetBorderStyle(bsSizeable);
    SetBorderIcons({biSystemMenu, biMaximize});
    SetCaption(BuiltInText(SiSelectAFont));
    SetWidth(480);
    SetHeight(350);
    SetMinTrackWidth(400);
    SetMinTrackHeight(350);
    // The controls must exist before FillNameList fills one of them, and the buttons are made last
    // because Resize takes FCancelButton as the sign that all are there.
    CreateControls();
    FillNameList();

    FOKButton = InsertButton(this, 150, 10, 90, 30, BuiltInText(SiOK), "");
    FOKButton->SetName("OKButton");
    FOKButton->SetDefault(true);
    FOKButton->SetModalResult(cmOK);
    FCancelButton = InsertButton(this, 250, 10, 90, 30, BuiltInText(SiCancel), "");
    FCancelButton->SetName("CancelButton");
    FCancelButton->SetCancel(true);
    FCancelButton->SetModalResult(cmCancel);

    LayoutControls();
    // Before the window exists this just keeps the font and sets FFontLoadRequired; SetupShow does
    // the rest.
    SetEditFont(Screen->SystemDefaultFont());
}

// Positions given here are placeholders that LayoutControls replaces; the two lambdas give check
// boxes and labels their common setup.
void TCustomFontDialog::CreateControls() {
    auto check = [this](const char* Name, const std::string& Caption) {
        TCheckBox* box = InsertCheckBox(this, 0, 0, 145, 20, Caption, "");
        box->SetName(Name);
        box->OnClick = [this](TObject* Sender) { OnStyleChanged(Sender); };
        return box;
    };
    auto label = [this](const char* Name, const std::string& Caption, TControl* Focus) {
        TLabel* result = InsertLabel(this, 0, 0, 100, 20, Caption);
        result->SetName(Name);
        result->SetFocusControl(Focus);
        return result;
    };

    FNameList = InsertListBox(this, 0, 0, 100, 100, "");
    FNameList->SetName("NameList");
    FNameList->SetSorted(true);
    FNameList->SetDuplicates(dupIgnore);
    FNameList->OnItemFocus = [this](TObject* Sender, int Index) { OnSelectFace(Sender, Index); };
    FNameLabel = label("NameLabel", "~Name:", FNameList);

    FStyleListbox = InsertListBox(this, 0, 0, 100, 100, "");
    FStyleListbox->SetName("StyleListBox");
    FStyleListbox->SetSorted(true);
    FStyleListbox->OnItemFocus = [this](TObject* Sender, int Index) {
        OnSelectStyle(Sender, Index);
    };
    FStyleLabel = label("StyleLabel", "S~tyle:", FStyleListbox);

    FBoldCheck = check("BoldCheck", "~Bold (Simulated)");
    FItalicCheck = check("ItalicCheck", "~Italic (Simulated)");
    FUnderscoreCheck = check("UnderscoreCheck", BuiltInText(SiUnderScore));
    FOutlineCheck = check("OutlineCheck", BuiltInText(SiOutline));
    FStrikeOutCheck = check("StrikeOutCheck", "St~rikeout");

    FSizeCombo = InsertComboBox(this, 0, 0, 45, 100, csSimple, "");
    FSizeCombo->SetName("SizeCombo");
    FSizeCombo->OnChange = [this](TObject* Sender) { OnSetSize(Sender); };
    FSizeCombo->OnItemFocus = [this](TObject* Sender, int Index) { OnSizeClick(Sender, Index); };
    FSizeLabel = label("SizeLabel", "~Size:", FSizeCombo);

    FExampleText = InsertEdit(this, 0, 0, 100, 40, "abc ABC def DEF", "");
    FExampleText->SetName("ExampleText");
    FExampleText->SetAutoSize(false);

    FActualFaceLabel = InsertLabel(this, 0, 0, 100, 20, "");
    FActualFaceLabel->SetName("ActualFaceLabel");
    FActualFaceLabel->SetAlignment(taRightJustify);
}

// Each family carries the list of its styles, each style the first screen font that has it.
void TCustomFontDialog::FillNameList() {
    TStrings& families = FNameList->Items();
    for (int i = 0; i < Screen->FontCount(); ++i) {
        TFont* font = Screen->Fonts(i);
        const std::string style = GetFontStyleName(font);
        const std::string family = GetFontFamilyName(font);
        const int index = IndexOfExactly(families, family);
        TStringList* styles = nullptr;
        if (index < 0) {
            styles = new TStringList;
            // The list is sorted, so the new entry can land at any index; the code goes on with
            // the pointer to its style list.
            families.AddObject(family, styles);
        } else {
            styles = static_cast<TStringList*>(families.Objects(index));
        }
        // Several screen fonts can share a face, such as one bitmap font in different sizes. The
        // first stands for the style; InsertSizes collects the sizes of all of them by face name.
        if (IndexOfExactly(*styles, style) < 0)
            styles->AddObject(style, font);
    }
}

void TCustomFontDialog::LayoutControls() {
    const int W = ClientWidth();
    const int H = ClientHeight();
    // Coordinates count from the bottom. For a client height of 400 the sample is 80 high, the
    // lists start at 125 and are 250 high, and they end at 375, where the row of labels begins.
    const int ExampleH = H / 5 > 40 ? H / 5 : 40;
    const int VSplit = ExampleH + 45;
    const int TopH = H - VSplit - 25;
    FNameLabel->SetBounds(5, H - 25, W - 210, 20);
    FNameList->SetBounds(5, VSplit, W - 210, TopH);
    FStyleLabel->SetBounds(W - 200, H - 25, 120, 20);
    FStyleListbox->SetBounds(W - 200, H - 100, 145, 75);
    FBoldCheck->SetBounds(W - 200, H - 125, 145, 20);
    FItalicCheck->SetBounds(W - 200, H - 145, 145, 20);
    FUnderscoreCheck->SetBounds(W - 200, H - 165, 145, 20);
    FOutlineCheck->SetBounds(W - 200, H - 185, 145, 20);
    FStrikeOutCheck->SetBounds(W - 200, H - 205, 145, 20);
    FSizeLabel->SetBounds(W - 50, H - 25, 45, 20);
    FSizeCombo->SetBounds(W - 50, VSplit, 45, TopH);
    FExampleText->SetBounds(5, 40, W - 10, ExampleH);
    FActualFaceLabel->SetBounds(180, 10, W - 185, 20);
    FOKButton->SetBounds(5, 5, 80, 30);
    FCancelButton->SetBounds(90, 5, 80, 30);
}

void TCustomFontDialog::Resize() {
    TDialog::Resize();
    // Sizing during setup can come before the controls exist.
    if (FCancelButton != nullptr)
        LayoutControls();
}

void TCustomFontDialog::SetEditFont(TFont* NewFont) {
    if (NewFont == nullptr)
        NewFont = Screen->SystemDefaultFont();
    // The new font is referenced before the old one is released, so that setting the same font
    // again cannot drop its last reference in between.
    ReferenceFont(NewFont);
    DereferenceFont(FEditFont);
    FEditFont = NewFont;
    if (!HandleAllocated()) {
        FFontLoadRequired = true;
        return;
    }
    // The order matters: the family fills the style list, and the style decides which sizes are
    // offered.
    SetFaceName(GetFontFamilyName(NewFont));
    SetStyleName(GetFontStyleName(NewFont));
    SetPointSize(NewFont->PointSize());
    SetAttributes(NewFont->Attributes());
}

void TCustomFontDialog::SetupShow() {
    TDialog::SetupShow();
    FNameList->SetFocus();
    FOKButton->SetDefault(true);
    FBoldCheck->SetEnabled(FAllowSimulations);
    FItalicCheck->SetEnabled(FAllowSimulations);
    // Cleared here because SetAttributes leaves these two boxes alone when simulations are not
    // allowed.
    if (!FAllowSimulations) {
        FBoldCheck->SetChecked(false);
        FItalicCheck->SetChecked(false);
    }
    // The font may change while the lists are filled; its names are read first.
    TFont* font = FEditFont;
    const std::string family = GetFontFamilyName(font);
    const std::string style = GetFontStyleName(font);
    const std::int32_t size = font->PointSize();
    const TFontAttributes attributes = font->Attributes();
    SetFaceName(family);
    SetStyleName(style);
    SetPointSize(size);
    SetAttributes(attributes);
    // Must be cleared before SelectFont, which returns at once while it is set. During the first
    // load that has kept the selections above from building a font each time.
    FFontLoadRequired = false;
    SelectFont();
}

// InsertSizes needs the style that InsertStyles has just selected. OnSelectStyle ignores that
// selection while FUpdating is set, so both are called here and the font is built once at the end.
void TCustomFontDialog::OnSelectFace(TObject* /*Sender*/, int /*Index*/) {
    FUpdating = true;
    InsertStyles();
    InsertSizes();
    FUpdating = false;
    SelectFont();
}

void TCustomFontDialog::OnSelectStyle(TObject* /*Sender*/, int /*Index*/) {
    if (FUpdating)
        return;
    FUpdating = true;
    InsertSizes();
    FUpdating = false;
    SelectFont();
}

void TCustomFontDialog::OnStyleChanged(TObject* /*Sender*/) {
    SelectFont();
}

void TCustomFontDialog::OnSetSize(TObject* /*Sender*/) {
    // InsertSizes changes the combo box itself; the caller builds the font when the refill is
    // done.
    if (FUpdating)
        return;
    SelectFont();
}

void TCustomFontDialog::OnSizeClick(TObject* /*Sender*/, int Index) {
    // Copies the entry into the edit part; the font then follows through OnChange, as it does for
    // a typed size.
    FSizeCombo->SetText(FSizeCombo->Items().Strings(Index));
}

// A face the screen cannot give keeps the font built before, so OK never hands out a
// missing font.
void TCustomFontDialog::SelectFont() {
    // The controls do not show the font to be edited yet, and building from them would replace it.
    if (FFontLoadRequired)
        return;
    const THourglass hourglass;
    TFont* StyleFont = GetStyleFont();
    TFont* found = Screen->GetFontFromPointSize(StyleFont->Name(), GetPointSize());
    if (found != nullptr) {
        // Attributes are set on a new font, so the screen's own font, which others may use, stays
        // unchanged.
        TFont* font = Screen->CreateCompatibleFont(found);
        font->SetAttributes(GetAttributes());
        ReferenceFont(font);
        DereferenceFont(FEditFont);
        FEditFont = font;
        FActualFaceLabel->SetCaption(StyleFont->Name());
        FExampleText->SetFont(FEditFont);
    }
}

void TCustomFontDialog::SetFaceName(const std::string& s) {
    FNameList->SetItemIndex(IndexOfExactly(FNameList->Items(), s));
    const int index = FNameList->ItemIndex();
    // Keeps up to four families visible above the selected one: index 10 scrolls to 6, index 3 to
    // 0.
    FNameList->SetTopIndex(index > 4 ? index - 4 : 0);
}

void TCustomFontDialog::SetPointSize(std::int32_t Value) {
    // A font without a point size is shown as 8, the same default as in InsertSizes.
    if (Value == 0)
        Value = 8;
    FSizeCombo->SetText(IntToStr(Value));
    FSizeCombo->SetItemIndex(IndexOfExactly(FSizeCombo->Items(), FSizeCombo->Text()));
}

void TCustomFontDialog::SetAttributes(TFontAttributes NewValue) {
    if (FAllowSimulations) {
        FBoldCheck->SetChecked((NewValue & faBold) != 0);
        FItalicCheck->SetChecked((NewValue & faItalic) != 0);
    }
    FOutlineCheck->SetChecked((NewValue & faOutline) != 0);
    FStrikeOutCheck->SetChecked((NewValue & faStrikeOut) != 0);
    FUnderscoreCheck->SetChecked((NewValue & faUnderScore) != 0);
}

TFontAttributes TCustomFontDialog::GetAttributes() const {
    TFontAttributes result = 0;
    if (FItalicCheck->Checked())
        result |= faItalic;
    if (FUnderscoreCheck->Checked())
        result |= faUnderScore;
    if (FOutlineCheck->Checked())
        result |= faOutline;
    if (FStrikeOutCheck->Checked())
        result |= faStrikeOut;
    if (FBoldCheck->Checked())
        result |= faBold;
    return result;
}

// A text that is no number, such as an empty one while the user types, counts as 0 instead of
// raising.
std::int32_t TCustomFontDialog::GetPointSize() const {
    try {
        return StrToInt(ShortString(FSizeCombo->Text()));
    } catch (const EConvertError&) {
        return 0;
    }
}

// The font still belongs to the screen: callers use its name and do not release it. With no style
// selected the system default font stands in.
TFont* TCustomFontDialog::GetStyleFont() const {
    const int index = FStyleListbox->ItemIndex();
    if (index < 0)
        return Screen->SystemDefaultFont();
    return static_cast<TFont*>(FStyleListbox->Items().Objects(index));
}

// With no family selected there is no list to show: the style list is emptied.
void TCustomFontDialog::InsertStyles() {
    const int family = FNameList->ItemIndex();
    if (family < 0) {
        FStyleListbox->Items().Clear();
        return;
    }
    const auto* FontList = static_cast<const TStringList*>(FNameList->Items().Objects(family));
    const int selected = FStyleListbox->ItemIndex();
    // Read before the list is cleared, so that the style survives a change of family: Bold stays
    // Bold if the new family has it, else Normal is taken, else the first entry. FillNameList
    // gives each family at least one style.
    const std::string OldStyleName =
        selected >= 0 ? FStyleListbox->Items().Strings(selected) : "Normal";
    TStrings& styles = FStyleListbox->Items();
    styles.BeginUpdate();
    styles.Clear();
    for (int i = 0; i < FontList->Count(); ++i)
        styles.AddObject(FontList->Strings(i), FontList->Objects(i));
    styles.EndUpdate();
    int NewIndex = IndexOfExactly(styles, OldStyleName);
    if (NewIndex < 0)
        NewIndex = IndexOfExactly(styles, "Normal");
    if (NewIndex < 0)
        NewIndex = 0;
    FStyleListbox->SetItemIndex(NewIndex);
}

void TCustomFontDialog::InsertSizes() {
    TList Sizes;
    // Drops duplicates, which arise when several screen fonts of the face add the same size.
    auto AddSize = [&Sizes](std::int32_t size) {
        if (Sizes.IndexOf(ItemOf(size)) < 0)
            Sizes.Add(ItemOf(size));
    };
    const std::string Face = GetStyleFont()->Name();
    // Stays 8 when the text is no number.
    std::int32_t OldSize = 8;
    try {
        OldSize = StrToInt(FSizeCombo->Text());
    } catch (const EConvertError&) {
    }
    FSizeCombo->BeginUpdate();
    FSizeCombo->Items().Clear();
    // Stays true while just bitmap fonts of the face turn up; a single font of another type allows
    // free sizes and adds the standard ones.
    bool LimitedSizes = true;
    for (int i = 0; i < Screen->FontCount(); ++i) {
        const TFont* font = Screen->Fonts(i);
        if (font->Name() != Face)
            continue;
        if (font->FontType() == ftBitmap) {
            AddSize(font->NominalPointSize());
            continue;
        }
        LimitedSizes = false;
        for (std::int32_t size : StandardOutlineSizes)
            AddSize(size);
    }
    Sizes.Sort(LongintListCompare);
    for (int i = 0; i < Sizes.Count(); ++i)
        FSizeCombo->Items().Add(IntToStr(SizeOf(Sizes.Items(i))));
    if (LimitedSizes) {
        // Bitmap sizes are fixed, so the nearest one is taken, and the smaller on a tie: for 11
        // among 8, 10 and 12 the distances are 3, 1 and 1, and 10 stays. With no size at all the
        // index is -1.
        int chosen = Sizes.Count() > 0 ? 0 : -1;
        for (int i = 1; i < Sizes.Count(); ++i) {
            if (std::abs(SizeOf(Sizes.Items(i)) - OldSize) <
                std::abs(SizeOf(Sizes.Items(chosen)) - OldSize))
                chosen = i;
        }
        FSizeCombo->SetItemIndex(chosen);
    } else {
        // A size outside the list, such as 11, is kept as text and has no selected entry.
        FSizeCombo->SetText(IntToStr(OldSize));
        FSizeCombo->SetItemIndex(IndexOfExactly(FSizeCombo->Items(), FSizeCombo->Text()));
    }
    FSizeCombo->EndUpdate();
}

void TCustomFontDialog::SetStyleName(const std::string& s) {
    FStyleListbox->SetItemIndex(IndexOfExactly(FStyleListbox->Items(), s));
    // A font whose family is not in the list leaves none selected; the first family then steps in
    // and brings its own styles through OnSelectFace.
    if (FNameList->ItemIndex() < 0)
        FNameList->SetItemIndex(0);
}

void InitCustomFontDialog() {
    RegisterClasses({&TCustomFontDialog::ClassInfo()});
}
