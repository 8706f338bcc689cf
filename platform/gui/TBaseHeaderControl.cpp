// The header base: section bounds and positions, the collection's repaints, the hit test,
// press and click, the sizing drag with its inverted line, and the stored sections.
#include "platform/gui/TBaseHeaderControl.h"

#include "platform/gui/HeaderRecords.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TScreen.h"
#include "platform/os/DosSleep.h"

#include <algorithm>

namespace {

// How long a double-clicked section shows pressed.
constexpr unsigned VisiblePressMs = 20;

} // namespace

void TBaseHeaderSection::SetWidth(int Value) {
    Value = std::min(std::max(Value, FMinWidth), FMaxWidth);
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed(true);
}

void TBaseHeaderSection::SetMinWidth(int Value) {
    FMinWidth = std::clamp(Value, 0, FMaxWidth);
    SetWidth(FWidth);
}

void TBaseHeaderSection::SetMaxWidth(int Value) {
    FMaxWidth = std::clamp(Value, FMinWidth, 10000);
    SetWidth(FWidth);
}

void TBaseHeaderSection::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed(false);
}

void TBaseHeaderSection::SetStyle(THeaderSectionStyle Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed(false);
}

int TBaseHeaderSection::GetLeft() const {
    auto* Sections = dynamic_cast<TBaseHeaderSections*>(Collection());
    if (Sections == nullptr)
        return 0;
    const std::int64_t Gap = Sections->SectionGap();
    const int Before = Index();
    std::int64_t X = 0;
    for (int I = 0; I < Before && X < MaxHeaderPosition; ++I)
        X += Sections->Section(I)->Width() + Gap;
    return static_cast<int>(std::min(X, MaxHeaderPosition));
}

void TBaseHeaderSection::AssignSection(const TBaseHeaderSection& Other) {
    FMinWidth = Other.FMinWidth;
    FMaxWidth = Other.FMaxWidth;
    FAlignment = Other.FAlignment;
    FStyle = Other.FStyle;
    FAllowClick = Other.FAllowClick;
    FAllowSize = Other.FAllowSize;
    SetWidth(Other.FWidth);
    SetText(Other.Text());
}

TBaseHeaderSections::TBaseHeaderSections(TCollectionItemClass ItemClass,
                                         TBaseHeaderControl* HeaderControl, int Divider)
    : TCollection(ItemClass, HeaderControl), FHeaderControl(HeaderControl), FDivider(Divider) {}

std::int64_t TBaseHeaderSections::SectionGap() const {
    return FDivider + (FHeaderControl != nullptr ? FHeaderControl->Spacing() : 0);
}

void TBaseHeaderSections::Update(TCollectionItem* Item) {
    if (FHeaderControl == nullptr)
        return;
    if (Item == nullptr)
        FHeaderControl->Invalidate();
    else
        FHeaderControl->UpdateHeader(static_cast<TBaseHeaderSection*>(Item));
}

TBaseHeaderControl::TBaseHeaderControl(TComponent* AOwner, TSectionsMaker Maker, int Spacing)
    : TControl(AOwner), FSectionsMaker(Maker), FSpacing(Spacing) {}

TBaseHeaderControl::~TBaseHeaderControl() {
    delete FSections;
}

TBaseHeaderSections& TBaseHeaderControl::HeaderSections() {
    if (FSections == nullptr)
        FSections = FSectionsMaker(this);
    return *FSections;
}

void TBaseHeaderControl::EndMouseActions() {
    FClickSection = FClickBase = FSizeSection = nullptr;
    FTrackState = tsTrackEnd;
}

void TBaseHeaderControl::SetSections(TBaseHeaderSections* Value) {
    EndMouseActions();
    HeaderSections().Assign(Value);
}

void TBaseHeaderControl::SetSpacing(int Value) {
    FSpacing = std::max(Value, 0);
    Invalidate();
}

void TBaseHeaderControl::SetBevelWidth(int Value) {
    FBevelWidth = std::clamp(Value, 1, 20);
    Invalidate();
}

// The sections are walked with their edges added up as they come, so that a pointer move
// costs one pass however many sections there are.
TBaseHeaderSection* TBaseHeaderControl::FirstSection(
    const std::function<bool(const TBaseHeaderSection& Section, int Left)>& Found) const {
    if (FSections == nullptr)
        return nullptr;
    const std::int64_t Gap = FSections->SectionGap();
    std::int64_t Left = 0;
    for (int I = 0; I < FSections->Count(); ++I) {
        TBaseHeaderSection* S = FSections->Section(I);
        if (Found(*S, static_cast<int>(std::min(Left, MaxHeaderPosition))))
            return S;
        if (Left < MaxHeaderPosition)
            Left += S->Width() + Gap;
    }
    return nullptr;
}

TBaseHeaderSection* TBaseHeaderControl::GetMouseHeader(int X, int Y) {
    if (Y <= 1 || Y >= Height() - 1)
        return nullptr;
    return FirstSection([X](const TBaseHeaderSection& S, int Left) {
        return X > Left + 1 && X < Left + S.Width() - 1;
    });
}

TBaseHeaderSection* TBaseHeaderControl::SizingSection(int X) {
    return FirstSection([X](const TBaseHeaderSection& S, int Left) {
        const int Right = Left + S.Width();
        return S.AllowSize() && X > Right - 2 && X < Right + 2;
    });
}

