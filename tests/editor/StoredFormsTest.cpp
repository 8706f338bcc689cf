// The editor's stored forms: they read, write back unchanged, and hold what the windows need.
#include "platform/core/FormDataReader.h"
#include "platform/core/FormDataWriter.h"
#include "platform/gui/TStatusBar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads a whole stored form in binary mode, so that line ends reach the round-trip comparison
// unchanged. A file that can't be opened gives an empty string, not an error, and callers that
// care have to check for that.
std::string FormText(const std::string& Name) {
    std::ifstream in(std::string(QX_SOURCE_DIR) + "/editor/forms/" + Name + ".form",
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses a stored form and returns a copy of its single top-level object. With no form in the
// file, at(0) throws and the test fails; with several, the failure is recorded and the first is
// still returned. Callers keep the result in a local, because Prop, Child and Flatten hand out
// pointers and references into it.
TFormObject ReadForm(const std::string& Name) {
    const TFormData data = ReadFormData(FormText(Name), Name);
    EXPECT_EQ(data.Forms.size(), 1u);
    return data.Forms.at(0);
}

// Finds a property by its exact name and returns a pointer into Object, valid only as long as
// Object lives. The result is null when the property isn't stored, which is the way to tell a
// missing value from a zero or empty one.
const TFormValue* Prop(const TFormObject& Object, const std::string& Name) {
    for (const TFormProperty& p : Object.Properties) {
        if (p.Name == Name)
            return &p.Value;
    }
    return nullptr;
}

// A missing property reads as an empty string, so an expected "" is met both by an empty text and
// by no text. The dialog tables rely on this for edits, which are listed with an empty caption.
std::string StrProp(const TFormObject& Object, const std::string& Name) {
    const TFormValue* v = Prop(Object, Name);
    return v == nullptr ? std::string() : v->AsString();
}

// A missing property reads as 0, so an expected 0 is also met when nothing is stored. Use Prop
// where the difference matters.
std::int64_t IntProp(const TFormObject& Object, const std::string& Name) {
    const TFormValue* v = Prop(Object, Name);
    return v == nullptr ? 0 : v->AsInteger();
}

// Reads names such as colours, handlers and component references. A missing property gives an
// empty string, so expecting "" is how a test says that an event is unbound.
std::string IdentProp(const TFormObject& Object, const std::string& Name) {
    const TFormValue* v = Prop(Object, Name);
    return v == nullptr ? std::string() : v->AsIdentifier();
}

// Looks only at direct children, so nested items are reached by chaining calls, one for each
// level. A missing component throws, naming both it and its parent, so callers can use the result
// without a check. The reference points into Object, which therefore must not be a temporary.
const TFormObject& Child(const TFormObject& Object, const std::string& Name) {
    for (const TFormObject& c : Object.Children) {
        if (c.Name == Name)
            return c;
    }
    throw std::runtime_error("no component " + Name + " in " + Object.Name);
}

// Appends the descendants depth first, each parent before its own children and without Object
// itself. FileMenu is thus followed by its items and only then by EditMenu. Out isn't cleared, and
// its pointers stay valid only while the tree lives unmodified.
void Flatten(const TFormObject& Object, std::vector<const TFormObject*>& Out) {
    for (const TFormObject& c : Object.Children) {
        Out.push_back(&c);
        Flatten(c, Out);
    }
}

// The shortcut text a key code stands for, as the menus show it after the tab.
std::string ShortCutText(std::int64_t Code) {
    // The modifiers are separate bits and are added in the fixed order Ctrl, Shift, Alt. For 0x51b
    // only 0x400 is set among them, which gives "Shift+".
    std::string text;
    if (Code & 0x200)
        text += "Ctrl+";
    if (Code & 0x400)
        text += "Shift+";
    if (Code & 0x800)
        text += "Alt+";
    // The low byte is the key itself; the mask also keeps it within the range that std::toupper
    // accepts.
    const int key = static_cast<int>(Code & 0xFF);
    // With this bit set the low byte is a character: 0x126e has 0x1000, 0x200 and 0x6e, the letter
    // n, and becomes "Ctrl+N".
    if (Code & 0x1000)
        return text + static_cast<char>(std::toupper(key));
    // Holds just the keys the test can name, so a menu item with another virtual key needs an
    // entry here first.
    static const std::map<int, std::string> virtualKeys = {
        {0x05, "BkSp"}, {0x1A, "Ins"}, {0x1B, "Del"}, {0x20, "F1"},
        {0x21, "F2"},   {0x22, "F3"},  {0x23, "F4"},
    };
    // The bit 0x100 marks a virtual key: 0x923 is 0x800, 0x100 and 0x23, which gives "Alt+F4". The
    // lookup is tested first because at() throws for an unknown key.
    if ((Code & 0x100) && virtualKeys.count(key))
        return text + virtualKeys.at(key);
    // An unknown key shows as a question mark, so it fails the comparison with the caption instead
    // of slipping through.
    return text + "?";
}

// One expected menu item. The rows are compared by position with the output of Flatten, so an item
// added to or moved in the form needs its row added or moved to the same place.
struct TMenuRow {
    const char* Name;
    // The caption and the key text are separated by two characters, a backslash and a t, and not
    // by a real tab character.
    const char* Caption;
    // Zero stands for an item without a shortcut, since IntProp gives 0 for a property that isn't
    // stored; the same goes for HelpContext.
    int ShortCut;
    const char* Hint;
    int HelpContext;
};

// The main menu, depth first: submenus, items, separators and the F3 submenu's items.
const TMenuRow MainMenuRows[] = {
    {"FileMenu", "~File", 0, "", 0},
    {"FileNewMI", "~New\\tCtrl+N", 0x126e, "Clear the editor ready for a new file", 0},
    {"MenuItem1", "-", 0, "", 0},
    {"FileOpenMI", "~Open...\\tCtrl+O", 0x126f, "Open a file", 0},
    {"MenuItem3", "-", 0, "", 0},
    {"FileSaveMI", "~Save\\tCtrl+S", 0x1273, "Save text to a file", 0},
    {"FileSaveAsMI", "Save ~As...\\tCtrl+D", 0x1264, "Save to a different name", 0},
    {"FileAutosaveMI", "A~utosave...", 0, "Turn automatic saving on or off", 4},
    {"MenuItem12", "-", 0, "", 0},
    {"FilePrintMI", "~Print...\\tCtrl+P", 0x1270, "Print text", 5},
    {"MenuItem6", "-", 0, "", 0},
    {"FileExitMI", "E~xit\\tAlt+F4", 0x923, "Exit the program", 0},
    {"EditMenu", "~Edit", 0, "", 0},
    {"EditUndoMI", "~Undo\\tAlt+BkSp", 0x905, "Undo last change", 0},
    {"MenuItem2", "-", 0, "", 0},
    {"EditCutMI", "Cu~t\\tShift+Del", 0x51b, "Cut selected text to clipboard", 0},
    {"EditCopyMI", "~Copy\\tCtrl+Ins", 0x31a, "Copy selected text to clipboard", 0},
    {"EditPasteMI", "~Paste\\tShift+Ins", 0x51a, "Paste text from the clipboard", 0},
    {"MenuItem16", "-", 0, "", 0},
    {"EditSelectAllMI", "Select ~All\\tCtrl+A", 0x1261, "Select all text", 0},
    {"MenuItem18", "-", 0, "", 0},
    {"EditFindMI", "~Find...\\tCtrl+F", 0x1266, "Search for a piece of text", 2},
    {"EditFindAgainMI", "Find A~gain\\tCtrl+G", 0x1267, "Repeat last search", 2},
    {"MenuItem22", "-", 0, "", 0},
    {"EditReplaceMI", "~Replace...\\tCtrl+R", 0x1272, "Replace one piece of text with another", 3},
    {"OptionsMenu", "~Options", 0, "", 0},
    {"OptionsWrapMI", "~Wrap\\tCtrl+W", 0x1277, "Turn word wrapping on or off", 0},
    {"OptionsReadOnlyMI", "~Read-only", 0, "Allow or prevent the text from being changed", 8},
    {"MenuItem8", "-", 0, "", 0},
    {"OptionsFontMI", "~Font...", 0, "Select editor font", 9},
    {"OptionsColorsMI", "~Colors...", 0, "Select editor colors", 9},
    {"MenuItem5", "-", 0, "", 0},
    {"OptionsF3KeyActionMI", "F3 ~key action", 0, "Set behaviour of F3 key", 0},
    {"OptionsF3ExitMI", "E~xit", 0, "Set F3 key to exit the program", 0},
    {"OptionsF3FindAgainMI", "Find A~gain", 0, "Set F3 key to repeat last find", 0},
    {"MenuItem4", "-", 0, "", 0},
    {"SaveLanguageMI", "Save/Update ~Translation", 0,
     "Save or update a translation file for this program", 0},
    {"HelpMenu", "~Help", 0, "", 0},
    {"HelpContentsMI", "~Contents\\tF1", 0, "Display help", 0},
    {"HelpKeysMI", "Keys help", 0, "Keyboard shortcuts", 0},
    {"MenuItem29", "-", 0, "", 0},
    {"HelpProductInformationMI", "~Product Information", 0, "Display version information", 0},
};

// Checks the structure of a PNG: the signature, then a walk from chunk to chunk that has to start
// with IHDR, finish with IEND and stop exactly at the end of the data. The chunk checksums and the
// picture itself aren't examined.
bool IsPng(const std::vector<std::uint8_t>& Data) {
    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The size is tested first, so that std::equal never reads past the end of short or empty
    // data.
    if (Data.size() < 8 || !std::equal(signature, signature + 8, Data.begin()))
        return false;
    std::size_t pos = 8;
    std::string first, last;
    // A chunk has 12 bytes besides its data: four for the length, four for the type and four for
    // the checksum. The condition makes sure the length and type can be read.
    while (pos + 12 <= Data.size()) {
        // The length is stored with its highest byte first. The casts come before the shifts
        // because a byte would otherwise be promoted to a signed int, which a shift by 24 can
        // overflow.
        const std::uint32_t length = (std::uint32_t(Data[pos]) << 24) |
                                     (std::uint32_t(Data[pos + 1]) << 16) |
                                     (std::uint32_t(Data[pos + 2]) << 8) | Data[pos + 3];
        last.assign(Data.begin() + pos + 4, Data.begin() + pos + 8);
        // Only the first chunk sets this, while last is overwritten on each pass.
        if (first.empty())
            first = last;
        // An IHDR chunk at 8 with 13 bytes of data moves the position to 8 + 12 + 13 = 33, where
        // the next chunk starts.
        pos += 12 + length;
    }
    // A chunk cut short puts the position beyond the end and stray bytes after the last chunk
    // leave it before the end, so both fail the first comparison.
    return pos == Data.size() && first == "IHDR" && last == "IEND";
}

} // namespace

// Reading and writing have to be exact inverses for these files, down to spacing and line ends,
// because the texts are compared whole. A form edited by hand must therefore keep the layout that
// the writer produces.
TEST(StoredFormsTest, EachFormReadsAndWritesBackUnchanged) {
    for (const char* name :
         {"MainForm", "SaveQueryForm", "LargeFileWarningForm", "FindForm", "ReplaceForm",
          "AutosaveForm", "ColorsForm", "QXPrintDialog", "ProductInformationForm"}) {
        SCOPED_TRACE(name);
        const std::string text = FormText(name);
        // Catches a missing file, which FormText reports only as an empty text, before the reader
        // sees it.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(WriteFormData(ReadFormData(text, name)), text);
    }
}

// Looks at the resources of the form object itself; those of its components, such as the status
// bar's panels, are kept with the component and don't count here.
TEST(StoredFormsTest, EachFormCarriesAPngIcon) {
    for (const char* name :
         {"MainForm", "SaveQueryForm", "LargeFileWarningForm", "FindForm", "ReplaceForm",
          "AutosaveForm", "ColorsForm", "QXPrintDialog", "ProductInformationForm"}) {
        SCOPED_TRACE(name);
        const TFormObject form = ReadForm(name);
        // Has to stop the test on failure, because the next lines index the first resource.
        ASSERT_EQ(form.Resources.size(), 1u);
        EXPECT_EQ(form.Resources[0].Name, "rnIcon");
        EXPECT_TRUE(IsPng(form.Resources[0].Data));
    }
}

// Compares the direct children by name and class, then the whole main menu row by row, then the
// popup menu. The order of the components matters in all three.
TEST(StoredFormsTest, MainFormComponentsStandInTheirOrder) {
    const TFormObject form = ReadForm("MainForm");
    EXPECT_EQ(form.ClassName, "TMainForm");
    std::vector<std::string> top;
    for (const TFormObject& c : form.Children)
        top.push_back(c.Name + ": " + c.ClassName);
    EXPECT_EQ(top,
              (std::vector<std::string>{
                  "MainMenu: TMainMenu", "StatusBar: TStatusBar", "OpenDialog: TSystemOpenDialog",
                  "SaveDialog: TSystemSaveDialog", "AutosaveTimer: TTimer",
                  "FontDialog: TCustomFontDialog", "EditPopupMenu: TPopupMenu"}));

    std::vector<const TFormObject*> items;
    Flatten(Child(form, "MainMenu"), items);
    // The sizes must agree before the loop, since one index runs through both the items and the
    // rows.
    ASSERT_EQ(items.size(), std::size(MainMenuRows));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TMenuRow& row = MainMenuRows[i];
        const TFormObject& item = *items[i];
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(item.Name, row.Name);
        EXPECT_EQ(item.ClassName, "TMenuItem");
        EXPECT_EQ(StrProp(item, "Caption"), row.Caption);
        EXPECT_EQ(IntProp(item, "ShortCut"), row.ShortCut);
        EXPECT_EQ(StrProp(item, "Hint"), row.Hint);
        EXPECT_EQ(IntProp(item, "HelpContext"), row.HelpContext);
        // Compares two conditions, so it fails both for a dash that isn't a separator and for a
        // separator with another caption. The caption is made a std::string because comparing two
        // char pointers would compare addresses.
        EXPECT_EQ(IdentProp(item, "Break") == "mbSeparator", std::string(row.Caption) == "-");
    }
    // Flatten loses the nesting, and the rows above would match even if the two F3 items stood
    // beside their submenu. This count shows that they are inside it.
    EXPECT_EQ(Child(Child(Child(form, "MainMenu"), "OptionsMenu"), "OptionsF3KeyActionMI")
                  .Children.size(),
              2u);

    // Name and caption are joined into one string, so that a single comparison covers both along
    // with the order. Unlike their main menu counterparts, these captions show no key.
    std::vector<std::string> popup;
    for (const TFormObject& c : Child(form, "EditPopupMenu").Children)
        popup.push_back(c.Name + " " + StrProp(c, "Caption"));
    EXPECT_EQ(popup, (std::vector<std::string>{"EditCutPMI Cu~t", "EditCopyPMI ~Copy",
                                               "EditPastePMI ~Paste", "MenuItem10 -",
                                               "EditSelectAllPMI Select ~All"}));
}

