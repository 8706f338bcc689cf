// Status bars painted on the control's backing image, with their stored panels.
#include "platform/gui/TStatusBar.h"

#include "platform/core/TResourceStream.h"
#include "platform/gui/ResourceBytes.h"
#include "platform/gui/TCanvas.h"

#include <algorithm>

namespace {

// Paints a row of text panels on the bar, and loads and stores them with the form. The panels live
// in a collection that the bar owns; a change to one leads to TStatusPanels::Update, which
// invalidates the bar, and Redraw then places each panel through PanelRect and paints it through
// DrawPanel. Positions are not kept but summed from the widths of the panels before.
// ReadSCUResource and WriteSCUResource must agree on the order of the fields, since the resource
// carries no names for them.
const char* const ResPanels = "rnStatusPanels";
// Pixels between a panel's bevel and its text, on either side.
constexpr int PanelTextMargin = 2;
// A panel's bevel and the row kept free inside it, on either side.
constexpr int PanelFrame = 2;

} // namespace

void TStatusPanel::SetText(const std::string& Value) {
    if (Value == FText)
        return;
    FText = Value;
    Changed(false);
}

void TStatusPanel::SetWidth(int Value) {
    if (Value == FWidth)
        return;
    FWidth = Value;
    // Passes true where the text passes false: a new width also shifts the panels to the right of
    // this one.
    Changed(true);
}

void TStatusPanel::SetBevel(TStatusPanelBevel Value) {
    FBevel = Value;
    Changed(false);
}

void TStatusPanel::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    Changed(false);
}

void TStatusPanel::SetStyle(TStatusPanelStyle Value) {
    FStyle = Value;
    Changed(false);
}

void TStatusPanel::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TStatusPanel*>(Source);
    // Null when Source is null or no status panel; the base class then decides what happens.
    if (Other == nullptr) {
        TCollectionItem::Assign(Source);
        return;
    }
    // The fields are set directly rather than through the setters, so the copy reports one change
    // instead of five.
    FText = Other->FText;
    FWidth = Other->FWidth;
    FBevel = Other->FBevel;
    FAlignment = Other->FAlignment;
    FStyle = Other->FStyle;
    Changed(true);
}

TStatusPanels::TStatusPanels(TStatusBar* StatusBar)
    : TCollection(CollectionItemClass<TStatusPanel>), FStatusBar(StatusBar) {}

void TStatusPanels::Update(TCollectionItem* /*Item*/) {
    // The item is ignored: whichever panel changed, the whole bar is repainted.
    FStatusBar->Invalidate();
}

const TClass& TStatusBar::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TStatusBar>("TStatusBar", &TControl::ClassInfo())
            .Property("Spacing", &TStatusBar::Spacing, &TStatusBar::SetSpacing)
            .Build();
    return Info;
}

TStatusBar::TStatusBar(TComponent* AOwner) : TControl(AOwner), FPanels(new TStatusPanels(this)) {}

TStatusBar::~TStatusBar() {
    // Deleted here, while the bar is still whole, because the collection holds a pointer back to
    // it.
    delete FPanels;
}

void TStatusBar::SetupComponent() {
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetName("StatusBar");
    SetColor(clDlgWindow);
    SetBounds(Left(), Bottom(), 200, 20);
    SetAlign(alBottom);
}

void TStatusBar::SetSpacing(int Value) {
    FSpacing = std::max(Value, 0);
    Invalidate();
}

TRect TStatusBar::PanelRect(int Index) const {
    int X = 0;
    // Sums the widths and gaps to the left: after panels of 50 and 80 with a spacing of 2, panel 2
    // starts at 52 + 82 = 134. A negative width counts as 0, so it can't pull later panels to the
    // left.
    for (int I = 0; I < Index; ++I)
        X += std::max(FPanels->Items(I)->Width(), 0) + FSpacing;
    const int W = FPanels->Items(Index)->Width();
    if (W <= 0)
        return TRect{};
    // Leaves one row free at the bottom and one at the top: in a bar 20 high the panel runs from 1
    // to 18.
    return Rect(X, 1, X + W - 1, Height() - 2);
}

int TStatusBar::PanelWidthFor(const std::string& Text) {
    TCanvas& C = Canvas();
    C.SetFont(Font());
    // The counterpart of the insets in DrawPanel: a text 60 wide asks for 60 + 2 * (2 + 2) = 68.
    // Change the two together.
    return C.TextWidth(Text) + 2 * (PanelTextMargin + PanelFrame);
}

void TStatusBar::Redraw(const TRect& Area) {
    TControl::Redraw(Area);
    // Goes through the panels whatever Area is, after the base class has painted, so that they lie
    // on top of its background.
    for (int I = 0; I < FPanels->Count(); ++I) {
        const TRect R = PanelRect(I);
        if (!R.IsEmpty())
            DrawPanel(*FPanels->Items(I), R);
    }
    Canvas().DeleteClipRegion();
}

