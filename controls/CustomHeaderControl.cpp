// The column header: sections, their painting, clicks, sizing drags and stored sections.
#include "controls/CustomHeaderControl.h"

#include "controls/CustomHeaderSectionsEditor.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ShortString.h"
#include "platform/gui/HeaderRecords.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TScreen.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr TColor BevelLight = 0xFFFFFF;
constexpr TColor BevelDark = 0x808080;

TBaseHeaderSections* MakeSections(TBaseHeaderControl* Owner) {
    return new TCustomHeaderSections(static_cast<TCustomHeaderControl*>(Owner));
}

int Position(std::int64_t X) {
    return static_cast<int>(std::min(X, MaxHeaderPosition));
}

} // namespace

void TCustomHeaderSection::SetText(const std::string& NewValue) {
    if (FText && *FText == NewValue)
        return;
    FText = ShortString(NewValue);
    Changed(false);
}

void TCustomHeaderSection::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TCustomHeaderSection*>(Source);
    if (Other != nullptr && Other != this)
        AssignSection(*Other);
}

TCustomHeaderSections::TCustomHeaderSections(TCustomHeaderControl* HeaderControl)
    : TBaseHeaderSections(CollectionItemClass<TCustomHeaderSection>, HeaderControl, 0) {}

const TClass& TCustomHeaderSections::ClassInfo() {
    static const TClass Info("TCustomHeaderSections", &TCollection::ClassInfo(), {}, {}, {}, {},
                             {});
    return Info;
}

void DrawBevel(TCanvas& Canvas, const TRect& Rect, int BevelWidth, bool Sunken) {
    const TColor Light = Sunken ? BevelDark : BevelLight;
    const TColor Dark = Sunken ? BevelLight : BevelDark;
    if (BevelWidth <= 1) {
        Canvas.ShadowedBorder(Rect, Light, Dark);
        return;
    }
    const int O = BevelWidth - 1;
    const TColor Saved = Canvas.Pen().Color();
    const int L = Rect.Left;
    const int B = Rect.Bottom;
    const int R = Rect.Right;
    const int T = Rect.Top;
    Canvas.Pen().SetColor(Light);
    Canvas.Polygon({{L, B}, {L + O, B + O}, {L + O, T - O}, {R - O, T - O}, {R, T}, {L, T}});
    Canvas.Pen().SetColor(Dark);
    Canvas.Polygon({{L, B}, {L + O, B + O}, {R - O, B + O}, {R - O, T - O}, {R, T}, {R, B}});
    Canvas.Pen().SetColor(Saved);
}

const TClass& TCustomHeaderControl::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TCustomHeaderControl>("TCustomHeaderControl", &TControl::ClassInfo())
            .Property("BevelWidth", &TCustomHeaderControl::BevelWidth,
                      &TCustomHeaderControl::SetBevelWidth)
            .ClassProperty("Sections", TCustomHeaderSections::ClassInfo(),
                           &TCustomHeaderControl::GetSections)
            .Property("Spacing", &TCustomHeaderControl::Spacing, &TCustomHeaderControl::SetSpacing)
            .Event("OnSectionClick", &TCustomHeaderControl::OnSectionClick)
            .Event("OnDrawSection", &TCustomHeaderControl::OnDrawSection)
            .Event("OnSectionResize", &TCustomHeaderControl::OnSectionResize)
            .Event("OnSectionTrack", &TCustomHeaderControl::OnSectionTrack)
            .Build();
    return Info;
}

TCustomHeaderControl::TCustomHeaderControl(TComponent* AOwner)
    : THeaderControlOf(AOwner, MakeSections, 0) {}

void TCustomHeaderControl::SetupComponent() {
    TControl::SetupComponent();
    SetAlign(alTop);
    SetColor(clDlgWindow);
    SetName("HeaderControl");
    SetHeight(50);
    SetSpacing(0);
    SetBevelWidth(1);
    SetComponentState(ComponentState() + csAcceptsControls);
}