// Ties two separately stored values together: the key code in ShortCut and the key text at the end
// of the caption. Whoever changes one of them in the form has to change the other.
TEST(StoredFormsTest, EveryShortCutIsTheKeyItsCaptionShows) {
    const TFormObject form = ReadForm("MainForm");
    std::vector<const TFormObject*> items;
    // Flattens the whole form, so components that aren't menu items pass through the loop too;
    // they have neither a ShortCut nor a key in a caption and take the first branch.
    Flatten(form, items);
    int withShortCut = 0;
    for (const TFormObject* item : items) {
        SCOPED_TRACE(item->Name);
        const std::string caption = StrProp(*item, "Caption");
        const std::size_t tab = caption.find("\\t");
        // Asks Prop instead of IntProp, because the question is whether a code is stored at all.
        // Without one, the caption must not promise a key.
        if (Prop(*item, "ShortCut") == nullptr) {
            // F1 reaches the help through the help manager, not through a shortcut.
            EXPECT_TRUE(tab == std::string::npos || item->Name == "HelpContentsMI");
            continue;
        }
        // Without a separator, tab + 2 would wrap around and compare an arbitrary part of the
        // caption.
        ASSERT_NE(tab, std::string::npos);
        // In the caption of FileNewMI the separator is at 4, so the text from 6 on is "Ctrl+N",
        // the same as ShortCutText makes of 0x126e.
        EXPECT_EQ(ShortCutText(IntProp(*item, "ShortCut")), caption.substr(tab + 2));
        ++withShortCut;
    }
    // Guards against a loop that checks nothing because no shortcuts were read. The 15 are six in
    // the File menu, eight in Edit and one in Options.
    EXPECT_EQ(withShortCut, 15);
}

