// The class library's notebook: pages of which one shows at a time.
#pragma once

#include "platform/gui/TControl.h"
#include "platform/gui/TPage.h"

#include <string>
#include <vector>

// The pages are the notebook's TPage children in order; PageIndex is the one shown.
class TNoteBook : public TControl {
public:
    QX_CLASS_INFO
    explicit TNoteBook(TComponent* AOwner) : TControl(AOwner) {}

    int PageCount() const;
    TPage* Page(int Index) const;
    // The pages' captions; setting them makes or frees pages to match.
    std::vector<std::string> Pages() const;
    void SetPages(std::vector<std::string> Value);
    int PageIndex() const { return FPageIndex; }
    void SetPageIndex(int Value);

protected:
    void SetupComponent() override;
    void SetupShow() override { ShowPage(); }

private:
    void ShowPage();

    int FPageIndex = 0;
};
