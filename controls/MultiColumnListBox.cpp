// The multi-column list box: its header and list, their layout, and the drawing of a row.
#include "controls/MultiColumnListBox.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Conversions.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TImageList.h"
#include "support/StringUtilsUnit.h"

#include <array>
#include <vector>

namespace {

// Shows a list box whose tab-separated rows are drawn as columns beneath a header. SetupComponent
// creates the two inner controls and forwards the list's events to the box's own; the methods that
// use the children count on it having run. Layout places both and stretches the last section. For
// each row the list calls DrawListBoxItem, which reads the section widths afresh and passes each
// part to DrawColumn, so a resized section needs no more than a new layout and a repaint. Many
// published properties are held by the inner controls and looked up there by name.
constexpr std::array<TEnumIdent<TFormBorderStyle>, 2> BorderStyleIdents{
    {{bsNone, "bsNone"}, {bsSingle, "bsSingle"}}};
// The mark that begins an image column; the image's index follows it.
constexpr char ImageMark = 11;
// The width of a column beyond the header's last section.
constexpr int ExtraColumnWidth = 50;

// The parts of a row, as StrExtractStrings fills a list.
struct TColumns {
    std::vector<std::string> Texts;
    void Add(const std::string& S) { Texts.push_back(S); }
};

using TChildOf = TControl* (*)(const TMultiColumnListBox& Box);

TControl* ListOf(const TMultiColumnListBox& Box) {
    return Box.ListBox();
}

TControl* HeaderOf(const TMultiColumnListBox& Box) {
    return Box.Header();
}

// A property of an inner control, held there under the control's own name for it.
template <typename B> B& Inner(B& Builder, const char* Name, TChildOf Child, const char* Prop) {
    // The lookup by name happens on each access, and its result is dereferenced directly, so Prop
    // must name a property of the child's class. Name and Prop are plain pointers; Prop is kept in
    // the lambdas and has to outlive the class info, as a string literal does.
    return Builder.template Property<TFormValue>(
        Name,
        [Child, Prop](const TMultiColumnListBox& Self) {
            const TControl& C = *Child(Self);
            return C.ClassType().FindProperty(Prop)->Get(C);
        },
        [Child, Prop](TMultiColumnListBox& Self, const TFormValue& Value) {
            TControl& C = *Child(Self);
            C.ClassType().FindProperty(Prop)->Set(C, Value);
        });
}

// A property set on both inner controls and read from the list.
template <typename B> B& Both(B& Builder, const char* Name) {
    return Builder.template Property<TFormValue>(
        Name,
        [Name](const TMultiColumnListBox& Self) {
            return Self.ListBox()->ClassType().FindProperty(Name)->Get(*Self.ListBox());
        },
        [Name](TMultiColumnListBox& Self, const TFormValue& Value) {
            // Both controls need a property called Name. The list comes first, and the getter
            // reports its value alone, even if the header's was since changed on its own.
            for (TControl* C :
                 {static_cast<TControl*>(Self.ListBox()), static_cast<TControl*>(Self.Header())})
                C->ClassType().FindProperty(Name)->Set(*C, Value);
        });
}

// The image index after the mark; a text that is no number gives -1.
int ImageIndex(const std::string& Text) {
    // The conversion error is turned into -1 so that DrawColumn's range check deals with a bad
    // number as well: "3" gives 3, "x" gives -1 and ends in the out of range exception.
    try {
        return StrToInt(Text);
    } catch (const EConvertError&) {
        return -1;
    }
}

} // namespace

const TClass& TMultiColumnListBox::ClassInfo() {
    // Built once, on the first call, and shared from then on.
    static const TClass Info = [] {
        TClassBuilder<TMultiColumnListBox> B("TMultiColumnListBox", &TControl::ClassInfo());
        B.Property<std::vector<std::string>>(
            "Items", [](const TMultiColumnListBox& S) { return S.ListBox()->ItemTexts(); },
            [](TMultiColumnListBox& S, std::vector<std::string> V) {
                S.ListBox()->SetItemTexts(std::move(V));
            });
        B.ClassProperty("HeaderColumns", TCustomHeaderSections::ClassInfo(),
                        &TMultiColumnListBox::GetHeaderSections);
        B.Reference("ImageList", &TMultiColumnListBox::ImageList,
                    &TMultiColumnListBox::SetImageList);
        B.EnumProperty("BorderStyle", &TMultiColumnListBox::BorderStyle,
                       &TMultiColumnListBox::SetBorderStyle, BorderStyleIdents);
        // The prefixes keep equal names of the two children apart: the list's PenColor is
        // published as ListPenColor, the header's as HeaderPenColor.
        Inner(B, "ListPenColor", ListOf, "PenColor");
        Inner(B, "ListFont", ListOf, "Font");
        Inner(B, "ListParentFont", ListOf, "ParentFont");
        Inner(B, "HeaderPenColor", HeaderOf, "PenColor");
        Inner(B, "HeaderFont", HeaderOf, "Font");
        Inner(B, "HeaderParentFont", HeaderOf, "ParentFont");
        Both(B, "ShowHint");
        Both(B, "ParentShowHint");
        B.Property("HeaderHeight", &TMultiColumnListBox::HeaderHeight,
                   &TMultiColumnListBox::SetHeaderHeight);
        B.Property("ItemHeight", &TMultiColumnListBox::ItemHeight,
                   &TMultiColumnListBox::SetItemHeight);
        Inner(B, "MultiSelect", ListOf, "MultiSelect");
        Inner(B, "ExtendedSelect", ListOf, "ExtendedSelect");
        Inner(B, "TabStop", ListOf, "TabStop");
        B.Event("OnItemFocus", &TMultiColumnListBox::OnItemFocus);
        B.Event("OnItemSelect", &TMultiColumnListBox::OnItemSelect);
        return B.Build();
    }();
    return Info;
}