TEST(StoredFormsTest, MainFormHandlersAndComponentsHoldTheirSettings) {
    const TFormObject form = ReadForm("MainForm");
    EXPECT_EQ(StrProp(form, "Caption"), "QX");
    EXPECT_EQ(IntProp(form, "ClientWidth"), 390);
    EXPECT_EQ(IntProp(form, "ClientHeight"), 249);
    EXPECT_EQ(IntProp(form, "MinTrackWidth"), 200);
    EXPECT_EQ(IntProp(form, "MinTrackHeight"), 150);
    EXPECT_EQ(IdentProp(form, "Menu"), "MainMenu");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. Prop is dereferenced directly here, so the font has to be stored.
    EXPECT_EQ(Prop(form, "Font")->AsFont(), (TFormFont{"Helv", 8}));
    // Handlers are stored by name, formed from the form name and the event, as in
    // "MainFormOnCreate". Renaming a handler means changing the form as well.
    for (const char* event :
         {"OnCreate", "OnSetupShow", "OnShow", "OnActivate", "OnResize", "OnCloseQuery", "OnClose"})
        EXPECT_EQ(IdentProp(form, event), std::string("MainForm") + event);

    const TFormObject& open = Child(form, "OpenDialog");
    EXPECT_EQ(StrProp(open, "Title"), "Open File");
    EXPECT_EQ(StrProp(open, "FileName"), "*.*");
    // The filter is a list of descriptions and masks separated by bars. Text files come first
    // here, whereas the save dialog below lists all files first.
    EXPECT_EQ(StrProp(open, "Filter"), "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    EXPECT_EQ(IntProp(open, "FilterIndex"), 2);
    const TFormObject& save = Child(form, "SaveDialog");
    EXPECT_EQ(StrProp(save, "Title"), "Save File");
    EXPECT_EQ(StrProp(save, "Filter"), "All Files|*.*|Text Files (*.txt)|*.txt");
    EXPECT_EQ(IntProp(Child(form, "AutosaveTimer"), "Interval"), 1000);
    EXPECT_EQ(IdentProp(Child(form, "AutosaveTimer"), "OnTimer"), "AutosaveTimerOnTimer");
    // The item lies two levels below the main menu component's parent, so each level takes a Child
    // call of its own.
    EXPECT_EQ(
        IdentProp(Child(Child(Child(form, "MainMenu"), "FileMenu"), "FileAutosaveMI"), "OnClick"),
        "FileAutosaveMIOnClick");
    EXPECT_EQ(Prop(Child(form, "EditPopupMenu"), "Font")->AsFont(),
              (TFormFont{"WarpSans Bold", 9}));
    EXPECT_EQ(Prop(Child(form, "MainMenu"), "Font")->AsFont(), (TFormFont{"WarpSans", 9}));
}

// The status bar reads its four panels from the stored resource.
TEST(StoredFormsTest, StatusBarHoldsItsFourPanels) {
    const TFormObject form = ReadForm("MainForm");
    const TFormObject& bar = Child(form, "StatusBar");
    EXPECT_EQ(IdentProp(bar, "Color"), "clDlgWindow");
    EXPECT_EQ(IntProp(bar, "Spacing"), 3);
    EXPECT_EQ(IntProp(bar, "Height"), 21);
    // The same number as the form's ClientWidth, so the bar is stored as wide as the client area.
    EXPECT_EQ(IntProp(bar, "Width"), 390);
    ASSERT_EQ(bar.Resources.size(), 1u);
    ASSERT_EQ(bar.Resources[0].Name, "rnStatusPanels");
    // Refers to bytes inside the form object, which therefore has to stay alive until the bar has
    // read them.
    const std::vector<std::uint8_t>& d = bar.Resources[0].Data;
    TStatusBar* statusBar = CreateComponent<TStatusBar>(nullptr);
    // The raw bytes go through the component's own reader, so the test covers the stored data and
    // the way the status bar understands it, without a second decoder here.
    statusBar->ReadSCUResource("rnStatusPanels", d.data(), d.size());
    std::vector<std::string> panels;
    for (int i = 0; i < statusBar->Panels().Count(); ++i) {
        const TStatusPanel& panel = *statusBar->Panels().Items(i);
        EXPECT_EQ(panel.Style(), psText);
        EXPECT_EQ(panel.Bevel(), pbLowered);
        EXPECT_EQ(panel.Alignment(), taLeftJustify);
        // Text and width become one string, such as "Message 200". These are copies, so they can
        // still be compared after the bar has been deleted.
        panels.push_back(panel.Text() + " " + std::to_string(panel.Width()));
    }
    delete statusBar;
    EXPECT_EQ(panels, (std::vector<std::string>{"Message 200", "INS 50", "1:3 50", "Readonly 80"}));
}

// One expected component of a dialog. Only the name, class, caption and the listed numbers are
// compared; a property that a row leaves out isn't looked at.
struct TDialogRow {
    const char* Name;
    const char* ClassName;
    const char* Caption;
    // Maps property names to integer values. A value of 0 also matches a property that isn't
    // stored, because the lookup goes through IntProp.
    std::map<std::string, std::int64_t> Numbers;
};

// Compares the direct children of a form with the rows, position by position, so the stored order
// is part of the expectation. It has to return void, as the ASSERT macros require.
void ExpectDialog(const TFormObject& Form, const std::vector<TDialogRow>& Rows) {
    // Keeps the loop within both lists. A failure here leaves only this helper; the calling test
    // goes on with its remaining checks.
    ASSERT_EQ(Form.Children.size(), Rows.size());
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const TFormObject& c = Form.Children[i];
        // Adds the row's name to failures, since the checks are shared by many components and
        // dialogs.
        SCOPED_TRACE(Rows[i].Name);
        EXPECT_EQ(c.Name, Rows[i].Name);
        EXPECT_EQ(c.ClassName, Rows[i].ClassName);
        EXPECT_EQ(StrProp(c, "Caption"), Rows[i].Caption);
        for (const auto& [prop, value] : Rows[i].Numbers)
            EXPECT_EQ(IntProp(c, prop), value) << prop;
    }
}

