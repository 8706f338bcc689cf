// Stored forms into live components: nesting, values, fields, events, references, resources,
// and errors that name the form and the line.
#include "platform/gui/FormLoader.h"
#include "TestClasses.h"
#include "platform/core/FormDataReader.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/StoredForms.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TMenuItem.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// A form whose stored form has an error.
class TFailingForm : public TForm {
public:
    QX_CLASS_INFO
    using TForm::TForm;
};

// The description is built on the first call and shared by later ones. Its class name must match
// the one in the stored text that CreateFormThatFailsLeavesNoForm registers.
const TClass& TFailingForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TFailingForm>("TFailingForm", &TForm::ClassInfo()).Build();
    return info;
}

class FormLoaderTest : public testing::Test {
protected:
    // Runs before each test, so the classes are registered again and again in one process, each
    // time ahead of the application that loads forms from them.
    void SetUp() override {
        RegisterTestClasses();
        App = std::make_unique<TApplication>();
    }

    std::unique_ptr<TApplication> App;
};

TEST_F(FormLoaderTest, CreateFormBuildsTheStoredFormThenRunsOnCreate) {
    TTestForm* form = nullptr;
    App->CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(App->MainForm(), form);
    EXPECT_EQ(form->Name(), "TestForm");
    EXPECT_EQ(form->Caption(), "Stored 'test' form");
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->ClientHeight(), 120);
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    EXPECT_EQ(form->BorderIcons(), TBorderIcons{biSystemMenu});
    // One entry shows that OnCreate ran once, and its wording that the component fields were
    // already filled by then.
    EXPECT_EQ(form->Log, (std::vector<std::string>{"create with fields"}));

    ASSERT_NE(form->Panel, nullptr);
    ASSERT_NE(form->OkButton, nullptr);
    ASSERT_NE(form->CancelButton, nullptr);
    // The form owns all three components, although the OK button sits on the panel: nesting in the
    // stored text sets the parent, while the owner remains the form.
    EXPECT_EQ(form->ComponentCount(), 3u);
    EXPECT_EQ(form->Panel->Parent(), form);
    EXPECT_EQ(form->OkButton->Parent(), form->Panel);
    EXPECT_EQ(form->OkButton->Owner(), form);
    EXPECT_EQ(form->Panel->Color(), clWhite);
    // A reference is stored as a name and must end up as a pointer to the live component.
    EXPECT_EQ(form->OkButton->Partner(), form->CancelButton);
    EXPECT_EQ(form->OkButton->Data(), (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0xFF}));
    EXPECT_EQ(form->CancelButton->ModalResult(), cmCancel);
    // The loading mark must be gone once CreateForm returns.
    EXPECT_FALSE(form->ComponentState().Contains(csLoading));
}

TEST_F(FormLoaderTest, StoredFormShownOffscreenRunsItsBoundHandlers) {
    TTestForm* form = nullptr;
    App->CreateForm(form);
    form->Show();
    ASSERT_TRUE(form->OkButton->HandleAllocated());
    // Qt counts from the top and the stored form from the bottom: in a parent 60 high, a button 25
    // high with its bottom at 5 has its top at 60 - 5 - 25 = 30.
    EXPECT_EQ(form->OkButton->Widget()->geometry(), QRect(5, 60 - 5 - 25, 60, 25));
    QTest::mouseClick(form->OkButton->Widget(), Qt::LeftButton);
    // The log keeps the order of events: creation, then showing, then the click.
    EXPECT_EQ(form->Log, (std::vector<std::string>{"create with fields", "show", "ok clicked"}));
}

TEST_F(FormLoaderTest, LookupByFormName) {
    // The form is named TestForm, so a lookup in lower case shows that case doesn't matter.
    const TFormObject* object = FindStoredForm("testform");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->ClassName, "TTestForm");
    EXPECT_EQ(FindStoredForm("NoSuchForm"), nullptr);
}

struct BadForm {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters
    // and digits.
    const char* Name;
    const char* Body; // lines inside the form object, from line 3
    // Counted from 1 over the whole text, so the first line of Body is 3.
    int Line;
    // A piece of text that the error message must contain, such as the unknown name.
    const char* Cause;
};

// Takes the application and the registered classes from FormLoaderTest and adds one BadForm per
// test.
class FormLoaderErrorTest : public FormLoaderTest, public testing::WithParamInterface<BadForm> {};