void TMultiColumnListBox::SetupComponent() {
    TControl::SetupComponent();
    // The header and the list are its own parts, not controls placed in it.
    SetComponentState(ComponentState() - csAcceptsControls);
    SetBounds(Left(), Bottom(), 100, 100);
    SetParentColor(true);
    SetName("MultiColumnListBox");
    // The inner list takes the tab stop instead, just as SetFocus hands the focus on to it.
    SetTabStop(false);

    FHeader = CreateComponent<TCustomHeaderControl>(this);
    FHeader->SetParent(this);
    FHeader->SetHeight(22);
    FHeader->SetBevelWidth(1);
    FHeader->SetTabStop(false);
    FHeader->SetComponentState(FHeader->ComponentState() + csDetail);
    TCustomHeaderSection* First = FHeader->GetSections().Add();
    First->SetText("Column 1");
    First->SetAllowClick(false);
    FHeader->GetSections().Add()->SetText("Column 2");

    FLIstBox = CreateComponent<TListBox>(this);
    FLIstBox->SetParent(this);
    // Owner drawing is what makes the list ask for each row through OnDrawItem; without it the
    // tabs would not become columns.
    FLIstBox->SetStyle(lbOwnerDrawFixed);
    FLIstBox->OnDrawItem = [this](TObject* Sender, TCanvas& Canvas, int Index, const TRect& Rect,
                                  TOwnerDrawState State) {
        DrawListBoxItem(Sender, Canvas, Index, Rect, State);
    };
    FLIstBox->SetTabStop(true);
    FLIstBox->SetComponentState(FLIstBox->ComponentState() + csDetail);
    FLIstBox->SetParentColor(true);
    // The lambdas read the box's events when they fire, so a handler assigned after setup is still
    // reached.
    FLIstBox->OnClick = [this](TObject* Sender) { FireEvent(OnClick, Sender); };
    FLIstBox->OnDblClick = [this](TObject* Sender) { FireEvent(OnDblClick, Sender); };
    FLIstBox->OnEnter = [this](TObject* Sender) { FireEvent(OnEnter, Sender); };
    FLIstBox->OnExit = [this](TObject* Sender) { FireEvent(OnExit, Sender); };
    FLIstBox->OnItemFocus = [this](TObject* Sender, int I) { FireEvent(OnItemFocus, Sender, I); };
    FLIstBox->OnItemSelect = [this](TObject* Sender, int I) { FireEvent(OnItemSelect, Sender, I); };

    FHeader->OnSectionResize = [this](TObject* HeaderControl, TCustomHeaderSection* Section) {
        ChangeHeader(HeaderControl, Section);
    };
    FImageList = nullptr;
    // Placing has to wait until both children exist.
    Layout();
}

void TMultiColumnListBox::Layout() {
    // A call that arrives before SetupComponent has created both children has nothing to place.
    if (FHeader == nullptr || FLIstBox == nullptr)
        return;
    FHeader->SetAlign(alTop);
    // Coordinates start at the lower left, so the list fills the box from the bottom up to the
    // header. The 2 extra pixels make them overlap: with a height of 100 and a header of 22 the
    // list is 80 high and the header begins at 78. SendToBack then lets the header cover the
    // overlap.
    FLIstBox->SetBounds(0, 0, Width(), Height() - FHeader->Height() + 2);
    FLIstBox->SendToBack();
    TCustomHeaderSections& Columns = FHeader->GetSections();
    if (Columns.Count() == 0)
        return;
    TCustomHeaderSection* Last = Columns.GetItem(Columns.Count() - 1);
    // The last section is fitted to the right edge: in a box 300 wide, a last section starting at
    // 120 becomes 180 wide, even if it was just dragged narrower. One that starts at or beyond the
    // edge keeps its width.
    if (Last->GetLeft() < Width())
        Last->SetWidth(Width() - Last->GetLeft());
}

void TMultiColumnListBox::ChangeHeader(TObject* /*HeaderControl*/,
                                       TCustomHeaderSection* /*Section*/) {
    Layout();
    // The list knows nothing of the section widths, so it must be told to draw its rows again.
    FLIstBox->Invalidate();
}

