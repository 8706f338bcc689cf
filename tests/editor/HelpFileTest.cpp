// The help file: a panel for every help context of the stored forms and menus, links that
// lead to panels, the keys panel listing every shortcut of the main menu, and the copy
// beside the program.
#include "platform/core/FormDataReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Checks the help file as plain text against the stored forms, without making a window. The
// helpers read a file whole, cut one panel out of the help by its id, and walk a form's object
// tree for help contexts or short cuts; the tests compare what the forms ask for with what the
// help holds. A file that can't be opened or a panel that isn't there comes back as an empty
// string, so the tests look for emptiness and not for errors.
std::string FileText(const std::string& Name) {
    std::ifstream in(Name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string HelpText() {
    return FileText(std::string(QX_SOURCE_DIR) + "/data/qx.hlp");
}

// The text of panel Panel: from its element to the next panel's.
std::string PanelText(const std::string& Help, int Panel) {
    // The closing quote is part of the search, so looking for panel 1 can't stop at panel 10.
    const std::size_t start = Help.find("id=\"panel-" + std::to_string(Panel) + "\"");
    if (start == std::string::npos)
        return {};
    // The search for the next panel starts one character on, past this panel's own id. For the
    // last panel it gives npos, and npos less start is still no shorter than the rest, so substr
    // takes everything to the end.
    return Help.substr(start, Help.find("id=\"panel-", start + 1) - start);
}

// The pointer leads into Object and is valid only as long as Object is; null means the property
// isn't stored.
const TFormValue* Prop(const TFormObject& Object, const std::string& Name) {
    for (const TFormProperty& p : Object.Properties) {
        if (p.Name == Name)
            return &p.Value;
    }
    return nullptr;
}

// The help contexts of Object and everything it holds, each with where it was found.
void CollectContexts(const TFormObject& Object, std::set<std::pair<int, std::string>>& Out) {
    if (const TFormValue* context = Prop(Object, "HelpContext"))
        Out.insert({static_cast<int>(context->AsInteger()), Object.Name});
    for (const TFormObject& child : Object.Children)
        CollectContexts(child, Out);
}

void CollectShortCuts(const TFormObject& Object, std::set<std::string>& Out) {
    if (const TFormValue* caption = Prop(Object, "Caption")) {
        const std::string text = caption->AsString();
        // The caption holds a backslash and the letter t, two characters and not a tab, hence the
        // 2 added below. In Save\tCtrl+S they are found at 4, and the short cut is taken from 6
        // on.
        const std::size_t tab = text.find("\\t");
        if (tab != std::string::npos)
            Out.insert(text.substr(tab + 2));
    }
    for (const TFormObject& child : Object.Children)
        CollectShortCuts(child, Out);
}

TFormObject StoredForm(const std::filesystem::path& File) {
    // A file without a form makes at(0) throw, which fails the test.
    return ReadFormData(FileText(File.string()), File.stem().string()).Forms.at(0);
}

TEST(HelpFileTest, EveryHelpContextOfTheFormsAndMenusHasItsPanel) {
    const std::string help = HelpText();
    ASSERT_FALSE(help.empty());
    std::set<std::pair<int, std::string>> contexts;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QX_SOURCE_DIR) + "/editor/forms"))
        CollectContexts(StoredForm(entry.path()), contexts);
    std::set<int> numbers;
    for (const auto& [context, where] : contexts) {
        numbers.insert(context);
        EXPECT_FALSE(PanelText(help, context).empty()) << where << " " << context;
    }
    // Pins the exact set, so a context added to or dropped from the forms shows up here, as does a
    // loop that saw no forms.
    EXPECT_EQ(numbers, (std::set<int>{2, 3, 4, 5, 8, 9, 10}));
    // No stored context leads to these two panels, so the loop above doesn't cover them.
    for (int panel : {1, 6})
        EXPECT_FALSE(PanelText(help, panel).empty()) << panel;
}

TEST(HelpFileTest, TheKeysPanelListsEveryShortCutOfTheMainMenu) {
    const std::string keys = PanelText(HelpText(), 6);
    std::set<std::string> shortCuts;
    CollectShortCuts(StoredForm(std::string(QX_SOURCE_DIR) + "/editor/forms/MainForm.form"),
                     shortCuts);
    // The set drops duplicates, so this counts different short cuts. It also keeps the loop below
    // from passing with nothing to look at.
    EXPECT_EQ(shortCuts.size(), 16u);
    for (const std::string& shortCut : shortCuts)
        EXPECT_NE(keys.find("<td>" + shortCut + "</td>"), std::string::npos) << shortCut;
    for (const char* key : {"F2", "F3", "Ctrl+Z", "Ctrl+X, Ctrl+C, Ctrl+V", "Ins", "Esc"})
        EXPECT_NE(keys.find(std::string("<td>") + key + "</td>"), std::string::npos) << key;
}

TEST(HelpFileTest, LinksInsideTheHelpLeadToPanels) {
    const std::string help = HelpText();
    const std::regex link("href=\"#([^\"]*)\"");
    int links = 0;
    for (std::sregex_iterator it(help.begin(), help.end(), link), end; it != end; ++it) {
        EXPECT_NE(help.find("id=\"" + (*it)[1].str() + "\""), std::string::npos) << (*it)[1];
        ++links;
    }
    // Without this, a pattern that matched nothing would pass, as the loop would make no checks.
    EXPECT_GT(links, 10);
}

TEST(HelpFileTest, TheBuildPutsTheHelpFileBesideTheProgram) {
    EXPECT_EQ(FileText(std::string(QX_BINARY_DIR) + "/qx.hlp"), HelpText());
}

} // namespace
