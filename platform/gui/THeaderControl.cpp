// The class library's header control: its sections, their painting and the sizing pointer.
#include "platform/gui/THeaderControl.h"

#include "platform/gui/TCanvas.h"
#include "platform/gui/TScreen.h"

#include <algorithm>

namespace {

// Paints a bar of text sections, redraws single sections on request and picks the pointer shape as
// the mouse moves. The section collection comes from a factory handed to the base constructor.
// Redraw clips and paints the sections from left to right, while MouseMove lets a running sizing
// or press take the move first.
TBaseHeaderSections* MakeHeaderSections(TBaseHeaderControl* Owner) {
    // The cast holds because the factory is passed on only by THeaderControl's constructor.
    return new THeaderSections(static_cast<THeaderControl*>(Owner));
}

} // namespace

void THeaderSection::SetText(const std::string& Value) {
    // An unchanged text returns before Changed, so setting it again notifies nobody.
    if (Value == FText)
        return;
    FText = Value;
    Changed(false);
}

void THeaderSection::Assign(TPersistent* Source) {
    // A null source or one of another class gives null here and is left to the base class.
    auto* Other = dynamic_cast<THeaderSection*>(Source);
    if (Other == nullptr) {
        TCollectionItem::Assign(Source);
        return;
    }
    if (Other != this)
        AssignSection(*Other);
}

THeaderSections::THeaderSections(THeaderControl* HeaderControl)
    : TBaseHeaderSections(CollectionItemClass<THeaderSection>, HeaderControl, 1) {}

const TClass& THeaderSections::ClassInfo() {
    static const TClass Info("THeaderSections", &TCollection::ClassInfo(), {}, {}, {}, {}, {});
    return Info;
}

const TClass& THeaderControl::ClassInfo() {
    static const TClass Info =
        TClassBuilder<THeaderControl>("THeaderControl", &TControl::ClassInfo())
            .Property("Spacing", &THeaderControl::Spacing, &THeaderControl::SetSpacing)
            .Property("BevelWidth", &THeaderControl::BevelWidth, &THeaderControl::SetBevelWidth)
            .ClassProperty("Sections", THeaderSections::ClassInfo(), &THeaderControl::Sections)
            .Event("OnSectionClick", &THeaderControl::OnSectionClick)
            .Event("OnSectionResize", &THeaderControl::OnSectionResize)
            .Event("OnSectionTrack", &THeaderControl::OnSectionTrack)
            .Event("OnDrawSection", &THeaderControl::OnDrawSection)
            .Build();
    return Info;
}

THeaderControl::THeaderControl(TComponent* AOwner)
    : THeaderControlOf(AOwner, MakeHeaderSections, 1) {}

void THeaderControl::SetupComponent() {
    TControl::SetupComponent();
    SetName("HeaderControl");
    SetColor(clDlgWindow);
    SetBounds(Left(), Bottom(), 200, 50);
    SetAlign(alTop);
}

void THeaderControl::UpdateHeader(TBaseHeaderSection* Section) {
    const int L = Section->GetLeft();
    // The right edge is L + Width, cut at the control's last column: in a header 200 wide, a
    // section at 180 with width 50 ends at 199, not 230.
    InvalidateRect(Rect(L, 0, std::min(L + Section->Width(), Width() - 1), Height() - 1));
    // Painted at once: a press must show before the click's handler runs.
    Update();
}

void THeaderControl::DrawSection(THeaderSection* Section, const TRect& R, bool Pressed) {
    TCanvas& C = Canvas();
    C.Brush().SetColor(Color());
    C.FillRect(R);
    // Draws one border per pass, moving inwards; swapping the two colours makes a pressed section
    // look sunken.
    for (int I = 0; I < BevelWidth(); ++I) {
        const TRect B = Shrunk(R, I);
        if (Pressed)
            C.ShadowedBorder(B, clGray, clWhite);
        else
            C.ShadowedBorder(B, clWhite, clGray);
    }
    C.SetFont(Font());
    C.Pen().SetColor(PenColor());
    // Keeps the text from painting a background over the fill; the mode is set back to opaque
    // afterwards because the canvas is used again.
    C.Brush().SetMode(bmTransparent);
    const std::string Text = Section->Text();
    const TPoint At = SectionTextOrigin(Section->Alignment(), R, C.TextExtent(Text), Pressed);
    C.TextOut(At.X, At.Y, Text);
    C.Brush().SetMode(bmOpaque);
}

void THeaderControl::Redraw(const TRect& Area) {
    TControl::Redraw(Area);
    // Checked before Sections(), which would otherwise create the collection just to paint it.
    if (!HasSections())
        return;
    TCanvas& C = Canvas();
    const THeaderSections& All = Sections();
    for (int I = 0; I < All.Count(); ++I) {
        THeaderSection* S = All.Items(I);
        const int L = S->Left();
        // Lefts grow with the index, so all later sections are out of view too.
        if (L > Width() - 1)
            break;
        const TRect R = Rect(L, 0, std::min(L + S->Width(), Width() - 1), Height() - 1);
        // Keeps long text out of the neighbouring section; the clip is removed before the next
        // section and the track line are drawn.
        C.SetClipRect(R);
        PaintSection(S, R, S == ClickSection());
        C.DeleteClipRegion();
    }
    // Drawn last so that no section paints over it.
    if (Tracking())
        DrawTrackLine();
}

void THeaderControl::MouseMove(TShiftState Shift, int X, int Y) {
    TControl::MouseMove(Shift, X, Y);
    // A move used by sizing or by a held press leaves the pointer shape as it is.
    if (TrackSizing(X) || FollowPress(X, Y))
        return;
    const bool OverEdge = SizingSection(X) != nullptr;
    // The shape is set only when it differs, not on every move.
    if (OverEdge && Shape() != crHSplit)
        SetShape(crHSplit);
    else if (!OverEdge && Shape() != 0)
        SetShape(0);
}