TEST_P(FormLoaderErrorTest, NamesTheFormAndTheLine) {
    const BadForm& bad = GetParam();
    // Two lines go before Body, the signature and the object line, which is why its first line is
    // number 3. Body must end with a line break so that the closing end stands alone.
    const std::string text = std::string("SCU01\nobject Broken: TTestForm\n") + bad.Body + "end\n";
    // Stays outside the try block: each text has to read well as form data, and the error is
    // expected from loading it into a form.
    const TFormData data = ReadFormData(text, "Broken.form");
    auto* form = CreateComponent<TTestForm>(App.get());
    try {
        LoadFormObject(*form, data.Forms.at(0));
        FAIL() << "no error for " << bad.Name;
    } catch (const EFormDataError& e) {
        EXPECT_EQ(e.Line(), bad.Line);
        const std::string message = e.Message();
        // The message must name the form as well as the line, so that it is of use without a
        // debugger.
        EXPECT_NE(message.find("Broken"), std::string::npos) << message;
        EXPECT_NE(message.find("line " + std::to_string(bad.Line)), std::string::npos) << message;
        EXPECT_NE(message.find(bad.Cause), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormLoaderErrorTest,
    testing::Values(
        BadForm{"UnknownClass", "  Caption = 'x'\n  object A: TNoSuchControl\n  end\n", 4,
                "TNoSuchControl"},
        BadForm{"UnknownProperty", "  object A: TTestButton\n    Colour = 5\n  end\n", 4, "Colour"},
        BadForm{"UnknownHandler", "  object A: TTestButton\n    OnClick = NoSuchHandler\n  end\n",
                4, "NoSuchHandler"},
        BadForm{"UnknownReference", "  object A: TTestButton\n    Partner = Nobody\n  end\n", 4,
                "Nobody"},
        BadForm{"WrongReferenceClass",
                "  object A: TTestButton\n    Partner = P\n  end\n  object P: TControl\n  end\n", 4,
                "Partner"},
        BadForm{"ValueThatDoesNotFit", "  ClientWidth = 'wide'\n", 3, "ClientWidth"},
        BadForm{"UnknownEnumValue", "  Position = poNowhere\n", 3, "poNowhere"},
        BadForm{"FieldOfAnotherClass", "  object OkButton: TControl\n  end\n", 3, "OkButton"},
        BadForm{"DuplicateName", "  object A: TControl\n  end\n  object A: TControl\n  end\n", 5,
                "A"}),
    [](const testing::TestParamInfo<BadForm>& info) { return std::string(info.param.Name); });

TEST_F(FormLoaderTest, AFormOfAnotherClassIsRefused) {
    // The text is well formed; only its class, TOtherForm, differs from that of the form it is
    // loaded into.
    const TFormData data = ReadFormData("SCU01\nobject X: TOtherForm\nend\n", "X.form");
    auto* form = CreateComponent<TTestForm>(App.get());
    EXPECT_THROW(LoadFormObject(*form, data.Forms.at(0)), EFormDataError);
}

TEST_F(FormLoaderTest, CreateFormThatFailsLeavesNoForm) {
    // Nonsense is no property of the form, so the failure comes while the form is being loaded,
    // after the component has been made.
    RegisterStoredForms("Failing.form",
                        "SCU01\nobject Failing: TFailingForm\n  Nonsense = 1\nend\n");
    TFailingForm* form = nullptr;
    EXPECT_THROW(App->CreateForm(form), EFormDataError);
    // A failed creation must undo everything: the caller's pointer is null, there is no main form,
    // and the application owns no half-loaded component.
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(App->MainForm(), nullptr);
    EXPECT_EQ(App->ComponentCount(), 0u);
}

} // namespace

namespace {

class StoredMenuFormTest : public FormLoaderTest {
protected:
    // The base SetUp has to run first, as it registers the classes and makes the App used here.
    void SetUp() override {
        FormLoaderTest::SetUp();
        App->CreateForm(Form);
    }

    TMenuForm* Form = nullptr;
};

TEST_F(StoredMenuFormTest, MenuBarSitsAboveAnUnchangedClientArea) {
    Form->Show();
    auto* bar = Form->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->height(), 0);
    EXPECT_EQ(Form->ClientHeight(), 100);
    // The client area starts right below the bar and keeps its stored size of 240 by 100, so the
    // bar adds to the window's height instead of taking from the client's.
    EXPECT_EQ(Form->ClientWidget()->geometry(), QRect(0, bar->height(), 240, 100));
    // Measured within the client area, not the window: 100 - 5 - 30 = 65 from its top, whatever
    // the height of the bar.
    EXPECT_EQ(Form->OKButton->Widget()->geometry(), QRect(5, 100 - 5 - 30, 80, 30));
}

TEST_F(StoredMenuFormTest, MenuCommandRunsItsHandler) {
    Form->Show();
    // Triggering the action runs the command without opening the menu.
    Form->FileExitMI->Action()->trigger();
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"exit"}));
    EXPECT_TRUE(App->Terminated());
}

TEST_F(StoredMenuFormTest, EnterAndEscPressTheStoredDefaultAndCancelButtons) {
    // The hook runs in place of waiting for the user. It returns cmNull, so the result of
    // ShowModal has to come from the button that the key pressed. The previous hook is kept and
    // put back at the end.
    TModalHook old = SetModalHook([this](TComponent*) {
        QTest::keyClick(Form->Widget(), Qt::Key_Enter);
        return cmNull;
    });
    EXPECT_EQ(Form->ShowModal(), cmOK);
    SetModalHook([this](TComponent*) {
        QTest::keyClick(Form->Widget(), Qt::Key_Escape);
        return cmNull;
    });
    EXPECT_EQ(Form->ShowModal(), cmCancel);
    SetModalHook(old);
}

TEST_F(StoredMenuFormTest, OnResizeFollowsTheWindow) {
    Form->Show();
    // Drops what was logged before, so the comparison below sees only the resize.
    Form->Log.clear();
    // The window's height includes the menu bar, so 50 is added to the present height: the client
    // area grows from 100 to 150.
    Form->Widget()->resize(300, Form->Widget()->height() + 50);
    App->ProcessMessages();
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"resize 300x150"}));
    // The button keeps its distance of 5 from the bottom, so its top moves to 150 - 5 - 30 = 115.
    EXPECT_EQ(Form->OKButton->Widget()->geometry(), QRect(5, 150 - 5 - 30, 80, 30));
}

} // namespace
