// The cool bar: its sections, painting, hot tracking and stored image data.
#include "controls/coolbar2.h"

#include "controls/CoolSectionsEditor.h"
#include "controls/CustomHeaderControl.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ListError.h"
#include "platform/core/TResourceStream.h"
#include "platform/gui/ColorIdents.h"
#include "platform/gui/HeaderRecords.h"
#include "platform/gui/ResourceBytes.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TImageList.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/TTimer.h"

#include <algorithm>
#include <cstdint>

namespace {

// Paints a header control as a bar of sections with text and images and highlights the one under
// the mouse. SetupComponent installs a factory that makes the section collection a TCoolSections2,
// on which the casts elsewhere rely. Redraw walks the sections from left to right and gives each
// to the owner's handler or to DrawSection. FActiveSection links input and painting: MouseMove
// sets it, the timer clears it once the pointer has left, and Redraw draws that section hot. Image
// indexes and the disabled flag are stored in a resource of their own and matched to the sections
// by position.
const char* const ResCoolHeaders = "rnCoolHeaders";
constexpr int MouseTimerInterval = 50;

TBaseHeaderSections* MakeCoolSections(TBaseHeaderControl* Owner) {
    // The cast holds because the factory is installed by TCoolBar2, which is a THeaderControl.
    return new TCoolSections2(static_cast<THeaderControl*>(Owner));
}

// A modulo in 0 .. Divisor - 1 for any sign of Value.
int Wrapped(int Value, int Divisor) {
    // The remainder in C++ takes the sign of Value: -1 % 32 is -1, which becomes 31. Divisor must
    // be positive.
    const int M = Value % Divisor;
    return M < 0 ? M + Divisor : M;
}

// Sets every pixel whose X + Y is even, counted from the lower left corner, to colour 0.
void Checker(TBitmap& Bitmap) {
    TCanvas& C = Bitmap.Canvas();
    // Row 0 starts at X 0, row 1 at X 1, row 2 at 0 again, which gives the checkerboard.
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = Y % 2; X < Bitmap.Width(); X += 2)
            C.SetPixels(X, Y, clBlack);
}

// The image of one section as it is drawn: a copy of the bitmap and of its mask.
struct TSectionImage {
    // Being copies, they can be changed by Checker without touching the image list.
    TBitmap Bitmap;
    TBitmap Mask;
    bool Chosen() const { return !Bitmap.Empty(); }
};

void Fetch(const TImageList& Images, int Index, TSectionImage& Image) {
    Images.GetBitmap(Index, Image.Bitmap);
    Images.GetMask(Index, Image.Mask);
}

} // namespace

TCoolSection2::TCoolSection2() {
    SetAllowSize(false);
    SetWidth(60);
    SetAlignment(taCenter);
}

// Like the three setters below, reports only a real change, so setting an equal value causes no
// update.
void TCoolSection2::SetImage(int Value) {
    if (Value == FImage)
        return;
    FImage = Value;
    Changed(false);
}

void TCoolSection2::SetHotImage(int Value) {
    if (Value == FHotImage)
        return;
    FHotImage = Value;
    Changed(false);
}

void TCoolSection2::SetDisabledImage(int Value) {
    if (Value == FDisabledImage)
        return;
    FDisabledImage = Value;
    Changed(false);
}

void TCoolSection2::SetDisabled(bool Value) {
    if (Value == FDisabled)
        return;
    FDisabled = Value;
    Changed(false);
}

void TCoolSection2::Assign(TPersistent* Source) {
    // The inherited part copies what all header sections share. A source of another class ends
    // there and leaves the image indexes and the disabled flag as they are.
    THeaderSection::Assign(Source);
    auto* Other = dynamic_cast<TCoolSection2*>(Source);
    if (Other == nullptr || Other == this)
        return;
    SetImage(Other->FImage);
    SetHotImage(Other->FHotImage);
    SetDisabledImage(Other->FDisabledImage);
    SetDisabled(Other->FDisabled);
}

TCoolSections2::TCoolSections2(THeaderControl* HeaderControl) : THeaderSections(HeaderControl) {
    // Makes the collection create TCoolSection2 items, the class GetSection checks for.
    SetItemClass(CollectionItemClass<TCoolSection2>);
}

