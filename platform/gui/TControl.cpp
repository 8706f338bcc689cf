// Controls: the parent tree, PM geometry over Qt widgets, alignment, events and messages.
#include "platform/gui/TControl.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/ColorIdents.h"
#include "platform/gui/QtControl.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/RunState.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TScreen.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

// Pairs each alignment with the name it has as a property value; ClassInfo hands the table to the
// Align property, so a new TAlign value needs an entry here and a pass in Realign.
constexpr std::array<TEnumIdent<TAlign>, 6> kAlignIdents{{{alNone, "alNone"},
                                                          {alTop, "alTop"},
                                                          {alBottom, "alBottom"},
                                                          {alLeft, "alLeft"},
                                                          {alRight, "alRight"},
                                                          {alClient, "alClient"}}};

// Gives the smallest rectangle around both; an empty one adds nothing. FDirty is a single
// rectangle, so two separate marks also take in what lies between them: (0, 0, 9, 9) and (20, 5,
// 29, 14) give (0, 0, 29, 14).
TRect Union(const TRect& A, const TRect& B) {
    if (A.IsEmpty())
        return B;
    if (B.IsEmpty())
        return A;
    return Rect(std::min(A.Left, B.Left), std::min(A.Bottom, B.Bottom), std::max(A.Right, B.Right),
                std::max(A.Top, B.Top));
}

// True for the self-painted widget class and its descendants. SetTabStop and ApplyState ask this
// so that other Qt widgets keep the focus policy they came with.
bool IsPaintWidget(QWidget* Widget) {
    return dynamic_cast<TControlWidget*>(Widget) != nullptr;
}

} // namespace

TFormFont StoredFont(const TFont* Font) {
    if (Font == nullptr)
        return {};
    return TFormFont{Font->Name(), Font->PointSize()};
}

// Without a Screen there is nothing to look the font up in; the nullptr then makes SetFont fall
// back to the parent's font.
TFont* FontFromStored(const TFormFont& Font) {
    if (Screen == nullptr)
        return nullptr;
    return Screen->GetFontFromPointSize(Font.Face, Font.PointSize);
}

