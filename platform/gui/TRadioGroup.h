// The class library's group of radio buttons made from a list of texts.
#pragma once

#include "platform/gui/TControl.h"

#include <string>
#include <vector>

// A titled frame with one radio button per entry of Items; ItemIndex is the ticked one
// (-1: none). A click by the user runs OnClick.
class TRadioGroup : public TControl {
public:
    QX_CLASS_INFO
    explicit TRadioGroup(TComponent* AOwner) : TControl(AOwner) {}

    const std::vector<std::string>& Items() const { return FItems; }
    void SetItems(std::vector<std::string> Value);
    int ItemCount() const { return static_cast<int>(FItems.size()); }
    // The text of entry Index (0 .. ItemCount - 1); setting it relabels that button.
    const std::string& Item(int Index) const { return FItems.at(static_cast<std::size_t>(Index)); }
    void SetItem(int Index, const std::string& Value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void CaptionChanged() override;
    void ColorChanged() override;

private:
    void BuildButtons();

    std::vector<std::string> FItems;
    int FItemIndex = -1;
};
