// Tests of the language walk over a stored form's components.
#include "support/QVKLanguageUnit.h"

#include "GuiTestSupport.h"
#include "SupportTestSupport.h"

#include "controls/MultiColumnListBox.h"
#include "controls/coolbar2.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/FormDataReader.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TBitBtn.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TDialog.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TGroupBox.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TListBox.h"
#include "platform/gui/TMainMenu.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TRadioButton.h"
#include "platform/gui/TRadioGroup.h"
#include "platform/gui/TTabSet.h"
#include "platform/gui/TTabbedNotebook.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <memory>
#include <string>

namespace {

// The section texts of a bar or the columns of a list, as the language walk sees them.
std::vector<std::string> SectionTexts(const TSectionTexts& Sections) {
    // Copies the texts out by index, so a test can compare a whole row with one expected vector.
    std::vector<std::string> texts;
    for (int i = 0; i < Sections.SectionTextCount(); ++i)
        texts.push_back(Sections.SectionText(i));
    return texts;
}

// Objects stand here in the order in which the walk must report them, so moving one also changes
// the expected file in WritesEveryKeyInTheTablesOrder. SepMI, NameEdit and Files are here to be
// passed over: a separator, typed text and list contents are not translated. Bar and Columns get
// their headers from binary resources, and the tests expect the texts Left and Right from both.
// SaveDialog stores Title before OKName, while the walk reports OKName first.
constexpr const char* StoredForm = R"(SCU01
object TransForm: TTransForm
  Caption = 'Translated'
  ClientWidth = 300
  ClientHeight = 200
  object MainMenu: TMainMenu
    object FileMenu: TMenuItem
      Caption = '~File'
      Hint = 'File commands'
      object SepMI: TMenuItem
        Caption = '-'
        Hint = 'never asked'
      end
      object ExitMI: TMenuItem
        Caption = 'E~xit'
      end
    end
  end
  object OKButton: TBitBtn
    Caption = '~OK'
    Hint = 'Accept'
  end
  object NameLabel: TLabel
    Caption = '~Name'
  end
  object ModeGroup: TRadioGroup
    Caption = 'Mode'
    Items = ('One', 'Two', 'Three')
  end
  object Tabs: TTabSet
    Tabs = ('A', 'B')
  end
  object Book: TTabbedNotebook
    Pages = ('First', 'Second')
  end
  object Radio: TRadioButton
    Caption = 'Radio'
  end
  object Box: TGroupBox
    Caption = 'Box'
    object InnerCheck: TCheckBox
      Caption = 'Inner'
    end
  end
  object NameEdit: TEdit
    Text = 'typed'
  end
  object Files: TListBox
    Items = ('a.txt')
  end
  object Bar: TCoolBar2
    resource rnHeaders = hex '02000000044C656674000000003C0000000000000010270000010002000000055269676874000000003C0000000000000010270000010002000000'
  end
  object Columns: TMultiColumnListBox
    resource rnHeaders = hex '02000000044C6566740000000064000000000000001027000000010000000005526967687400000000640000000000000010270000010100000000'
  end
  object OpenDialog: TSystemOpenDialog
    Title = 'Open'
  end
  object SaveDialog: TSystemSaveDialog
    Title = 'Save'
    OKName = '~Save'
  end
end
)";

// The stored test form: every class of the language walk, and some it leaves alone.
class TTransForm : public TForm {
public:
    // Declares the ClassInfo that is defined below the class.
    QX_CLASS_INFO
    explicit TTransForm(TComponent* AOwner) : TForm(AOwner) {}
};

// The local static is built on the first call and lives until the program ends, so the returned
// reference stays valid. The name given to the builder matches the class name on the first object
// line of StoredForm.
const TClass& TTransForm::ClassInfo() {
    static const TClass info = TClassBuilder<TTransForm>("TTransForm", &TForm::ClassInfo()).Build();
    return info;
}

