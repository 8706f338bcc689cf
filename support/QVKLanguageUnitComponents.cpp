// The language walk over a form's components: their texts by keys made of the names.
#include "support/QVKLanguageUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TGroupBox.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TRadioButton.h"
#include "platform/gui/TRadioGroup.h"
#include "platform/gui/TTabSet.h"
#include "platform/gui/TTabbedNotebook.h"
#include "support/SectionTexts.h"

#include <functional>
#include <string>
#include <utility>

namespace {

// Looks up and reports the property texts of one component under its component path.
class TComponentTexts {
public:
    // ComponentPath must end in ".", as words are appended to it directly. The language is held by
    // reference and must outlive this object.
    TComponentTexts(TLanguageFile& Language, std::string ComponentPath, bool DoUpdates)
        : FLanguage(Language), FComponentPath(std::move(ComponentPath)), FDoUpdates(DoUpdates) {}

    const std::string& ComponentPath() const { return FComponentPath; }

    // True when the key ComponentPath + Word was found and updates are on; Text is then the
    // text found.
    bool FindIt(const std::string& Word, const std::string& Default, std::string& Text) {
        // The look-up has to stand first: with the operands swapped, DoUpdates false would skip
        // it, and keys would be neither marked as used nor written during an update.
        return FLanguage.LookUp(FComponentPath + Word, Default, Text) && FDoUpdates;
    }

    template <typename C, typename G, typename S>
    void Translate(C& Component, const std::string& Word, G Get, S Set) {
        std::string text;
        // The component's present text serves as the default, so during an update a key missing
        // from the file is written with the text now on display.
        if (FindIt(Word, (Component.*Get)(), text))
            (Component.*Set)(text);
    }

    template <typename C> void CaptionAndHint(C& Component) {
        Translate(Component, "Caption", &C::Caption, &C::SetCaption);
        Translate(Component, "Hint", &C::Hint, &C::SetHint);
    }

    void Indexed(const std::string& Word, int Count, const std::function<std::string(int)>& Get,
                 const std::function<void(int, const std::string&)>& Set) {
        // Numbers start at 0 and follow Word directly: "Item" with a Count of 2 asks for Item0 and
        // Item1.
        for (int i = 0; i < Count; ++i) {
            std::string text;
            if (FindIt(Word + std::to_string(i), Get(i), text))
                Set(i, text);
        }
    }

private:
    TLanguageFile& FLanguage;
    std::string FComponentPath;
    bool FDoUpdates;
};

// Components of a custom control class, known here by name only.
TSectionTexts* SectionsOf(TComponent* Component, const char* ClassName) {
    const TClass* cls = GetClass(ClassName);
    // GetClass gives nullptr when the class is not registered; no component can then be matched by
    // that name.
    if (cls == nullptr || !Component->ClassType().InheritsFrom(*cls))
        return nullptr;
    // Gives nullptr as well when the object does not implement TSectionTexts, so callers need just
    // one test.
    return dynamic_cast<TSectionTexts*>(Component);
}

void TranslateSections(TComponentTexts& Texts, TSectionTexts& Sections, const std::string& Word) {
    Texts.Indexed(
        Word, Sections.SectionTextCount(), [&](int i) { return Sections.SectionText(i); },
        [&](int i, const std::string& s) { Sections.SetSectionText(i, s); });
}

void TranslateNotebook(TComponentTexts& Texts, TTabbedNotebook& Notebook) {
    const int count = Notebook.PageCount();
    for (int i = 0; i < count; ++i) {
        const std::string tab = "Tab" + std::to_string(i);
        std::string text;
        // Captions are set by page number on the notebook, while hints belong to the page object,
        // so this calls FindIt directly instead of Translate. The keys for the first page end in
        // "Tab0.Caption" and "Tab0.Hint".
        if (Texts.FindIt(tab + ".Caption", Notebook.Pages().at(static_cast<std::size_t>(i)), text))
            Notebook.SetPageCaption(i, text);
        TPage* page = Notebook.Page(i);
        if (Texts.FindIt(tab + ".Hint", page->Hint(), text))
            page->SetHint(text);
    }
}

// Serves both the open and the save dialog through their common base class.
void TranslateFileDialog(TComponentTexts& Texts, TSystemFileDialog& Dialog) {
    Texts.Translate(Dialog, "OKName", &TSystemFileDialog::OKName, &TSystemFileDialog::SetOKName);
    Texts.Translate(Dialog, "Title", &TSystemFileDialog::Title, &TSystemFileDialog::SetTitle);
}

} // namespace

