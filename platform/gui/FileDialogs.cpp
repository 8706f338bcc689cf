// File dialogs over QFileDialog, with the filter list in the desktop's form.
#include "platform/gui/FileDialogs.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/TForm.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

namespace {

// "Text Files (*.txt)|*.txt" as Qt name filters; each ends in its patterns in parentheses,
// which the dialog hides, so the descriptions show as written.
QStringList NameFilters(const std::string& Filter, QStringList& Descriptions) {
    const QStringList parts = ToQString(Filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            patterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        Descriptions << parts[i].trimmed();
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

// The window of the form that owns the dialog, which the dialog then stays above.
QWidget* OwnerWindow(TComponent* Owner) {
    auto* form = dynamic_cast<TForm*>(Owner);
    return form != nullptr && form->HandleAllocated() ? form->Widget() : nullptr;
}

bool HasWildcard(const QString& Name) {
    return Name.contains(QLatin1Char('*')) || Name.contains(QLatin1Char('?'));
}

// The desktop's dialog reads a typed name that holds a double quote as a list of quoted
// names and keeps only the first; a file name may hold quotes, so such a name is taken as
// typed.
class TQuotedNameDialog : public QFileDialog {
public:
    explicit TQuotedNameDialog(QWidget* Parent) : QFileDialog(Parent) {}

    const QString& TypedName() const { return FTypedName; }

    void accept() override {
        FTypedName.clear();
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit == nullptr || !edit->text().contains(QLatin1Char('"'))) {
            QFileDialog::accept();
            return;
        }
        const QFileInfo typed(directory(), edit->text());
        if (typed.isDir()) {
            setDirectory(typed.absoluteFilePath());
            edit->clear();
            return;
        }
        FTypedName = typed.absoluteFilePath();
        QDialog::accept();
    }

private:
    QString FTypedName;
};

} // namespace

const TClass& TSystemFileDialog::ClassInfo() {
    static const TClass info =
        TClassBuilder<TSystemFileDialog>("TSystemFileDialog", &TComponent::ClassInfo())
            .Property("Title", &TSystemFileDialog::Title, &TSystemFileDialog::SetTitle)
            .Property("FileName", &TSystemFileDialog::FileName, &TSystemFileDialog::SetFileName)
            .Property("Filter", &TSystemFileDialog::Filter, &TSystemFileDialog::SetFilter)
            .Property("FilterIndex", &TSystemFileDialog::FilterIndex,
                      &TSystemFileDialog::SetFilterIndex)
            .Property("OKName", &TSystemFileDialog::OKName, &TSystemFileDialog::SetOKName)
            .Build();
    return info;
}

const TClass& TSystemOpenDialog::ClassInfo() {
    static const TClass info =
        TClassBuilder<TSystemOpenDialog>("TSystemOpenDialog", &TSystemFileDialog::ClassInfo())
            .Build();
    return info;
}

const TClass& TSystemSaveDialog::ClassInfo() {
    static const TClass info =
        TClassBuilder<TSystemSaveDialog>("TSystemSaveDialog", &TSystemFileDialog::ClassInfo())
            .Build();
    return info;
}

bool TSystemFileDialog::Execute() {
    TCommand answer = cmNull;
    if (AskModalHook(this, answer))
        return answer == cmOK;

    TQuotedNameDialog dialog(OwnerWindow(Owner()));
    dialog.setWindowTitle(QtWindowTitle(FTitle));
    dialog.setAcceptMode(Saving() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(Saving() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !FConfirmOverwrite);
    QStringList descriptions;
    const QStringList filters = NameFilters(FFilter, descriptions);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (FFilterIndex >= 1 && FFilterIndex <= filters.size())
            dialog.selectNameFilter(filters[FFilterIndex - 1]);
    }
    if (!FOKName.empty())
        dialog.setLabelText(QFileDialog::Accept, ToQString(FOKName));
    const QFileInfo start(ToQString(FFileName));
    if (!FFileName.empty()) {
        dialog.setDirectory(start.isDir() ? start.absoluteFilePath() : start.absolutePath());
        if (!start.isDir() && !HasWildcard(start.fileName()))
            dialog.selectFile(start.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString chosen = dialog.TypedName();
    if (chosen.isEmpty() && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().first();
    if (chosen.isEmpty())
        return false;
    FFileName = FromQString(QDir::toNativeSeparators(chosen));
    // The dialog names the chosen filter by its description once the patterns are hidden.
    qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    if (index < 0)
        index = descriptions.indexOf(dialog.selectedNameFilter());
    if (index >= 0)
        FFilterIndex = int(index) + 1;
    return true;
}