// The table is built on the first call and shared afterwards. Values go through the ordinary
// setters with their side effects: SetColor clears ParentColor, for example, so when both are
// applied the flag has to come after the colour.
const TClass& TControl::ClassInfo() {
    static const TClass info =
        TClassBuilder<TControl>("TControl", &TComponent::ClassInfo())
            .Property("Left", &TControl::Left, &TControl::SetLeft)
            .Property("Bottom", &TControl::Bottom, &TControl::SetBottom)
            .Property("Width", &TControl::Width, &TControl::SetWidth)
            .Property("Height", &TControl::Height, &TControl::SetHeight)
            .EnumProperty("Align", &TControl::Align, &TControl::SetAlign, kAlignIdents)
            .Property("Visible", &TControl::Visible, &TControl::SetVisible)
            .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled)
            .ColorProperty("Color", &TControl::Color, &TControl::SetColor, ColorIdents())
            .Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
            .ColorProperty("PenColor", &TControl::PenColor, &TControl::SetPenColor, ColorIdents())
            .Property("ParentPenColor", &TControl::ParentPenColor, &TControl::SetParentPenColor)
            .Property<TFormFont>(
                "Font", [](const TControl& self) { return StoredFont(self.Font()); },
                [](TControl& self, const TFormFont& font) { self.SetFont(FontFromStored(font)); })
            .Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
            .Property("Caption", &TControl::Caption, &TControl::SetCaption)
            .Property("Hint", &TControl::Hint, &TControl::SetHint)
            .Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
            .Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
            .Property("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext)
            .Property("TabOrder", &TControl::TabOrder, &TControl::SetTabOrder)
            .Property("TabStop", &TControl::TabStop, &TControl::SetTabStop)
            .Property("Tag", &TControl::Tag, &TControl::SetTag)
            .Property("Cursor", &TControl::Cursor, &TControl::SetCursor)
            .Event("OnClick", &TControl::OnClick)
            .Event("OnDblClick", &TControl::OnDblClick)
            .Event("OnMouseDown", &TControl::OnMouseDown)
            .Event("OnMouseUp", &TControl::OnMouseUp)
            .Event("OnMouseMove", &TControl::OnMouseMove)
            .Event("OnResize", &TControl::OnResize)
            .Event("OnEnter", &TControl::OnEnter)
            .Event("OnExit", &TControl::OnExit)
            .Event("OnFontChange", &TControl::OnFontChange)
            .Event("OnDragOver", &TControl::OnDragOver)
            .Event("OnDragDrop", &TControl::OnDragDrop)
            .Event("OnScan", &TControl::OnScan)
            .Build();
    return info;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FBridge(new TControlBridge(this)) {}

// The order matters: the alive flag falls first, so that children leaving do not make this control
// align again, and the window goes before the bridge is released. Virtual calls made from here
// reach TControl's own versions, because the descendant's part is already gone.
TControl::~TControl() {
    *FAlive = false;
    // Each child takes itself out of FControls through SetParent(nullptr) in its own destructor,
    // which is what ends this loop.
    while (!FControls.empty())
        delete FControls.back();
    SetParent(nullptr);
    // SetParent returns at once for a control that has no parent, so a window of its own is taken
    // down here.
    DetachHandle();
    // The canvas was given the image and the font to draw with, so it goes while both are still
    // held.
    FCanvas.reset();
    FBridge->Release();
    if (FFont != nullptr)
        DereferenceFont(FFont);
}

void TControl::SetupComponent() {
    TComponent::SetupComponent();
    SetComponentState(ComponentState() + csAcceptsControls);
}

// Leaves the old parent completely before joining the new one. The window is kept only if both
// this control and the new parent have one; otherwise it is destroyed, and made again if the new
// parent has a window.
void TControl::SetParent(TControl* AParent) {
    if (AParent == FParent)
        return;
    assert(AParent != this);
    if (FParent != nullptr) {
        // Every ancestor hears of the departure while the control is still in its parent's list
        // and the chain of parents is intact.
        for (TControl* p = FParent; p != nullptr; p = p->FParent)
            p->ControlRemoving(this);
        std::erase(FParent->FControls, this);
        TControl* old = FParent;
        FParent = nullptr;
        // The space an aligned control took is given to its former siblings, unless the old parent
        // is itself being destroyed.
        if (FAlign != alNone && *old->FAlive)
            old->Realign();
    }
    FParent = AParent;
    if (FParent == nullptr) {
        DestroyHandle();
        return;
    }
    FParent->FControls.push_back(this);
    // Inherited values are looked up through the parent each time, so a new parent can change them
    // without any setter running; the hooks carry them into the widget and on to the children.
    if (FParentColor || FParentPenColor)
        ColorChanged();
    if (FParentFont)
        FontChanged();
    if (FParentShowHint)
        ApplyHint();
    // Qt hides a widget when its parent changes, so it is placed first and its visibility is set
    // again afterwards.
    if (FWidget != nullptr && FParent->HandleAllocated()) {
        FWidget->setParent(FParent->ClientWidget());
        ApplyGeometry();
        FWidget->setVisible(FVisible);
    } else {
        DestroyHandle();
        if (FParent->HandleAllocated())
            CreateHandle();
    }
    if (FAlign != alNone)
        FParent->Realign();
}

TForm* TControl::ParentForm() const {
    for (const TControl* control = this; control != nullptr; control = control->FParent) {
        if (TForm* form = control->AsForm())
            return form;
    }
    return nullptr;
}

// Negative sizes become 0. For an aligned control the parent's Realign has the last word: with
// alTop in a 200 x 100 parent, SetBounds(5, 5, 50, 20) keeps only the height and ends as left 0,
// bottom 80, width 200, height 20.
void TControl::SetBounds(int ALeft, int ABottom, int AWidth, int AHeight) {
    ChangeBounds(ALeft, ABottom, std::max(AWidth, 0), std::max(AHeight, 0));
    if (FParent != nullptr && FAlign != alNone)
        FParent->Realign();
}

// Returning early on equal bounds keeps repeated aligning from firing OnResize down the tree. The
// fields are stored before ApplyGeometry, so a resize reported back by Qt with the same size is
// ignored in WidgetResized.
void TControl::ChangeBounds(int ALeft, int ABottom, int AWidth, int AHeight) {
    if (ALeft == FLeft && ABottom == FBottom && AWidth == FWidth && AHeight == FHeight)
        return;
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FBottom = ABottom;
    FWidth = AWidth;
    FHeight = AHeight;
    ApplyGeometry();
    if (sized)
        SizeChanged();
}

// Without an image there is nothing to mark, since Image marks everything when it makes one. The
// children are placed before Resize runs, so an OnResize handler sees their new bounds.
void TControl::SizeChanged() {
    if (FImage != nullptr)
        Invalidate();
    Realign();
    Resize();
}

// Takes over a size that the widget already has, so no geometry is written back to Qt. Other
// widgets of the control are ignored here, and so is a size the fields already hold.
void TControl::WidgetResized(QWidget* Widget, int AWidth, int AHeight) {
    if (Widget != FWidget || (AWidth == FWidth && AHeight == FHeight))
        return;
    FWidth = AWidth;
    FHeight = AHeight;
    SizeChanged();
}

// With a parent's client height of 100, a control at bottom 10 with height 20 has its Qt top at
// 100 - 10 - 20 = 70. A control without a parent has no height to measure from and is left alone.
void TControl::ApplyGeometry() {
    if (FWidget == nullptr || FParent == nullptr)
        return;
    // Qt measures from the top: the place follows from the parent's client height, and is
    // derived again whenever that height changes.
    FWidget->setGeometry(PMToQtGeometry(FLeft, FBottom, FWidth, FHeight, FParent->ClientHeight()));
}

void TControl::SetAlign(TAlign Value) {
    if (Value == FAlign)
        return;
    FAlign = Value;
    if (FParent != nullptr)
        FParent->Realign();
}

// Hands out the client area from the outside in, where right and top are exclusive limits. In 200
// x 100, an alTop child of height 20 gets the full width at bottom 80, an alLeft child of width 50
// then gets height 80, and an alClient child gets left 50, width 150, height 80.
void TControl::Realign() {
    int left = 0;
    int bottom = 0;
    int right = ClientWidth();
    int top = ClientHeight();
    // One pass for each alignment makes top and bottom children span the full width whatever their
    // place in the list; list order decides only among children of the same alignment.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* child : FControls) {
            // A hidden child takes no space, which is why SetVisible aligns the parent again.
            if (child->FAlign != align || !child->FVisible)
                continue;
            const int w = child->FWidth;
            const int h = child->FHeight;
            switch (align) {
            case alTop:
                child->ChangeBounds(left, top - h, std::max(right - left, 0), h);
                top -= h;
                break;
            case alBottom:
                child->ChangeBounds(left, bottom, std::max(right - left, 0), h);
                bottom += h;
                break;
            case alLeft:
                child->ChangeBounds(left, bottom, w, std::max(top - bottom, 0));
                left += w;
                break;
            case alRight:
                child->ChangeBounds(right - w, bottom, w, std::max(top - bottom, 0));
                right -= w;
                break;
            // An alClient child does not shrink the remaining area, so several of them share the
            // same place.
            default:
                child->ChangeBounds(left, bottom, std::max(right - left, 0),
                                    std::max(top - bottom, 0));
                break;
            }
        }
    }
    // ChangeBounds skips a child whose PM bounds stayed the same, yet its Qt top still moves when
    // this control's height changed; so all children get their geometry again.
    for (TControl* child : FControls)
        child->ApplyGeometry();
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    FVisible = Value;
    // Without a parent only the flag is stored here; the widget of such a control is not shown or
    // hidden by this method.
    if (FWidget != nullptr && FParent != nullptr)
        FWidget->setVisible(Value);
    if (FParent != nullptr && FAlign != alNone)
        FParent->Realign();
}

