// Forms: top-level windows with a frame, a menu bar and a client area of controls.
#pragma once

#include "platform/core/TSet.h"
#include "platform/gui/Commands.h"
#include "platform/gui/TControl.h"

#include <cstdint>
#include <string>
#include <vector>

class QEventLoop;
class QMenuBar;
class TFormWindow;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

// What a form's Menu must be: a menu that makes the form's Qt menu bar (the main menu).
class TFormMenuBar {
public:
    virtual ~TFormMenuBar() = default;
    // A new menu bar for the form's window, which owns it and frees it with the window.
    virtual QMenuBar* CreateMenuBar() = 0;
};

// A form. Left and Bottom place the frame on the screen (PM coordinates), Width and Height
// are the frame's size; the client size is what the controls see. A form is hidden until
// shown; hiding keeps the window, DestroyHandle lets it go (the next Show makes a new one
// and runs OnSetupShow again).
class TForm : public TControl {
public:
    QX_CLASS_INFO
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    void SetBounds(int ALeft, int ABottom, int AWidth, int AHeight) override;
    int ClientWidth() const override { return FClientWidth; }
    int ClientHeight() const override { return FClientHeight; }
    void SetClientWidth(int Value) override;
    void SetClientHeight(int Value) override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    int MinTrackWidth() const { return FMinTrackWidth; }
    void SetMinTrackWidth(int Value);
    int MinTrackHeight() const { return FMinTrackHeight; }
    void SetMinTrackHeight(int Value);
    // The main menu shown in the menu bar; it must be a TFormMenuBar.
    TComponent* Menu() const { return FMenu; }
    void SetMenu(TComponent* Value);
    // The icon resource of the stored form, as stored.
    const std::vector<std::uint8_t>& Icon() const { return FIcon; }

    TWindowState WindowState() const;
    void SetWindowState(TWindowState Value);
    // The rectangle the frame returns to from maximised or minimised (the frame's restore
    // words); the current one for a normal window.
    void GetRestoreBounds(int& X, int& Y, int& W, int& H) const;
    // Sets the rectangle a maximised or minimised frame returns to; no move now.
    void SetRestoreBounds(int X, int Y, int W, int H);

    void SetVisible(bool Value) override;
    // A shown form becomes the active window as well; a hidden one stays hidden.
    void SetFocus() override;
    // Shows the form and runs the modal loop until ModalResult is set or the frame closes
    // (cmCancel); a modal hook, if installed, answers instead of the loop.
    TCommand ShowModal();
    bool Modal() const { return FModalLoop != nullptr || FModalHooked; }
    // OnCloseQuery, then OnClose; the main form's closing ends the application.
    void Close();
    // Asks OnCloseQuery; true when the form may close.
    virtual bool CloseQuery();
    // Frees the form once the current event is over.
    void Release();

    TCommand ModalResult() const { return FModalResult; }
    // Ends a modal showing with Value; cmHelp shows the form's help context instead.
    void SetModalResult(TCommand Value);
    // The buttons pressed by Enter and Esc (the button classes set them).
    TControl* DefaultButton() const { return FDefaultButton; }
    void SetDefaultButton(TControl* Value) { FDefaultButton = Value; }
    TControl* CancelButton() const { return FCancelButton; }
    void SetCancelButton(TControl* Value) { FCancelButton = Value; }

    // Keeps this form's frame above Owner's, as the owner frame of a dialog.
    void SetOwnerFrame(TForm* Owner);
    TForm* OwnerFrame() const { return FOwnerFrame; }

    QWidget* ClientWidget() const override;

    // Runs OnCreate; the application calls it once the stored form is loaded.
    virtual void DoCreate();
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnSetupShow;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;

protected:
    void SetupComponent() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void SetupShow() override;
    void WidgetDestroying() override;
    void ApplyGeometry() override;
    void WidgetResized(QWidget* Widget, int AWidth, int AHeight) override;
    void CaptionChanged() override;
    void ControlRemoving(TControl* Control) override;
    virtual void DoShow();
    virtual void DoActivate();
    // Enter or Escape reached the window: clicks the default or the cancel button.
    virtual void KeyCommand(bool Enter);
    TForm* AsForm() const override { return const_cast<TForm*>(this); }

private:
    friend class TFormWindow;

    void ShowWindow();
    // Puts the window on the screen in its window state and reads back its frame; Made: the
    // window was just created.
    void MapWindow(bool Made);
    void HideWindow();
    void PlaceOnScreen();
    void ApplyWindowFlags();
    void ApplyMinimumSize();
    void UpdateFrameSize();
    // Takes in a frame that the desktop added or changed (title bar, borders, the menu bar):
    // the frame keeps its size if that was set last, else the client keeps its size; a
    // centred form is centred again. True when the frame changed.
    bool AdoptFrame();
    void WindowMoved();
    void FrameExtentsChanged();
    void WindowStateChanged();
    // Runs Loop until a modal result, the end of the showing or of the application.
    void RunModalLoop(QEventLoop& Loop, const std::shared_ptr<bool>& Alive);
    void EndModal();

    int FClientWidth = 0;
    int FClientHeight = 0;
    bool FFrameSized = false;
    // The window manager's frame around the window, as last taken in.
    int FDecorWidth = 0;
    int FDecorHeight = 0;
    bool FPlacing = false;
    // Placed by screen centring and not moved since, so a late frame re-centres it.
    bool FCentred = false;
    // OnShow is running; a Show from within it does not show twice.
    bool FShowing = false;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    int FMinTrackWidth = 0;
    int FMinTrackHeight = 0;
    TComponent* FMenu = nullptr;
    std::vector<std::uint8_t> FIcon;
    TWindowState FWindowState = wsNormal;
    bool FHasRestore = false;
    // Just returned to the restore rectangle; the desktop's frame may still change.
    bool FRestoring = false;
    // Just put on the screen under a window manager, which has not framed it yet.
    bool FAwaitingFrame = false;
    int FRestore[4] = {0, 0, 0, 0};
    TCommand FModalResult = cmNull;
    QEventLoop* FModalLoop = nullptr;
    bool FModalHooked = false;
    TControl* FDefaultButton = nullptr;
    TControl* FCancelButton = nullptr;
    TForm* FOwnerFrame = nullptr;
    TFormWindow* FWindow = nullptr;
    QWidget* FClient = nullptr;
    QMenuBar* FMenuBar = nullptr;
};
