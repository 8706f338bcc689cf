// The column header: sections that adjoin with no gap, the last reaching the right edge,
// clicked and sized with the mouse, stored as "rnHeaders".
#pragma once

#include "platform/gui/TBaseHeaderControl.h"

#include <optional>
#include <string>

class TCanvas;
class TCustomHeaderControl;

// One section; sections adjoin, apart from the header's Spacing.
class TCustomHeaderSection : public TBaseHeaderSection {
public:
    // The text, or '' when none was ever set.
    std::string Text() const override { return FText.value_or(std::string()); }
    void SetText(const std::string& NewValue) override;

    // From another section: the bounds, alignment, style and flags, then width and text.
    void Assign(TPersistent* Source) override;

private:
    std::optional<std::string> FText;
};

// The sections of a header control; a change of one repaints it, of all the whole control.
class TCustomHeaderSections : public TBaseHeaderSections {
public:
    static const TClass& ClassInfo();
    // HeaderControl is nullptr when the owner is no header control.
    explicit TCustomHeaderSections(TCustomHeaderControl* HeaderControl);

    TCustomHeaderSection* GetItem(int Index) const {
        return static_cast<TCustomHeaderSection*>(Items(Index));
    }
    TCustomHeaderSection* Add() { return static_cast<TCustomHeaderSection*>(TCollection::Add()); }
};

// The frame of a section: raised or sunken, BevelWidth pixels wide, white and grey.
void DrawBevel(TCanvas& Canvas, const TRect& Rect, int BevelWidth, bool Sunken);

// Spacing 0; the last section reaches the right edge; no click while designed; reading
// "rnHeaders" replaces every section.
class TCustomHeaderControl : public THeaderControlOf<TCustomHeaderSection> {
public:
    QX_CLASS_INFO
    explicit TCustomHeaderControl(TComponent* AOwner);

    // Made on the first call.
    TCustomHeaderSections& GetSections() {
        return static_cast<TCustomHeaderSections&>(HeaderSections());
    }
    void UpdateHeader(TBaseHeaderSection* Header) override;
    void DrawSection(TCustomHeaderSection* Section, const TRect& Rect, bool Pressed) override;

    // "rnHeaders": reading replaces every section the control has.
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;

protected:
    void SetupComponent() override;
    bool CanClick(TBaseHeaderSection* Section) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void Redraw(const TRect& UpdateRect) override;

private:
    void DrawSections(const TRect& UpdateRect);
};

// Unit start: registers TCustomHeaderControl for stored forms and the sections editor for
// properties of class TCustomHeaderSections.
void InitCustomHeaderControlUnit();