bool TControl::Showing() const {
    return FWidget != nullptr && FWidget->isVisible();
}

void TControl::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    if (FWidget != nullptr)
        FWidget->setEnabled(Value);
    EnabledChanged();
}

// Climbs to the first ancestor that does not follow its parent. At the top of the tree the
// control's own FColor counts even if ParentColor is set.
TColor TControl::Color() const {
    return FParentColor && FParent != nullptr ? FParent->Color() : FColor;
}

void TControl::SetColor(TColor Value) {
    FColor = Value;
    FParentColor = false;
    ColorChanged();
}

void TControl::SetParentColor(bool Value) {
    if (Value == FParentColor)
        return;
    // The inherited colour is copied while the flag is still set, so the control looks the same
    // after it stops following its parent.
    if (!Value)
        FColor = Color();
    FParentColor = Value;
    ColorChanged();
}

TColor TControl::PenColor() const {
    return FParentPenColor && FParent != nullptr ? FParent->PenColor() : FPenColor;
}

void TControl::SetPenColor(TColor Value) {
    FPenColor = Value;
    FParentPenColor = false;
    ColorChanged();
}

void TControl::SetParentPenColor(bool Value) {
    if (Value == FParentPenColor)
        return;
    if (!Value)
        FPenColor = PenColor();
    FParentPenColor = Value;
    ColorChanged();
}

