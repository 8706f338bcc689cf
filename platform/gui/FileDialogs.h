// The desktop's file open and save dialogs.
#pragma once

#include "platform/core/TClass.h"
#include "platform/core/TComponent.h"

#include <string>

// A file dialog. Filter lists description and pattern pairs separated by "|"
// ("All Files|*.*|Text Files (*.txt)|*.txt"), patterns of one pair by ";"; "*.*" means
// every name, with or without a dot. FilterIndex counts the pairs from 1. FileName is the
// starting directory and name (a pattern as the name only chooses the directory) and, after
// Execute, the chosen file. A modal hook, if installed, answers instead of the user.
class TSystemFileDialog : public TComponent {
public:
    QX_CLASS_INFO
    using TComponent::TComponent;

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }
    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& Value) { FFilter = Value; }
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int Value) { FFilterIndex = Value; }
    // The text of the accepting button; empty for the desktop's own.
    const std::string& OKName() const { return FOKName; }
    void SetOKName(const std::string& Value) { FOKName = Value; }
    // Whether the save dialog itself asks before an existing file is chosen.
    bool ConfirmOverwrite() const { return FConfirmOverwrite; }
    void SetConfirmOverwrite(bool Value) { FConfirmOverwrite = Value; }

    // True when the user chose a file (the hook answered cmOK).
    bool Execute();

protected:
    virtual bool Saving() const = 0;

private:
    std::string FTitle;
    std::string FFileName;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FOKName;
    bool FConfirmOverwrite = false;
};

// Chooses an existing file to open.
class TSystemOpenDialog : public TSystemFileDialog {
public:
    QX_CLASS_INFO
    using TSystemFileDialog::TSystemFileDialog;

protected:
    bool Saving() const override { return false; }
};

// Chooses a name to save under; the caller asks about replacing an existing file.
class TSystemSaveDialog : public TSystemFileDialog {
public:
    QX_CLASS_INFO
    using TSystemFileDialog::TSystemFileDialog;

protected:
    bool Saving() const override { return true; }
};
