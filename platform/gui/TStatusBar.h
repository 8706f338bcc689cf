// The class library's status bar: a row of text panels at the bottom of a form.
#pragma once

#include "platform/core/TCollection.h"
#include "platform/core/TCollectionItem.h"
#include "platform/gui/TAlignment.h"
#include "platform/gui/TControl.h"

#include <string>

class TStatusBar;

enum TStatusPanelStyle { psText, psOwnerDraw };
enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

// One panel: a text in a box of a fixed width.
class TStatusPanel : public TCollectionItem {
public:
    const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    // A width of 0 or less leaves the panel out.
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TStatusPanelStyle Style() const { return FStyle; }
    void SetStyle(TStatusPanelStyle Value);

    void Assign(TPersistent* Source) override;

private:
    std::string FText;
    int FWidth = 50;
    TStatusPanelBevel FBevel = pbLowered;
    TAlignment FAlignment = taLeftJustify;
    TStatusPanelStyle FStyle = psText;
};

// The panels of a status bar; a change repaints the bar.
class TStatusPanels : public TCollection {
public:
    explicit TStatusPanels(TStatusBar* StatusBar);

    TStatusPanel* Items(int Index) const {
        return static_cast<TStatusPanel*>(TCollection::Items(Index));
    }
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    void Update(TCollectionItem* Item) override;

private:
    TStatusBar* FStatusBar;
};

// A bar aligned to the bottom of its form, named "StatusBar", that shows its panels from
// the left, Spacing pixels apart. Stored forms carry the panels in "rnStatusPanels".
class TStatusBar : public TControl {
public:
    QX_CLASS_INFO
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;

    TStatusPanels& Panels() { return *FPanels; }
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    // The area of panel Index within the bar, PM coordinates; empty for a left-out panel.
    TRect PanelRect(int Index) const;
    // The width a panel needs to show Text whole in the bar's font.
    int PanelWidthFor(const std::string& Text);

    // "rnStatusPanels": the count, then per panel its text (a length byte and the
    // characters), style, width, bevel and alignment (32-bit little-endian each).
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;
    bool WriteSCUResource(TResourceStream& Stream) override;

protected:
    void SetupComponent() override;
    void Redraw(const TRect& Rect) override;

private:
    void DrawPanel(const TStatusPanel& Panel, const TRect& Area);

    TStatusPanels* FPanels;
    int FSpacing = 2;
};
