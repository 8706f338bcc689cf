// Forms over top-level Qt windows: frame placement in PM coordinates, showing, modal loops,
// closing, Enter and Esc, and the restore rectangle.
#include "platform/gui/TForm.h"

#include "platform/core/Exception.h"
#include "platform/gui/CaptionText.h"
#include "platform/gui/FrameExtents.h"
#include "platform/gui/IconResources.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/QtControl.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/RunState.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>

namespace {

// Keeps a form and its top-level Qt window in agreement. Left and Bottom place the frame from the
// screen's lower left corner, while Qt counts from the top, so ApplyGeometry converts outwards,
// and WindowMoved and WidgetResized bring the desktop's changes back. The frame's thickness may be
// known only after the window is mapped; AdoptFrame then works the sizes out again. ShowWindow
// makes the window, runs OnShow and maps it, and ShowModal adds an event loop that SetModalResult
// or Close ends. Handlers may delete the form, so these methods test the alive flag before they
// touch it again.
constexpr std::array<TEnumIdent<TFormBorderStyle>, 4> kBorderStyleIdents{
    {{bsNone, "bsNone"},
     {bsSingle, "bsSingle"},
     {bsSizeable, "bsSizeable"},
     {bsDialog, "bsDialog"}}};
constexpr std::array<TEnumIdent<TBorderIcon>, 3> kBorderIconIdents{
    {{biSystemMenu, "biSystemMenu"}, {biMinimize, "biMinimize"}, {biMaximize, "biMaximize"}}};
constexpr std::array<TEnumIdent<TPosition>, 5> kPositionIdents{
    {{poDesigned, "poDesigned"},
     {poDefault, "poDefault"},
     {poDefaultPosOnly, "poDefaultPosOnly"},
     {poDefaultSizeOnly, "poDefaultSizeOnly"},
     {poScreenCenter, "poScreenCenter"}}};
constexpr std::array<TEnumIdent<TWindowState>, 3> kWindowStateIdents{
    {{wsNormal, "wsNormal"}, {wsMinimized, "wsMinimized"}, {wsMaximized, "wsMaximized"}}};

// The window manager's frame around Window and where its top left corner is: as the window
// manager tells it, else as Qt knows it.
QMargins Decoration(const QWidget* Window, QPoint& FrameTopLeft) {
    QMargins extents;
    if (FrameExtents(Window, extents)) {
        // A client at (104, 130) with extents of 4 at the left and 30 at the top has its frame
        // corner at (100, 100).
        FrameTopLeft = Window->geometry().topLeft() - QPoint(extents.left(), extents.top());
        return extents;
    }
    const QRect frame = Window->frameGeometry();
    const QRect client = Window->geometry();
    FrameTopLeft = frame.topLeft();
    // QRect::right() and bottom() lie one pixel inside the edge, but they do so in both
    // rectangles, so the differences are exact.
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

QRect ScreenGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen a fixed size stands in, so that bottom and top can still be converted.
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// The top-level window of a form: its menu bar above the client widget, and the frame's
// close button, activation, state changes and the Enter and Esc keys.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm* Form)
        : FForm(Form), FExtentsWatch(this, [this]() {
              if (FForm != nullptr)
                  FForm->FrameExtentsChanged();
          }) {}
    // Cuts the window off from its form. Events that reach the window later find no form and leave
    // it alone.
    void Release() { FForm = nullptr; }

    int MenuBarHeight(int AWidth) const {
        if (FForm == nullptr || FForm->FMenuBar == nullptr)
            return 0;
        // A narrow menu bar wraps into more rows, so its height depends on the width. The size
        // hint serves when Qt gives no height for that width.
        const int height = FForm->FMenuBar->heightForWidth(AWidth);
        return height > 0 ? height : FForm->FMenuBar->sizeHint().height();
    }

    void LayOut() {
        if (FForm == nullptr)
            return;
        const int menuHeight = MenuBarHeight(width());
        if (FForm->FMenuBar != nullptr)
            FForm->FMenuBar->setGeometry(0, 0, width(), menuHeight);
        // The client gets what the menu bar leaves, never less than nothing: a window 20 high
        // under a 25 pixel bar gives height 0.
        if (FForm->FClient != nullptr)
            FForm->FClient->setGeometry(0, menuHeight, width(), std::max(height() - menuHeight, 0));
    }

protected:
    void resizeEvent(QResizeEvent* /*Event*/) override { LayOut(); }

    void moveEvent(QMoveEvent* /*Event*/) override {
        if (FForm != nullptr)
            FForm->WindowMoved();
    }

    void closeEvent(QCloseEvent* Event) override {
        // Qt must not close the window by itself; Close asks the handlers and decides what happens
        // to it.
        Event->ignore();
        if (FForm == nullptr)
            return;
        TForm* form = FForm;
        CallGuarded([form]() { form->Close(); });
    }

    void changeEvent(QEvent* Event) override {
        QWidget::changeEvent(Event);
        if (FForm == nullptr)
            return;
        TForm* form = FForm;
        // ActivationChange also comes when the window loses activation, which is not reported.
        if (Event->type() == QEvent::ActivationChange && isActiveWindow())
            CallGuarded([form]() { form->DoActivate(); });
        else if (Event->type() == QEvent::WindowStateChange)
            CallGuarded([form]() { form->WindowStateChanged(); });
    }

    void keyPressEvent(QKeyEvent* Event) override {
        const int key = Event->key();
        if (FForm != nullptr && key == Qt::Key_F1 && Event->modifiers() == Qt::NoModifier) {
            Event->accept();
            const int context = FForm->HelpContext();
            CallGuarded([context]() {
                if (TRunHost* host = RunHost())
                    host->Help(context);
            });
            return;
        }
        // The keypad's Enter carries KeypadModifier, which is masked out below so that it counts
        // as Enter. With Shift, Ctrl or Alt the key goes to the base class.
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (FForm == nullptr || (!enter && key != Qt::Key_Escape) ||
            (Event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QWidget::keyPressEvent(Event);
            return;
        }
        Event->accept();
        TForm* form = FForm;
        CallGuarded([form, enter]() { form->KeyCommand(enter); });
    }

private:
    TForm* FForm;
    TFrameExtentsWatch FExtentsWatch;
};

const TClass& TForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TForm>("TForm", &TControl::ClassInfo())
            .Property("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth)
            .Property("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight)
            .EnumProperty("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle,
                          kBorderStyleIdents)
            .SetProperty("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons,
                         kBorderIconIdents)
            .EnumProperty("Position", &TForm::Position, &TForm::SetPosition, kPositionIdents)
            .Property("MinTrackWidth", &TForm::MinTrackWidth, &TForm::SetMinTrackWidth)
            .Property("MinTrackHeight", &TForm::MinTrackHeight, &TForm::SetMinTrackHeight)
            .Reference("Menu", &TForm::Menu, &TForm::SetMenu)
            .EnumProperty("WindowState", &TForm::WindowState, &TForm::SetWindowState,
                          kWindowStateIdents)
            .Event("OnCreate", &TForm::OnCreate)
            .Event("OnSetupShow", &TForm::OnSetupShow)
            .Event("OnShow", &TForm::OnShow)
            .Event("OnActivate", &TForm::OnActivate)
            .Event("OnCloseQuery", &TForm::OnCloseQuery)
            .Event("OnClose", &TForm::OnClose)
            .Build();
    return info;
}

TForm::TForm(TComponent* AOwner) : TControl(AOwner) {}

TForm::~TForm() {
    // A form deleted while it is modal has ShowModal still on the stack; ending the loop lets that
    // call return.
    if (FModalLoop != nullptr)
        FModalLoop->quit();
    // Done here and not left to the base destructor, because this class's overrides are no longer
    // reached once its own destructor has finished.
    DestroyHandle();
}

void TForm::SetupComponent() {
    TControl::SetupComponent();
    TControl::SetVisible(false);
    SetColor(clDlgWindow);
    SetParentFont(false);
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
    TControl::Notification(AComponent, Operation);
    // Neither the menu nor the owner frame belongs to the form. Their free notification arrives
    // here, and the pointers are cleared before they can dangle.
    if (Operation == opRemove && AComponent == FMenu)
        SetMenu(nullptr);
    if (Operation == opRemove && AComponent == FOwnerFrame)
        FOwnerFrame = nullptr;
}

void TForm::ControlRemoving(TControl* Control) {
    if (Control == FDefaultButton)
        FDefaultButton = nullptr;
    if (Control == FCancelButton)
        FCancelButton = nullptr;
}

void TForm::SetBounds(int ALeft, int ABottom, int AWidth, int AHeight) {
    // The bounds are those of the frame, and the client gets the rest. With a frame of 408 by 330
    // around a client of 400 by 300, asking for 508 by 430 gives a client of 500 by 400.
    const int extraWidth = FWidth - FClientWidth;
    const int extraHeight = FHeight - FClientHeight;
    // A form moved away from the centre is not centred again when its frame size changes.
    if (ALeft != FLeft || ABottom != FBottom)
        FCentred = false;
    FLeft = ALeft;
    FBottom = ABottom;
    // Records that the frame's size was asked for, so AdoptFrame keeps it and fits the client if
    // the decoration turns out different.
    FFrameSized = true;
    const int clientWidth = std::max(AWidth - extraWidth, 0);
    const int clientHeight = std::max(AHeight - extraHeight, 0);
    const bool sized = clientWidth != FClientWidth || clientHeight != FClientHeight;
    FClientWidth = clientWidth;
    FClientHeight = clientHeight;
    UpdateFrameSize();
    ApplyGeometry();
    if (sized)
        SizeChanged();
}

void TForm::SetClientWidth(int Value) {
    SetBounds(FLeft, FBottom, FWidth - FClientWidth + std::max(Value, 0), FHeight);
    // SetBounds has just set this flag. Here the client's size is what was asked for, so a later
    // change of decoration must alter the frame instead.
    FFrameSized = false;
}

void TForm::SetClientHeight(int Value) {
    SetBounds(FLeft, FBottom, FWidth, FHeight - FClientHeight + std::max(Value, 0));
    // Cleared after SetBounds for the same reason as in SetClientWidth.
    FFrameSized = false;
}

void TForm::UpdateFrameSize() {
    const int menuHeight = FWindow != nullptr ? FWindow->MenuBarHeight(FClientWidth) : 0;
    FWidth = FClientWidth + FDecorWidth;
    FHeight = FClientHeight + FDecorHeight + menuHeight;
}

void TForm::ApplyGeometry() {
    // A maximised or minimised frame is placed by the desktop; the bounds wait for restoring.
    if (FWindow == nullptr || FWindow->isMaximized() || FWindow->isMinimized())
        return;
    const int height = FClientHeight + FWindow->MenuBarHeight(FClientWidth);
    if (FBorderStyle == bsSizeable || FBorderStyle == bsNone) {
        // The limits of an earlier fixed size would hold back the resize, so they are lifted
        // first.
        FWindow->setMinimumSize(0, 0);
        FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        FWindow->resize(FClientWidth, height);
        ApplyMinimumSize();
    } else {
        FWindow->setFixedSize(FClientWidth, height);
    }
    // A resize to the same size sends no event, and a hidden window gets its event only later, so
    // the menu bar and client are laid out directly.
    FWindow->LayOut();
    // On a screen 768 high, a frame 300 high with Bottom 100 has its top at 768 - 100 - 300 = 368.
    const int top = ScreenGeometry().height() - FBottom - FHeight;
    // Qt places a framed window by the frame it last knew, which may be gone (maximised,
    // say): the client goes where the window manager's frame puts the frame's corner.
    QMargins extents;
    if (FrameExtents(FWindow, extents))
        FWindow->setGeometry(FLeft + extents.left(), top + extents.top(), FWindow->width(),
                             FWindow->height());
    else
        FWindow->move(FLeft, top);
}

void TForm::ApplyMinimumSize() {
    if (FWindow == nullptr || FBorderStyle != bsSizeable)
        return;
    // The tracking limits count the frame, Qt's minimum does not. A frame of 408 around a window
    // of 400 turns a limit of 208 into 200.
    const int extraWidth = FWidth - FWindow->width();
    const int extraHeight = FHeight - FWindow->height();
    FWindow->setMinimumSize(std::max(FMinTrackWidth - extraWidth, 0),
                            std::max(FMinTrackHeight - extraHeight, 0));
}

void TForm::WidgetResized(QWidget* Widget, int AWidth, int AHeight) {
    // A size that the form set itself comes back equal and stops here; what remains is a size
    // given by the desktop.
    if (Widget != FClient || (AWidth == FClientWidth && AHeight == FClientHeight))
        return;
    FClientWidth = AWidth;
    FClientHeight = AHeight;
    UpdateFrameSize();
    // The frame grows or shrinks from its top edge, which moves its bottom.
    WindowMoved();
    SizeChanged();
}

void TForm::WindowMoved() {
    // A maximised or minimised frame keeps Left and Bottom of the rectangle it returns to.
    if (FWindow == nullptr || !FWindow->isVisible() || FPlacing || FAwaitingFrame ||
        WindowState() != wsNormal)
        return;
    // When the decoration has changed, AdoptFrame places the frame from the form's values, so the
    // position read from the window must not replace them.
    if (AdoptFrame())
        return;
    QPoint frame;
    Decoration(FWindow, frame);
    const int left = frame.x();
    // The reverse of the conversion in ApplyGeometry: a frame top at 368 and a height of 300 on a
    // 768 pixel screen give Bottom 100.
    const int bottom = ScreenGeometry().height() - frame.y() - FHeight;
    // The form's own placing comes back with the same position and leaves a centred form centred.
    if (left != FLeft || bottom != FBottom)
        FCentred = false;
    FLeft = left;
    FBottom = bottom;
}

void TForm::SetBorderStyle(TFormBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons Value) {
    if (Value == FBorderIcons)
        return;
    FBorderIcons = Value;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
    if (FWindow == nullptr)
        return;
    // A window owned by another form's frame is a dialog to the window system, which then
    // keeps it above its owner.
    Qt::WindowFlags flags = FOwnerFrame != nullptr ? Qt::Dialog : Qt::Window;
    if (FBorderStyle == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (FBorderIcons.Contains(biSystemMenu))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (FBorderIcons.Contains(biMinimize))
            flags |= Qt::WindowMinimizeButtonHint;
        // A frame that cannot be sized gets no maximise button, even if the icon is in the set.
        if (FBorderIcons.Contains(biMaximize) && FBorderStyle == bsSizeable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // setWindowFlags hides a visible window, so the state is read before it and the window is
    // shown again afterwards.
    const bool shown = FWindow->isVisible();
    FWindow->setWindowFlags(flags);
    ApplyGeometry();
    if (shown)
        FWindow->show();
}

void TForm::SetMinTrackWidth(int Value) {
    FMinTrackWidth = Value;
    ApplyMinimumSize();
}

void TForm::SetMinTrackHeight(int Value) {
    FMinTrackHeight = Value;
    ApplyMinimumSize();
}

void TForm::SetMenu(TComponent* Value) {
    // Checked before anything changes: a refused component leaves the old menu in place.
    if (Value != nullptr && dynamic_cast<TFormMenuBar*>(Value) == nullptr)
        throw Exception("Menu cannot refer to " + Value->Name() + " of class " +
                        Value->ClassName());
    if (Value == FMenu)
        return;
    if (FMenu != nullptr)
        FMenu->RemoveFreeNotification(this);
    FMenu = Value;
    if (FMenu != nullptr)
        FMenu->FreeNotification(this);
    // Without a window only the reference is kept, and CreateWidget makes the menu bar from it.
    if (FWindow == nullptr)
        return;
    delete FMenuBar;
    FMenuBar = nullptr;
    if (FMenu != nullptr) {
        FMenuBar = dynamic_cast<TFormMenuBar*>(FMenu)->CreateMenuBar();
        FMenuBar->setParent(FWindow);
        // A child added to a window that is already shown stays hidden until it is shown itself.
        FMenuBar->show();
    }
    ApplyGeometry();
    UpdateFrameSize();
}

void TForm::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                            std::size_t DataLen) {
    if (ResName == "rnIcon") {
        FIcon.assign(Data, Data + DataLen);
        return;
    }
    TControl::ReadSCUResource(ResName, Data, DataLen);
}

TWindowState TForm::WindowState() const {
    if (FWindow == nullptr)
        return FWindowState;
    // Asked first, since a maximised window that is minimised carries both states.
    if (FWindow->isMinimized())
        return wsMinimized;
    if (FWindow->isMaximized())
        return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState Value) {
    // The normal rectangle is saved while the bounds still hold it. One saved earlier and not yet
    // used is kept.
    if (Value != wsNormal && WindowState() == wsNormal && !FHasRestore)
        SetRestoreBounds(FLeft, FBottom, FWidth, FHeight);
    FWindowState = Value;
    // A hidden window only notes the state; MapWindow shows it that way later.
    if (FWindow == nullptr || !FWindow->isVisible())
        return;
    switch (Value) {
    case wsMinimized:
        FWindow->showMinimized();
        break;
    case wsMaximized:
        FWindow->showMaximized();
        break;
    default:
        FWindow->showNormal();
        break;
    }
}

void TForm::WindowStateChanged() {
    // After SetWindowState the stored state is already the new one and the rectangle is saved, so
    // an old value of wsNormal means that the desktop made the change.
    const TWindowState old = FWindowState;
    FWindowState = WindowState();
    if (FWindowState != wsNormal) {
        FRestoring = false;
        // Maximised or minimised by the desktop: the frame returns to where it was.
        if (old == wsNormal && !FHasRestore)
            SetRestoreBounds(FLeft, FBottom, FWidth, FHeight);
        return;
    }
    if (!FHasRestore)
        return;
    // Only the flag goes: FRestore keeps its numbers, because FrameExtentsChanged may need to
    // place the rectangle a second time.
    FHasRestore = false;
    FRestoring = true;
    SetBounds(FRestore[0], FRestore[1], FRestore[2], FRestore[3]);
}

void TForm::FrameExtentsChanged() {
    if (FAwaitingFrame) {
        // Framed at last: the frame goes where the form is, whatever the window manager
        // made of the first placing, which it got before it knew the frame.
        FAwaitingFrame = false;
        // AdoptFrame places the form itself when the decoration is new. Otherwise the known
        // geometry is applied again.
        if (WindowState() == wsNormal && !AdoptFrame())
            ApplyGeometry();
        return;
    }
    if (!FRestoring || WindowState() != wsNormal || FWindow == nullptr) {
        WindowMoved();
        return;
    }
    // The desktop gives a restored window its normal frame only after the client was placed
    // by the frame it had: the rectangle is placed again by the frame it has now.
    FRestoring = false;
    // The new decoration must be known before SetBounds, which takes the client's size from the
    // difference between frame and client.
    AdoptFrame();
    SetBounds(FRestore[0], FRestore[1], FRestore[2], FRestore[3]);
}

void TForm::GetRestoreBounds(int& X, int& Y, int& W, int& H) const {
    // A maximised or minimised form gives the rectangle it will return to, not the one it fills
    // now.
    if (WindowState() != wsNormal && FHasRestore) {
        X = FRestore[0];
        Y = FRestore[1];
        W = FRestore[2];
        H = FRestore[3];
        return;
    }
    X = FLeft;
    Y = FBottom;
    W = FWidth;
    H = FHeight;
}

void TForm::SetRestoreBounds(int X, int Y, int W, int H) {
    FRestore[0] = X;
    FRestore[1] = Y;
    FRestore[2] = W;
    FRestore[3] = H;
    FHasRestore = true;
}

QWidget* TForm::CreateWidget(QWidget* /*ParentWidget*/) {
    // A form is top-level, so the parent widget is not used. The client and the menu bar are
    // children of this window and go with it.
    FWindow = new TFormWindow(this);
    FClient = new TControlWidget(this, FWindow);
    ForwardEventsFrom(FClient);
    if (FMenu != nullptr) {
        FMenuBar = dynamic_cast<TFormMenuBar*>(FMenu)->CreateMenuBar();
        FMenuBar->setParent(FWindow);
    }
    return FWindow;
}

void TForm::SetupShow() {
    // A dialog that a form holds as one of its components stays above that form.
    if (auto* owner = dynamic_cast<TForm*>(Owner()); owner != nullptr && FOwnerFrame == nullptr)
        SetOwnerFrame(owner);
    // The owner is settled before this, because the flags differ for an owned window.
    ApplyWindowFlags();
    ApplyFormIcon(FWindow);
    // Changing the flags may make the native window anew, so its link to the owner's window is set
    // once more.
    if (FOwnerFrame != nullptr)
        SetOwnerFrame(FOwnerFrame);
    FireEvent(OnSetupShow, this);
}

void TForm::WidgetDestroying() {
    // The window may still get events while it is being destroyed, so it lets go of the form
    // before the pointers are cleared.
    if (FWindow != nullptr)
        FWindow->Release();
    FWindow = nullptr;
    FClient = nullptr;
    FMenuBar = nullptr;
}

QWidget* TForm::ClientWidget() const {
    return FClient;
}

void TForm::CaptionChanged() {
    if (FWindow != nullptr)
        FWindow->setWindowTitle(QtWindowTitle(Caption()));
}

void TForm::SetVisible(bool Value) {
    if (Value)
        ShowWindow();
    else
        HideWindow();
}

void TForm::PlaceOnScreen() {
    if (FPosition != poScreenCenter)
        return;
    const QRect screen = ScreenGeometry();
    // A frame of 400 by 300 on a 1024 by 768 screen gets Left 312 and Bottom 234. The fields are
    // set directly, because SetBounds would clear FCentred and mark the frame's size as asked for.
    FLeft = (screen.width() - FWidth) / 2;
    FBottom = (screen.height() - FHeight) / 2;
    FCentred = true;
    ApplyGeometry();
}

void TForm::ShowWindow() {
    // An OnShow handler that shows the form again must not run OnShow a second time.
    if (FShowing)
        return;
    const std::shared_ptr<bool> alive = AliveFlag();
    const bool made = !HandleAllocated();
    HandleNeeded();
    if (!*alive || FWindow == nullptr)
        return;
    // Qt applies a modality only when a window is shown, so it is set before that. ShowModal sets
    // FModalLoop before it calls this method.
    if (FModalLoop != nullptr)
        FWindow->setWindowModality(Qt::ApplicationModal);
    // Only a newly made window is centred; one that was hidden and is shown again keeps its place.
    if (made)
        PlaceOnScreen();
    if (FWindow->isVisible()) {
        FWindow->raise();
        return;
    }
    // Set before OnShow, so that a handler which hides the form clears it again and the window is
    // then not mapped.
    TControl::SetVisible(true);
    // OnShow runs before the window is mapped, with the menu bar already in the frame, so
    // the window first appears where OnShow puts it.
    AdoptFrame();
    FShowing = true;
    try {
        DoShow();
    } catch (...) {
        // A failing OnShow still leaves the form on the screen; the exception goes on to the
        // caller afterwards.
        if (*alive) {
            FShowing = false;
            MapWindow(made);
        }
        throw;
    }
    if (!*alive)
        return;
    FShowing = false;
    if (Visible())
        MapWindow(made);
}

void TForm::MapWindow(bool Made) {
    if (FWindow == nullptr)
        return;
    // Made here, the native window starts where the form is; made by show() on the X
    // server it starts at an earlier geometry and moves only after it is mapped.
    FWindow->winId();
    // Moves reported while the window is being shown are passing ones. WindowMoved ignores them
    // and is called once at the end.
    FPlacing = true;
    switch (FWindowState) {
    case wsMaximized:
        FWindow->showMaximized();
        break;
    case wsMinimized:
        FWindow->showMinimized();
        break;
    default:
        FWindow->show();
        break;
    }
    FWindow->activateWindow();
    FPlacing = false;
    // A new window under a window manager has no frame yet. Until FrameExtentsChanged reports one,
    // WindowMoved returns at once, including the call below.
    FAwaitingFrame = Made && WindowManagerRunning();
    WindowMoved();
}

bool TForm::AdoptFrame() {
    if (FWindow == nullptr || WindowState() != wsNormal)
        return false;
    QPoint frame;
    const QMargins decoration = Decoration(FWindow, frame);
    const int decorWidth = decoration.left() + decoration.right();
    const int decorHeight = decoration.top() + decoration.bottom();
    const int menuHeight = FWindow->MenuBarHeight(FClientWidth);
    // Decoration that matches the present sizes needs no work, and false tells the caller that
    // nothing was placed. This also ends the nested call from the move event that the placing
    // below can cause.
    if (FWidth - FClientWidth == decorWidth && FHeight - FClientHeight == decorHeight + menuHeight)
        return false;
    FDecorWidth = decorWidth;
    FDecorHeight = decorHeight;
    // Take a frame of 408 by 330 without a menu, and decoration of 10 and 36. If the frame's size
    // was asked for, the client becomes 398 by 294; otherwise a client of 400 by 300 stays and the
    // frame becomes 410 by 336.
    if (FFrameSized) {
        FClientWidth = std::max(FWidth - FDecorWidth, 0);
        // The width comes first, because the height of the menu bar depends on it.
        FClientHeight = std::max(FHeight - FDecorHeight - FWindow->MenuBarHeight(FClientWidth), 0);
    }
    UpdateFrameSize();
    // The frame's size has changed, so the centre has to be worked out again.
    if (FCentred)
        PlaceOnScreen();
    else
        ApplyGeometry();
    if (FFrameSized)
        SizeChanged();
    return true;
}

void TForm::SetFocus() {
    if (FWindow != nullptr && FWindow->isVisible())
        FWindow->activateWindow();
    TControl::SetFocus();
}

void TForm::HideWindow() {
    TControl::SetVisible(false);
    if (FWindow != nullptr)
        FWindow->hide();
}

void TForm::DoShow() {
    FireEvent(OnShow, this);
}

void TForm::DoActivate() {
    FireEvent(OnActivate, this);
}

void TForm::DoCreate() {
    FireEvent(OnCreate, this);
}

TCommand TForm::ShowModal() {
    const std::shared_ptr<bool> alive = AliveFlag();
    // A result left from an earlier run would end the new loop before it started.
    FModalResult = cmNull;
    // With a hook installed no event loop runs here: the hook supplies the answer, and cmNull from
    // it leaves a result that was set meanwhile.
    if (ModalHookInstalled()) {
        FModalHooked = true;
        ShowWindow();
        TCommand answer = cmNull;
        AskModalHook(this, answer);
        if (!*alive)
            return answer;
        FModalHooked = false;
        if (answer != cmNull)
            FModalResult = answer;
        HideWindow();
        return FModalResult;
    }
    QEventLoop loop;
    // Set before the form is shown, so ShowWindow makes the window modal and an OnShow handler can
    // already end the run.
    FModalLoop = &loop;
    ShowWindow();
    if (!*alive)
        return cmCancel;
    if (FWindow == nullptr) {
        FModalLoop = nullptr;
        return cmCancel;
    }
    RunModalLoop(loop, alive);
    if (!*alive)
        return cmCancel;
    FModalLoop = nullptr;
    HideWindow();
    // Shown again without ShowModal, the form must not block the other windows.
    if (FWindow != nullptr)
        FWindow->setWindowModality(Qt::NonModal);
    return FModalResult;
}

void TForm::RunModalLoop(QEventLoop& Loop, const std::shared_ptr<bool>& Alive) {
    const TModalLoopScope running(Loop);
    // The application that was running ends the loop by terminating or by going away.
    const TRunHost* const host = RunHost();
    const auto ended = [host]() {
        return host != nullptr && (host != RunHost() || host->Terminated());
    };
    // The alive flag is tested first, as the other tests read the form. exec can return while the
    // result is still cmNull, for instance when a handler sets cmOK and then takes it back; the
    // loop then runs again. If the application ends it, ShowModal returns cmNull.
    while (*Alive && FModalResult == cmNull && FModalLoop != nullptr && !ended())
        Loop.exec();
}

void TForm::EndModal() {
    if (FModalLoop != nullptr)
        FModalLoop->quit();
}

void TForm::SetModalResult(TCommand Value) {
    // Help is no answer: the dialog keeps running and its result is not touched.
    if (Value == cmHelp) {
        if (TRunHost* host = RunHost())
            host->Help(HelpContext());
        return;
    }
    FModalResult = Value;
    if (Value != cmNull)
        EndModal();
}

bool TForm::CloseQuery() {
    bool canClose = true;
    FireEvent(OnCloseQuery, this, canClose);
    return canClose;
}

void TForm::Close() {
    const std::shared_ptr<bool> alive = AliveFlag();
    // The query runs first, and its handler may delete the form even when it allows closing.
    if (!CloseQuery() || !*alive)
        return;
    TCloseAction action = caHide;
    FireEvent(OnClose, this, action);
    if (!*alive || action == caNone)
        return;
    if (Modal()) {
        // A result chosen by a handler is kept; closing without one counts as cancel. ShowModal
        // hides the form, so the close action is not carried out here.
        if (FModalResult == cmNull)
            FModalResult = cmCancel;
        EndModal();
        return;
    }
    // Closing the main form ends the application, whichever action other than caNone was chosen.
    if (TRunHost* host = RunHost(); host != nullptr && host->MainForm() == this) {
        HideWindow();
        host->Terminate();
        return;
    }
    switch (action) {
    case caFree:
        Release();
        break;
    case caMinimize:
        SetWindowState(wsMinimized);
        break;
    default:
        HideWindow();
        break;
    }
}

void TForm::Release() {
    HideWindow();
    const std::shared_ptr<bool> alive = AliveFlag();
    // Release may be called from one of the form's own handlers, so the deletion waits until
    // control is back in the event loop. The flag covers a form deleted by someone else before
    // then.
    QTimer::singleShot(0, [this, alive]() {
        if (*alive)
            delete this;
    });
}

void TForm::KeyCommand(bool Enter) {
    TControl* button = Enter ? FDefaultButton : FCancelButton;
    // A disabled or hidden button does not answer its key.
    if (button != nullptr && button->Enabled() && button->Visible())
        button->Click();
}

void TForm::SetOwnerFrame(TForm* Owner) {
    // Calling again with the same owner skips the notifications but still renews the window link
    // below, which SetupShow relies on.
    if (FOwnerFrame != Owner) {
        if (FOwnerFrame != nullptr)
            FOwnerFrame->RemoveFreeNotification(this);
        FOwnerFrame = Owner;
        if (Owner != nullptr)
            Owner->FreeNotification(this);
    }
    if (FWindow == nullptr || Owner == nullptr || Owner->FWindow == nullptr)
        return;
    // winId() makes the native window if there is none; before that windowHandle() may be null.
    FWindow->winId();
    Owner->FWindow->winId();
    FWindow->windowHandle()->setTransientParent(Owner->FWindow->windowHandle());
}
