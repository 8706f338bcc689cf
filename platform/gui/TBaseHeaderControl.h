// What every header control is made of: sections with bounded widths, their collection, and
// the control's hit test, press and click, sizing drag and stored sections.
#pragma once

#include "platform/core/TCollection.h"
#include "platform/core/TCollectionItem.h"
#include "platform/gui/HeaderTypes.h"
#include "platform/gui/TAlignment.h"
#include "platform/gui/TControl.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

class TBaseHeaderControl;

// Section edges stay below this, so that adding a width or the spacing cannot overflow.
constexpr std::int64_t MaxHeaderPosition = std::numeric_limits<int>::max() / 2;

// One section: a caption over a width that stays within MinWidth and MaxWidth.
class TBaseHeaderSection : public TCollectionItem {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& Value) = 0;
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

    // The sum of Width + the collection's gap over the sections before this one; 0 outside
    // a collection.
    int GetLeft() const;
    // The (inclusive) right edge.
    int GetRight() const { return GetLeft() + FWidth; }

protected:
    // Other's bounds, alignment, style and flags as they are, then its width and text through
    // the setters.
    void AssignSection(const TBaseHeaderSection& Other);

private:
    int FWidth = 100;
    int FMinWidth = 0;
    int FMaxWidth = 10000;
    TAlignment FAlignment = taLeftJustify;
    THeaderSectionStyle FStyle = hsText;
    bool FAllowClick = true;
    bool FAllowSize = true;
};

// The sections of a header control; a change of one section repaints it, of all the control.
class TBaseHeaderSections : public TCollection {
public:
    // nullptr when the collection belongs to no header control.
    TBaseHeaderControl* HeaderControl() const { return FHeaderControl; }
    TBaseHeaderSection* Section(int Index) const {
        return static_cast<TBaseHeaderSection*>(Items(Index));
    }
    // What lies between one section's end and the next one's start: the divider, then the
    // header control's Spacing.
    std::int64_t SectionGap() const;
    void Update(TCollectionItem* Item) override;

protected:
    TBaseHeaderSections(TCollectionItemClass ItemClass, TBaseHeaderControl* HeaderControl,
                        int Divider);

private:
    TBaseHeaderControl* FHeaderControl;
    int FDivider;
};

// A bar of sections. A left press on a section shows it pressed and a release on it clicks
// it; a press within a pixel of an AllowSize section's right edge drags that edge with an
// inverted line and sets the width on release. "rnHeaders" stores the sections.
class TBaseHeaderControl : public TControl {
public:
    ~TBaseHeaderControl() override;

    // Takes over Value's sections; ends any press or drag.
    void SetSections(TBaseHeaderSections* Value);
    bool HasSections() const { return FSections != nullptr; }
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);

    // The first section with GetLeft + 1 < X < GetRight - 1 and 1 < Y < Height - 1, or nullptr.
    virtual TBaseHeaderSection* GetMouseHeader(int X, int Y);
    // Repaints Section now.
    virtual void UpdateHeader(TBaseHeaderSection* Section) = 0;
    virtual void SectionClick(TBaseHeaderSection* Section) = 0;
    virtual void SectionResize(TBaseHeaderSection* Section) = 0;
    virtual void SectionTrack(TBaseHeaderSection* Section, int Width, TSectionTrackState State) = 0;

    // "rnHeaders": the count, then per section its text (a length byte and the characters),
    // style, width, min and max width (32-bit), AllowClick and AllowSize (a byte each) and
    // alignment (32-bit), little-endian. Reading appends a section per record; nothing is
    // written for no sections.
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;
    bool WriteSCUResource(TResourceStream& Stream) override;

