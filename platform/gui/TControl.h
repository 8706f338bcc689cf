// The class library's visual control: a component with a parent, a position in PM coordinates
// and the Qt widget it wraps.
#pragma once

#include "platform/core/TClass.h"
#include "platform/core/TComponent.h"
#include "platform/gui/Events.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/KeyCodes.h"
#include "platform/gui/Messages.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TColor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QWidget;
class TControlBridge;
class TFont;
class TForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A font as stored form data holds it (face and size; empty for nil), and back: a stored
// font the system lacks gives nil, so the control keeps its parent's font.
TFormFont StoredFont(const TFont* Font);
TFont* FontFromStored(const TFormFont& Font);

// A control. Left and Bottom count from the parent's lower left corner, y upwards; the Qt
// geometry follows from them and is derived again when the parent's size changes, so a
// control keeps its distance from the parent's bottom. The Qt widget exists while the
// control has a window: it is made when the control is given a parent that has one (or when
// a form is shown) and can be destroyed and made again; properties live in the control.
// The base class paints itself: Redraw draws into a backing image that the widget shows.
class TControl : public TComponent {
public:
    QX_CLASS_INFO
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TControl* Parent() const { return FParent; }
    // Moves the control into AParent's list of children (nullptr: out of any, no window).
    void SetParent(TControl* AParent);
    std::size_t ControlCount() const { return FControls.size(); }
    TControl* Controls(std::size_t Index) const { return FControls.at(Index); }
    // The form this control lies on (itself for a form), or nullptr.
    TForm* ParentForm() const;

