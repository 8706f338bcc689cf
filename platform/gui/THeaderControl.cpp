// Header controls: sections, their painting, press and resize tracking, stored sections.
#include "platform/gui/THeaderControl.h"

#include "platform/core/TResourceStream.h"
#include "platform/gui/HeaderRecords.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TScreen.h"
#include "platform/os/DosSleep.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Section edges stay below this, so that adding a width or the spacing cannot overflow.
constexpr std::int64_t MaxLeft = std::numeric_limits<int>::max() / 2;
// How long a double-clicked section shows pressed.
constexpr unsigned VisiblePressMs = 20;

THeaderSections* MakeHeaderSections(THeaderControl* Owner) {
    return new THeaderSections(Owner);
}

} // namespace

void THeaderSection::SetText(const std::string& Value) {
    if (Value == FText)
        return;
    FText = Value;
    Changed(false);
}

void THeaderSection::SetWidth(int Value) {
    Value = std::min(std::max(Value, FMinWidth), FMaxWidth);
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed(true);
}

void THeaderSection::SetMinWidth(int Value) {
    FMinWidth = std::clamp(Value, 0, FMaxWidth);
    SetWidth(FWidth);
}

void THeaderSection::SetMaxWidth(int Value) {
    FMaxWidth = std::clamp(Value, FMinWidth, 10000);
    SetWidth(FWidth);
}

void THeaderSection::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed(false);
}

void THeaderSection::SetStyle(THeaderSectionStyle Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed(false);
}

int THeaderSection::Left() const {
    auto* Sections = dynamic_cast<THeaderSections*>(Collection());
    if (Sections == nullptr)
        return 0;
    const std::int64_t Spacing =
        Sections->HeaderControl() != nullptr ? Sections->HeaderControl()->Spacing() : 0;
    // Each section is followed by a one-pixel gap and the spacing.
    std::int64_t X = 0;
    for (int I = 0; I < Index() && X < MaxLeft; ++I)
        X += Sections->Items(I)->Width() + 1 + Spacing;
    return static_cast<int>(std::min(X, MaxLeft));
}

void THeaderSection::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<THeaderSection*>(Source);
    if (Other == nullptr) {
        TCollectionItem::Assign(Source);
        return;
    }
    if (Other == this)
        return;
    FMinWidth = Other->FMinWidth;
    FMaxWidth = Other->FMaxWidth;
    FAlignment = Other->FAlignment;
    FStyle = Other->FStyle;
    FAllowClick = Other->FAllowClick;
    FAllowSize = Other->FAllowSize;
    SetWidth(Other->FWidth);
    SetText(Other->FText);
}

THeaderSections::THeaderSections(THeaderControl* HeaderControl)
    : TCollection(CollectionItemClass<THeaderSection>, HeaderControl),
      FHeaderControl(HeaderControl) {}

const TClass& THeaderSections::ClassInfo() {
    static const TClass Info("THeaderSections", &TCollection::ClassInfo(), {}, {}, {}, {}, {});
    return Info;
}