protected:
    using TSectionsMaker = TBaseHeaderSections* (*)(TBaseHeaderControl* Owner);

    TBaseHeaderControl(TComponent* AOwner, TSectionsMaker Maker, int Spacing);

    // Made on first use, of the class that SetSectionsClass chose.
    TBaseHeaderSections& HeaderSections();
    // The class of the collection HeaderSections makes; set before the first use.
    void SetSectionsClass(TSectionsMaker Maker) { FSectionsMaker = Maker; }
    // Whether a press or a double click on Section clicks it.
    virtual bool CanClick(TBaseHeaderSection* Section);
    // Whether a press on Section starts a click.
    virtual bool CanPress(TBaseHeaderSection* Section) { return CanClick(Section); }
    // The section drawn pressed, or nullptr.
    TBaseHeaderSection* ClickSection() const { return FClickSection; }
    bool Tracking() const { return FTrackState != tsTrackEnd; }
    // Forgets any press or drag under way.
    void EndMouseActions();

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // The first AllowSize section whose right edge lies within a pixel of X, or nullptr.
    TBaseHeaderSection* SizingSection(int X);
    // A move during a drag: the line follows X. False when no drag is under way.
    bool TrackSizing(int X);
    // A move during a press: the section shows pressed while the pointer is over it. False
    // when no press is under way.
    bool FollowPress(int X, int Y);
    // The pointer shape the control has set: 0 or crHSplit.
    int Shape() const { return FShape; }
    void SetShape(int Shape);
    // The sizing line at its place, inverting what it covers: a second call removes it.
    void DrawTrackLine();

private:
    // The first section, in order, for which Found holds given its left edge; or nullptr.
    TBaseHeaderSection* FirstSection(
        const std::function<bool(const TBaseHeaderSection& Section, int Left)>& Found) const;
    void StartSizing(TBaseHeaderSection* Section);
    void StartPress(TBaseHeaderSection* Section);

    TBaseHeaderSections* FSections = nullptr;
    TSectionsMaker FSectionsMaker;
    int FSpacing;
    int FBevelWidth = 1;
    TSectionTrackState FTrackState = tsTrackEnd;
    TBaseHeaderSection* FClickSection = nullptr;
    TBaseHeaderSection* FClickBase = nullptr;
    TBaseHeaderSection* FSizeSection = nullptr;
    int FSizeX = 0;
    int FShape = 0;
};

// A header control whose sections are of class TSection: its section events, and the drawing
// of a section by OnDrawSection or DrawSection.
template <typename TSection> class THeaderControlOf : public TBaseHeaderControl {
public:
    TSection* GetMouseHeader(int X, int Y) override {
        return static_cast<TSection*>(TBaseHeaderControl::GetMouseHeader(X, Y));
    }
    void SectionClick(TBaseHeaderSection* Section) override {
        FireEvent(OnSectionClick, this, static_cast<TSection*>(Section));
    }
    void SectionResize(TBaseHeaderSection* Section) override {
        FireEvent(OnSectionResize, this, static_cast<TSection*>(Section));
    }
    void SectionTrack(TBaseHeaderSection* Section, int Width, TSectionTrackState State) override {
        FireEvent(OnSectionTrack, this, static_cast<TSection*>(Section), Width, State);
    }

    TSectionNotifyEvent<TSection> OnSectionClick;
    TSectionNotifyEvent<TSection> OnSectionResize;
    TSectionTrackEvent<TSection> OnSectionTrack;
    TDrawSectionEvent<TSection> OnDrawSection;

protected:
    using TBaseHeaderControl::TBaseHeaderControl;

    virtual void DrawSection(TSection* Section, const TRect& Rect, bool Pressed) = 0;
    // An owner-drawn section by OnDrawSection when it is set, any other by DrawSection.
    void PaintSection(TSection* Section, const TRect& Rect, bool Pressed) {
        if (Section->Style() == hsOwnerDraw && OnDrawSection)
            OnDrawSection(this, Section, Rect, Pressed);
        else
            DrawSection(Section, Rect, Pressed);
    }
};

// Where a section's text of the given extent starts in Rect: 3 pixels in from the side its
// alignment names (centred for taCenter, never closer than 3 to the left or bottom), moved one
// pixel right and down while pressed.
TPoint SectionTextOrigin(TAlignment Alignment, const TRect& Rect, TSize Extent, bool Pressed);