const TClass& TCoolSections2::ClassInfo() {
    static const TClass Info("TCoolSections2", &THeaderSections::ClassInfo(), {}, {}, {}, {}, {});
    return Info;
}

TCoolSection2* TCoolSections2::GetSection(int Index) const {
    // An item of another class is reported in the same way as a bad index, so callers never get
    // null.
    auto* Section = dynamic_cast<TCoolSection2*>(Items(Index));
    if (Section == nullptr)
        RaiseListIndexError(Index);
    return Section;
}

const TClass& TCoolBar2::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TCoolBar2>("TCoolBar2", &THeaderControl::ClassInfo())
            .Reference("Images", &TCoolBar2::Images, &TCoolBar2::SetImages)
            .Property("Flat", &TCoolBar2::Flat, &TCoolBar2::SetFlat)
            .ClassProperty("Sections", TCoolSections2::ClassInfo(), &TCoolBar2::GetSections)
            .ColorProperty("HotColor", &TCoolBar2::HotColor, &TCoolBar2::SetHotColor, ColorIdents())
            .Property("ShowText", &TCoolBar2::ShowText, &TCoolBar2::SetShowText)
            .Property("ShowImages", &TCoolBar2::ShowImages, &TCoolBar2::SetShowImages)
            .Event("OnDrawSection", &TCoolBar2::OnDrawSection)
            .Build();
    return Info;
}

TCoolBar2::TCoolBar2(TComponent* AOwner) : THeaderControl(AOwner) {}

TCoolBar2::~TCoolBar2() = default;

void TCoolBar2::SetupComponent() {
    THeaderControl::SetupComponent();
    SetName("CoolBar");
    // Must come before the sections are first asked for, since GetSections casts without a check.
    SetSectionsClass(MakeCoolSections);
    FMouseTimer = CreateComponent<TTimer>(this);
    FMouseTimer->SetComponentState(FMouseTimer->ComponentState() + csDetail);
    FMouseTimer->SetInterval(MouseTimerInterval);
    FMouseTimer->OnTimer = [this](TObject* Sender) { EvFMouseTimer(Sender); };
}

TCoolSections2& TCoolBar2::GetSections() {
    return static_cast<TCoolSections2&>(Sections());
}

TCoolSection2* TCoolBar2::CoolSection(TBaseHeaderSection* Section) const {
    return dynamic_cast<TCoolSection2*>(Section);
}

void TCoolBar2::SetFlat(bool Value) {
    if (Value == FFlat)
        return;
    FFlat = Value;
    Invalidate();
}

void TCoolBar2::SetShowText(bool Value) {
    if (Value == FShowText)
        return;
    FShowText = Value;
    Invalidate();
}

void TCoolBar2::SetShowImages(bool Value) {
    if (Value == FShowImages)
        return;
    FShowImages = Value;
    Invalidate();
}

void TCoolBar2::SetImages(TImageList* Value) {
    if (Value == FImages)
        return;
    // Moves the free notification from the old list to the new one, so that Notification can clear
    // FImages before a later paint uses a destroyed list.
    if (FImages != nullptr)
        FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (FImages != nullptr)
        FImages->FreeNotification(this);
    Invalidate();
}

void TCoolBar2::SetBackgroundBitmap(const TBitmap* Bitmap) {
    // Setting the bar's own bitmap again must stop here, because the reset below would destroy it
    // before it could be copied.
    if (Bitmap != nullptr && Bitmap == FBackgroundBitmap.get())
        return;
    FBackgroundBitmap.reset();
    if (Bitmap != nullptr && !Bitmap->Empty()) {
        FBackgroundBitmap = std::make_unique<TBitmap>();
        // The bar keeps a copy, so the caller remains free to change or delete its bitmap. Null or
        // an empty bitmap leaves none, and the background is then filled with the bar's colour.
        FBackgroundBitmap->Assign(*Bitmap);
    }
    Invalidate();
}

void TCoolBar2::Notification(TComponent* AComponent, TOperation Operation) {
    THeaderControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImages)
        FImages = nullptr;
}