void TStatusBar::DrawPanel(const TStatusPanel& Panel, const TRect& Area) {
    TCanvas& C = Canvas();
    if (Panel.Bevel() == pbLowered)
        C.ShadowedBorder(Area, clGray, clWhite);
    else if (Panel.Bevel() == pbRaised)
        C.ShadowedBorder(Area, clWhite, clGray);
    // The bevel takes the outermost pixel on each side. It is drawn before the clip is set to this
    // inner box, which would otherwise cut it away.
    const TRect Inner = Shrunk(Area, 1);
    if (Inner.IsEmpty())
        return;
    C.SetClipRect(Inner);
    // Has to come before ElidedText and TextExtent, which measure with the canvas's font.
    C.SetFont(Font());
    C.Pen().SetColor(PenColor());
    C.Brush().SetColor(Color());
    C.Brush().SetMode(bmTransparent);
    // What does not fit ends in an ellipsis rather than being cut off unseen.
    const std::string Text = C.ElidedText(Panel.Text(), Inner.Width() - 2 * PanelTextMargin);
    const TSize Extent = C.TextExtent(Text);
    int X = Inner.Left + PanelTextMargin;
    // Uses the extent of the shortened text. Centred, a text 20 wide in an inner box 46 wide
    // starts (46 - 20) / 2 = 13 pixels from its left edge.
    if (Panel.Alignment() == taRightJustify)
        X = Inner.Right - PanelTextMargin - Extent.cx;
    else if (Panel.Alignment() == taCenter)
        X = Inner.Left + (Inner.Width() - Extent.cx) / 2;
    // PM coordinates count upwards, so half of the free height is added to the bottom edge.
    const int Y = Inner.Bottom + (Inner.Height() - Extent.cy) / 2;
    C.TextOut(X, Y, Text);
    C.Brush().SetMode(bmOpaque);
    // Without this the next panel's bevel would be clipped to this panel's box.
    C.DeleteClipRegion();
}

void TStatusBar::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                 std::size_t DataLen) {
    if (ResName != ResPanels) {
        TControl::ReadSCUResource(ResName, Data, DataLen);
        return;
    }
    // The stored panels replace those the bar has; if not even the count can be read, the bar is
    // left empty.
    FPanels->Clear();
    TResourceReader Reader(Data, DataLen);
    std::int32_t N = 0;
    if (!Reader.ReadInt32(N))
        return;
    FPanels->BeginUpdate();
    for (std::int32_t I = 0; I < N; ++I) {
        std::string Text;
        std::int32_t Style = 0;
        std::int32_t Width = 0;
        std::int32_t Bevel = 0;
        std::int32_t Alignment = 0;
        // Data that ends before the count is reached stops the loop with the complete panels kept.
        // It is a break rather than a return so that EndUpdate still runs.
        if (!Reader.ReadShortString(Text) || !Reader.ReadInt32(Style) || !Reader.ReadInt32(Width) ||
            !Reader.ReadInt32(Bevel) || !Reader.ReadInt32(Alignment))
            break;
        TStatusPanel* Panel = FPanels->Add();
        Panel->SetText(Text);
        Panel->SetStyle(Style == psOwnerDraw ? psOwnerDraw : psText);
        Panel->SetWidth(Width);
        // The value comes from stored data, so it is checked before the cast to the enum: a 3
        // becomes pbLowered, the default of a new panel.
        Panel->SetBevel(Bevel >= pbNone && Bevel <= pbRaised ? TStatusPanelBevel(Bevel)
                                                             : pbLowered);
        Panel->SetAlignment(Alignment >= taLeftJustify && Alignment <= taCenter
                                ? TAlignment(Alignment)
                                : taLeftJustify);
    }
    FPanels->EndUpdate();
}

bool TStatusBar::WriteSCUResource(TResourceStream& Stream) {
    if (!TControl::WriteSCUResource(Stream))
        return false;
    // A bar without panels writes no entry, which counts as success.
    if (FPanels->Count() == 0)
        return true;
    TResourceWriter Writer;
    Writer.WriteInt32(FPanels->Count());
    for (int I = 0; I < FPanels->Count(); ++I) {
        const TStatusPanel& P = *FPanels->Items(I);
        // The same order as the reads in ReadSCUResource.
        Writer.WriteShortString(P.Text());
        Writer.WriteInt32(P.Style());
        Writer.WriteInt32(P.Width());
        Writer.WriteInt32(P.Bevel());
        Writer.WriteInt32(P.Alignment());
    }
    return Stream.NewResourceEntry(ResPanels, Writer.Data().data(), Writer.Data().size());
}