    int Left() const { return FLeft; }
    int Bottom() const { return FBottom; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FBottom, FWidth, FHeight); }
    void SetBottom(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FBottom, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FBottom, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ABottom, int AWidth, int AHeight);
    // The area that children are placed in; the whole control but for forms.
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    virtual void SetClientWidth(int Value) { SetWidth(Value); }
    virtual void SetClientHeight(int Value) { SetHeight(Value); }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth() - 1, ClientHeight() - 1); }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    // Places the aligned children again and derives every child's Qt geometry.
    void Realign();

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so are all its parents, and it has a window.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    // The colour follows the parent's while ParentColor is set; setting a colour clears it.
    TColor Color() const;
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    TColor PenColor() const;
    void SetPenColor(TColor Value);
    bool ParentPenColor() const { return FParentPenColor; }
    void SetParentPenColor(bool Value);
    // The font follows the parent's while ParentFont is set; nullptr means the desktop's.
    TFont* Font() const;
    void SetFont(TFont* Value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    const std::string& Text() const { return FCaption; }
    void SetText(const std::string& Value) { SetCaption(Value); }
    // The hint shows in Application.Hint while the pointer is over the control, and as its
    // tooltip when hints are shown; a change while the pointer is there shows at once.
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value);
    // ShowHint follows the parent's while ParentShowHint is set; setting it clears that.
    bool ShowHint() const;
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // The pointer shown over the control (a cursor number of the screen); crDefault leaves
    // the control's own.
    int Cursor() const { return FCursor; }
    void SetCursor(int Value);
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t Value) { FTag = Value; }

    // While the mouse is captured every mouse event goes to this control, also when the
    // pointer is outside it, and moves arrive with no button pressed. Capturing needs a
    // shown window; the capture ends when the window goes.
    bool MouseCapture() const { return FMouseCapture; }
    void SetMouseCapture(bool Value);

    bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();

    // Marks the whole control, or Rect of it, for Redraw before it is next shown.
    void Invalidate();
    void InvalidateRect(const TRect& Rect);
    // Redraws what is marked now and puts it on the screen before returning.
    void Update();
    void Refresh() {
        Invalidate();
        Update();
    }
    // A canvas on the backing image; what is drawn on it shows at the next paint.
    TCanvas& Canvas();
    // The backing image with every marked area redrawn (tests read pixels from it).
    const QImage& BackingImage();

    // Puts the control below its siblings, first in its parent's list.
    void SendToBack();

    // Runs the click: OnClick; buttons add their command.
    virtual void Click();

    // The message table: Dispatch calls the method for Msg.Msg, else DefaultHandler.
    virtual void Dispatch(TMessage& Msg);
    virtual void DefaultHandler(TMessage& Msg);

    // The window: made on demand with the parents' windows; destroyed with the children's.
    bool HandleAllocated() const { return FWidget != nullptr; }
    void HandleNeeded();
    void DestroyHandle();
    QWidget* Widget() const { return FWidget; }
    // The widget that children live in.
    virtual QWidget* ClientWidget() const { return FWidget; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnFontChange;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    // Every key pressed in the control, before the control acts on it; a handler that sets
    // KeyCode to 0 takes the key away from the control.
    TScanEvent OnScan;

protected:
    void SetupComponent() override;

    // Makes the Qt widget as a child of ParentWidget (nullptr for a window of its own);
    // the layer then gives it geometry, visibility, state, caption, colours and font.
    virtual QWidget* CreateWidget(QWidget* ParentWidget);
    // Called when the widget has been made, before it is shown; forms fire OnSetupShow.
    virtual void SetupShow() {}
    // This control as a form, or nullptr: a form answers itself.
    virtual TForm* AsForm() const { return nullptr; }
    // Called before the widget goes; controls copy state kept only in the widget.
    virtual void WidgetDestroying() {}
    // Paints Rect (PM coordinates of the control) into the backing image; the default
    // fills it with the colour.
    virtual void Redraw(const TRect& Rect);
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The size changed; the default fires OnResize.
    virtual void Resize();
    virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    virtual void DragDrop(TObject* Source, int X, int Y);
    virtual void ScanEvent(TKeyCode& KeyCode);
    virtual void DoEnter();
    virtual void DoExit();
    // Hooks after a property changed, to carry it into the widget.
    virtual void CaptionChanged() {}
    virtual void ColorChanged();
    virtual void FontChanged();
    virtual void EnabledChanged() {}
    // A descendant leaves this control (freed or moved away); forms forget it.
    virtual void ControlRemoving(TControl* Control);
    // Gives the widget its Qt geometry from the PM bounds and the parent's client height.
    virtual void ApplyGeometry();
    // Qt resized Widget (the control's own or its client widget) to AWidth x AHeight.
    virtual void WidgetResized(QWidget* Widget, int AWidth, int AHeight);
    // Stores a caption that the widget already shows (text typed by the user).
    void StoreCaption(const std::string& Value);
    // Takes new bounds without asking the parent to align again.
    void ChangeBounds(int ALeft, int ABottom, int AWidth, int AHeight);
    // The size changed: the backing image, the children's places, then Resize.
    void SizeChanged();
    // Routes the Qt events of another widget of this control (a viewport, say) as its own.
    void ForwardEventsFrom(QWidget* Widget);

    // Adds Method as the handler of Msg in this object's message table.
    template <typename C> void AddMessageMethod(std::uint32_t Msg, void (C::*Method)(TMessage&)) {
        FMessageTable[Msg] = [this, Method](TMessage& M) { (static_cast<C*>(this)->*Method)(M); };
    }

    // Shared with guards on the stack: false once the control is being freed.
    std::shared_ptr<bool> AliveFlag() const { return FAlive; }

    int FLeft = 0;
    int FBottom = 0;
    int FWidth = 0;
    int FHeight = 0;

private:
    friend class TControlBridge;
    friend class TControlWidget;
    friend void PostMsg(TControl*, std::uint32_t, std::intptr_t, std::intptr_t);

    void CreateHandle();
    void DetachHandle();
    void WidgetGone();
    QImage& Image();
    void ApplyState();
    void ApplyTabOrder();
    void ApplyHint();
    void ApplyCursor();
    void Flush();

    TControl* FParent = nullptr;
    std::vector<TControl*> FControls;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clWindow;
    bool FParentColor = false;
    TColor FPenColor = clWindowText;
    bool FParentPenColor = false;
    TFont* FFont = nullptr;
    bool FParentFont = true;
    std::string FCaption;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    int FHelpContext = 0;
    int FTabOrder = 0;
    bool FTabStop = false;
    std::intptr_t FTag = 0;
    int FCursor = 0;
    bool FMouseCapture = false;
    bool FTrackingBeforeCapture = false;

    QWidget* FWidget = nullptr;
    TControlBridge* FBridge = nullptr;
    std::unique_ptr<QImage> FImage;
    std::unique_ptr<TCanvas> FCanvas;
    TRect FDirty;
    bool FRedrawing = false;
    std::map<std::uint32_t, std::function<void(TMessage&)>> FMessageTable;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};
