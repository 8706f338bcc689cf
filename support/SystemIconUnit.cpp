// A control that shows one of the system's own pointers or icons.
#include "support/SystemIconUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TScreen.h"

#include <array>
#include <cassert>

namespace {

// Maps icon IDs to system pointers and paints the chosen one in a control. SetID is the centre: it
// looks up the pointer through SystemPointerOf, resizes the control to the image and asks for a
// repaint, and Redraw then draws what SetID stored. This table is indexed by the ID's number, so
// its order must follow TSystemIconID exactly: siIconError is 12 and finds SPTR_ICONERROR at index
// 12.
constexpr std::array<int, siProgram + 1> SystemPointers{SPTR_ARROW,
                                                        SPTR_TEXT,
                                                        SPTR_WAIT,
                                                        SPTR_SIZE,
                                                        SPTR_MOVE,
                                                        SPTR_SIZENWSE,
                                                        SPTR_SIZENESW,
                                                        SPTR_SIZEWE,
                                                        SPTR_SIZENS,
                                                        SPTR_APPICON,
                                                        SPTR_ICONINFORMATION,
                                                        SPTR_ICONQUESTION,
                                                        SPTR_ICONERROR,
                                                        SPTR_ICONWARNING,
                                                        SPTR_ILLEGAL,
                                                        SPTR_FILE,
                                                        SPTR_MULTFILE,
                                                        SPTR_FOLDER,
                                                        SPTR_PROGRAM};

// A new ID needs a row here and an entry in SystemPointers. Both arrays take their size from
// siProgram, so it has to stay the last ID; a forgotten entry would still compile and leave a zero
// at the end.
constexpr std::array<TEnumIdent<TSystemIconID>, siProgram + 1> IconIdents{{
    {siArrow, "siArrow"},
    {siText, "siText"},
    {siWait, "siWait"},
    {siSize, "siSize"},
    {siMove, "siMove"},
    {siSizeNWSE, "siSizeNWSE"},
    {siSizeNESW, "siSizeNESW"},
    {siSizeWE, "siSizeWE"},
    {siSizeNS, "siSizeNS"},
    {siAppIcon, "siAppIcon"},
    {siIconInformation, "siIconInformation"},
    {siIconQuestion, "siIconQuestion"},
    {siIconError, "siIconError"},
    {siIconWarning, "siIconWarning"},
    {siIllegal, "siIllegal"},
    {siFile, "siFile"},
    {siMultFile, "siMultFile"},
    {siFolder, "siFolder"},
    {siProgram, "siProgram"},
}};

} // namespace

int SystemPointerOf(TSystemIconID ID) {
    // The lookup itself has no bounds check, so the ID must lie in the enum's range.
    assert(ID >= siArrow && ID <= siProgram);
    return SystemPointers[static_cast<std::size_t>(ID)];
}

const TClass& TSystemIcon::ClassInfo() {
    static const TClass info =
        TClassBuilder<TSystemIcon>("TSystemIcon", &TControl::ClassInfo())
            .EnumProperty("ID", &TSystemIcon::ID, &TSystemIcon::SetID, IconIdents)
            .Build();
    return info;
}

TSystemIcon::~TSystemIcon() = default;

void TSystemIcon::SetupComponent() {
    TControl::SetupComponent();
    SetWidth(32);
    SetHeight(32);
    // FID starts as siArrow, so this call gets past the equality test in SetID and fetches a
    // pointer. The size of 32 by 32 set before it remains only if no pointer is obtained.
    SetID(siIconInformation);
    SetName("SystemIcon");
    SetParentColor(true);
    SetComponentState(ComponentState() - csAcceptsControls);
}

void TSystemIcon::SetID(TSystemIconID NewID) {
    if (NewID == FID)
        return;
    FID = NewID;
    // The bitmap is only borrowed and must not be deleted here. Without a Screen or a pointer the
    // control keeps its size and paints just its background.
    FPointer = Screen != nullptr ? Screen->SysPointer(SystemPointerOf(NewID)) : nullptr;
    if (FPointer != nullptr) {
        SetWidth(FPointer->Width());
        SetHeight(FPointer->Height());
    }
    Invalidate();
}

void TSystemIcon::Redraw(const TRect& Rect) {
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    // The background is filled first because the image need not cover the whole area.
    canvas.FillRect(Rect);
    if (FPointer != nullptr)
        canvas.Draw(0, 0, *FPointer);
}

void InitSystemIconUnit() {
    RegisterClasses({&TSystemIcon::ClassInfo()});
}