void TLanguageFile::LoadComponentLanguage(TComponent* Component, bool DoUpdates) {
    // Starts with an empty path, so keys begin with Component's own name: a button "OKButton" on
    // the form "MainForm" has its caption under "MainForm.OKButton.Caption".
    LoadComponentLanguageInternal(Component, "", DoUpdates);
    // Set after the walk, which does not use the prefix. A callback can then fetch further texts
    // of the same form with LL by their short names.
    SetPrefix(Component->Name() + ".");
}

void TLanguageFile::LoadComponentLanguageInternal(TComponent* Component, const std::string& Path,
                                                  bool DoUpdates) {
    // The path grows by one name at each level; the full key goes to LookUp, which adds no prefix.
    TComponentTexts texts(*this, Path + Component->Name() + ".", DoUpdates);
    // The first matching test wins, so the order matters: a component derived from a class tested
    // earlier takes that branch. One that matches no test is left alone, without a look-up.
    if (auto* item = dynamic_cast<TMenuItem*>(Component)) {
        // A caption of "-" marks a separator line in a menu, which has no text to translate.
        if (item->Caption() != "-")
            texts.CaptionAndHint(*item);
    } else if (auto* button = dynamic_cast<TButton*>(Component)) {
        texts.CaptionAndHint(*button);
    } else if (auto* label = dynamic_cast<TLabel*>(Component)) {
        texts.CaptionAndHint(*label);
    } else if (auto* group = dynamic_cast<TRadioGroup*>(Component)) {
        // Looks up the caption and the items, but not the hint.
        texts.Translate(*group, "Caption", &TRadioGroup::Caption, &TRadioGroup::SetCaption);
        texts.Indexed(
            "Item", group->ItemCount(), [&](int i) { return group->Item(i); },
            [&](int i, const std::string& s) { group->SetItem(i, s); });
    } else if (auto* tabs = dynamic_cast<TTabSet*>(Component)) {
        texts.Indexed(
            "Tab", tabs->TabCount(), [&](int i) { return tabs->Tab(i); },
            [&](int i, const std::string& s) { tabs->SetTab(i, s); });
    } else if (auto* notebook = dynamic_cast<TTabbedNotebook*>(Component)) {
        TranslateNotebook(texts, *notebook);
    } else if (auto* form = dynamic_cast<TForm*>(Component)) {
        texts.Translate(*form, "Caption", &TForm::Caption, &TForm::SetCaption);
        // Only forms pass the walk on to the components they own. A form owned by another is
        // walked in the same way, with both names in its keys.
        for (std::size_t i = 0; i < form->ComponentCount(); ++i)
            LoadComponentLanguageInternal(form->Components(i), texts.ComponentPath(), DoUpdates);
    } else if (auto* radio = dynamic_cast<TRadioButton*>(Component)) {
        texts.CaptionAndHint(*radio);
    } else if (auto* check = dynamic_cast<TCheckBox*>(Component)) {
        // Check boxes, like buttons and labels, have just a caption and a hint to look up.
        texts.CaptionAndHint(*check);
    } else if (TSectionTexts* sections = SectionsOf(Component, "TCoolBar2")) {
        // The section number is part of the key, so reordering the sections pairs existing
        // translations with different ones.
        TranslateSections(texts, *sections, "Item");
    } else if (auto* box = dynamic_cast<TGroupBox*>(Component)) {
        texts.CaptionAndHint(*box);
    } else if (TSectionTexts* columns = SectionsOf(Component, "TMultiColumnListBox")) {
        TranslateSections(texts, *columns, "Column");
    } else if (auto* open = dynamic_cast<TSystemOpenDialog*>(Component)) {
        TranslateFileDialog(texts, *open);
    } else if (auto* save = dynamic_cast<TSystemSaveDialog*>(Component)) {
        TranslateFileDialog(texts, *save);
    }
}
