// The class library's row of tabs.
#pragma once

#include "platform/gui/TControl.h"

#include <string>
#include <vector>

// A row of tabs; TabIndex is the selected one. A selection by the user runs OnClick.
class TTabSet : public TControl {
public:
    QX_CLASS_INFO
    explicit TTabSet(TComponent* AOwner) : TControl(AOwner) {}

    const std::vector<std::string>& Tabs() const { return FTabs; }
    void SetTabs(std::vector<std::string> Value);
    int TabCount() const { return static_cast<int>(FTabs.size()); }
    const std::string& Tab(int Index) const { return FTabs.at(static_cast<std::size_t>(Index)); }
    void SetTab(int Index, const std::string& Value);
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int Value);

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void SetupShow() override { ShowTabs(); }

private:
    void ShowTabs();

    std::vector<std::string> FTabs;
    int FTabIndex = -1;
};
