// Tabbed notebooks: pages with their tabs, the page shown, the parts the scaling walk skips.
#include "platform/gui/TTabbedNotebook.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"

#include <QTabBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds a notebook of three pages on a form and takes it through a change of page, of caption and
// of tab height. Each change is made on the notebook and then read back from its pages or its tab
// set, which have to stay in step.
TEST(TabbedNotebook, PagesHaveTabsAndOneShowsAtATime) {
    TApplication App;
    auto* Form = CreateComponent<TForm>(&App);
    Form->SetClientWidth(300);
    Form->SetClientHeight(200);
    auto* Book = CreateComponent<TTabbedNotebook>(Form);
    Book->SetParent(Form);
    Book->SetBounds(0, 0, 300, 200);
    Book->SetPages({"~General", "~Fonts", "~Colors"});
    Form->Show();

    ASSERT_EQ(Book->PageCount(), 3);
    EXPECT_EQ(Book->TabSet()->TabCount(), 3);
    EXPECT_TRUE(Book->TabSet()->ComponentState().Contains(csDetail));
    EXPECT_TRUE(Book->NoteBook()->ComponentState().Contains(csDetail));
    EXPECT_TRUE(Book->Page(0)->Visible());
    EXPECT_FALSE(Book->Page(1)->Visible());

    Book->SetPageIndex(2);
    EXPECT_FALSE(Book->Page(0)->Visible());
    EXPECT_TRUE(Book->Page(2)->Visible());
    EXPECT_EQ(Book->TabSet()->TabIndex(), 2);

    Book->SetPageCaption(1, "~Schriften");
    // The hint is set after the caption, so the checks below also show that it leaves the caption
    // alone.
    Book->Page(1)->SetHint("Fonts of the editor");
    EXPECT_EQ(Book->Pages()[1], "~Schriften");
    auto* Bar = qobject_cast<QTabBar*>(Book->TabSet()->Widget());
    ASSERT_NE(Bar, nullptr);
    // A tilde marks the shortcut letter in a caption; Qt uses an ampersand for that.
    EXPECT_EQ(Bar->tabText(1), "&Schriften");

    Book->SetTabHeight(30);
    EXPECT_EQ(Book->TabHeight(), 30);
    EXPECT_EQ(Book->TabSet()->Height(), 30);
}

} // namespace