// Runs down through children that follow the parent in either colour and stops at those that
// follow in neither. A child may be repainted although only the colour it does not follow has
// changed.
void TControl::ColorChanged() {
    Invalidate();
    for (TControl* child : FControls) {
        if (child->FParentColor || child->FParentPenColor)
            child->ColorChanged();
    }
}

TFont* TControl::Font() const {
    return FParentFont && FParent != nullptr ? FParent->Font() : FFont;
}

void TControl::SetFont(TFont* Value) {
    if (Value == nullptr) {
        SetParentFont(true);
        return;
    }
    // The new font is referenced before the old one is let go: when both are the same font, the
    // other order could drop its last reference.
    ReferenceFont(Value);
    if (FFont != nullptr)
        DereferenceFont(FFont);
    FFont = Value;
    FParentFont = false;
    FontChanged();
}

// Turning the flag off makes the inherited font the control's own, with a reference of its own.
// Turning it on leaves FFont referenced but unused until it is replaced or the control is freed.
void TControl::SetParentFont(bool Value) {
    if (Value == FParentFont)
        return;
    if (!Value) {
        TFont* inherited = Font();
        ReferenceFont(inherited);
        if (FFont != nullptr)
            DereferenceFont(FFont);
        FFont = inherited;
    }
    FParentFont = Value;
    FontChanged();
}

// Children that follow the font are updated first, so their OnFontChange runs before this
// control's. Without any font the widget keeps the one it has.
void TControl::FontChanged() {
    if (FWidget != nullptr && Font() != nullptr)
        FWidget->setFont(Font()->QtFont());
    for (TControl* child : FControls) {
        if (child->FParentFont)
            child->FontChanged();
    }
    Invalidate();
    FireEvent(OnFontChange, this);
}

void TControl::SetCaption(const std::string& Value) {
    if (Value == FCaption)
        return;
    FCaption = Value;
    CaptionChanged();
}

void TControl::StoreCaption(const std::string& Value) {
    FCaption = Value;
}

void TControl::SetHint(const std::string& Value) {
    FHint = Value;
    ApplyHint();
    if (FWidget == nullptr || !FWidget->underMouse())
        return;
    // The host gets the text whether or not ShowHint is set; that property governs only the
    // tooltip.
    if (TRunHost* host = RunHost())
        host->SetHint(Value);
    // A tooltip already showing keeps its old text in Qt until it is shown anew.
    if (QToolTip::isVisible())
        QToolTip::showText(QCursor::pos(), FWidget->toolTip(), FWidget);
}

