// The help window: one window for the help file, scrolled to a panel, with links between
// panels followed in place and other links handed on; and Application's help requests.
#include "platform/gui/HelpWindow.h"

#include "platform/core/Exception.h"
#include "platform/gui/ExceptionDialog.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A help file of panels 1 to 4, each tall enough to need scrolling.
std::string HelpFileText() {
    std::string text = "<html><body>";
    for (int panel = 1; panel <= 4; ++panel) {
        // The id is the target that a panel number leads to, and that the links "#panel-4" name.
        text += "<h2 id=\"panel-" + std::to_string(panel) + "\">Panel " + std::to_string(panel) +
                "</h2>";
        for (int line = 0; line < 60; ++line)
            text += "<p>Line " + std::to_string(line) + " of panel " + std::to_string(panel) +
                    " <a href=\"#panel-4\">four</a> <a href=\"http://example.org/a b\">web</a></p>";
    }
    return text + "</body></html>";
}

class HelpWindowTest : public testing::Test {
protected:
    // The file is closed at the end of this function, when the QFile goes, so its whole text is on
    // disk before a test opens it.
    void SetUp() override {
        App = std::make_unique<TApplication>();
        QFile file(QString::fromStdString(File));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(HelpFileText()));
    }
    // Ends the application, and the help window with it, while the folder of the help file still
    // exists.
    void TearDown() override { App.reset(); }

    // Needs an open help window; HelpWindow returns null before the first request.
    int Scrolled() const { return HelpWindow()->verticalScrollBar()->value(); }

    QTemporaryDir Dir;
    // Built from Dir, so it must stay declared after it: members are initialised in the order of
    // declaration.
    std::string File = Dir.filePath("qx.hlp").toStdString();
    std::unique_ptr<TApplication> App;
};

TEST_F(HelpWindowTest, OneWindowShowsEachPanelWithItsTitle) {
    std::vector<std::string> links;
    ShowHelpPanel(File, "Text Editor Help [*]", 0, nullptr);
    QTextBrowser* window = HelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    // Qt takes "[*]" in a window title for the place of its modified mark, and a doubled one for
    // the literal text. The title is therefore stored with it doubled and shows as it was given.
    EXPECT_EQ(window->windowTitle().toStdString(), "Text Editor Help [*][*]");
    EXPECT_EQ(Scrolled(), 0);

    ShowHelpPanel(File, "Help", 3, nullptr);
    EXPECT_EQ(HelpWindow(), window) << "one window for every request";
    // Kept as a measure: panel 2 comes before panel 3 in the file, so its position must lie
    // between 0 and this one.
    const int third = Scrolled();
    EXPECT_GT(third, 0);
    ShowHelpPanel(File, "Help", 2, nullptr);
    EXPECT_GT(Scrolled(), 0);
    EXPECT_LT(Scrolled(), third);
    // The window is scrolled to panel 2 at this point, so a result of 0 means that it really moved
    // back to the top.
    ShowHelpPanel(File, "Help", 99, nullptr);
    EXPECT_EQ(Scrolled(), 0) << "an unknown panel shows the top";
}

TEST_F(HelpWindowTest, LinksBetweenPanelsStayAndOthersGoOut) {
    std::vector<std::string> links;
    ShowHelpPanel(File, "Help", 1, [&](const std::string& URL) { links.push_back(URL); });
    QTextBrowser* window = HelpWindow();
    // Emitting the signal stands for a click on the link. A fragment of the same file scrolls the
    // window and isn't handed to the callback.
    emit window->anchorClicked(QUrl("#panel-4"));
    EXPECT_GT(Scrolled(), 0);
    EXPECT_TRUE(links.empty());
    emit window->anchorClicked(QUrl("mailto:qx@example.org"));
    emit window->anchorClicked(QUrl("http://example.org/a b"));
    // Links to files, scripts and other help files neither scroll to a panel nor reach the
    // callback; the list below holds just the mail and web links.
    for (const char* other : {"file:///bin/sh", "javascript:x", "other.hlp"})
        emit window->anchorClicked(QUrl(other));
    // The callback gets the address in encoded form, with the blank as %20.
    EXPECT_EQ(links,
              (std::vector<std::string>{"mailto:qx@example.org", "http://example.org/a%20b"}));

    // A failing link is reported like any handler's error; the window stays.
    std::string reported;
    // Takes the place of the user at the error dialog: it notes the message and closes the dialog
    // with OK.
    const TModalHook old = SetModalHook([&](TComponent* Modal) {
        if (auto* box = dynamic_cast<TExceptionDialog*>(Modal))
            reported = box->Message();
        return cmOK;
    });
    // A new request also replaces the link callback, so the window that is already open now uses
    // the one that throws.
    ShowHelpPanel(File, "Help", 1, [](const std::string&) { throw Exception("no browser"); });
    emit window->anchorClicked(QUrl("http://example.org"));
    SetModalHook(old);
    EXPECT_EQ(reported, "no browser");
    EXPECT_EQ(HelpWindow(), window);
}

TEST_F(HelpWindowTest, AMissingHelpFileIsReported) {
    // An empty name is refused like that of a file that doesn't exist.
    EXPECT_THROW(ShowHelpPanel("", "Help", 2, nullptr), Exception);
    EXPECT_THROW(ShowHelpPanel(Dir.filePath("none.hlp").toStdString(), "Help", 2, nullptr),
                 Exception);
    // The file is checked before anything is shown: a failed request leaves no empty window
    // behind.
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(HelpWindowTest, ApplicationHelpOpensTheWindowUnlessOnHelpTakesIt) {
    App->SetHelpFile(File);
    App->SetHelpWindowTitle("Text Editor Help");
    std::vector<int> panels;
    // With a handler set, Application passes the panel number on and opens nothing itself;
    // HelpContents arrives as panel 0.
    App->OnHelp = [&](TObject*, int Panel) { panels.push_back(Panel); };
    App->Help(6);
    App->HelpContents();
    EXPECT_EQ(panels, (std::vector<int>{6, 0}));
    EXPECT_EQ(HelpWindow(), nullptr);

    // Without a handler the same call opens the window, using the file and title set above.
    App->OnHelp = nullptr;
    App->Help(3);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->windowTitle().toStdString(), "Text Editor Help");
    EXPECT_GT(Scrolled(), 0);
    // TearDown resets the pointer again, which does nothing once it is empty.
    App.reset();
    EXPECT_EQ(HelpWindow(), nullptr) << "the window ends with the application";
}

} // namespace