TEST(StoredFormsTest, SaveQueryFormHoldsItsButtons) {
    const TFormObject form = ReadForm("SaveQueryForm");
    EXPECT_EQ(form.ClassName, "TSaveQueryForm");
    EXPECT_EQ(StrProp(form, "Caption"), "Warning: Unsaved Changes");
    EXPECT_EQ(IdentProp(form, "BorderStyle"), "bsDialog");
    // The set must hold exactly this one icon; another element or a missing one fails the
    // comparison.
    EXPECT_EQ(Prop(form, "BorderIcons")->AsSet(), std::vector<std::string>{"biSystemMenu"});
    EXPECT_EQ(IntProp(form, "ClientWidth"), 318);
    EXPECT_EQ(IntProp(form, "ClientHeight"), 96);
    // The three buttons form a row with gaps of 5: the first runs from 5 to 105, the second from
    // 110 to 210, and the third starts at 215. The label reaches up to 45 + 40 = 85, within the
    // client height of 96.
    ExpectDialog(form,
                 {{"MessageLabel",
                   "TLabel",
                   "Do you want to save your changes?",
                   {{"Left", 55}, {"Bottom", 45}, {"Width", 256}, {"Height", 40}}},
                  {"SaveButton",
                   "TButton",
                   "~Save",
                   {{"ModalResult", 0x8005}, {"TabOrder", 0}, {"Left", 5}, {"Width", 100}}},
                  {"DiscardButton",
                   "TButton",
                   "~Discard",
                   {{"ModalResult", 0x803D}, {"TabOrder", 1}, {"Left", 110}, {"Width", 100}}},
                  {"CancelButton",
                   "TButton",
                   "Cancel",
                   {{"ModalResult", 0x8033}, {"TabOrder", 2}, {"Left", 215}, {"Bottom", 5}}}});
    // Default and Cancel are read through Prop without a null check, so both have to be stored
    // explicitly.
    EXPECT_TRUE(Prop(Child(form, "SaveButton"), "Default")->AsBoolean());
    EXPECT_TRUE(Prop(Child(form, "CancelButton"), "Cancel")->AsBoolean());
}

TEST(StoredFormsTest, LargeFileWarningFormHoldsItsControls) {
    const TFormObject form = ReadForm("LargeFileWarningForm");
    EXPECT_EQ(form.ClassName, "TLargeFileWarningForm");
    EXPECT_EQ(StrProp(form, "Caption"), "Large File Warning");
    EXPECT_EQ(IntProp(form, "HelpContext"), 10);
    EXPECT_EQ(IntProp(form, "ClientWidth"), 311);
    EXPECT_EQ(IntProp(form, "ClientHeight"), 119);
    // The label reaches 65 + 46 = 111 of the 119 units of client height, so a longer warning text
    // that needs more lines also needs a taller form.
    ExpectDialog(form,
                 {{"OKButton",
                   "TButton",
                   "~OK",
                   {{"ModalResult", 0x8032}, {"TabOrder", 0}, {"Left", 5}, {"Width", 81}}},
                  {"CancelButton", "TButton", "Cancel", {{"ModalResult", 0x8033}, {"Left", 90}}},
                  {"HelpButton", "TButton", "~Help", {{"Command", 0x8034}, {"Left", 175}}},
                  {"NotAgainCheckBox",
                   "TCheckBox",
                   "~Don't warn me again",
                   {{"TabOrder", 3}, {"Bottom", 45}, {"Width", 241}}},
                  {"WarningLabel",
                   "TLabel",
                   "This file is larger than 1MB. It may take a long time to load. Continue?",
                   {{"Bottom", 65}, {"Width", 301}, {"Height", 46}}}});
}