bool TControl::ShowHint() const {
    return FParentShowHint && FParent != nullptr ? FParent->ShowHint() : FShowHint;
}

void TControl::SetShowHint(bool Value) {
    FShowHint = Value;
    FParentShowHint = false;
    ApplyHint();
}

void TControl::SetParentShowHint(bool Value) {
    if (Value == FParentShowHint)
        return;
    if (!Value)
        FShowHint = ShowHint();
    FParentShowHint = Value;
    ApplyHint();
}

void TControl::ApplyHint() {
    // An empty string turns the tooltip off in Qt, so FHint can stay stored while hints are not
    // shown.
    if (FWidget != nullptr)
        FWidget->setToolTip(ShowHint() ? QtToolTip(FHint) : QString());
    for (TControl* child : FControls) {
        if (child->FParentShowHint)
            child->ApplyHint();
    }
}

void TControl::SetCursor(int Value) {
    FCursor = Value;
    ApplyCursor();
}

void TControl::ApplyCursor() {
    if (FWidget == nullptr)
        return;
    if (FCursor == crDefault || Screen == nullptr)
        FWidget->unsetCursor();
    else
        FWidget->setCursor(Screen->QtCursor(FCursor));
}

void TControl::SetTabOrder(int Value) {
    FTabOrder = Value;
    if (FParent != nullptr)
        FParent->ApplyTabOrder();
}

void TControl::SetTabStop(bool Value) {
    FTabStop = Value;
    // A self-painted widget takes the focus by a click always, by Tab only as a tab stop.
    if (FWidget != nullptr && IsPaintWidget(FWidget))
        FWidget->setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

// Children without a widget are left out, and equal numbers keep their order in the list: A = 1, B
// = 0, C = 1 gives B, A, C, linked as B to A and A to C.
void TControl::ApplyTabOrder() {
    std::vector<TControl*> order;
    for (TControl* child : FControls) {
        if (child->FWidget != nullptr)
            order.push_back(child);
    }
    // Qt's tab chain follows the order the widgets were made in unless it is set.
    std::stable_sort(order.begin(), order.end(),
                     [](TControl* a, TControl* b) { return a->FTabOrder < b->FTabOrder; });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->FWidget, order[i]->FWidget);
}

// A request that cannot be met leaves the flag false, so it can simply be made again once the
// widget is shown.
void TControl::SetMouseCapture(bool Value) {
    if (Value == FMouseCapture)
        return;
    // Qt cannot grab the mouse for a widget that is not shown.
    if (Value && (FWidget == nullptr || !FWidget->isVisible()))
        return;
    FMouseCapture = Value;
    if (FWidget == nullptr)
        return;
    // A grab reports moves without a pressed button only with tracking on; the control's
    // own setting comes back with the release.
    if (Value) {
        // The check at the top lets only a real change get here, so a second capture cannot
        // overwrite the saved setting with the true set below.
        FTrackingBeforeCapture = FWidget->hasMouseTracking();
        FWidget->setMouseTracking(true);
        FWidget->grabMouse();
        return;
    }
    FWidget->releaseMouse();
    FWidget->setMouseTracking(FTrackingBeforeCapture);
}

bool TControl::CanFocus() const {
    return FWidget != nullptr && FWidget->isVisible() && FWidget->isEnabled();
}

bool TControl::Focused() const {
    return FWidget != nullptr && FWidget->hasFocus();
}

void TControl::SetFocus() {
    if (FWidget != nullptr)
        FWidget->setFocus(Qt::OtherFocusReason);
}

void TControl::Invalidate() {
    InvalidateRect(ClientRect());
}

// Marks add up in FDirty, clipped to the client area, until Flush redraws them. Qt is asked to
// paint the whole widget, but Redraw is run only for the marked part of the image.
void TControl::InvalidateRect(const TRect& Area) {
    FDirty = Union(FDirty, Intersect(Area, ClientRect()));
    if (FWidget == nullptr)
        return;
    FWidget->update();
    // A list's entries are painted in its viewport, which the list's own update leaves.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(FWidget))
        area->viewport()->update();
}

