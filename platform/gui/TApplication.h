// The application object: creates the forms, runs the message loop, reports exceptions,
// keeps the hint and the help file.
#pragma once

#include "platform/core/TClass.h"
#include "platform/core/TComponent.h"
#include "platform/gui/Events.h"
#include "platform/gui/HelpWindow.h"
#include "platform/gui/RunState.h"

#include <exception>
#include <functional>
#include <string>
#include <type_traits>

class QEventLoop;
class TForm;

// Help requests go to OnHelp: Panel is a help panel number, or 0 for the contents.
using THelpEvent = std::function<void(TObject* Sender, int Panel)>;

// The class library's application. It owns every form made with CreateForm; the first of
// them is the main form, whose closing ends Run. Making one sets the global Application and
// makes it the run host.
class TApplication : public TComponent, public TRunHost {
public:
    QX_CLASS_INFO
    explicit TApplication(TComponent* AOwner = nullptr);
    ~TApplication() override;

    // Makes a T owned by the application into Reference (set before its stored form is
    // loaded and its OnCreate runs). A T with stored form data is built from it.
    template <typename T> void CreateForm(T*& Reference) {
        static_assert(std::is_base_of_v<TForm, T>);
        Reference = CreateComponent<T>(this);
        try {
            FormMade(Reference);
        } catch (...) {
            if (FMainForm == Reference)
                FMainForm = nullptr;
            delete Reference;
            Reference = nullptr;
            throw;
        }
    }
    TForm* MainForm() const override { return FMainForm; }

    // Creates the registered automatic forms that don't exist yet, in registration order;
    // the registrations are used up.
    void CreateAutoForms();
    // Creates the automatic forms, shows the main form and runs the message loop until the
    // main form closes.
    void Run();
    // Ends Run's loop and every modal loop.
    void Terminate() override;
    bool Terminated() const override { return FTerminated; }
    // Delivers every queued event and message; outside any handler it also finishes the
    // destructions deferred until events return.
    void ProcessMessages();
    // Delivers what waits but the user's input, which waits on: the windows' paints and
    // exposures, timers and posted messages. A long command keeps its window painted so.
    void ProcessPaintMessages();

    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }
    // The hint of the control or menu item under the pointer; a change fires OnHint.
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) override;
    TNotifyEvent OnHint;

    const std::string& HelpFile() const { return FHelpFile; }
    void SetHelpFile(const std::string& Value) { FHelpFile = Value; }
    const std::string& HelpWindowTitle() const { return FHelpWindowTitle; }
    void SetHelpWindowTitle(const std::string& Value) { FHelpWindowTitle = Value; }
    // The help file's contents, or its panel Panel, in the help window; with OnHelp set the
    // request goes there instead.
    void HelpContents();
    void Help(int Panel) override;
    THelpEvent OnHelp;
    THelpLinkEvent OnHelpLink;

    // The report of an exception that a handler let through: its message in a modal box.
    void HandleException(const std::exception& E) override;

protected:
    // The main form going away ends the application.
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void FormMade(TForm* Form);

    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FReporting = false;
    bool FShowHint = false;
    std::string FHint;
    std::string FHelpFile;
    std::string FHelpWindowTitle;
    QEventLoop* FLoop = nullptr;
};

extern TApplication* Application;

// Registers the form class T for creation by Run into Reference, in registration order.
template <typename T> void RegisterAutoForm(T*& Reference) {
    static_assert(std::is_base_of_v<TForm, T>);
    RegisterAutoFormMaker([&Reference](TApplication& App) {
        if (Reference == nullptr)
            App.CreateForm(Reference);
    });
}
void RegisterAutoFormMaker(std::function<void(TApplication&)> Maker);