// Identifier values (colours, handlers, references) of one component, by property.
void ExpectIdents(const TFormObject& Form, const std::string& Name,
                  const std::map<std::string, std::string>& Idents) {
    // A missing component throws here, whereas a missing property reads as an empty string. A row
    // with "" therefore states that the property has no value.
    const TFormObject& c = Child(Form, Name);
    SCOPED_TRACE(Name);
    for (const auto& [prop, value] : Idents)
        EXPECT_EQ(IdentProp(c, prop), value) << prop;
}

// Checks the frame shared by the find and replace dialogs. It derives the class and handler names
// from the form's name, so it fits only forms that keep this pattern: "FindForm" has to be a
// "TFindForm" with "FindFormOnCreate" and the like.
void ExpectModelessDialogFrame(const TFormObject& Form, const std::string& Caption, int Width,
                               int Height, int HelpContext) {
    const std::string name = Form.Name;
    EXPECT_EQ(Form.ClassName, "T" + name);
    EXPECT_EQ(StrProp(Form, "Caption"), Caption);
    EXPECT_EQ(IdentProp(Form, "BorderStyle"), "bsDialog");
    EXPECT_EQ(Prop(Form, "BorderIcons")->AsSet(), std::vector<std::string>{"biSystemMenu"});
    EXPECT_EQ(IntProp(Form, "ClientWidth"), Width);
    EXPECT_EQ(IntProp(Form, "ClientHeight"), Height);
    EXPECT_EQ(IdentProp(Form, "Position"), "poScreenCenter");
    EXPECT_EQ(IntProp(Form, "HelpContext"), HelpContext);
    for (const char* event : {"OnCreate", "OnSetupShow", "OnShow"})
        EXPECT_EQ(IdentProp(Form, event), name + event);
}

TEST(StoredFormsTest, FindFormHoldsItsControls) {
    const TFormObject form = ReadForm("FindForm");
    ExpectModelessDialogFrame(form, "Find Text", 294, 131, 2);
    // The rows follow the stored order, which isn't the tab order: OKButton is stored first but
    // has TabOrder 3, while the edit comes third with TabOrder 0. The buttons are 91 wide and
    // start at 5, 100 and 195, so the last ends at 286 of 294.
    ExpectDialog(
        form,
        {{"OKButton",
          "TButton",
          "~Find",
          {{"Command", 0x8032},
           {"ModalResult", 0x8032},
           {"TabOrder", 3},
           {"Left", 5},
           {"Bottom", 5},
           {"Width", 91}}},
         {"CancelButton",
          "TButton",
          "Cancel",
          {{"Command", 0x8033},
           {"ModalResult", 0x8033},
           {"TabOrder", 4},
           {"Left", 100},
           {"Bottom", 5},
           {"Width", 91}}},
         {"TextToFindEdit",
          "TEdit",
          "",
          {{"TabOrder", 0}, {"Left", 80}, {"Bottom", 100}, {"Width", 206}, {"Height", 22}}},
         {"CaseSensitiveCheckBox",
          "TCheckBox",
          "~Case sensitive",
          {{"TabOrder", 1}, {"Left", 80}, {"Bottom", 70}, {"Width", 206}}},
         {"HelpButton",
          "TButton",
          "~Help",
          {{"Command", 0x8034}, {"TabOrder", 5}, {"Left", 195}, {"Bottom", 5}, {"Width", 91}}},
         {"FromTopCheckBox",
          "TCheckBox",
          "From ~top",
          {{"TabOrder", 2}, {"Left", 80}, {"Bottom", 45}, {"Width", 206}}},
         {"TextToFindLabel",
          "TLabel",
          "F~ind:",
          {{"Left", 5}, {"Bottom", 105}, {"Width", 31}, {"Height", 16}}}});
    EXPECT_TRUE(Prop(Child(form, "OKButton"), "Default")->AsBoolean());
    EXPECT_TRUE(Prop(Child(form, "CancelButton"), "Cancel")->AsBoolean());
    EXPECT_TRUE(Prop(Child(form, "TextToFindLabel"), "AutoSize")->AsBoolean());
    ExpectIdents(form, "OKButton", {{"OnClick", "OKButtonOnClick"}});
    ExpectIdents(form, "CancelButton", {{"OnClick", "CancelButtonOnClick"}});
    ExpectIdents(form, "CaseSensitiveCheckBox", {{"Color", "clDlgWindow"}});
    ExpectIdents(form, "FromTopCheckBox", {{"Color", "clDlgWindow"}});
    // The reference is stored as the name of the edit, so renaming the edit in the form has to
    // change this value too.
    ExpectIdents(form, "TextToFindLabel", {{"FocusControl", "TextToFindEdit"}});
}