// The image is brought up to date first, even without a widget; painting afterwards only has to
// show it.
void TControl::Update() {
    Flush();
    if (FWidget == nullptr)
        return;
    // Only a shown widget can paint at once; a hidden one is painted when it shows.
    if (FWidget->isVisible())
        FWidget->repaint();
    else
        FWidget->update();
}

void TControl::SendToBack() {
    if (FParent != nullptr) {
        std::erase(FParent->FControls, this);
        // Being first in the list also makes the control the first of its alignment to get its
        // place at the next Realign, and puts it ahead of siblings with the same tab order.
        FParent->FControls.insert(FParent->FControls.begin(), this);
    }
    if (FWidget != nullptr)
        FWidget->lower();
}

// Returns the backing image, replacing it when the client size has changed. It is at least 1 x 1,
// because Qt cannot paint on an image without pixels. A new image holds none of the old drawing,
// so everything is marked for Redraw.
QImage& TControl::Image() {
    const int width = std::max(ClientWidth(), 1);
    const int height = std::max(ClientHeight(), 1);
    if (FImage == nullptr || FImage->width() != width || FImage->height() != height) {
        // Painting on the old image must end before that image is freed by the assignment below;
        // the canvas is then pointed at the new one.
        if (FCanvas != nullptr)
            FCanvas->EndPaint();
        FImage = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
        FImage->fill(ToQColor(Color()));
        FDirty = ClientRect();
        if (FCanvas != nullptr)
            FCanvas->SetDevice(FImage.get());
    }
    return *FImage;
}

void TControl::Flush() {
    // Called for its effect: a changed size replaces the image and marks all of it, which has to
    // happen before FDirty is tested.
    Image();
    if (FDirty.IsEmpty())
        return;
    const TRect area = FDirty;
    // Cleared before Redraw runs, so that anything marked during the redraw is kept for the next
    // Flush instead of being lost.
    FDirty = TRect{};
    // The destructor resets the flag on every way out, also when Redraw throws.
    struct TRedrawing {
        bool& Flag;
        ~TRedrawing() { Flag = false; }
    } redrawing{FRedrawing};
    // While this is set, Canvas does not ask Qt for another paint; otherwise each paint that
    // redraws would request the next one.
    FRedrawing = true;
    TCanvas& canvas = Canvas();
    canvas.SetClipRect(area);
    Redraw(area);
    canvas.DeleteClipRegion();
    canvas.EndPaint();
}

// Later calls go through Image as well, so the canvas never keeps a device of an outdated size.
// The font is set anew each time because an inherited one may have changed; a font chosen on the
// canvas therefore lasts only until the next call.
TCanvas& TControl::Canvas() {
    if (FCanvas == nullptr)
        FCanvas = std::make_unique<TCanvas>(&Image());
    else
        Image();
    FCanvas->SetFont(Font());
    // Drawing outside a paint request shows with the next events; a redraw is being shown.
    if (FWidget != nullptr && !FRedrawing)
        FWidget->update();
    return *FCanvas;
}

const QImage& TControl::BackingImage() {
    Flush();
    return Image();
}

void TControl::Redraw(const TRect& Area) {
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(Area);
}

void TControl::Click() {
    FireEvent(OnClick, this);
}

// The table holds one handler for each message number, a later AddMessageMethod replacing an
// earlier one, so at most one method runs.
void TControl::Dispatch(TMessage& Msg) {
    auto it = FMessageTable.find(Msg.Msg);
    if (it == FMessageTable.end()) {
        DefaultHandler(Msg);
        return;
    }
    it->second(Msg);
}

void TControl::DefaultHandler(TMessage& /*Msg*/) {}

void TControl::HandleNeeded() {
    if (FWidget == nullptr)
        CreateHandle();
}

