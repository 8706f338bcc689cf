// The test component classes and their metadata.
#include "TestClasses.h"

#include "RegisterTestForms.h"
#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TMainMenu.h"
#include "platform/gui/TMenuItem.h"

// Describes a test button and two test forms by name, so that their properties, fields and
// handlers can be found from strings. The form handlers append to the form's Log, which tells a
// test what ran and in what order. RegisterTestClasses hands these descriptions to the class
// registry, along with those of the stock controls, and then registers the test forms.
const TClass& TTestButton::ClassInfo() {
    static const TClass info =
        TClassBuilder<TTestButton>("TTestButton", &TControl::ClassInfo())
            .Property("ModalResult", &TTestButton::ModalResult, &TTestButton::SetModalResult)
            .Reference("Partner", &TTestButton::Partner, &TTestButton::SetPartner)
            .Build();
    return info;
}

void TTestButton::Click() {
    // A click handler may delete this button. The local shared_ptr keeps the flag readable after
    // that, and it has to be taken before the handler runs.
    const std::shared_ptr<bool> alive = AliveFlag();
    TControl::Click();
    // The flag is tested first because the other conditions read the button itself. With cmNull,
    // or outside a form, a click sets no modal result.
    if (*alive && FModalResult != cmNull && ParentForm() != nullptr)
        ParentForm()->SetModalResult(FModalResult);
}

void TTestButton::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                  std::size_t DataLen) {
    // Resources of other names are ignored. The bytes are copied, and a second rnData replaces the
    // first instead of adding to it.
    if (ResName == "rnData")
        FData.assign(Data, Data + DataLen);
}

const TClass& TTestForm::ClassInfo() {
    // Built on the first call and kept until the program ends, so the reference stays valid. The
    // compiler does not compare the strings with the member names; a renamed member needs both
    // changed.
    static const TClass info = TClassBuilder<TTestForm>("TTestForm", &TForm::ClassInfo())
                                   .Field("Panel", &TTestForm::Panel)
                                   .Field("OkButton", &TTestForm::OkButton)
                                   .Field("CancelButton", &TTestForm::CancelButton)
                                   .Handler("TestFormOnCreate", &TTestForm::TestFormOnCreate)
                                   .Handler("TestFormOnShow", &TTestForm::TestFormOnShow)
                                   .Handler("OkButtonOnClick", &TTestForm::OkButtonOnClick)
                                   .Handler("CancelButtonOnClick", &TTestForm::CancelButtonOnClick)
                                   .Build();
    return info;
}

void TTestForm::TestFormOnCreate(TObject* /*Sender*/) {
    // The entry shows whether OkButton was already filled in when the create handler ran.
    Log.push_back(OkButton != nullptr ? "create with fields" : "create without fields");
}

void TTestForm::TestFormOnShow(TObject* /*Sender*/) {
    Log.push_back("show");
}

void TTestForm::OkButtonOnClick(TObject* Sender) {
    Log.push_back(Sender == OkButton ? "ok clicked" : "ok clicked by another");
}

void TTestForm::CancelButtonOnClick(TObject* /*Sender*/) {
    Log.push_back("cancel clicked");
}

const TClass& TMenuForm::ClassInfo() {
    static const TClass info = TClassBuilder<TMenuForm>("TMenuForm", &TForm::ClassInfo())
                                   .Field("MainMenu", &TMenuForm::MainMenu)
                                   .Field("FileExitMI", &TMenuForm::FileExitMI)
                                   .Field("OKButton", &TMenuForm::OKButton)
                                   .Field("CancelButton", &TMenuForm::CancelButton)
                                   .Handler("FileExitMIOnClick", &TMenuForm::FileExitMIOnClick)
                                   .Handler("MenuFormOnResize", &TMenuForm::MenuFormOnResize)
                                   .Build();
    return info;
}

void TMenuForm::FileExitMIOnClick(TObject* /*Sender*/) {
    // Logged before Close, so that this entry comes ahead of any that closing adds.
    Log.push_back("exit");
    Close();
}

void TMenuForm::MenuFormOnResize(TObject* /*Sender*/) {
    // The client size is read when the handler runs; 300 by 200 gives "resize 300x200".
    Log.push_back("resize " + std::to_string(ClientWidth()) + "x" + std::to_string(ClientHeight()));
}

void RegisterTestClasses() {
    // The static's initializer runs once, on the first call; later calls register nothing, so each
    // test may call this without regard to the others.
    static const bool registered = [] {
        RegisterClasses({&TControl::ClassInfo(), &TTestButton::ClassInfo(), &TTestForm::ClassInfo(),
                         &TMenuForm::ClassInfo(), &TMainMenu::ClassInfo(), &TMenuItem::ClassInfo(),
                         &TButton::ClassInfo()});
        RegisterTestForms();
        return true;
    }();
    (void)registered;
}
