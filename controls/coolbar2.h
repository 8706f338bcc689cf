// The cool bar: button-like sections with text and images, hot tracking, a flat look,
// disabled sections and a tiled background, on the class library's header control.
#pragma once

#include "platform/gui/THeaderControl.h"
#include "support/SectionTexts.h"

#include <functional>
#include <memory>
#include <string>

class TBitmap;
class TImageList;
class TTimer;

// A section with the images it shows normally, while hot and while disabled (-1: none).
class TCoolSection2 : public THeaderSection {
public:
    TCoolSection2();

    int Image() const { return FImage; }
    void SetImage(int Value);
    int HotImage() const { return FHotImage; }
    void SetHotImage(int Value);
    int DisabledImage() const { return FDisabledImage; }
    void SetDisabledImage(int Value);
    // A disabled section is never hot, pressed or clicked.
    bool Disabled() const { return FDisabled; }
    void SetDisabled(bool Value);

    // The header section's values, then the images and Disabled; Hint stays.
    void Assign(TPersistent* Source) override;

    // Shown while the section is hot.
    std::string Hint;

private:
    int FImage = -1;
    int FHotImage = -1;
    int FDisabledImage = -1;
    bool FDisabled = false;
};

class TCoolSections2 : public THeaderSections {
public:
    static const TClass& ClassInfo();
    explicit TCoolSections2(THeaderControl* HeaderControl);
    // Raises EListError outside 0 .. Count - 1.
    TCoolSection2* GetSection(int Index) const;
};

class TCoolBar2;
using TCoolDrawSectionEvent =
    std::function<void(TCoolBar2* Sender, TCoolSection2* Section, const TRect& Rect, bool Pressed,
                       bool Hot, bool Enabled)>;

class TCoolBar2 : public THeaderControl, public THeaderSectionTexts {
public:
    QX_CLASS_INFO
    explicit TCoolBar2(TComponent* AOwner);
    ~TCoolBar2() override;

    TCoolSections2& GetSections();
    void SetSections(TCoolSections2* Value) { THeaderControl::SetSections(Value); }
    // The bar's own copy, or nullptr.
    const TBitmap* BackgroundBitmap() const { return FBackgroundBitmap.get(); }
    // Copies Bitmap (the caller keeps its own); nullptr or a bitmap without pixels: none.
    void SetBackgroundBitmap(const TBitmap* Bitmap);
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TColor HotColor() const { return FHotColor; }
    void SetHotColor(TColor Value) { FHotColor = Value; }
    bool ShowText() const { return FShowText; }
    void SetShowText(bool Value);
    bool ShowImages() const { return FShowImages; }
    void SetShowImages(bool Value);
    // The hot section, or nullptr.
    TCoolSection2* ActiveSection() const { return FActiveSection; }

    virtual void DrawSection(TCoolSection2* Section, const TRect& Rect, bool Pressed, bool Hot,
                             bool Enabled);
    void DrawBackground(const TRect& Rect, int XOffset, int YOffset);
    void UpdateHeader(TBaseHeaderSection* Section) override;

    // "rnHeaders" (the header's), then "rnCoolHeaders": per section its three image indexes
    // and Disabled.
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;
    bool WriteSCUResource(TResourceStream& Stream) override;

    TCoolDrawSectionEvent OnDrawSection;

protected:
    void SetupComponent() override;
    // The sections, for the language walk.
    TBaseHeaderSections& TextSections() const override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // A disabled section is never clicked; a press also waits while the bar is designed.
    bool CanClick(TBaseHeaderSection* Section) override;
    bool CanPress(TBaseHeaderSection* Section) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Redraw(const TRect& UpdateRect) override;

private:
    void EvFMouseTimer(TObject* Sender);
    TCoolSection2* CoolSection(TBaseHeaderSection* Section) const;
    void DrawMasked(const TBitmap* Bitmap, const TBitmap* Mask, int X, int Y);

    std::unique_ptr<TBitmap> FBackgroundBitmap;
    TCoolSection2* FActiveSection = nullptr;
    TImageList* FImages = nullptr;
    bool FFlat = true;
    TTimer* FMouseTimer = nullptr;
    TColor FHotColor = clBlue;
    bool FShowText = false;
    bool FShowImages = false;
};

// Unit start: registers TCoolBar2 for stored forms and the sections editor for properties of
// class TCoolSections2.
void InitCoolBar2Unit();
