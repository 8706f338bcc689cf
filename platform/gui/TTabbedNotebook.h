// The class library's notebook with a row of tabs above it.
#pragma once

#include "platform/gui/TControl.h"
#include "platform/gui/TNoteBook.h"
#include "platform/gui/TTabSet.h"

#include <string>
#include <vector>

// A tab set above a notebook, both parts of this control; a tab shows its page. Pages holds
// the pages' captions (the tabs' texts), each page's Hint is the page's hint.
class TTabbedNotebook : public TControl {
public:
    QX_CLASS_INFO
    explicit TTabbedNotebook(TComponent* AOwner) : TControl(AOwner) {}

    TTabSet* TabSet() const { return FTabSet; }
    TNoteBook* NoteBook() const { return FNoteBook; }
    std::vector<std::string> Pages() const { return FNoteBook->Pages(); }
    void SetPages(std::vector<std::string> Value);
    int PageCount() const { return FNoteBook->PageCount(); }
    TPage* Page(int Index) const { return FNoteBook->Page(Index); }
    // Renames page Index and its tab.
    void SetPageCaption(int Index, const std::string& Value);
    int PageIndex() const { return FNoteBook->PageIndex(); }
    void SetPageIndex(int Value);
    int TabHeight() const { return FTabSet->Height(); }
    void SetTabHeight(int Value);

protected:
    void SetupComponent() override;

private:
    TTabSet* FTabSet = nullptr;
    TNoteBook* FNoteBook = nullptr;
};
