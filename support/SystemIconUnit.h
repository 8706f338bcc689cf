// A control that shows one of the system's own pointers or icons.
#pragma once

#include "platform/gui/TControl.h"

#include <cstdint>

class TBitmap;

enum TSystemIconID : std::int32_t {
    siArrow,
    siText,
    siWait,
    siSize,
    siMove,
    siSizeNWSE,
    siSizeNESW,
    siSizeWE,
    siSizeNS,
    siAppIcon,
    siIconInformation,
    siIconQuestion,
    siIconError,
    siIconWarning,
    siIllegal,
    siFile,
    siMultFile,
    siFolder,
    siProgram,
};

// The system pointer identifier (SPTR_...) that an icon ID names.
int SystemPointerOf(TSystemIconID ID);

// Shows the system pointer or icon ID at its own size; the system keeps the image.
class TSystemIcon : public TControl {
public:
    QX_CLASS_INFO
    explicit TSystemIcon(TComponent* AOwner) : TControl(AOwner) {}
    ~TSystemIcon() override;

    TSystemIconID ID() const { return FID; }
    // Takes the pointer, sizes the control to its image and repaints.
    void SetID(TSystemIconID NewID);

protected:
    void SetupComponent() override;
    void Redraw(const TRect& Rect) override;

private:
    const TBitmap* FPointer = nullptr;
    TSystemIconID FID = siArrow;
};

// Unit start: registers TSystemIcon.
void InitSystemIconUnit();
