// The multi-column list box: rows split at tabs into the columns of a column header, a
// column of character 11 and a number showing an image of the image list.
#pragma once

#include "controls/CustomHeaderControl.h"
#include "platform/gui/TControl.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TListBox.h"
#include "support/SectionTexts.h"

#include <string>
#include <vector>

class TImageList;

class TMultiColumnListBox : public TControl, public THeaderSectionTexts {
public:
    QX_CLASS_INFO
    explicit TMultiColumnListBox(TComponent* AOwner) : TControl(AOwner) {}

    TStrings& Items() { return FLIstBox->Items(); }
    // The column header's sections.
    TCustomHeaderSections& GetHeaderSections() { return FHeader->GetSections(); }
    void SetHeaderSections(TCustomHeaderSections* Value) { FHeader->SetSections(Value); }
    TImageList* ImageList() const { return FImageList; }
    void SetImageList(TImageList* ImageList);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    int HeaderHeight() const { return FHeader->Height(); }
    void SetHeaderHeight(int Value);
    int ItemHeight() const { return FLIstBox->ItemHeight(); }
    void SetItemHeight(int Value);
    void SetFocus() override;

    TCustomHeaderControl* Header() const { return FHeader; }
    TListBox* ListBox() const { return FLIstBox; }

    // "rnHeaders" holds the columns; the header reads and writes it.
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;
    bool WriteSCUResource(TResourceStream& Stream) override;

    // The inner list box's events, the list box the sender.
    TItemEvent OnItemFocus;
    TItemEvent OnItemSelect;

protected:
    void SetupComponent() override;
    // The columns, for the language walk.
    TBaseHeaderSections& TextSections() const override { return FHeader->GetSections(); }
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Resize() override;
    void SetupShow() override;

private:
    void Layout();
    void ChangeHeader(TObject* HeaderControl, TCustomHeaderSection* Section);
    void DrawListBoxItem(TObject* Sender, TCanvas& Canvas, int Index, const TRect& Rect,
                         TOwnerDrawState State);
    void DrawColumn(TCanvas& Canvas, const std::string& Text, int X, int Y);

    TCustomHeaderControl* FHeader = nullptr;
    TListBox* FLIstBox = nullptr;
    TImageList* FImageList = nullptr;
    TFormBorderStyle FBorderStyle = bsNone;
};

// Unit start: registers TMultiColumnListBox for stored forms.
void InitMultiColumnListBoxUnit();
