// Stand-ins for the custom controls that the support library knows by class name only: the
// cool bar and the multi-column list box, registered under their names.
#pragma once

#include "platform/gui/TControl.h"
#include "support/SectionTexts.h"

#include <string>
#include <vector>

// A control with texts in sections, as the cool bar and the list box have.
class TSectionedStandIn : public TControl, public TSectionTexts {
public:
    explicit TSectionedStandIn(TComponent* AOwner) : TControl(AOwner) {}
    int SectionTextCount() const override { return static_cast<int>(Texts.size()); }
    std::string SectionText(int Index) const override {
        return Texts.at(static_cast<std::size_t>(Index));
    }
    void SetSectionText(int Index, const std::string& Value) override {
        Texts.at(static_cast<std::size_t>(Index)) = Value;
    }
    std::vector<std::string> Texts{"Left", "Right"};
};

// Registered as "TCoolBar2".
class TCoolBarStandIn : public TSectionedStandIn {
public:
    QX_CLASS_INFO
    using TSectionedStandIn::TSectionedStandIn;
};

// Registered as "TMultiColumnListBox", with its published HeaderHeight.
class TColumnListStandIn : public TSectionedStandIn {
public:
    QX_CLASS_INFO
    using TSectionedStandIn::TSectionedStandIn;
    int HeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int Value) { FHeaderHeight = Value; }

private:
    int FHeaderHeight = 20;
};

// Registers both stand-ins.
void RegisterCustomControlStandIns();
