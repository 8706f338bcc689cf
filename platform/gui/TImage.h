// The class library's picture control.
#pragma once

#include "platform/gui/TBitmap.h"
#include "platform/gui/TControl.h"

// Shows a bitmap, centred or stretched; stored forms carry it in the resource "rnPicture"
// as an image file's bytes (BMP, including OS/2 bitmaps, or PNG).
class TImage : public TControl {
public:
    QX_CLASS_INFO
    explicit TImage(TComponent* AOwner) : TControl(AOwner) {}

    TBitmap& Picture() { return FPicture; }
    // Shows the bitmap's changes.
    void PictureChanged();
    bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);

    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;
    bool WriteSCUResource(TResourceStream& Stream) override;

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void SetupShow() override { ApplyPicture(); }

private:
    void ApplyPicture();

    TBitmap FPicture;
    bool FCenter = false;
    bool FStretch = false;
};