void THeaderSections::Update(TCollectionItem* Item) {
    if (FHeaderControl == nullptr)
        return;
    if (Item == nullptr)
        FHeaderControl->Invalidate();
    else
        FHeaderControl->UpdateHeader(static_cast<THeaderSection*>(Item));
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
    : TControl(AOwner), FSectionsMaker(MakeHeaderSections) {}

THeaderControl::~THeaderControl() {
    delete FSections;
}

void THeaderControl::SetupComponent() {
    TControl::SetupComponent();
    SetName("HeaderControl");
    SetColor(clDlgWindow);
    SetBounds(Left(), Bottom(), 200, 50);
    SetAlign(alTop);
}

THeaderSections& THeaderControl::Sections() {
    if (FSections == nullptr)
        FSections = FSectionsMaker(this);
    return *FSections;
}

void THeaderControl::SetSections(THeaderSections* Value) {
    FClickSection = FClickBase = FSizeSection = nullptr;
    FTrackState = tsTrackEnd;
    Sections().Assign(Value);
}

void THeaderControl::SetSpacing(int Value) {
    FSpacing = std::max(Value, 0);
    Invalidate();
}

void THeaderControl::SetBevelWidth(int Value) {
    FBevelWidth = std::clamp(Value, 1, 20);
    Invalidate();
}

THeaderSection* THeaderControl::GetMouseHeader(int X, int Y) {
    if (FSections == nullptr || Y <= 1 || Y >= Height() - 1)
        return nullptr;
    for (int I = 0; I < FSections->Count(); ++I) {
        THeaderSection* S = FSections->Items(I);
        if (X > S->Left() + 1 && X < S->Right() - 1)
            return S;
    }
    return nullptr;
}

THeaderSection* THeaderControl::SizingSection(int X) {
    if (FSections == nullptr)
        return nullptr;
    for (int I = 0; I < FSections->Count(); ++I) {
        THeaderSection* S = FSections->Items(I);
        if (S->AllowSize() && X > S->Right() - 2 && X < S->Right() + 2)
            return S;
    }
    return nullptr;
}

void THeaderControl::UpdateHeader(THeaderSection* Section) {
    const int L = Section->Left();
    InvalidateRect(Rect(L, 0, std::min(L + Section->Width(), Width() - 1), Height() - 1));
    // Painted at once: a press must show before the click's handler runs.
    Update();
}

void THeaderControl::SectionClick(THeaderSection* Section) {
    if (OnSectionClick)
        OnSectionClick(this, Section);
}

void THeaderControl::SectionResize(THeaderSection* Section) {
    if (OnSectionResize)
        OnSectionResize(this, Section);
}

void THeaderControl::SectionTrack(THeaderSection* Section, int Width, TSectionTrackState State) {
    if (OnSectionTrack)
        OnSectionTrack(this, Section, Width, State);
}

void THeaderControl::DrawSection(THeaderSection* Section, const TRect& R, bool Pressed) {
    TCanvas& C = Canvas();
    C.Brush().SetColor(Color());
    C.FillRect(R);
    for (int I = 0; I < FBevelWidth; ++I) {
        const TRect B = Rect(R.Left + I, R.Bottom + I, R.Right - I, R.Top - I);
        if (Pressed)
            C.ShadowedBorder(B, clGray, clWhite);
        else
            C.ShadowedBorder(B, clWhite, clGray);
    }
    C.SetFont(Font());
    C.Pen().SetColor(PenColor());
    C.Brush().SetMode(bmTransparent);
    const TSize Extent = C.TextExtent(Section->Text());
    int X = R.Left + 3;
    if (Section->Alignment() == taRightJustify)
        X = R.Right - 3 - Extent.cx;
    else if (Section->Alignment() == taCenter)
        X = R.Left + (R.Right - R.Left - Extent.cx) / 2;
    X = std::max(X, R.Left + 3) + (Pressed ? 1 : 0);
    const int Y =
        std::max(R.Bottom + (R.Top - R.Bottom - Extent.cy) / 2, R.Bottom + 3) - (Pressed ? 1 : 0);
    C.TextOut(X, Y, Section->Text());
    C.Brush().SetMode(bmOpaque);
}

void THeaderControl::Redraw(const TRect& Area) {
    TControl::Redraw(Area);
    if (FSections == nullptr)
        return;
    TCanvas& C = Canvas();
    for (int I = 0; I < FSections->Count(); ++I) {
        THeaderSection* S = FSections->Items(I);
        const int L = S->Left();
        if (L > Width() - 1)
            break;
        const TRect R = Rect(L, 0, std::min(L + S->Width(), Width() - 1), Height() - 1);
        C.SetClipRect(R);
        const bool Pressed = S == FClickSection;
        if (S->Style() == hsOwnerDraw && OnDrawSection)
            OnDrawSection(this, S, R, Pressed);
        else
            DrawSection(S, R, Pressed);
        C.DeleteClipRegion();
    }
    if (Tracking())
        DrawTrackLine();
}

// The line inverts what lies beneath it, so drawing it again at the same place removes it.
void THeaderControl::DrawTrackLine() {
    TCanvas& C = Canvas();
    C.Pen().SetColor(clBlack);
    C.Pen().SetMode(pmNot);
    C.MoveTo(FSizeX, 0);
    C.LineTo(FSizeX, Height() - 1);
    C.Pen().SetMode(pmCopy);
}

void THeaderControl::SetShape(int Shape) {
    FShape = Shape;
    SetCursor(Shape);
}

void THeaderControl::StartSizing(THeaderSection* Section) {
    FSizeSection = Section;
    FSizeX = Section->Right();
    SetShape(crHSplit);
    DrawTrackLine();
    FTrackState = tsTrackBegin;
    SectionTrack(Section, FSizeX - Section->Left(), tsTrackBegin);
}

void THeaderControl::StartPress(THeaderSection* Section) {
    FClickBase = FClickSection = Section;
    UpdateHeader(Section);
}

void THeaderControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (THeaderSection* S = SizingSection(X)) {
        StartSizing(S);
        return;
    }
    THeaderSection* S = GetMouseHeader(X, Y);
    if (S != nullptr && S->AllowClick())
        StartPress(S);
}