void TCoolBar2::Redraw(const TRect& UpdateRect) {
    TCanvas& C = Canvas();
    C.SetClipRect(UpdateRect);
    C.Pen().SetColor(clGray);
    // Y 0 is the bottom row; it gets the gray line, and the sections start at 1 above it.
    C.MoveTo(0, 0);
    C.LineTo(Width() - 1, 0);
    TRect Rc = ClientRect();
    Rc.Bottom = 1;
    // Held in 64 bits so that adding up very large widths cannot overflow before the limit below
    // is applied.
    std::int64_t Left = 0;
    const TCoolSections2& Sections = GetSections();
    for (int I = 0; I < Sections.Count() && Left <= Width() - 1; ++I) {
        TCoolSection2* S = Sections.GetSection(I);
        Rc.Left = static_cast<int>(Left);
        // Edges are inclusive. With a width of 60 and a spacing of 2, the first section covers 0
        // to 60, the gap 61 and 62, and the next section starts at 63.
        Rc.Right = std::min(Rc.Left + S->Width(), Width() - 1);
        const bool Pressed = S == ClickSection();
        const bool Hot = S == FActiveSection;
        const bool Enabled = !S->Disabled();
        // Sections outside the area to be updated are skipped, and the others cannot draw beyond
        // their own rectangle.
        const TRect Clip = Intersect(Rc, UpdateRect);
        if (!Clip.IsEmpty()) {
            C.SetClipRect(Clip);
            // An owner-drawn section without a handler is drawn in the normal way.
            if (S->Style() == hsOwnerDraw && OnDrawSection)
                OnDrawSection(this, S, Rc, Pressed, Hot, Enabled);
            else
                DrawSection(S, Rc, Pressed, Hot, Enabled);
        }
        const std::int64_t GapRight =
            std::min<std::int64_t>(std::int64_t(Rc.Right) + Spacing(),
                                   std::min<std::int64_t>(Width() - 1, MaxHeaderPosition));
        const TRect Gap =
            Intersect(Rect(Rc.Right + 1, Rc.Bottom, int(GapRight), Rc.Top), UpdateRect);
        if (Spacing() > 0 && !Gap.IsEmpty()) {
            C.SetClipRect(Gap);
            DrawBackground(Gap, 0, 0);
        }
        // The extra 1 belongs to the inclusive right edge; the limit keeps the later casts to int
        // in range.
        Left = std::min(Left + S->Width() + Spacing() + 1, MaxHeaderPosition);
    }
    // What is left to the right of the last section. If the sections reach the edge, the rectangle
    // comes out empty and nothing is filled.
    const TRect Rest = Intersect(
        Rect(int(std::min<std::int64_t>(Left, Width())), 1, Width() - 1, Rc.Top), UpdateRect);
    if (!Rest.IsEmpty()) {
        C.SetClipRect(Rest);
        DrawBackground(Rest, 0, 0);
    }
    // Drawn after everything else, with the clip widened again, so that no section covers the
    // line.
    if (Tracking()) {
        C.SetClipRect(UpdateRect);
        DrawTrackLine();
    }
    C.DeleteClipRegion();
}

