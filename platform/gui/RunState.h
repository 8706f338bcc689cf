// The run state of the gui layer: the running application as forms and controls reach it,
// the guarded call of handlers, and the modal showings under way.
#pragma once

#include <exception>
#include <functional>
#include <string>

class QEventLoop;
class TForm;

// What forms and controls ask of the running application. TApplication is the host while it
// lives; through this interface the units beneath it need not include it.
class TRunHost {
public:
    virtual ~TRunHost() = default;
    // The report of an exception that a handler let through.
    virtual void HandleException(const std::exception& E) = 0;
    // The hint of the control or menu item under the pointer.
    virtual void SetHint(const std::string& Value) = 0;
    // Help panel Panel, or the contents for 0.
    virtual void Help(int Panel) = 0;
    virtual TForm* MainForm() const = 0;
    // Ends the main loop and every modal loop.
    virtual void Terminate() = 0;
    virtual bool Terminated() const = 0;
};

// The running application, nullptr when there is none.
TRunHost* RunHost();
void SetRunHost(TRunHost* Host);

// Runs Action, a handler called from a Qt event or signal; an exception it lets through goes
// to the host's report.
void CallGuarded(const std::function<void()>& Action);
// True while a guarded handler runs; widgets of freed controls wait until none does.
bool HandlerRunning();

// A modal loop under way for the scope's lifetime; QuitModalLoops ends every one.
class TModalLoopScope {
public:
    explicit TModalLoopScope(QEventLoop& Loop);
    ~TModalLoopScope();
    TModalLoopScope(const TModalLoopScope&) = delete;
    TModalLoopScope& operator=(const TModalLoopScope&) = delete;

private:
    QEventLoop& FLoop;
};

// A modal showing answered by the test hook, counted for the scope's lifetime: it runs no
// modal loop of its own.
class THookedShowingScope {
public:
    THookedShowingScope();
    ~THookedShowingScope();
    THookedShowingScope(const THookedShowingScope&) = delete;
    THookedShowingScope& operator=(const THookedShowingScope&) = delete;
};

// How many modal loops run, one inside another.
int ModalLoopDepth();
void QuitModalLoops();

// True while a modal form, dialog or file dialog is showing, or the hook is answering one;
// work that must not run beneath a modal dialog waits for this to be false.
bool ModalShowing();
