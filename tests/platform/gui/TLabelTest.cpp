// Labels: the mnemonic of a label moves the focus to its focus control.
#include "platform/gui/TLabel.h"
#include "platform/gui/InsertControls.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TForm.h"
#include "tests/Patience.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(LabelTest, TheMnemonicFocusesAControlMadeOfSeveralWidgets) {
    TApplication app;
    TForm* form = CreateComponent<TForm>(&app);
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    TEdit* edit = InsertEdit(form, 5, 5, 100, 30, "x", "");
    TComboBox* combo = InsertComboBox(form, 150, 20, 45, 150, csSimple, "");
    // The tilde marks the S as the mnemonic, which is why Alt+S is sent below.
    InsertLabel(form, 150, 175, 45, 20, "~Size:")->SetFocusControl(combo);
    form->Show();
    QWidget* window = form->Widget()->window();
    window->activateWindow();
    // Keyboard focus needs an active window, so the test stops here if the window does not become
    // active in time.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, PatienceMs));
    // Focus starts in the edit field, so the combo box can only have it at the end if the mnemonic
    // moved it there.
    edit->SetFocus();
    QTest::keyClick(edit->Widget(), Qt::Key_S, Qt::AltModifier);
    // Focused is asked of the control as a whole, whichever of its inner widgets Qt gave the focus
    // to.
    EXPECT_TRUE(combo->Focused());
}

} // namespace