void TCoolBar2::DrawSection(TCoolSection2* Section, const TRect& Rect, bool Pressed, bool Hot,
                            bool Enabled) {
    TCanvas& C = Canvas();
    const std::string S = Section->Text();
    const bool DrawText = !S.empty() && FShowText;
    // Without text the extent stays zero, and the image alone decides the layout.
    const TSize Extent = DrawText ? C.TextExtent(S) : TSize{};
    const int CX = Extent.cx;
    const int CY = Extent.cy;

    TSectionImage Image;
    if (FImages != nullptr && FShowImages && FImages->Count() > 0) {
        const auto Valid = [this](int Index) { return Index >= 0 && Index < FImages->Count(); };
        if (!Enabled) {
            // A disabled image that is set but out of range falls through to the normal image
            // below, drawn without the checker. Only -1 asks for the checkered normal image.
            if (Section->DisabledImage() != -1) {
                if (Valid(Section->DisabledImage()))
                    Fetch(*FImages, Section->DisabledImage(), Image);
            } else if (Valid(Section->Image())) {
                Fetch(*FImages, Section->Image(), Image);
                Checker(Image.Bitmap);
                // The mask gets the same pattern: there the AND clears the target and the OR adds
                // black, so the checker shows in the transparent parts as well.
                if (!Image.Mask.Empty())
                    Checker(Image.Mask);
            }
        } else if (Hot && Valid(Section->HotImage())) {
            Fetch(*FImages, Section->HotImage(), Image);
        }
        // The fallback for every case that chose nothing, such as a hot section without a valid
        // hot image.
        if (!Image.Chosen() && Valid(Section->Image()))
            Fetch(*FImages, Section->Image(), Image);
    }
    const bool HasImage = Image.Chosen();
    const int ImageW = HasImage ? Image.Bitmap.Width() : 0;
    const int ImageH = HasImage ? Image.Bitmap.Height() : 0;

    int BlockW = CX;
    int BlockH = CY;
    // Centred sections stack the image above the text, so heights add up; the others put them side
    // by side, so widths do. The 3 pixels between them are needed only if there is text.
    if (HasImage) {
        const int Gap = DrawText ? 3 : 0;
        if (Section->Alignment() == taCenter)
            BlockH += ImageH + Gap;
        else
            BlockW += ImageW + Gap;
    }
    const int W = Rect.Right - Rect.Left;
    const int H = Rect.Top - Rect.Bottom;
    TRect Rec;
    // Alignment picks the image's side, while the pair itself is centred. With W 100, a text of 40
    // and an image of 16 the block is 59 wide and starts at 20: left justified, the text is at 20
    // and the image at 62; right justified, the image is at 17 and the text at 36.
    if (Section->Alignment() == taCenter)
        Rec.Left = Rect.Left + (W - CX) / 2;
    else
        Rec.Left =
            Rect.Left + (W - BlockW) / 2 + (Section->Alignment() == taRightJustify ? ImageW : 0);
    // Content too large for the section starts 3 pixels inside the left and bottom edges, and the
    // clip set by Redraw cuts off the rest.
    Rec.Left = std::max(Rec.Left, Rect.Left + 3);
    Rec.Bottom = std::max(Rect.Bottom + (H - BlockH) / 2, Rect.Bottom + 3);
    Rec.Right = Rec.Left + CX - 1;
    Rec.Top = Rec.Bottom + CY - 1;

    // A flat bar frames only the hot, enabled section. With a frame, the background leaves out the
    // border and bevel, which are drawn last.
    const bool Framed = !FFlat || (Hot && Enabled);
    DrawBackground(Framed ? Shrunk(Rect, BevelWidth() + 1) : Rect, Pressed ? 1 : 0,
                   Pressed ? -1 : 0);

    if (HasImage) {
        C.Pen().SetColor(clBlack);
        int X = 0;
        int Y = std::max(Rect.Bottom + (H - BlockH) / 2, Rect.Bottom + 3);
        if (Section->Alignment() == taLeftJustify) {
            X = Rec.Right + 3;
        } else if (Section->Alignment() == taRightJustify) {
            X = Rec.Left - 3 - ImageW;
        } else {
            X = std::max(Rect.Left + (W - ImageW) / 2, Rect.Left + 3);
            if (Pressed) {
                X += 1;
                Y -= 1;
            }
            // The image goes above the text. With H 40, a text 12 high and an image of 16 the
            // block is 31 high: the text starts at 4 and the image at 4 + 3 + 12 = 19.
            if (DrawText)
                Y += 3;
            Y += CY;
        }
        DrawMasked(&Image.Bitmap, Image.Mask.Empty() ? nullptr : &Image.Mask, X, Y);
    }

    if (DrawText) {
        // Lets the background show between the letters; the opaque mode is put back afterwards.
        C.Brush().SetMode(bmTransparent);
        // Disabled outranks hot, and hot outranks the normal pen colour.
        C.Pen().SetColor(!Enabled ? clGray : Hot ? FHotColor : PenColor());
        C.TextOut(Rec.Left + (Pressed ? 1 : 0), Rec.Bottom - (Pressed ? 1 : 0), S);
        C.Brush().SetMode(bmOpaque);
    }

    if (Framed) {
        C.Pen().SetColor(clBlack);
        C.Rectangle(Rect);
        DrawBevel(C, Shrunk(Rect, 1), BevelWidth(), Pressed);
        C.Pen().SetColor(PenColor());
    }
}

