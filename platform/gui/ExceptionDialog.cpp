// The exception box: the message above an OK button.
#include "platform/gui/ExceptionDialog.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/QtConvert.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a modal box whose label shows FMessage and whose button, like the Enter and Escape keys,
// ends it with cmOK. The label takes its text once, in CreateWidget, so the message has to be set
// before the widget is made.
const TClass& TExceptionDialog::ClassInfo() {
    static const TClass info =
        TClassBuilder<TExceptionDialog>("TExceptionDialog", &TDialog::ClassInfo()).Build();
    return info;
}

void TExceptionDialog::SetupComponent() {
    TDialog::SetupComponent();
    SetCaption("Exception");
    SetClientWidth(360);
    SetClientHeight(120);
}

QWidget* TExceptionDialog::CreateWidget(QWidget* ParentWidget) {
    QWidget* window = TDialog::CreateWidget(ParentWidget);
    auto* layout = new QVBoxLayout(ClientWidget());
    auto* label = new QLabel;
    SetLiteralText(label, ToQString(FMessage));
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    auto* button = new QPushButton(QStringLiteral("OK"));
    layout->addWidget(button, 0, Qt::AlignHCenter);
    // With no receiver object given, the connection lasts as long as the button, so the flag is
    // tested before this is touched.
    QObject::connect(button, &QPushButton::clicked, [this, alive = AliveFlag()]() {
        if (*alive)
            SetModalResult(cmOK);
    });
    return window;
}

void TExceptionDialog::KeyCommand(bool /*Enter*/) {
    SetModalResult(cmOK);
}