TEST(StoredFormsTest, ReplaceFormHoldsItsControls) {
    const TFormObject form = ReadForm("ReplaceForm");
    // Caption and help context are the same ones that the test of the running dialog expects after
    // loading, so a change affects both places.
    ExpectModelessDialogFrame(form, "Replace Text", 460, 143, 3);
    // Width 0 for FindButton and ChangeButton, and ModalResult 0 for CancelButton, are also met
    // when the property isn't stored. ChangeAllButton does store a width, 111, which takes it from
    // 175 to 286, just before CancelButton at 290.
    ExpectDialog(
        form, {{"TextToFindEdit",
                "TEdit",
                "",
                {{"TabOrder", 0}, {"Left", 150}, {"Bottom", 110}, {"Width", 301}, {"Height", 22}}},
               {"CaseSensitiveCheckBox",
                "TCheckBox",
                "~Case sensitive",
                {{"TabOrder", 2}, {"Left", 5}, {"Bottom", 45}, {"Width", 206}}},
               {"ReplaceTextEdit",
                "TEdit",
                "",
                {{"TabOrder", 1}, {"Left", 150}, {"Bottom", 75}, {"Width", 301}, {"Height", 22}}},
               {"FromTopCheckBox",
                "TCheckBox",
                "From ~top",
                {{"TabOrder", 3}, {"Left", 220}, {"Bottom", 45}, {"Width", 231}}},
               {"FindButton",
                "TButton",
                "~Find",
                {{"TabOrder", 4}, {"Left", 5}, {"Bottom", 5}, {"Width", 0}}},
               {"ChangeButton",
                "TButton",
                "C~hange",
                {{"TabOrder", 5}, {"Left", 90}, {"Bottom", 5}, {"Width", 0}}},
               {"ChangeAllButton",
                "TButton",
                "Change ~All",
                {{"TabOrder", 6}, {"Left", 175}, {"Bottom", 5}, {"Width", 111}}},
               {"CancelButton",
                "TButton",
                "Cancel",
                {{"TabOrder", 7}, {"Left", 290}, {"Bottom", 5}, {"ModalResult", 0}}},
               {"HelpButton",
                "TButton",
                "Help",
                {{"Command", 0x8034}, {"TabOrder", 8}, {"Left", 375}, {"Bottom", 5}}},
               {"ReplaceTextLabel",
                "TLabel",
                "~Replace with:",
                {{"Left", 5}, {"Bottom", 75}, {"Width", 86}, {"Height", 16}}},
               {"TextToFindLabel",
                "TLabel",
                "F~ind:",
                {{"Left", 5}, {"Bottom", 110}, {"Width", 31}, {"Height", 16}}}});
    EXPECT_TRUE(Prop(Child(form, "FindButton"), "Default")->AsBoolean());
    EXPECT_TRUE(Prop(Child(form, "CancelButton"), "Cancel")->AsBoolean());
    ExpectIdents(form, "FindButton", {{"OnClick", "FindButtonOnClick"}});
    ExpectIdents(form, "ChangeButton", {{"OnClick", "ChangeButtonOnClick"}});
    ExpectIdents(form, "ChangeAllButton", {{"OnClick", "ChangeAllButtonOnClick"}});
    // The handler's name differs from the button's by a 2, so it can't be built from the component
    // name as others can.
    ExpectIdents(form, "CancelButton", {{"OnClick", "CancelButton2OnClick"}});
    // HelpButton has no click handler; its row above gives it a Command instead.
    ExpectIdents(form, "HelpButton", {{"OnClick", ""}});
    ExpectIdents(form, "CaseSensitiveCheckBox", {{"Color", "clDlgWindow"}});
    ExpectIdents(form, "FromTopCheckBox", {{"Color", "clDlgWindow"}});
    ExpectIdents(form, "ReplaceTextLabel", {{"FocusControl", "ReplaceTextEdit"}});
    ExpectIdents(form, "TextToFindLabel", {{"FocusControl", "TextToFindEdit"}});
    for (const char* name : {"ReplaceTextLabel", "TextToFindLabel"})
        EXPECT_TRUE(Prop(Child(form, name), "AutoSize")->AsBoolean()) << name;
}

TEST(StoredFormsTest, QXPrintDialogHoldsItsControls) {
    const TFormObject form = ReadForm("QXPrintDialog");
    EXPECT_EQ(form.ClassName, "TQXPrintDialog");
    EXPECT_EQ(StrProp(form, "Caption"), "Print");
    EXPECT_EQ(IdentProp(form, "BorderStyle"), "bsDialog");
    EXPECT_EQ(Prop(form, "BorderIcons")->AsSet(), std::vector<std::string>{"biSystemMenu"});
    EXPECT_EQ(IntProp(form, "ClientWidth"), 292);
    EXPECT_EQ(IntProp(form, "ClientHeight"), 186);
    EXPECT_EQ(IdentProp(form, "Position"), "poScreenCenter");
    EXPECT_EQ(IntProp(form, "HelpContext"), 5);
    EXPECT_EQ(IdentProp(form, "OnCreate"), "QXPrintDialogOnCreate");
    EXPECT_EQ(IdentProp(form, "OnSetupShow"), "QXPrintDialogOnSetupShow");
    // This handler lacks the QX prefix that the other two carry, so the shared frame check, which
    // builds all three names from the form's name, wouldn't match this dialog.
    EXPECT_EQ(IdentProp(form, "OnShow"), "PrintDialogOnShow");
    // Stored order and tab order differ here as well: OKButton is second in the list but has
    // TabOrder 5. The combo box takes up 138 to 157 in height, and its label starts above it at
    // 160.
    ExpectDialog(
        form,
        {{"PrinterComboBox",
          "TComboBox",
          "",
          {{"DropDownCount", 4},
           {"TabOrder", 0},
           {"Left", 5},
           {"Bottom", 138},
           {"Width", 281},
           {"Height", 19}}},
         {"OKButton", "TButton", "~OK", {{"ModalResult", 0x8032}, {"TabOrder", 5}, {"Left", 5}}},
         {"SetupPrinterButton",
          "TButton",
          "~Setup...",
          {{"TabOrder", 1}, {"Left", 205}, {"Bottom", 100}}},
         {"CancelButton",
          "TButton",
          "Cancel",
          {{"ModalResult", 0x8033}, {"TabOrder", 6}, {"Left", 90}, {"Bottom", 5}}},
         {"HeaderCheckBox",
          "TCheckBox",
          "~Header",
          {{"TabOrder", 4}, {"Left", 10}, {"Bottom", 50}}},
         {"HelpButton", "TButton", "~Help", {{"Command", 0x8034}, {"TabOrder", 7}, {"Left", 175}}},
         {"AllRadioButton",
          "TRadioButton",
          "All",
          {{"TabOrder", 2}, {"Left", 10}, {"Bottom", 105}}},
         {"SelectionRadioButton",
          "TRadioButton",
          "Selection",
          {{"TabOrder", 3}, {"Left", 10}, {"Bottom", 80}}},
         {"PrinterLabel", "TLabel", "~Printer:", {{"Left", 5}, {"Bottom", 160}}}});
    ExpectIdents(form, "PrinterComboBox",
                 {{"Style", "csDropDownList"}, {"OnItemSelect", "PrinterComboBoxOnItemSelect"}});
    ExpectIdents(form, "SetupPrinterButton", {{"OnClick", "SetupPrinterButtonOnClick"}});
    ExpectIdents(form, "AllRadioButton",
                 {{"Color", "clDlgWindow"}, {"OnClick", "AllRadioButtonOnClick"}});
    ExpectIdents(form, "SelectionRadioButton",
                 {{"Color", "clDlgWindow"}, {"OnClick", "SelectionRadioButtonOnClick"}});
    ExpectIdents(form, "HeaderCheckBox", {{"Color", "clDlgWindow"}});
    ExpectIdents(form, "PrinterLabel", {{"FocusControl", "PrinterComboBox"}});
    // The header box is stored as checked, so the property has to be present in the form.
    EXPECT_TRUE(Prop(Child(form, "HeaderCheckBox"), "Checked")->AsBoolean());
    EXPECT_TRUE(Prop(Child(form, "OKButton"), "Default")->AsBoolean());
    EXPECT_TRUE(Prop(Child(form, "CancelButton"), "Cancel")->AsBoolean());
}

