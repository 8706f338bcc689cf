// The application object over Qt's event loop: forms, the loop, hints, help and the report
// of exceptions from handlers.
#include "platform/gui/TApplication.h"

#include "platform/core/Exception.h"
#include "platform/gui/ExceptionDialog.h"
#include "platform/gui/StoredForms.h"
#include "platform/gui/TForm.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <utility>
#include <vector>

TApplication* Application = nullptr;

namespace {

std::vector<std::function<void(TApplication&)>>& AutoForms() {
    static std::vector<std::function<void(TApplication&)>> makers;
    return makers;
}

} // namespace

void RegisterAutoFormMaker(std::function<void(TApplication&)> Maker) {
    AutoForms().push_back(std::move(Maker));
}

const TClass& TApplication::ClassInfo() {
    static const TClass info =
        TClassBuilder<TApplication>("TApplication", &TComponent::ClassInfo()).Build();
    return info;
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
    Application = this;
    SetRunHost(this);
}

TApplication::~TApplication() {
    Terminate();
    CloseHelpWindow();
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    if (Application == this)
        Application = nullptr;
    if (RunHost() == this)
        SetRunHost(nullptr);
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || AComponent != FMainForm || FMainForm == nullptr)
        return;
    FMainForm = nullptr;
    Terminate();
}

void TApplication::FormMade(TForm* Form) {
    if (FMainForm == nullptr)
        FMainForm = Form;
    LoadStoredForm(*Form);
    Form->DoCreate();
}

void TApplication::CreateAutoForms() {
    std::vector<std::function<void(TApplication&)>> makers = std::exchange(AutoForms(), {});
    for (const auto& make : makers)
        make(*this);
}

void TApplication::Run() {
    CreateAutoForms();
    if (FMainForm == nullptr || FTerminated)
        return;
    CallGuarded([this]() { FMainForm->Show(); });
    if (FTerminated)
        return;
    QEventLoop loop;
    FLoop = &loop;
    loop.exec();
    FLoop = nullptr;
}

void TApplication::Terminate() {
    FTerminated = true;
    if (FLoop != nullptr)
        FLoop->quit();
    QuitModalLoops();
}

void TApplication::ProcessMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!HandlerRunning())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplication::ProcessPaintMessages() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TApplication::SetHint(const std::string& Value) {
    if (Value == FHint)
        return;
    FHint = Value;
    CallGuarded([this]() { FireEvent(OnHint, this); });
}

void TApplication::HelpContents() {
    Help(0);
}

void TApplication::Help(int Panel) {
    if (OnHelp) {
        OnHelp(this, Panel);
        return;
    }
    ShowHelpPanel(FHelpFile, FHelpWindowTitle, Panel, OnHelpLink);
}

void TApplication::HandleException(const std::exception& E) {
    if (FReporting)
        return;
    FReporting = true;
    try {
        auto* box = CreateComponent<TExceptionDialog>(nullptr);
        box->SetMessage(E.what());
        box->ShowModal();
        delete box;
    } catch (const std::exception&) {
        // The report itself failed: there is nowhere left to report to.
    }
    FReporting = false;
}