// Builds the same component tree afresh for each test: a TTransForm filled from StoredForm, and a
// dialog that the form owns but that is not part of the stored text. Tests then write a small
// language file, run LoadComponentLanguage over the form or one of its components, and check
// either the file written back or the texts the components hold.
class ComponentTranslation : public TGuiTest {
protected:
    // Classes have to be known before LoadFormObject runs, because the stored text names them only
    // as strings. TTransForm is not in the list, since the form object is created directly and the
    // loader merely fills it.
    void SetUp() override {
        TGuiTest::SetUp();
        RegisterClasses({&TMainMenu::ClassInfo(), &TMenuItem::ClassInfo(), &TBitBtn::ClassInfo(),
                         &TLabel::ClassInfo(), &TRadioGroup::ClassInfo(), &TTabSet::ClassInfo(),
                         &TTabbedNotebook::ClassInfo(), &TRadioButton::ClassInfo(),
                         &TGroupBox::ClassInfo(), &TCheckBox::ClassInfo(), &TEdit::ClassInfo(),
                         &TListBox::ClassInfo(), &TSystemOpenDialog::ClassInfo(),
                         &TSystemSaveDialog::ClassInfo()});
        // TCoolBar2 and TMultiColumnListBox are absent from the list above; their units are
        // initialised instead, also ahead of the load.
        InitCoolBar2Unit();
        InitMultiColumnListBoxUnit();
        Form = CreateComponent<TTransForm>(App.get());
        const TFormData data = ReadFormData(StoredForm, "TransForm.form");
        // The stored text holds one form, at index 0; at() throws if the reader returned none, so
        // a broken StoredForm stops the set-up here.
        LoadFormObject(*Form, data.Forms.at(0));
        // Created after the load and owned by the form, the dialog comes last in the walk. Its key
        // is built from the form's prefix and its own name, TransForm.InnerDialog.Caption, so it
        // needs the name set here.
        Inner = CreateComponent<TDialog>(Form);
        Inner->SetName("InnerDialog");
        Inner->SetCaption("Inner dialog");
    }

    // Gives null both for an unknown name and for a component of another class. The tests use the
    // result without checking it, so names and types must agree with StoredForm. Nested components
    // are found as well: InnerCheck lies inside Box but is looked up on the form.
    template <typename T> T* Find(const char* Name) {
        return dynamic_cast<T*>(Form->FindComponent(Name));
    }

    // The language file Text read from a temporary file.
    std::unique_ptr<TLanguageFile> Language(const std::string& Text) {
        // Each call overwrites the same test.lng, so a test can start over with new contents after
        // an update has rewritten the file. The file must be written before the TLanguageFile is
        // made, because its constructor does the reading.
        WriteFile(Dir / "test.lng", Text);
        return std::make_unique<TLanguageFile>(Dir / "test.lng");
    }

    TTempDir Dir;
    // Plain pointers: the form is created with App as its owner and the dialog with the form as
    // its owner, and the fixture deletes neither.
    TTransForm* Form = nullptr;
    TDialog* Inner = nullptr;
};

// An empty language file makes every look-up miss, so each key is written with its built-in text
// and the *** marker. That turns the output into a full list of what the walk asks for.
TEST_F(ComponentTranslation, WritesEveryKeyInTheTablesOrder) {
    std::unique_ptr<TLanguageFile> language = Language("");
    // Look-ups reach the file only between StartUpdate and EndUpdate, so the whole walk has to run
    // inside this pair.
    language->StartUpdate();
    language->LoadComponentLanguage(Form, false);
    language->EndUpdate();
    // Shows which keys a class gives. Empty hints are still listed, as for ExitMI, but the form,
    // the radio group and the dialogs have no Hint key. Items and tabs count from 0, and a
    // notebook page has a Caption and a Hint of its own. InnerCheck follows Box, yet its key is
    // TransForm.InnerCheck.Caption without the name of the box.
    EXPECT_EQ(ReadFile(Dir / "test.lng"), "TransForm.Caption \"Translated\" ***\r\n"
                                          "TransForm.FileMenu.Caption \"~File\" ***\r\n"
                                          "TransForm.FileMenu.Hint \"File commands\" ***\r\n"
                                          "TransForm.ExitMI.Caption \"E~xit\" ***\r\n"
                                          "TransForm.ExitMI.Hint \"\" ***\r\n"
                                          "TransForm.OKButton.Caption \"~OK\" ***\r\n"
                                          "TransForm.OKButton.Hint \"Accept\" ***\r\n"
                                          "TransForm.NameLabel.Caption \"~Name\" ***\r\n"
                                          "TransForm.NameLabel.Hint \"\" ***\r\n"
                                          "TransForm.ModeGroup.Caption \"Mode\" ***\r\n"
                                          "TransForm.ModeGroup.Item0 \"One\" ***\r\n"
                                          "TransForm.ModeGroup.Item1 \"Two\" ***\r\n"
                                          "TransForm.ModeGroup.Item2 \"Three\" ***\r\n"
                                          "TransForm.Tabs.Tab0 \"A\" ***\r\n"
                                          "TransForm.Tabs.Tab1 \"B\" ***\r\n"
                                          "TransForm.Book.Tab0.Caption \"First\" ***\r\n"
                                          "TransForm.Book.Tab0.Hint \"\" ***\r\n"
                                          "TransForm.Book.Tab1.Caption \"Second\" ***\r\n"
                                          "TransForm.Book.Tab1.Hint \"\" ***\r\n"
                                          "TransForm.Radio.Caption \"Radio\" ***\r\n"
                                          "TransForm.Radio.Hint \"\" ***\r\n"
                                          "TransForm.Box.Caption \"Box\" ***\r\n"
                                          "TransForm.Box.Hint \"\" ***\r\n"
                                          "TransForm.InnerCheck.Caption \"Inner\" ***\r\n"
                                          "TransForm.InnerCheck.Hint \"\" ***\r\n"
                                          "TransForm.Bar.Item0 \"Left\" ***\r\n"
                                          "TransForm.Bar.Item1 \"Right\" ***\r\n"
                                          "TransForm.Columns.Column0 \"Left\" ***\r\n"
                                          "TransForm.Columns.Column1 \"Right\" ***\r\n"
                                          "TransForm.OpenDialog.OKName \"\" ***\r\n"
                                          "TransForm.OpenDialog.Title \"Open\" ***\r\n"
                                          "TransForm.SaveDialog.OKName \"~Save\" ***\r\n"
                                          "TransForm.SaveDialog.Title \"Save\" ***\r\n"
                                          "TransForm.InnerDialog.Caption \"Inner dialog\" ***\r\n");
    // With false as second argument the walk reports texts and leaves the components alone. The
    // prefix it set for the form stays in place afterwards.
    EXPECT_EQ(Form->Caption(), "Translated");
    EXPECT_EQ(language->Prefix(), "TransForm.");
}

