// The column header: sections that adjoin with no gap, the last reaching the right edge,
// clicked and sized with the mouse, stored as "rnHeaders".
#pragma once

#include "platform/core/TCollection.h"
#include "platform/core/TCollectionItem.h"
#include "platform/gui/HeaderTypes.h"
#include "platform/gui/TAlignment.h"
#include "platform/gui/TControl.h"

#include <optional>
#include <string>

class TCanvas;
class TCustomHeaderControl;

// One section: a caption over a width that stays within MinWidth and MaxWidth.
class TCustomHeaderSection : public TCollectionItem {
public:
    // The text, or '' when none was ever set.
    std::string Text() const { return FText.value_or(std::string()); }
    void SetText(const std::string& NewValue);
    int Width() const { return FWidth; }
    void SetWidth(int NewValue);
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int NewValue);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int NewValue);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment NewValue);
    THeaderSectionStyle Style() const { return FStyle; }
    void SetStyle(THeaderSectionStyle NewValue);
    bool AllowClick() const { return FAllowClick; }
    void SetAllowClick(bool Value) { FAllowClick = Value; }
    bool AllowSize() const { return FAllowSize; }
    void SetAllowSize(bool Value) { FAllowSize = Value; }

    // The sum of Width + the header's Spacing over the sections before this one.
    int GetLeft() const;
    int GetRight() const { return GetLeft() + FWidth; }

    // From another section: the bounds, alignment, style and flags, then width and text.
    void Assign(TPersistent* Source) override;

private:
    std::optional<std::string> FText;
    int FWidth = 100;
    int FMinWidth = 0;
    int FMaxWidth = 10000;
    TAlignment FAlignment = taLeftJustify;
    THeaderSectionStyle FStyle = hsText;
    bool FAllowClick = true;
    bool FAllowSize = true;
};

// The sections of a header control; a change of one repaints it, of all the whole control.
class TCustomHeaderSections : public TCollection {
public:
    static const TClass& ClassInfo();
    // HeaderControl is nullptr when the owner is no header control.
    explicit TCustomHeaderSections(TCustomHeaderControl* HeaderControl);

    TCustomHeaderControl* HeaderControl() const { return FHeaderControl; }
    TCustomHeaderSection* GetItem(int Index) const {
        return static_cast<TCustomHeaderSection*>(Items(Index));
    }
    TCustomHeaderSection* Add() { return static_cast<TCustomHeaderSection*>(TCollection::Add()); }
    void Update(TCollectionItem* Item) override;

private:
    TCustomHeaderControl* FHeaderControl;
};

// The frame of a section: raised or sunken, BevelWidth pixels wide, white and grey.
void DrawBevel(TCanvas& Canvas, const TRect& Rect, int BevelWidth, bool Sunken);

class TCustomHeaderControl : public TControl {
public:
    QX_CLASS_INFO
    explicit TCustomHeaderControl(TComponent* AOwner) : TControl(AOwner) {}
    ~TCustomHeaderControl() override;

    // Made on the first call.
    TCustomHeaderSections& GetSections();
    // Takes over Value's sections.
    void SetSections(TCustomHeaderSections* Value);
    bool HasSections() const { return FSections != nullptr; }
    int Spacing() const { return FSpacing; }
    void SetSpacing(int NewValue);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int NewValue);

    // The first section with 1 < Y < Height - 1 and GetLeft + 1 < X < GetRight - 1.
    virtual TCustomHeaderSection* GetMouseHeader(int X, int Y);
    // Repaints Header now.
    virtual void UpdateHeader(TCustomHeaderSection* Header);
    virtual void DrawSection(TCustomHeaderSection* Section, const TRect& Rect, bool Pressed);
    virtual void SectionClick(TCustomHeaderSection* Section);
    virtual void SectionResize(TCustomHeaderSection* Section);
    virtual void SectionTrack(TCustomHeaderSection* Section, int Width, TSectionTrackState State);

    // "rnHeaders": reading replaces every section the control has.
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;
    bool WriteSCUResource(TResourceStream& Stream) override;

    TDrawSectionEvent<TCustomHeaderSection> OnDrawSection;
    TSectionNotifyEvent<TCustomHeaderSection> OnSectionClick;
    TSectionNotifyEvent<TCustomHeaderSection> OnSectionResize;
    TSectionTrackEvent<TCustomHeaderSection> OnSectionTrack;

protected:
    void SetupComponent() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Redraw(const TRect& UpdateRect) override;

private:
    using TSectionsClass = TCustomHeaderSections* (*)(TCustomHeaderControl* Owner);

    bool Dragging() const { return FSectionTrackState != tsTrackEnd; }
    // The first AllowSize section whose right edge lies within a pixel of X.
    TCustomHeaderSection* SizingSection(int X) const;
    void DrawSizeLine();
    void SetShape(int Shape);
    void DrawSections(const TRect& UpdateRect);

    TCustomHeaderSections* FSections = nullptr;
    int FSpacing = 0;
    TSectionTrackState FSectionTrackState = tsTrackEnd;
    TCustomHeaderSection* FClickSection = nullptr;
    TCustomHeaderSection* FClickBase = nullptr;
    int FSizeStartX = 0;
    int FSizeX = 0;
    TCustomHeaderSection* FSizeSection = nullptr;
    int FBevelWidth = 1;
    int FShape = 0;
    TSectionsClass FSectionsClass = nullptr;
};

// Unit start: registers TCustomHeaderControl for stored forms and the sections editor for
// properties of class TCustomHeaderSections.
void InitCustomHeaderControlUnit();