bool TBaseHeaderControl::CanClick(TBaseHeaderSection* Section) {
    return Section->AllowClick();
}

// The line inverts what lies beneath it, so drawing it again at the same place removes it.
void TBaseHeaderControl::DrawTrackLine() {
    TCanvas& C = Canvas();
    C.Pen().SetColor(clBlack);
    C.Pen().SetMode(pmNot);
    C.MoveTo(FSizeX, 0);
    C.LineTo(FSizeX, Height() - 1);
    C.Pen().SetMode(pmCopy);
}

void TBaseHeaderControl::SetShape(int Shape) {
    FShape = Shape;
    SetCursor(Shape);
}

void TBaseHeaderControl::StartSizing(TBaseHeaderSection* Section) {
    FSizeSection = Section;
    FSizeX = Section->GetRight();
    SetShape(crHSplit);
    DrawTrackLine();
    FTrackState = tsTrackBegin;
    SectionTrack(Section, FSizeX - Section->GetLeft(), tsTrackBegin);
}

void TBaseHeaderControl::StartPress(TBaseHeaderSection* Section) {
    FClickBase = FClickSection = Section;
    UpdateHeader(Section);
}

void TBaseHeaderControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (TBaseHeaderSection* S = SizingSection(X)) {
        StartSizing(S);
        return;
    }
    TBaseHeaderSection* S = GetMouseHeader(X, Y);
    if (S != nullptr && CanPress(S))
        StartPress(S);
}

bool TBaseHeaderControl::TrackSizing(int X) {
    if (!Tracking() || FSizeSection == nullptr)
        return false;
    DrawTrackLine();
    FSizeX = X >= Width() ? Width() : std::max(X, FSizeSection->GetLeft());
    DrawTrackLine();
    FTrackState = tsTrackMove;
    SectionTrack(FSizeSection, FSizeX - FSizeSection->GetLeft(), tsTrackMove);
    return true;
}

bool TBaseHeaderControl::FollowPress(int X, int Y) {
    if (FClickBase == nullptr)
        return false;
    TBaseHeaderSection* H = GetMouseHeader(X, Y);
    if (H == FClickSection)
        return true;
    if (TBaseHeaderSection* Pressed = FClickSection) {
        FClickSection = nullptr;
        UpdateHeader(Pressed);
    } else if (H == FClickBase) {
        FClickSection = H;
        UpdateHeader(H);
    }
    return true;
}

void TBaseHeaderControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (Tracking() && FSizeSection != nullptr) {
        TBaseHeaderSection* S = FSizeSection;
        DrawTrackLine();
        FTrackState = tsTrackEnd;
        SetShape(0);
        FSizeX = std::max(FSizeX, S->GetLeft());
        S->SetWidth(FSizeX - S->GetLeft());
        SectionTrack(S, S->Width(), tsTrackEnd);
        SectionResize(S);
        FSizeSection = nullptr;
        return;
    }
    if (FClickBase == nullptr)
        return;
    TBaseHeaderSection* Base = FClickBase;
    TBaseHeaderSection* H = GetMouseHeader(X, Y);
    FClickSection = FClickBase = nullptr;
    UpdateHeader(Base);
    if (H == Base)
        SectionClick(Base);
}

void TBaseHeaderControl::MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseDblClick(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    TBaseHeaderSection* S = GetMouseHeader(X, Y);
    if (S == nullptr || !CanClick(S))
        return;
    FClickSection = S;
    UpdateHeader(S);
    DosSleep(VisiblePressMs);
    FClickSection = nullptr;
    UpdateHeader(S);
    SectionClick(S);
}

void TBaseHeaderControl::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                         std::size_t DataLen) {
    if (ResName != ResHeaders) {
        TControl::ReadSCUResource(ResName, Data, DataLen);
        return;
    }
    // One repaint for all the records: a repaint per stored value costs a scan of the
    // sections before it each time.
    TBaseHeaderSections& Sections = HeaderSections();
    const TUpdateBracket Bracket(Sections);
    ReadHeaderRecords(Data, DataLen, [&Sections](const THeaderRecord& R) {
        ApplyHeaderRecord(*static_cast<TBaseHeaderSection*>(Sections.Add()), R);
    });
}

bool TBaseHeaderControl::WriteSCUResource(TResourceStream& Stream) {
    if (!TControl::WriteSCUResource(Stream))
        return false;
    if (FSections == nullptr || FSections->Count() == 0)
        return true;
    return WriteHeaderResource(Stream, FSections->Count(),
                               [this](int I) { return HeaderRecordOf(*FSections->Section(I)); });
}

TPoint SectionTextOrigin(TAlignment Alignment, const TRect& Rect, TSize Extent, bool Pressed) {
    int X = Rect.Left + 3;
    if (Alignment == taRightJustify)
        X = Rect.Right - 3 - Extent.cx;
    else if (Alignment == taCenter)
        X = Rect.Left + (Rect.Right - Rect.Left - Extent.cx) / 2;
    X = std::max(X, Rect.Left + 3) + (Pressed ? 1 : 0);
    const int Y =
        std::max(Rect.Bottom + (Rect.Top - Rect.Bottom - Extent.cy) / 2, Rect.Bottom + 3) -
        (Pressed ? 1 : 0);
    return TPoint{X, Y};
}