TEST(StoredFormsTest, AutosaveFormHoldsItsControls) {
    const TFormObject form = ReadForm("AutosaveForm");
    EXPECT_EQ(form.ClassName, "TAutosaveForm");
    EXPECT_EQ(StrProp(form, "Caption"), "Automatic Save Settings");
    EXPECT_EQ(IdentProp(form, "BorderStyle"), "bsDialog");
    EXPECT_EQ(Prop(form, "BorderIcons")->AsSet(), std::vector<std::string>{"biSystemMenu"});
    EXPECT_EQ(IntProp(form, "ClientWidth"), 352);
    EXPECT_EQ(IntProp(form, "ClientHeight"), 165);
    EXPECT_EQ(IdentProp(form, "Position"), "poScreenCenter");
    EXPECT_EQ(IntProp(form, "HelpContext"), 4);
    // Builds names such as "AutosaveFormOnShow" from the form and the event.
    for (const char* event : {"OnCreate", "OnSetupShow", "OnShow"})
        EXPECT_EQ(IdentProp(form, event), std::string("AutosaveForm") + event);
    // Each timed or counted choice shares a line with its edit and unit label through the same
    // Bottom. At 105 the radio button runs from 10 to 151, the edit from 160 to 216, and the label
    // starts at 225.
    ExpectDialog(
        form,
        {{"OKButton", "TButton", "~OK", {{"TabOrder", 0}, {"Left", 5}, {"Bottom", 5}}},
         {"CancelButton",
          "TButton",
          "Cancel",
          {{"Command", 0x8033}, {"ModalResult", 0x8033}, {"TabOrder", 1}, {"Left", 90}}},
         {"HelpButton", "TButton", "~Help", {{"Command", 0x8034}, {"TabOrder", 2}, {"Left", 175}}},
         {"NoAutoSaveRadioButton",
          "TRadioButton",
          "No automatic save",
          {{"TabOrder", 3}, {"Left", 10}, {"Bottom", 135}, {"Width", 281}}},
         {"TimedAutosaveRadioButton",
          "TRadioButton",
          "Save every",
          {{"TabOrder", 4}, {"Left", 10}, {"Bottom", 105}, {"Width", 141}}},
         {"MinutesLabel", "TLabel", "minutes", {{"Left", 225}, {"Bottom", 105}}},
         {"ChangesLabel", "TLabel", "changes", {{"Left", 225}, {"Bottom", 75}}},
         {"ChangesAutosaveRadioButton",
          "TRadioButton",
          "Save every",
          {{"TabOrder", 5}, {"Left", 10}, {"Bottom", 75}, {"Width", 141}}},
         {"RequireManualSaveCheckBox",
          "TCheckBox",
          "Require manual save to start",
          {{"TabOrder", 6}, {"Left", 30}, {"Bottom", 45}, {"Width", 316}}},
         {"MinutesEdit",
          "TEdit",
          "",
          {{"TabOrder", 7}, {"Left", 160}, {"Bottom", 105}, {"Width", 56}, {"Height", 22}}},
         {"ChangesEdit",
          "TEdit",
          "",
          {{"TabOrder", 8}, {"Left", 160}, {"Bottom", 75}, {"Width", 56}, {"Height", 22}}}});

    const TFormObject& ok = Child(form, "OKButton");
    EXPECT_TRUE(Prop(ok, "Default")->AsBoolean());
    // Null is stricter than the 0 that IntProp would give: the property must not be stored at all.
    // The button works through its OnClick handler instead, unlike CancelButton, which has a
    // stored result.
    EXPECT_EQ(Prop(ok, "ModalResult"), nullptr);
    EXPECT_EQ(IdentProp(ok, "OnClick"), "OKButtonOnClick");
    EXPECT_TRUE(Prop(Child(form, "CancelButton"), "Cancel")->AsBoolean());
    // The handler name is the component name followed by the event, so renaming one of these
    // buttons also changes the handler the form refers to.
    for (const char* name :
         {"NoAutoSaveRadioButton", "TimedAutosaveRadioButton", "ChangesAutosaveRadioButton"})
        EXPECT_EQ(IdentProp(Child(form, name), "OnClick"), std::string(name) + "OnClick");
    for (const char* name :
         {"NoAutoSaveRadioButton", "TimedAutosaveRadioButton", "MinutesLabel", "ChangesLabel",
          "ChangesAutosaveRadioButton", "RequireManualSaveCheckBox"})
        EXPECT_EQ(IdentProp(Child(form, name), "Color"), "clDlgWindow") << name;
    // Both edits take a count, of minutes or of changes, and are stored with input restricted to
    // numbers.
    for (const char* name : {"MinutesEdit", "ChangesEdit"})
        EXPECT_TRUE(Prop(Child(form, name), "NumbersOnly")->AsBoolean()) << name;
    EXPECT_EQ(StrProp(Child(form, "NoAutoSaveRadioButton"), "Hint"),
              "No automatic save will occur.");
    EXPECT_EQ(StrProp(Child(form, "TimedAutosaveRadioButton"), "Hint"),
              "File will be saved after specified minutes");
    EXPECT_EQ(StrProp(Child(form, "ChangesAutosaveRadioButton"), "Hint"),
              "File will be saved after specified number of changes");
    EXPECT_EQ(StrProp(Child(form, "RequireManualSaveCheckBox"), "Hint"),
              "Autosave will not start until a manual save is performed.");
}

