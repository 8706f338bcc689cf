// The class library's header control: a bar of sections that can be clicked and sized.
#pragma once

#include "platform/gui/TBaseHeaderControl.h"

#include <string>

class THeaderControl;

// One section; each is followed by a one-pixel divider and the header's Spacing.
class THeaderSection : public TBaseHeaderSection {
public:
    std::string Text() const override { return FText; }
    void SetText(const std::string& Value) override;

    // The section's left and (inclusive) right edge in its header: each earlier section
    // takes its Width + 1 + the header's Spacing.
    int Left() const { return GetLeft(); }
    int Right() const { return GetRight(); }

    // From another section: every value; the text and the width last, through the setters.
    void Assign(TPersistent* Source) override;

private:
    std::string FText;
};

class THeaderSections : public TBaseHeaderSections {
public:
    static const TClass& ClassInfo();
    explicit THeaderSections(THeaderControl* HeaderControl);

    THeaderSection* Items(int Index) const {
        return static_cast<THeaderSection*>(TCollection::Items(Index));
    }
    THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }

protected:
    using TCollection::SetItemClass;
};

// A header bar aligned to the top, Spacing 1. Its sizing pointer follows the pointer over the
// sizing zones, and every move reaches OnMouseMove first.
class THeaderControl : public THeaderControlOf<THeaderSection> {
public:
    QX_CLASS_INFO
    explicit THeaderControl(TComponent* AOwner);

    // Made on first use, of the class that SetSectionsClass chose.
    THeaderSections& Sections() { return static_cast<THeaderSections&>(HeaderSections()); }
    void UpdateHeader(TBaseHeaderSection* Section) override;

protected:
    void SetupComponent() override;
    void DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed) override;
    void Redraw(const TRect& Rect) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
};
