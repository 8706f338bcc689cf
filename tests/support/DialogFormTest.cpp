// Tests of the dialog base: language registration for the dialog's life, its own texts
// after the stored components', and scaling once.
#include "support/DialogForm.h"

#include "GuiTestSupport.h"
#include "SupportTestSupport.h"

#include "platform/gui/TButton.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"

#include <algorithm>
#include <string>

namespace {

// A dialog with one stored-looking button and one text of its own.
class TTestDialog : public TDialogForm {
public:
    explicit TTestDialog(TComponent* AOwner) : TDialogForm(AOwner) {}

    void OnLanguageEvent(TLanguageFile* Language, bool Apply) override {
        TDialogForm::OnLanguageEvent(Language, Apply);
        LoadString(Language, Apply, Note, "Note", "note");
    }

    TButton* OKButton = nullptr;
    std::string Note;
};

class DialogFormTest : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        InitControlsUtility();
        Dialog = CreateComponent<TTestDialog>(App.get());
        Dialog->SetName("TestDialog");
        Dialog->SetCaption("Test");
        Dialog->SetClientWidth(120);
        Dialog->SetClientHeight(60);
        Dialog->OKButton = CreateComponent<TButton>(Dialog);
        Dialog->OKButton->SetName("OKButton");
        Dialog->OKButton->SetParent(Dialog);
        Dialog->OKButton->SetCaption("OK");
    }
    void TearDown() override {
        delete Dialog;
        FinalizeLanguageUnit();
        delete g_CurrentLanguageFile;
        g_CurrentLanguageFile = nullptr;
        FinalizeControlsUtility();
        TGuiTest::TearDown();
    }

    // Makes a language of Text current, as the language menu does.
    void Apply(const std::string& Text) {
        WriteFile(Dir / "test.lng", Text);
        ApplyLanguage(new TLanguageFile(Dir / "test.lng"));
    }

    static std::size_t Callbacks() { return g_LanguageCallbacks.size(); }

    TTempDir Dir;
    TTestDialog* Dialog = nullptr;
};

TEST_F(DialogFormTest, TakesTheCurrentLanguageOnCreateAndEveryLaterOne) {
    Apply("TestDialog.Caption \"Probe\"\r\nTestDialog.OKButton.Caption \"Gut\"\r\n"
          "TestDialog.Note \"Notiz\"\r\n");
    Dialog->DialogOnCreate(Dialog);
    EXPECT_EQ(Dialog->Caption(), "Probe");
    EXPECT_EQ(Dialog->OKButton->Caption(), "Gut");
    EXPECT_EQ(Dialog->Note, "Notiz");

    Apply("TestDialog.Caption \"Essai\"\r\n");
    EXPECT_EQ(Dialog->Caption(), "Essai");
    EXPECT_EQ(Dialog->Note, "note");
}

TEST_F(DialogFormTest, AFreedDialogTakesNoFurtherLanguage) {
    const std::size_t before = Callbacks();
    Dialog->DialogOnCreate(Dialog);
    EXPECT_EQ(Callbacks(), before + 1);
    delete Dialog;
    Dialog = nullptr;
    EXPECT_EQ(Callbacks(), before);
    Apply("TestDialog.Caption \"Probe\"\r\n");
}

TEST_F(DialogFormTest, ScaledOnceWhenFirstSetUp) {
    Dialog->OnSetupShow = [this](TObject* Sender) { Dialog->DialogOnSetupShow(Sender); };
    Dialog->Show();
    Dialog->Hide();
    Dialog->DestroyHandle();
    Dialog->Show();
    EXPECT_EQ(std::count(ScaledForms().begin(), ScaledForms().end(), Dialog), 1);
}

} // namespace