void TControl::CreateHandle() {
    if (FWidget != nullptr)
        return;
    QWidget* parentWidget = nullptr;
    if (FParent != nullptr) {
        FParent->HandleNeeded();
        parentWidget = FParent->ClientWidget();
    }
    FWidget = CreateWidget(parentWidget);
    FBridge->Attach(FWidget);
    ApplyState();
    // Children build their widgets inside this control's client widget, so they come after it; the
    // tab order comes after them because it links only widgets that exist.
    for (TControl* child : FControls)
        child->CreateHandle();
    ApplyTabOrder();
    // The child widgets exist by now, but this control has not been made visible here yet. The
    // window is tested again afterwards, since an override may have taken it away.
    SetupShow();
    // Shown last, once placed and set up, so Qt never shows it at its default place and size.
    if (FParent != nullptr && FWidget != nullptr)
        FWidget->setVisible(FVisible);
}

// Carries the stored properties into a new widget, as setters called without a window only store
// their value. FWidget must be set.
void TControl::ApplyState() {
    ApplyGeometry();
    FWidget->setEnabled(FEnabled);
    // Qt refuses a drop on a widget that does not accept drops before any event reaches the
    // control; so every widget accepts, and OnDragOver decides.
    FWidget->setAcceptDrops(true);
    if (IsPaintWidget(FWidget))
        FWidget->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (Font() != nullptr)
        FWidget->setFont(Font()->QtFont());
    CaptionChanged();
    ColorChanged();
    ApplyHint();
    if (FCursor != crDefault)
        ApplyCursor();
}

void TControl::DestroyHandle() {
    if (FWidget == nullptr)
        return;
    DetachHandle();
}

// Children go first, so that none keeps a pointer to a widget that Qt deletes along with its
// parent widget.
void TControl::DetachHandle() {
    if (FWidget == nullptr)
        return;
    for (TControl* child : FControls)
        child->DetachHandle();
    // The capture is released and WidgetDestroying is called while FWidget still points to the
    // widget, as both need it.
    SetMouseCapture(false);
    WidgetDestroying();
    QWidget* widget = FWidget;
    // Cleared before the widget is hidden, so anything that hiding sets off finds a control
    // without a window.
    FWidget = nullptr;
    FBridge->Detach(widget);
    widget->hide();
    // Qt may still be delivering the event that led here to the widget: it goes afterwards.
    widget->deleteLater();
}

// Only forgets the widgets, for the whole subtree: unlike DetachHandle it makes no Qt call and
// does not run WidgetDestroying, so state kept only in the widget is not copied.
void TControl::WidgetGone() {
    for (TControl* child : FControls)
        child->WidgetGone();
    FMouseCapture = false;
    FWidget = nullptr;
}

void TControl::ForwardEventsFrom(QWidget* Widget) {
    FBridge->Forward(Widget);
}

QWidget* TControl::CreateWidget(QWidget* ParentWidget) {
    return new TControlWidget(this, ParentWidget);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    FireEvent(OnMouseDown, this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    FireEvent(OnMouseUp, this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    FireEvent(OnMouseMove, this, Shift, X, Y);
}

// OnDblClick carries only the sender, so the button, shift state and position end here; an
// override can still use them.
void TControl::MouseDblClick(TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
    FireEvent(OnDblClick, this);
}

// Reached from SizeChanged once the children are placed; an override must call this version for
// OnResize to fire.
void TControl::Resize() {
    FireEvent(OnResize, this);
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    FireEvent(OnDragOver, this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
    FireEvent(OnDragDrop, this, Source, X, Y);
}

void TControl::ScanEvent(TKeyCode& KeyCode) {
    FireEvent(OnScan, this, KeyCode);
}

void TControl::DoEnter() {
    FireEvent(OnEnter, this);
}

void TControl::DoExit() {
    FireEvent(OnExit, this);
}

// When Control is being freed, this call comes from its TControl destructor, so an override may
// compare the pointer but must not rely on the descendant's part of it.
void TControl::ControlRemoving(TControl* /*Control*/) {}