void TCoolBar2::DrawMasked(const TBitmap* Bitmap, const TBitmap* Mask, int X, int Y) {
    if (Bitmap == nullptr)
        return;
    TCanvas& C = Canvas();
    if (Mask != nullptr) {
        // The AND keeps the target where the mask is set and clears it elsewhere; the OR then adds
        // the image. The order matters, and the image has to be black wherever the mask is set.
        C.BitBlt(X, Y, Mask->Width(), Mask->Height(), *Mask, 0, 0, ropSrcAnd);
        C.BitBlt(X, Y, Bitmap->Width(), Bitmap->Height(), *Bitmap, 0, 0, ropSrcPaint);
        return;
    }
    C.BitBlt(X, Y, Bitmap->Width(), Bitmap->Height(), *Bitmap, 0, 0, ropSrcCopy);
}

void TCoolBar2::DrawBackground(const TRect& Rect, int XOffset, int YOffset) {
    TCanvas& C = Canvas();
    if (FBackgroundBitmap == nullptr) {
        C.Brush().SetColor(Color());
        C.FillRect(Rect);
        return;
    }
    const int BW = FBackgroundBitmap->Width();
    const int BH = FBackgroundBitmap->Height();
    for (int Y = Rect.Bottom; Y <= Rect.Top;) {
        // The position in the tile comes from the bar's own coordinates, not from Rect, so
        // sections, gaps and the rest join without a seam. With a bitmap 32 wide, X 61 starts at
        // tile column 29, draws 3 pixels and goes on at 64 with column 0. A pressed section's
        // offsets of 1 and -1 move the pattern right and down.
        const int BY = Wrapped(Y - YOffset, BH);
        const int Band = std::min(BH - BY, Rect.Top - Y + 1);
        for (int X = Rect.Left; X <= Rect.Right;) {
            const int BX = Wrapped(X - XOffset, BW);
            const int Block = std::min(BW - BX, Rect.Right - X + 1);
            C.BitBlt(X, Y, Block, Band, *FBackgroundBitmap, BX, BY, ropSrcCopy);
            X += Block;
        }
        Y += Band;
    }
}

void TCoolBar2::UpdateHeader(TBaseHeaderSection* Section) {
    const int L = Section->GetLeft();
    TRect R = Rect(L, 0, L + Section->Width() + 1, Height() - 1);
    // In a bar that is not flat the frame stays the same when a section turns hot, so only the
    // inside is repainted; in a flat one the frame itself comes and goes.
    if (!FFlat)
        R = Shrunk(R, 2 * BevelWidth());
    InvalidateRect(R);
    // Paints at once, so FActiveSection must already have its new value when this method is
    // called.
    Update();
}

void TCoolBar2::MouseMove(TShiftState Shift, int X, int Y) {
    FMouseTimer->Stop();
    TCoolSection2* Old = FActiveSection;
    TCoolSection2* Under = CoolSection(GetMouseHeader(X, Y));
    // A disabled section never becomes the active one, and neither does the space outside the
    // sections.
    FActiveSection = Under != nullptr && !Under->Disabled() ? Under : nullptr;
    const bool Changed = FActiveSection != Old;
    if (Changed)
        SetHint(FActiveSection != nullptr ? FActiveSection->Hint : std::string());
    THeaderControl::MouseMove(Shift, X, Y);
    if (Changed) {
        // The old section is repainted first and loses its highlight, as it is no longer the
        // active one.
        if (Old != nullptr)
            UpdateHeader(Old);
        if (FActiveSection != nullptr)
            UpdateHeader(FActiveSection);
    }
    if (FFlat)
        FMouseTimer->Start();
}

