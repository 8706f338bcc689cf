// The column header: sections, their painting, clicks, sizing drags and stored sections.
#include "controls/CustomHeaderControl.h"

#include "controls/CustomHeaderSectionsEditor.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ShortString.h"
#include "platform/gui/HeaderRecords.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TScreen.h"
#include "platform/os/DosSleep.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr TColor BevelLight = 0xFFFFFF;
constexpr TColor BevelDark = 0x808080;
// How long a double-clicked section shows pressed.
constexpr unsigned VisiblePressMs = 20;
// Section positions stay below this, so that adding a width or a spacing cannot overflow.
constexpr std::int64_t MaxPosition = std::numeric_limits<int>::max() / 2;

TCustomHeaderSections* MakeSections(TCustomHeaderControl* Owner) {
    return new TCustomHeaderSections(Owner);
}

TRect Intersection(const TRect& A, const TRect& B) {
    return Rect(std::max(A.Left, B.Left), std::max(A.Bottom, B.Bottom), std::min(A.Right, B.Right),
                std::min(A.Top, B.Top));
}

int Position(std::int64_t X) {
    return static_cast<int>(std::min(X, MaxPosition));
}

} // namespace

void TCustomHeaderSection::SetText(const std::string& NewValue) {
    if (FText && *FText == NewValue)
        return;
    FText = ShortString(NewValue);
    Changed(false);
}

void TCustomHeaderSection::SetWidth(int NewValue) {
    NewValue = std::min(std::max(NewValue, FMinWidth), FMaxWidth);
    if (NewValue == FWidth)
        return;
    FWidth = NewValue;
    Changed(true);
}

void TCustomHeaderSection::SetMinWidth(int NewValue) {
    FMinWidth = std::min(std::max(NewValue, 0), FMaxWidth);
    SetWidth(FWidth);
}

void TCustomHeaderSection::SetMaxWidth(int NewValue) {
    FMaxWidth = std::max(std::min(NewValue, 10000), FMinWidth);
    SetWidth(FWidth);
}

void TCustomHeaderSection::SetAlignment(TAlignment NewValue) {
    if (NewValue == FAlignment)
        return;
    FAlignment = NewValue;
    Changed(false);
}

void TCustomHeaderSection::SetStyle(THeaderSectionStyle NewValue) {
    if (NewValue == FStyle)
        return;
    FStyle = NewValue;
    Changed(false);
}

int TCustomHeaderSection::GetLeft() const {
    auto* Sections = dynamic_cast<TCustomHeaderSections*>(Collection());
    if (Sections == nullptr)
        return 0;
    const std::int64_t Spacing =
        Sections->HeaderControl() != nullptr ? Sections->HeaderControl()->Spacing() : 0;
    std::int64_t X = 0;
    for (int I = 0; I < Index() && X < MaxPosition; ++I)
        X += Sections->GetItem(I)->Width() + Spacing;
    return Position(X);
}

void TCustomHeaderSection::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TCustomHeaderSection*>(Source);
    if (Other == nullptr || Other == this)
        return;
    FMinWidth = Other->FMinWidth;
    FMaxWidth = Other->FMaxWidth;
    FAlignment = Other->FAlignment;
    FStyle = Other->FStyle;
    FAllowClick = Other->FAllowClick;
    FAllowSize = Other->FAllowSize;
    SetWidth(Other->FWidth);
    SetText(Other->Text());
}

TCustomHeaderSections::TCustomHeaderSections(TCustomHeaderControl* HeaderControl)
    : TCollection(CollectionItemClass<TCustomHeaderSection>, HeaderControl),
      FHeaderControl(HeaderControl) {}

const TClass& TCustomHeaderSections::ClassInfo() {
    static const TClass Info("TCustomHeaderSections", &TCollection::ClassInfo(), {}, {}, {}, {},
                             {});
    return Info;
}