void TMultiColumnListBox::Resize() {
    // The children are placed before the inherited code runs, so that it finds them in their new
    // positions.
    Layout();
    TControl::Resize();
}

void TMultiColumnListBox::SetupShow() {
    Layout();
}

void TMultiColumnListBox::SetFocus() {
    FLIstBox->SetFocus();
}

void TMultiColumnListBox::SetImageList(TImageList* ImageList) {
    // Leaves the old list before joining the new one, so setting the same list again ends with one
    // registration. The notification lets the pointer be cleared when the list is destroyed.
    if (FImageList != nullptr)
        FImageList->RemoveFreeNotification(this);
    FImageList = ImageList;
    if (FImageList != nullptr)
        FImageList->FreeNotification(this);
    FLIstBox->Invalidate();
}

void TMultiColumnListBox::Notification(TComponent* AComponent, TOperation Operation) {
    TControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImageList)
        FImageList = nullptr;
}

void TMultiColumnListBox::SetBorderStyle(TFormBorderStyle Value) {
    FBorderStyle = Value;
    Layout();
    Invalidate();
}

void TMultiColumnListBox::SetHeaderHeight(int Value) {
    FHeader->SetHeight(Value);
    // The list's height is derived from the header's, so it has to be worked out again.
    Layout();
}

void TMultiColumnListBox::SetItemHeight(int Value) {
    FLIstBox->SetItemHeight(Value);
}

void TMultiColumnListBox::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                          std::size_t DataLen) {
    if (ResName == "rnHeaders")
        FHeader->ReadSCUResource(ResName, Data, DataLen);
    else
        TControl::ReadSCUResource(ResName, Data, DataLen);
}

bool TMultiColumnListBox::WriteSCUResource(TResourceStream& Stream) {
    const bool Written = TControl::WriteSCUResource(Stream);
    // The header adds its columns after the box's own data, and only if that was written.
    if (Written)
        FHeader->WriteSCUResource(Stream);
    return Written;
}

void TMultiColumnListBox::DrawListBoxItem(TObject* /*Sender*/, TCanvas& Canvas, int Index,
                                          const TRect& Rect, TOwnerDrawState State) {
    // Taken before the loop, because each column replaces the clip rectangle; the later ones must
    // still be limited by the area first asked for.
    const TRect C = Canvas.ClipRect();
    TRect R = Rect;
    R.Left += 1;
    R.Top -= 1;
    int X = R.Left;
    const std::string Row = FLIstBox->Items().Strings(Index);
    TColor TextColor = FLIstBox->PenColor();
    TColor Background = FLIstBox->Color();
    if (State.Contains(odSelected)) {
        Background = clHighLight;
        // A selected row's text takes the outer box's background colour, not the list's pen
        // colour.
        TextColor = Color();
    }
    Canvas.Brush().SetColor(Background);
    Canvas.Pen().SetColor(TextColor);
    // Fills the whole row at once, which also covers the space between the columns and after the
    // last.
    Canvas.FillRect(R);
    TColumns Columns;
    StrExtractStrings(Columns, Row, TCharSet("\t"), '\0');
    const TCustomHeaderSections& Sections = FHeader->GetSections();
    for (std::size_t K = 0; K < Columns.Texts.size(); ++K) {
        const int I = static_cast<int>(K);
        // With sections 80 and 120 wide and three parts in the row, the columns start 0, 80 and
        // 200 pixels from the first, and the third, having no section, gets 50.
        const int W = I < Sections.Count() ? Sections.GetItem(I)->Width() : ExtraColumnWidth;
        // Cuts a long text off short of the next column. Bottom is the smaller coordinate here, so
        // the intersection takes the larger bottom and the smaller top.
        Canvas.SetClipRect(::Rect(std::max(X, C.Left), std::max(R.Bottom, C.Bottom),
                                  std::min(X + W - 2, C.Right), std::min(R.Top, C.Top)));
        DrawColumn(Canvas, Columns.Texts[K], X, R.Bottom);
        X += W;
    }
}

void TMultiColumnListBox::DrawColumn(TCanvas& Canvas, const std::string& Text, int X, int Y) {
    // An empty column has no first character to match the mark and is drawn as an empty text.
    if (StrLeft(Text, 1) != std::string(1, ImageMark)) {
        Canvas.TextOut(X, Y, Text);
        return;
    }
    // Checked only for image columns, so rows of plain text need no image list.
    if (FImageList == nullptr)
        throw Exception("No imagelist assigned in MultiColumnListBox");
    const int Image = ImageIndex(Text.substr(1));
    // With 4 images the indexes 0 to 3 pass; the -1 of an unreadable number is refused here too.
    if (Image < 0 || Image >= FImageList->Count())
        throw Exception("Bitmap index out of range in MultiColumnListBox");
    FImageList->Draw(Canvas, X, Y, Image);
}

void InitMultiColumnListBoxUnit() {
    RegisterClasses({&TMultiColumnListBox::ClassInfo()});
}
