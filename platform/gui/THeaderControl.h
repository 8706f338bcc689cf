// The class library's header control: a bar of sections that can be clicked and sized.
#pragma once

#include "platform/core/TCollection.h"
#include "platform/core/TCollectionItem.h"
#include "platform/gui/HeaderTypes.h"
#include "platform/gui/TAlignment.h"
#include "platform/gui/TControl.h"

#include <string>

class THeaderControl;

// One section: a caption over a width that stays within MinWidth and MaxWidth.
class THeaderSection : public TCollectionItem {
public:
    const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    THeaderSectionStyle Style() const { return FStyle; }
    void SetStyle(THeaderSectionStyle Value);
    bool AllowClick() const { return FAllowClick; }
    void SetAllowClick(bool Value) { FAllowClick = Value; }
    bool AllowSize() const { return FAllowSize; }
    void SetAllowSize(bool Value) { FAllowSize = Value; }

    // The section's left and (inclusive) right edge in its header: each earlier section
    // takes its Width + 1 + the header's Spacing.
    int Left() const;
    int Right() const { return Left() + FWidth; }

    // From another section: every value; the text and the width last, through the setters.
    void Assign(TPersistent* Source) override;

private:
    std::string FText;
    int FWidth = 100;
    int FMinWidth = 0;
    int FMaxWidth = 10000;
    TAlignment FAlignment = taLeftJustify;
    THeaderSectionStyle FStyle = hsText;
    bool FAllowClick = true;
    bool FAllowSize = true;
};

// The sections of a header control; a change of one section repaints it, of all the bar.
class THeaderSections : public TCollection {
public:
    static const TClass& ClassInfo();
    explicit THeaderSections(THeaderControl* HeaderControl);

    THeaderControl* HeaderControl() const { return FHeaderControl; }
    THeaderSection* Items(int Index) const {
        return static_cast<THeaderSection*>(TCollection::Items(Index));
    }
    THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
    void Update(TCollectionItem* Item) override;

protected:
    using TCollection::SetItemClass;

private:
    THeaderControl* FHeaderControl;
};

// A header bar aligned to the top. A left press on a section shows it pressed and a release
// on it clicks it; a press within a pixel of an AllowSize section's right edge drags that
// edge with an inverted line and sets the width on release. "rnHeaders" stores the sections.
class THeaderControl : public TControl {
public:
    QX_CLASS_INFO
    explicit THeaderControl(TComponent* AOwner);
    ~THeaderControl() override;

    // Made on first use, of the class that SetSectionsClass chose.
    THeaderSections& Sections();
    void SetSections(THeaderSections* Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);

    // The first section with Left + 1 < X < Right - 1 and 1 < Y < Height - 1, or nullptr.
    virtual THeaderSection* GetMouseHeader(int X, int Y);
    // Repaints Section now.
    virtual void UpdateHeader(THeaderSection* Section);
    virtual void SectionClick(THeaderSection* Section);
    virtual void SectionResize(THeaderSection* Section);
    virtual void SectionTrack(THeaderSection* Section, int Width, TSectionTrackState State);

    // "rnHeaders": the count, then per section its text (a length byte and the characters),
    // style, width, min and max width (32-bit), AllowClick and AllowSize (a byte each) and
    // alignment (32-bit), little-endian. Reading appends a section per record.
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;
    bool WriteSCUResource(TResourceStream& Stream) override;

    TSectionNotifyEvent<THeaderSection> OnSectionClick;
    TSectionNotifyEvent<THeaderSection> OnSectionResize;
    TSectionTrackEvent<THeaderSection> OnSectionTrack;
    TDrawSectionEvent<THeaderSection> OnDrawSection;

protected:
    using TSectionsMaker = THeaderSections* (*)(THeaderControl* Owner);

    void SetupComponent() override;
    // The class of the collection Sections makes; set before the first use.
    void SetSectionsClass(TSectionsMaker Maker) { FSectionsMaker = Maker; }
    bool HasSections() const { return FSections != nullptr; }
    // The section drawn pressed, or nullptr.
    THeaderSection* ClickSection() const { return FClickSection; }
    bool Tracking() const { return FTrackState != tsTrackEnd; }

    virtual void DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed);
    void Redraw(const TRect& Rect) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // The first AllowSize section whose right edge lies within a pixel of X, or nullptr.
    THeaderSection* SizingSection(int X);
    // The header's press of a section: drawn pressed, clicked on release over it.
    void StartPress(THeaderSection* Section);
    void StartSizing(THeaderSection* Section);
    // The sizing line at its place, inverting what it covers: a second call removes it.
    void DrawTrackLine();

private:
    void SetShape(int Shape);

    THeaderSections* FSections = nullptr;
    TSectionsMaker FSectionsMaker;
    int FSpacing = 1;
    int FBevelWidth = 1;
    TSectionTrackState FTrackState = tsTrackEnd;
    THeaderSection* FClickSection = nullptr;
    THeaderSection* FClickBase = nullptr;
    THeaderSection* FSizeSection = nullptr;
    int FSizeX = 0;
    int FShape = 0;
};