void TCustomHeaderSections::Update(TCollectionItem* Item) {
    if (FHeaderControl == nullptr)
        return;
    if (Item == nullptr)
        FHeaderControl->Invalidate();
    else
        FHeaderControl->UpdateHeader(static_cast<TCustomHeaderSection*>(Item));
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

TCustomHeaderControl::~TCustomHeaderControl() {
    delete FSections;
}

void TCustomHeaderControl::SetupComponent() {
    TControl::SetupComponent();
    SetAlign(alTop);
    SetColor(clDlgWindow);
    SetName("HeaderControl");
    FSectionsClass = MakeSections;
    SetHeight(50);
    SetSpacing(0);
    FSectionTrackState = tsTrackEnd;
    SetBevelWidth(1);
    SetComponentState(ComponentState() + csAcceptsControls);
    FShape = 0;
}

TCustomHeaderSections& TCustomHeaderControl::GetSections() {
    if (FSections == nullptr)
        FSections = FSectionsClass(this);
    return *FSections;
}

void TCustomHeaderControl::SetSections(TCustomHeaderSections* Value) {
    FClickSection = FClickBase = FSizeSection = nullptr;
    FSectionTrackState = tsTrackEnd;
    GetSections().Assign(Value);
}

void TCustomHeaderControl::SetSpacing(int NewValue) {
    FSpacing = std::max(NewValue, 0);
    Invalidate();
}

void TCustomHeaderControl::SetBevelWidth(int NewValue) {
    FBevelWidth = std::clamp(NewValue, 1, 20);
    Invalidate();
}

TCustomHeaderSection* TCustomHeaderControl::GetMouseHeader(int X, int Y) {
    if (FSections == nullptr || Y <= 1 || Y >= Height() - 1)
        return nullptr;
    for (int I = 0; I < FSections->Count(); ++I) {
        TCustomHeaderSection* S = FSections->GetItem(I);
        if (X > S->GetLeft() + 1 && X < S->GetRight() - 1)
            return S;
    }
    return nullptr;
}

TCustomHeaderSection* TCustomHeaderControl::SizingSection(int X) const {
    if (FSections == nullptr)
        return nullptr;
    for (int I = 0; I < FSections->Count(); ++I) {
        TCustomHeaderSection* S = FSections->GetItem(I);
        if (S->AllowSize() && X > S->GetRight() - 2 && X < S->GetRight() + 2)
            return S;
    }
    return nullptr;
}

void TCustomHeaderControl::UpdateHeader(TCustomHeaderSection* Header) {
    TRect R = ClientRect();
    std::int64_t Left = R.Left;
    for (int I = 0; I < Header->Index() && Left < MaxPosition; ++I)
        Left += FSections->GetItem(I)->Width() + FSpacing;
    R.Left = Position(Left);
    R.Right = R.Left + Header->Width();
    InvalidateRect(R);
    Update();
}

void TCustomHeaderControl::SectionClick(TCustomHeaderSection* Section) {
    FireEvent(OnSectionClick, this, Section);
}

void TCustomHeaderControl::SectionResize(TCustomHeaderSection* Section) {
    FireEvent(OnSectionResize, this, Section);
}

void TCustomHeaderControl::SectionTrack(TCustomHeaderSection* Section, int Width,
                                        TSectionTrackState State) {
    FireEvent(OnSectionTrack, this, Section, Width, State);
}

void TCustomHeaderControl::DrawSection(TCustomHeaderSection* Section, const TRect& Rect,
                                       bool Pressed) {
    TCanvas& C = Canvas();
    const std::string S = Section->Text();
    const TSize Extent = C.TextExtent(S);
    int X = Rect.Left + 3;
    if (Section->Alignment() == taRightJustify)
        X = Rect.Right - 3 - Extent.cx;
    else if (Section->Alignment() == taCenter)
        X = Rect.Left + (Rect.Right - Rect.Left - Extent.cx) / 2;
    X = std::max(X, Rect.Left + 3) + (Pressed ? 1 : 0);
    const int Y =
        std::max(Rect.Bottom + (Rect.Top - Rect.Bottom - Extent.cy) / 2, Rect.Bottom + 3) -
        (Pressed ? 1 : 0);
    C.TextOut(X, Y, S);
    C.ExcludeClipRect(::Rect(X, Y, X + Extent.cx - 1, Y + Extent.cy - 1));
    DrawBevel(C, Rect, FBevelWidth, Pressed);
    C.FillRect(::Rect(Rect.Left + FBevelWidth, Rect.Bottom + FBevelWidth, Rect.Right - FBevelWidth,
                      Rect.Top - FBevelWidth));
}

void TCustomHeaderControl::Redraw(const TRect& UpdateRect) {
    TCanvas& C = Canvas();
    C.Brush().SetColor(Color());
    C.Pen().SetColor(PenColor());
    if (FSections == nullptr)
        return;
    if (FSections->Count() == 0) {
        C.SetClipRect(ClientRect());
        DrawBevel(C, ClientRect(), FBevelWidth, false);
        const TRect R = ClientRect();
        C.FillRect(Rect(R.Left + FBevelWidth, R.Bottom + FBevelWidth, R.Right - FBevelWidth,
                        R.Top - FBevelWidth));
    } else {
        DrawSections(UpdateRect);
    }
    if (Dragging()) {
        C.SetClipRect(UpdateRect);
        DrawSizeLine();
    }
    C.DeleteClipRegion();
}

void TCustomHeaderControl::DrawSections(const TRect& UpdateRect) {
    TCanvas& C = Canvas();
    const TRect Client = ClientRect();
    const int Last = FSections->Count() - 1;
    std::int64_t Left = Client.Left;
    for (int I = 0; I <= Last && Left <= Width(); ++I) {
        TCustomHeaderSection* S = FSections->GetItem(I);
        TRect Rc = Client;
        Rc.Left = static_cast<int>(Left);
        Rc.Right = I == Last ? Width() - 1 : std::min(Rc.Left + S->Width() - 1, Width() - 1);
        const bool Pressed = S == FClickSection;
        const TRect Clip = Intersection(Rc, UpdateRect);
        if (!Clip.IsEmpty()) {
            C.SetClipRect(Clip);
            if (S->Style() == hsOwnerDraw && OnDrawSection)
                OnDrawSection(this, S, Rc, Pressed);
            else
                DrawSection(S, Rc, Pressed);
        }
        Left += S->Width();
        if (FSpacing > 0 && Left <= Width()) {
            const int GapLeft = static_cast<int>(Left);
            const int GapRight = Position(std::min<std::int64_t>(Left + FSpacing - 1, Width() - 1));
            const TRect Gap = Intersection(Rect(GapLeft, 0, GapRight, Client.Top), UpdateRect);
            if (!Gap.IsEmpty()) {
                C.SetClipRect(Gap);
                C.Brush().SetColor(Color());
                C.FillRect(Gap);
            }
        }
        Left += FSpacing;
    }
}

void TCustomHeaderControl::DrawSizeLine() {
    TCanvas& C = Canvas();
    C.Pen().SetColor(clBlack);
    C.Pen().SetMode(pmNot);
    C.MoveTo(FSizeX, 0);
    C.LineTo(FSizeX, Height());
    C.Pen().SetMode(pmCopy);
}

void TCustomHeaderControl::SetShape(int Shape) {
    FShape = Shape;
    SetCursor(Shape);
}

void TCustomHeaderControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (TCustomHeaderSection* S = SizingSection(X)) {
        SetShape(crHSplit);
        FSizeSection = S;
        FSizeStartX = FSizeX = S->GetRight();
        DrawSizeLine();
        FSectionTrackState = tsTrackBegin;
        SectionTrack(S, FSizeX - S->GetLeft(), tsTrackBegin);
        return;
    }
    if (ComponentState().Contains(csDesigning))
        return;
    TCustomHeaderSection* S = GetMouseHeader(X, Y);
    if (S == nullptr || !S->AllowClick())
        return;
    FClickBase = FClickSection = S;
    UpdateHeader(S);
}

void TCustomHeaderControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (Dragging() && FSizeSection != nullptr) {
        DrawSizeLine();
        FSizeX = X >= Width() ? Width() : std::max(X, FSizeSection->GetLeft());
        DrawSizeLine();
        FSectionTrackState = tsTrackMove;
        SectionTrack(FSizeSection, FSizeX - FSizeSection->GetLeft(), tsTrackMove);
        return;
    }
    if (FClickBase != nullptr) {
        TCustomHeaderSection* H = GetMouseHeader(X, Y);
        if (H != FClickSection) {
            if (TCustomHeaderSection* Pressed = FClickSection) {
                FClickSection = nullptr;
                UpdateHeader(Pressed);
            } else if (H == FClickBase) {
                FClickSection = H;
                UpdateHeader(H);
            }
        }
    } else if (SizingSection(X) != nullptr) {
        SetShape(crHSplit);
        return;
    }
    if (FShape != 0)
        SetShape(0);
    TControl::MouseMove(Shift, X, Y);
}

void TCustomHeaderControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (Dragging() && FSizeSection != nullptr) {
        TCustomHeaderSection* S = FSizeSection;
        DrawSizeLine();
        SetShape(0);
        FSizeX = std::max(FSizeX, S->GetLeft());
        S->SetWidth(FSizeX - S->GetLeft());
        FSectionTrackState = tsTrackEnd;
        SectionTrack(S, S->Width(), tsTrackEnd);
        SectionResize(S);
        FSizeSection = nullptr;
        return;
    }
    if (FClickBase == nullptr)
        return;
    TCustomHeaderSection* Base = FClickBase;
    TCustomHeaderSection* H = GetMouseHeader(X, Y);
    FClickSection = FClickBase = nullptr;
    UpdateHeader(Base);
    if (H == Base)
        SectionClick(Base);
}

void TCustomHeaderControl::MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseDblClick(Button, Shift, X, Y);
    if (Button != mbLeft || ComponentState().Contains(csDesigning))
        return;
    TCustomHeaderSection* S = GetMouseHeader(X, Y);
    if (S == nullptr || !S->AllowClick())
        return;
    FClickSection = S;
    UpdateHeader(S);
    DosSleep(VisiblePressMs);
    FClickSection = nullptr;
    UpdateHeader(S);
    SectionClick(S);
}

void TCustomHeaderControl::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                           std::size_t DataLen) {
    if (ResName != ResHeaders) {
        TControl::ReadSCUResource(ResName, Data, DataLen);
        return;
    }
    FClickSection = FClickBase = FSizeSection = nullptr;
    FSectionTrackState = tsTrackEnd;
    GetSections().Clear();
    ReadHeaderRecords(Data, DataLen, [this](const THeaderRecord& R) {
        ApplyHeaderRecord(*GetSections().Add(), R);
    });
}

bool TCustomHeaderControl::WriteSCUResource(TResourceStream& Stream) {
    if (!TControl::WriteSCUResource(Stream))
        return false;
    if (FSections == nullptr || FSections->Count() == 0)
        return true;
    return WriteHeaderResource(Stream, FSections->Count(),
                               [this](int I) { return HeaderRecordOf(*FSections->GetItem(I)); });
}

void InitCustomHeaderControlUnit() {
    RegisterClasses({&TCustomHeaderControl::ClassInfo()});
    AddClassPropertyEditor<TCustomHeaderSectionsPropertyEditor>(TCustomHeaderSections::ClassInfo());
}
