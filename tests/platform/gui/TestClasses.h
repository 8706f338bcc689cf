// Small component classes that the gui tests load from stored forms.
#pragma once

#include "platform/gui/TForm.h"

#include <cstdint>
#include <string>
#include <vector>

// A clickable control with a modal result, a reference and a resource.
class TTestButton : public TControl {
public:
    QX_CLASS_INFO
    using TControl::TControl;

    TCommand ModalResult() const { return FModalResult; }
    void SetModalResult(TCommand Value) { FModalResult = Value; }
    TTestButton* Partner() const { return FPartner; }
    void SetPartner(TTestButton* Value) { FPartner = Value; }
    const std::vector<std::uint8_t>& Data() const { return FData; }

    void Click() override;
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;

private:
    TCommand FModalResult = cmNull;
    TTestButton* FPartner = nullptr;
    std::vector<std::uint8_t> FData;
};

// The form of forms/TestForm.form: fields, handlers and a log of what ran.
class TTestForm : public TForm {
public:
    QX_CLASS_INFO
    using TForm::TForm;

    void TestFormOnCreate(TObject* Sender);
    void TestFormOnShow(TObject* Sender);
    void OkButtonOnClick(TObject* Sender);
    void CancelButtonOnClick(TObject* Sender);

    TControl* Panel = nullptr;
    TTestButton* OkButton = nullptr;
    TTestButton* CancelButton = nullptr;
    std::vector<std::string> Log;
};

class TButton;
class TMainMenu;
class TMenuItem;

// The form of forms/MenuForm.form: a main menu and default and cancel buttons.
class TMenuForm : public TForm {
public:
    QX_CLASS_INFO
    using TForm::TForm;

    void FileExitMIOnClick(TObject* Sender);
    void MenuFormOnResize(TObject* Sender);

    TMainMenu* MainMenu = nullptr;
    TMenuItem* FileExitMI = nullptr;
    TButton* OKButton = nullptr;
    TButton* CancelButton = nullptr;
    std::vector<std::string> Log;
};

// Registers the classes and the embedded test forms, once.
void RegisterTestClasses();