void TCoolBar2::EvFMouseTimer(TObject* /*Sender*/) {
    FMouseTimer->Stop();
    // Mouse moves stop arriving once the pointer is elsewhere, so the timer keeps checking while
    // it is over the bar. When it is not, or there is no Screen, the highlight is taken away and
    // the timer stays stopped until the next move.
    if (Screen != nullptr && Screen->GetControlFromPoint(Screen->CursorPos()) == this) {
        FMouseTimer->Start();
        return;
    }
    TCoolSection2* Old = FActiveSection;
    FActiveSection = nullptr;
    if (Old != nullptr)
        UpdateHeader(Old);
}

bool TCoolBar2::CanClick(TBaseHeaderSection* Section) {
    const TCoolSection2* S = CoolSection(Section);
    // Null, which the cast passes on, counts as not clickable.
    return S != nullptr && S->AllowClick() && !S->Disabled();
}

bool TCoolBar2::CanPress(TBaseHeaderSection* Section) {
    return !ComponentState().Contains(csDesigning) && CanClick(Section);
}

void TCoolBar2::MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button != mbLeft) {
        THeaderControl::MouseDblClick(Button, Shift, X, Y);
        return;
    }
    TBaseHeaderSection* S = GetMouseHeader(X, Y);
    // A left double click beside the sections, or on one that cannot be clicked, is dropped; other
    // buttons are passed on unfiltered.
    if (S != nullptr && CanClick(S))
        THeaderControl::MouseDblClick(Button, Shift, X, Y);
}

void TCoolBar2::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                std::size_t DataLen) {
    if (ResName != ResCoolHeaders) {
        THeaderControl::ReadSCUResource(ResName, Data, DataLen);
        return;
    }
    TResourceReader Reader(Data, DataLen);
    std::int32_t Count = 0;
    // The data is a count followed, for each section, by three 32-bit indexes and one byte, so two
    // sections take 4 + 2 * 13 = 30 bytes.
    if (!Reader.ReadInt32(Count))
        RaiseDamagedResource(ResCoolHeaders);
    for (std::int32_t I = 0; I < Count; ++I) {
        std::int32_t Image = 0;
        std::int32_t HotImage = 0;
        std::int32_t DisabledImage = 0;
        std::uint8_t Disabled = 0;
        // The whole record is read before any of it is applied, so a damaged one leaves its
        // section unchanged; the sections before it keep their new values.
        if (!Reader.ReadInt32(Image) || !Reader.ReadInt32(HotImage) ||
            !Reader.ReadInt32(DisabledImage) || !Reader.ReadByte(Disabled))
            RaiseDamagedResource(ResCoolHeaders, Count, I);
        // The sections themselves must exist by now, since only their values are set here; an
        // index without a section raises an error.
        TCoolSection2* S = GetSections().GetSection(I);
        S->SetImage(Image);
        S->SetHotImage(HotImage);
        S->SetDisabledImage(DisabledImage);
        S->SetDisabled(Disabled != 0);
    }
}

bool TCoolBar2::WriteSCUResource(TResourceStream& Stream) {
    if (!THeaderControl::WriteSCUResource(Stream))
        return false;
    // A bar without sections writes no entry and still counts as a success.
    if (!HasSections() || GetSections().Count() == 0)
        return true;
    const TCoolSections2& Sections = GetSections();
    TResourceWriter Writer;
    Writer.WriteInt32(Sections.Count());
    for (int I = 0; I < Sections.Count(); ++I) {
        const TCoolSection2& S = *Sections.GetSection(I);
        // The order and the sizes must match what ReadSCUResource reads.
        Writer.WriteInt32(S.Image());
        Writer.WriteInt32(S.HotImage());
        Writer.WriteInt32(S.DisabledImage());
        Writer.WriteByte(S.Disabled() ? 1 : 0);
    }
    return Stream.NewResourceEntry(ResCoolHeaders, Writer.Data().data(), Writer.Data().size());
}

TBaseHeaderSections& TCoolBar2::TextSections() const {
    // GetSections is not const, hence the cast; the collection returned is the bar's own, not a
    // copy.
    return const_cast<TCoolBar2*>(this)->GetSections();
}

void InitCoolBar2Unit() {
    RegisterClasses({&TCoolBar2::ClassInfo()});
    // The editor is tied to the collection's class, not to the bar's.
    AddClassPropertyEditor<TCoolSectionsPropertyEditor>(TCoolSections2::ClassInfo());
}