void THeaderControl::MouseMove(TShiftState Shift, int X, int Y) {
    TControl::MouseMove(Shift, X, Y);
    if (Tracking() && FSizeSection != nullptr) {
        DrawTrackLine();
        FSizeX = X >= Width() ? Width() : std::max(X, FSizeSection->Left());
        DrawTrackLine();
        FTrackState = tsTrackMove;
        SectionTrack(FSizeSection, FSizeX - FSizeSection->Left(), tsTrackMove);
        return;
    }
    if (FClickBase != nullptr) {
        THeaderSection* H = GetMouseHeader(X, Y);
        if (H != FClickSection) {
            THeaderSection* Old = FClickSection;
            if (Old != nullptr) {
                FClickSection = nullptr;
                UpdateHeader(Old);
            } else if (H == FClickBase) {
                FClickSection = H;
                UpdateHeader(H);
            }
        }
        return;
    }
    const bool OverEdge = SizingSection(X) != nullptr;
    if (OverEdge && FShape != crHSplit)
        SetShape(crHSplit);
    else if (!OverEdge && FShape != 0)
        SetShape(0);
}

void THeaderControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (Tracking() && FSizeSection != nullptr) {
        THeaderSection* S = FSizeSection;
        DrawTrackLine();
        FTrackState = tsTrackEnd;
        SetShape(0);
        FSizeX = std::max(FSizeX, S->Left());
        S->SetWidth(FSizeX - S->Left());
        SectionTrack(S, S->Width(), tsTrackEnd);
        SectionResize(S);
        FSizeSection = nullptr;
        return;
    }
    if (FClickBase == nullptr)
        return;
    THeaderSection* Base = FClickBase;
    THeaderSection* H = GetMouseHeader(X, Y);
    FClickSection = FClickBase = nullptr;
    UpdateHeader(Base);
    if (H == Base)
        SectionClick(Base);
}

void THeaderControl::MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseDblClick(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    THeaderSection* S = GetMouseHeader(X, Y);
    if (S == nullptr || !S->AllowClick())
        return;
    FClickSection = S;
    UpdateHeader(S);
    DosSleep(VisiblePressMs);
    FClickSection = nullptr;
    UpdateHeader(S);
    SectionClick(S);
}

void THeaderControl::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                     std::size_t DataLen) {
    if (ResName != ResHeaders) {
        TControl::ReadSCUResource(ResName, Data, DataLen);
        return;
    }
    ReadHeaderRecords(Data, DataLen,
                      [this](const THeaderRecord& R) { ApplyHeaderRecord(*Sections().Add(), R); });
}

bool THeaderControl::WriteSCUResource(TResourceStream& Stream) {
    if (!TControl::WriteSCUResource(Stream))
        return false;
    if (FSections == nullptr || FSections->Count() == 0)
        return true;
    return WriteHeaderResource(Stream, FSections->Count(),
                               [this](int I) { return HeaderRecordOf(*FSections->Items(I)); });
}