void TCustomHeaderControl::UpdateHeader(TBaseHeaderSection* Header) {
    TRect R = ClientRect();
    R.Left = Header->GetLeft();
    R.Right = R.Left + Header->Width();
    InvalidateRect(R);
    Update();
}

bool TCustomHeaderControl::CanClick(TBaseHeaderSection* Section) {
    return !ComponentState().Contains(csDesigning) && Section->AllowClick();
}

void TCustomHeaderControl::DrawSection(TCustomHeaderSection* Section, const TRect& Rect,
                                       bool Pressed) {
    TCanvas& C = Canvas();
    const std::string S = Section->Text();
    const TSize Extent = C.TextExtent(S);
    const TPoint At = SectionTextOrigin(Section->Alignment(), Rect, Extent, Pressed);
    C.TextOut(At.X, At.Y, S);
    C.ExcludeClipRect(::Rect(At.X, At.Y, At.X + Extent.cx - 1, At.Y + Extent.cy - 1));
    DrawBevel(C, Rect, BevelWidth(), Pressed);
    C.FillRect(Shrunk(Rect, BevelWidth()));
}

void TCustomHeaderControl::Redraw(const TRect& UpdateRect) {
    TCanvas& C = Canvas();
    C.Brush().SetColor(Color());
    C.Pen().SetColor(PenColor());
    if (!HasSections())
        return;
    if (GetSections().Count() == 0) {
        C.SetClipRect(ClientRect());
        DrawBevel(C, ClientRect(), BevelWidth(), false);
        C.FillRect(Shrunk(ClientRect(), BevelWidth()));
    } else {
        DrawSections(UpdateRect);
    }
    if (Tracking()) {
        C.SetClipRect(UpdateRect);
        DrawTrackLine();
    }
    C.DeleteClipRegion();
}

void TCustomHeaderControl::DrawSections(const TRect& UpdateRect) {
    TCanvas& C = Canvas();
    const TRect Client = ClientRect();
    const TCustomHeaderSections& Sections = GetSections();
    const int Last = Sections.Count() - 1;
    std::int64_t Left = Client.Left;
    for (int I = 0; I <= Last && Left <= Width(); ++I) {
        TCustomHeaderSection* S = Sections.GetItem(I);
        TRect Rc = Client;
        Rc.Left = static_cast<int>(Left);
        Rc.Right = I == Last ? Width() - 1 : std::min(Rc.Left + S->Width() - 1, Width() - 1);
        const TRect Clip = Intersect(Rc, UpdateRect);
        if (!Clip.IsEmpty()) {
            C.SetClipRect(Clip);
            PaintSection(S, Rc, S == ClickSection());
        }
        Left += S->Width();
        if (Spacing() > 0 && Left <= Width()) {
            const int GapLeft = static_cast<int>(Left);
            const int GapRight =
                Position(std::min<std::int64_t>(Left + Spacing() - 1, Width() - 1));
            const TRect Gap = Intersect(Rect(GapLeft, 0, GapRight, Client.Top), UpdateRect);
            if (!Gap.IsEmpty()) {
                C.SetClipRect(Gap);
                C.Brush().SetColor(Color());
                C.FillRect(Gap);
            }
        }
        Left += Spacing();
    }
}

void TCustomHeaderControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (TrackSizing(X))
        return;
    if (!FollowPress(X, Y) && SizingSection(X) != nullptr) {
        SetShape(crHSplit);
        return;
    }
    if (Shape() != 0)
        SetShape(0);
    TControl::MouseMove(Shift, X, Y);
}

void TCustomHeaderControl::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                           std::size_t DataLen) {
    if (ResName == ResHeaders) {
        EndMouseActions();
        GetSections().Clear();
    }
    THeaderControlOf::ReadSCUResource(ResName, Data, DataLen);
}

void InitCustomHeaderControlUnit() {
    RegisterClasses({&TCustomHeaderControl::ClassInfo()});
    AddClassPropertyEditor<TCustomHeaderSectionsPropertyEditor>(TCustomHeaderSections::ClassInfo());
}