// The first walk starts at the button itself, so its keys begin with OKButton and not with
// TransForm. The stored entry is therefore not found, and it ends up among the unused ones, with
// its key in upper case.
TEST_F(ComponentTranslation, FoundKeysAreWrittenWithoutMarkerAndChangeNothing) {
    std::unique_ptr<TLanguageFile> language = Language("TransForm.OKButton.Caption \"~Gut\"\r\n");
    language->StartUpdate();
    language->LoadComponentLanguage(Find<TBitBtn>("OKButton"), false);
    language->EndUpdate();
    EXPECT_EQ(ReadFile(Dir / "test.lng"), "OKButton.Caption \"~OK\" ***\r\n"
                                          "OKButton.Hint \"Accept\" ***\r\n"
                                          "# *** The following items are no longer needed.\r\n"
                                          "# You can delete them after checking they are of no "
                                          "use.\r\n"
                                          "# TRANSFORM.OKBUTTON.CAPTION \"~Gut\" \r\n");

    // EndUpdate has replaced the file, so it is written again before the walk over the whole form.
    // Now the same entry matches.
    language = Language("TransForm.OKButton.Caption \"~Gut\"\r\n");
    language->StartUpdate();
    language->LoadComponentLanguage(Form, false);
    language->EndUpdate();
    const std::string written = ReadFile(Dir / "test.lng");
    // A found entry is written with the text from the file and no marker, while the missing hint
    // beside it gets its built-in text and ***. Only this part is searched for, because the walk
    // writes the form's other keys too.
    EXPECT_NE(written.find("TransForm.OKButton.Caption \"~Gut\" \r\n"
                           "TransForm.OKButton.Hint \"Accept\" ***\r\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(written.find("no longer needed"), std::string::npos) << written;
    // The file said ~Gut, but without applying, the button keeps its stored caption.
    EXPECT_EQ(Find<TBitBtn>("OKButton")->Caption(), "~OK");
}

// A language file comes from outside: what it says is shown as written, never as markup.
TEST_F(ComponentTranslation, ShowsMarkupFromALanguageFileAsItStands) {
    std::unique_ptr<TLanguageFile> language =
        Language("TransForm.Caption \"<b>Title</b> [*] name\"\r\n"
                 "TransForm.NameLabel.Caption \"<h1>Big</h1><img src=/tmp/qx.png>\"\r\n"
                 "TransForm.OKButton.Caption \"<b>~OK</b>\"\r\n"
                 "TransForm.OKButton.Hint \"<u>Accept</u>\"\r\n"
                 "TransForm.Radio.Caption \"<i>Radio</i> & more\"\r\n");
    // The form gets its handle before the walk, so the texts arrive at controls that are already
    // set up.
    Form->HandleNeeded();
    language->LoadComponentLanguage(Form, true);
    EXPECT_EQ(ShownText(Form), "<b>Title</b> [*] name");
    EXPECT_EQ(ShownText(Find<TLabel>("NameLabel")), "<h1>Big</h1><img src=/tmp/qx.png>");
    // The tilde in the caption is dropped from the shown text while the tags around it stay:
    // <b>~OK</b> is shown as <b>OK</b>.
    EXPECT_EQ(ShownText(Find<TBitBtn>("OKButton")), "<b>OK</b>");
    // Hints have to be switched on for the button before its tool tip can be compared.
    Find<TBitBtn>("OKButton")->SetShowHint(true);
    EXPECT_EQ(ShownToolTip(Find<TBitBtn>("OKButton")), "<u>Accept</u>");
    EXPECT_EQ(ShownText(Find<TRadioButton>("Radio")), "<i>Radio</i> & more");
}

// Keys are given in lower, upper and mixed case and must all match. The file covers just some of
// the components' texts, so the checks also show that texts without an entry keep their stored
// value.
TEST_F(ComponentTranslation, AppliesTheTextsFoundInAnyCase) {
    std::unique_ptr<TLanguageFile> language =
        Language("transform.caption \"Übersetzt\"\r\n"
                 "TRANSFORM.FILEMENU.CAPTION \"~Datei\"\r\n"
                 "TransForm.OKButton.Hint \"Annehmen\"\r\n"
                 "TransForm.ModeGroup.Item1 \"Zwei\"\r\n"
                 "TransForm.Tabs.Tab1 \"Be\"\r\n"
                 "TransForm.Book.Tab0.Caption \"Erste\"\r\n"
                 "TransForm.Book.Tab1.Hint \"Seite 2\"\r\n"
                 "TransForm.InnerCheck.Caption \"Innen\"\r\n"
                 "TransForm.InnerDialog.Caption \"Dialog\"\r\n"
                 "TransForm.SepMI.Caption \"Strich\"\r\n"
                 "TransForm.Bar.Item1 \"Rechts\"\r\n"
                 "TransForm.Columns.Column0 \"Links\"\r\n"
                 "TransForm.SaveDialog.Title \"Sichern\"\r\n");
    // A foreign prefix is set first to show that the walk puts its own in place; with Elsewhere.
    // in front, no key in the file would match.
    language->SetPrefix("Elsewhere.");
    language->LoadComponentLanguage(Form, true);
    EXPECT_EQ(language->Prefix(), "TransForm.");
    EXPECT_EQ(Form->Caption(), "Übersetzt");
    EXPECT_EQ(Find<TMenuItem>("FileMenu")->Caption(), "~Datei");
    EXPECT_EQ(Find<TMenuItem>("FileMenu")->Hint(), "File commands");
    // The file does offer a text for SepMI, but a caption of "-" marks a separator, which the walk
    // skips.
    EXPECT_EQ(Find<TMenuItem>("SepMI")->Caption(), "-");
    EXPECT_EQ(Find<TBitBtn>("OKButton")->Caption(), "~OK");
    EXPECT_EQ(Find<TBitBtn>("OKButton")->Hint(), "Annehmen");
    auto* group = Find<TRadioGroup>("ModeGroup");
    // Single items are replaced in place: Item1 changes the second entry, and its neighbours keep
    // their texts.
    EXPECT_EQ(group->Items(), (std::vector<std::string>{"One", "Zwei", "Three"}));
    EXPECT_EQ(Find<TTabSet>("Tabs")->Tabs(), (std::vector<std::string>{"A", "Be"}));
    auto* book = Find<TTabbedNotebook>("Book");
    // Caption and hint of a page are separate keys, so the file can change the caption of page 0
    // and the hint of page 1 independently.
    EXPECT_EQ(book->Pages(), (std::vector<std::string>{"Erste", "Second"}));
    EXPECT_EQ(book->Page(1)->Hint(), "Seite 2");
    EXPECT_EQ(Find<TCheckBox>("InnerCheck")->Caption(), "Innen");
    EXPECT_EQ(Inner->Caption(), "Dialog");
    EXPECT_EQ(Find<TEdit>("NameEdit")->Text(), "typed");
    EXPECT_EQ(SectionTexts(*Find<TCoolBar2>("Bar")), (std::vector<std::string>{"Left", "Rechts"}));
    EXPECT_EQ(SectionTexts(*Find<TMultiColumnListBox>("Columns")),
              (std::vector<std::string>{"Links", "Right"}));
    EXPECT_EQ(Find<TSystemSaveDialog>("SaveDialog")->Title(), "Sichern");
    EXPECT_EQ(Find<TSystemSaveDialog>("SaveDialog")->OKName(), "~Save");
}

// Neither an update nor applying is on, so the entries that match have no effect on the form.
// Setting the prefix is the one trace the walk leaves.
TEST_F(ComponentTranslation, WithoutUpdatesNothingChanges) {
    std::unique_ptr<TLanguageFile> language = Language("TransForm.Caption \"Other\"\r\n"
                                                       "TransForm.ModeGroup.Item0 \"Eins\"\r\n");
    language->LoadComponentLanguage(Form, false);
    EXPECT_EQ(Form->Caption(), "Translated");
    EXPECT_EQ(Find<TRadioGroup>("ModeGroup")->Item(0), "One");
    EXPECT_EQ(language->Prefix(), "TransForm.");
}

} // namespace