TEST(StoredFormsTest, ColorsFormHoldsItsControls) {
    const TFormObject form = ReadForm("ColorsForm");
    EXPECT_EQ(form.ClassName, "TColorsForm");
    EXPECT_EQ(StrProp(form, "Caption"), "Colors");
    EXPECT_EQ(IdentProp(form, "BorderStyle"), "bsDialog");
    EXPECT_EQ(Prop(form, "BorderIcons")->AsSet(), std::vector<std::string>{"biSystemMenu"});
    EXPECT_EQ(IntProp(form, "ClientWidth"), 388);
    EXPECT_EQ(IntProp(form, "ClientHeight"), 218);
    EXPECT_EQ(IdentProp(form, "Position"), "poScreenCenter");
    EXPECT_EQ(IntProp(form, "HelpContext"), 9);
    for (const char* event : {"OnCreate", "OnSetupShow", "OnShow"})
        EXPECT_EQ(IdentProp(form, event), std::string("ColorsForm") + event);
    // The bar, the memo and the wheel stand side by side from 45 to 186, with the radio buttons
    // and the sample label above them at 190. From left to right the wheel ends at 151, the bar
    // runs from 170 to 241 and the memo from 255 to 381.
    ExpectDialog(
        form,
        {{"ValueBar",
          "TValueBar",
          "",
          {{"MarginWidth", 10}, {"Left", 170}, {"Bottom", 45}, {"Width", 71}, {"Height", 141}}},
         {"OKButton", "TButton", "~OK", {{"ModalResult", 0x8032}, {"TabOrder", 3}, {"Left", 5}}},
         {"CancelButton",
          "TButton",
          "Cancel",
          {{"ModalResult", 0x8033}, {"TabOrder", 4}, {"Left", 90}}},
         {"HelpButton", "TButton", "~Help", {{"Command", 0x8034}, {"TabOrder", 5}, {"Left", 175}}},
         {"TextRadioButton",
          "TRadioButton",
          "~Text",
          {{"TabOrder", 0}, {"Left", 10}, {"Bottom", 190}, {"Width", 81}}},
         {"BackgroundRadioButton",
          "TRadioButton",
          "~Background",
          {{"TabOrder", 1}, {"Left", 105}, {"Bottom", 190}, {"Width", 136}}},
         {"SampleMemo",
          "TMemo",
          "",
          {{"TabOrder", 2}, {"Left", 255}, {"Bottom", 45}, {"Width", 126}, {"Height", 141}}},
         {"ColorWheel",
          "TColorWheel",
          "",
          {{"MarginWidth", 10},
           {"CursorSize", 100},
           {"Left", 10},
           {"Bottom", 45},
           {"Width", 141},
           {"Height", 141}}},
         {"SampleLabel",
          "TLabel",
          "~Sample:",
          {{"Left", 255}, {"Bottom", 190}, {"Width", 48}, {"Height", 16}}}});

    // The wheel refers to the bar by its component name, which here is the same as the name of the
    // property.
    EXPECT_EQ(IdentProp(Child(form, "ColorWheel"), "ValueBar"), "ValueBar");
    EXPECT_EQ(IdentProp(Child(form, "ValueBar"), "OnChange"), "ValueBarOnChange");
    EXPECT_EQ(Prop(Child(form, "ColorWheel"), "OnChange"), nullptr) << "the wheel's is unbound";
    // Lines is stored as a list of strings, and the comparison requires exactly one line.
    EXPECT_EQ(Prop(Child(form, "SampleMemo"), "Lines")->AsStringList(),
              std::vector<std::string>{"This is an example"});
    EXPECT_EQ(IdentProp(Child(form, "SampleLabel"), "FocusControl"), "SampleMemo");
    EXPECT_TRUE(Prop(Child(form, "SampleLabel"), "AutoSize")->AsBoolean());
    EXPECT_TRUE(Prop(Child(form, "OKButton"), "Default")->AsBoolean());
    EXPECT_TRUE(Prop(Child(form, "CancelButton"), "Cancel")->AsBoolean());
    EXPECT_TRUE(Prop(Child(form, "TextRadioButton"), "Checked")->AsBoolean());
    // Only the text choice is stored as checked; for the other one the property must be missing,
    // not just false.
    EXPECT_EQ(Prop(Child(form, "BackgroundRadioButton"), "Checked"), nullptr);
    for (const char* name : {"ValueBar", "TextRadioButton", "BackgroundRadioButton", "ColorWheel"})
        EXPECT_EQ(IdentProp(Child(form, name), "Color"), "clDlgWindow") << name;
    for (const char* name : {"TextRadioButton", "BackgroundRadioButton"})
        EXPECT_EQ(IdentProp(Child(form, name), "OnClick"), std::string(name) + "OnClick");
}

TEST(StoredFormsTest, ProductInformationFormHoldsItsControls) {
    const TFormObject form = ReadForm("ProductInformationForm");
    EXPECT_EQ(form.ClassName, "TProductInformationForm");
    EXPECT_EQ(StrProp(form, "Caption"), "Product Information");
    EXPECT_EQ(IntProp(form, "ClientWidth"), 295);
    EXPECT_EQ(IntProp(form, "ClientHeight"), 176);
    EXPECT_EQ(IdentProp(form, "OnCreate"), "ProductInformationFormOnCreate");
    EXPECT_EQ(IdentProp(form, "OnSetupShow"), "ProductInformationFormOnSetupShow");
    std::vector<std::string> names;
    for (const TFormObject& c : form.Children) {
        names.push_back(c.Name + ": " + c.ClassName);
        // Reads the font without a null check, so a component added to this form has to store one,
        // and it has to be this one.
        EXPECT_EQ(Prop(c, "Font")->AsFont(), (TFormFont{"WarpSans", 9})) << c.Name;
    }
    // Only names, classes and order are compared for this form, not positions, so moving a control
    // doesn't affect the test.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Bevel1: TBevel", "LogoImage: TImage", "CopyrightLabel: TLabel",
                         "OKButton: TButton", "TranslationInfoLabel: TLabel",
                         "NameAndVersionEdit: TEdit", "WebPageEdit: TEdit", "EmailEdit: TEdit"}));
    const TFormObject& logo = Child(form, "LogoImage");
    // Stops the test before the first resource is indexed. The picture is kept with the image
    // component, apart from the form's own icon.
    ASSERT_EQ(logo.Resources.size(), 1u);
    EXPECT_EQ(logo.Resources[0].Name, "rnPicture");
    EXPECT_TRUE(IsPng(logo.Resources[0].Data));
    // The caption is stored as exactly 21 spaces, which isn't the same as an empty or missing one;
    // StrProp would give "" for those and the check would fail.
    EXPECT_EQ(StrProp(Child(form, "TranslationInfoLabel"), "Caption"), std::string(21, ' '));
    // The two edits serve as links: blue text that can't be changed, with a click handler named
    // after the component.
    for (const char* link : {"WebPageEdit", "EmailEdit"}) {
        const TFormObject& edit = Child(form, link);
        EXPECT_EQ(IdentProp(edit, "PenColor"), "clBlue");
        EXPECT_EQ(IdentProp(edit, "OnClick"), std::string(link) + "OnClick");
        EXPECT_TRUE(Prop(edit, "ReadOnly")->AsBoolean());
    }
}
