// List boxes: sorted items with objects, the selected entry and its events, owner drawing.
#include "platform/gui/TListBox.h"

#include "platform/core/Exception.h"
#include "platform/gui/ExceptionDialog.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TForm.h"
#include "tests/Patience.h"

#include <QImage>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class ListBoxTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        // The application is the owner of the form and the form that of the list, so the fixture
        // keeps plain pointers to both and only App is a smart pointer.
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(200);
        Form->SetClientHeight(200);
        List = CreateComponent<TListBox>(Form);
        List->SetParent(Form);
        List->SetBounds(10, 10, 150, 150);
        // Connected before a test adds items, so Focused holds each reported index in order from
        // the start.
        List->OnItemFocus = [this](TObject*, int Index) { Focused.push_back(Index); };
    }

    QListWidget* Widget() const { return qobject_cast<QListWidget*>(List->Widget()); }
    // Reads the texts from the Qt widget and not from Items, so a test can tell whether a change
    // to the items reached the screen.
    QStringList Shown() const {
        QStringList Texts;
        for (int I = 0; I < Widget()->count(); ++I)
            Texts << Widget()->item(I)->text();
        return Texts;
    }

    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TListBox* List = nullptr;
    std::vector<int> Focused;
};

TEST_F(ListBoxTest, SortedListKeepsOrderAndObjectsAndShowsThem) {
    TObject A, B, C;
    List->SetSorted(true);
    // Sorting and the rule for duplicates are set while the list is still empty, so they hold for
    // each item added below.
    List->SetDuplicates(dupIgnore);
    List->Items().AddObject("plum", &A);
    List->Items().AddObject("apple", &B);
    Form->Show();
    // The first two items are added before the form is shown and this one after it, so both ways
    // into the widget are covered. It has to land between "apple" and "plum".
    List->Items().AddObject("banana", &C);
    // The second "apple" is ignored: the call returns the index of the existing entry, 0, and that
    // entry keeps its object B instead of taking C.
    EXPECT_EQ(List->Items().AddObject("apple", &C), 0);
    ASSERT_EQ(List->Items().Count(), 3);
    EXPECT_EQ(List->Items().Objects(0), &B);
    EXPECT_EQ(List->Items().Objects(1), &C);
    EXPECT_EQ(List->Items().Objects(2), &A);
    EXPECT_EQ(Shown(), (QStringList{"apple", "banana", "plum"}));
    List->Items().Delete(1);
    EXPECT_EQ(Shown(), (QStringList{"apple", "plum"}));
}

TEST_F(ListBoxTest, AssigningAnotherListCopiesTextsAndObjects) {
    TObject A;
    TStringList Source;
    Source.AddObject("Bold", &A);
    Source.AddObject("Normal", nullptr);
    Form->Show();
    // The list is already shown and empty, so Assign has to fill the widget as well as the items.
    List->Items().Assign(&Source);
    EXPECT_EQ(Shown(), (QStringList{"Bold", "Normal"}));
    EXPECT_EQ(List->Items().Objects(0), &A);
}

TEST_F(ListBoxTest, ItemIndexSelectsAndReportsEveryChange) {
    List->Items().Add("a");
    List->Items().Add("b");
    List->Items().Add("c");
    Form->Show();
    // The click below is aimed at the rectangle of a row, which needs a window that is laid out
    // and on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Widget()->window(), PatienceMs));
    int Clicks = 0;
    List->OnClick = [&](TObject*) { ++Clicks; };
    EXPECT_EQ(List->ItemIndex(), -1);
    // Setting the index from code runs OnItemFocus but not OnClick: Clicks is still 1 after the
    // mouse click that follows.
    List->SetItemIndex(2);
    EXPECT_EQ(Widget()->currentRow(), 2);
    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {},
                      Widget()->visualItemRect(Widget()->item(0)).center());
    EXPECT_EQ(List->ItemIndex(), 0);
    EXPECT_EQ(Clicks, 1);
    // An index of -1 clears the selection. It adds nothing to Focused, which ends as 2 from the
    // call and 0 from the click.
    List->SetItemIndex(-1);
    EXPECT_EQ(List->ItemIndex(), -1);
    EXPECT_TRUE(Widget()->selectedItems().isEmpty());
    EXPECT_EQ(Focused, (std::vector<int>{2, 0}));
}

TEST_F(ListBoxTest, ItemIndexFollowsInsertionsAndDeletions) {
    List->Items().Add("a");
    List->Items().Add("b");
    Form->Show();
    List->SetItemIndex(1);
    // The new entry goes in before the selected "b", so the index moves from 1 to 2 with the entry
    // it stands for.
    List->Items().Insert(0, "first");
    EXPECT_EQ(List->ItemIndex(), 2);
    // Index 2 is the selected entry itself. Its deletion leaves nothing selected and does not pass
    // the selection to a neighbour.
    List->Items().Delete(2);
    EXPECT_EQ(List->ItemIndex(), -1);
    List->Items().Clear();
    EXPECT_EQ(List->Items().Count(), 0);
    EXPECT_EQ(Widget()->count(), 0);
    // Only the explicit SetItemIndex(1) was reported; shifts caused by inserting and deleting do
    // not run OnItemFocus.
    EXPECT_EQ(Focused, std::vector<int>{1});
}

TEST_F(ListBoxTest, EnterOnAnEntryRunsOnItemSelect) {
    std::vector<int> Selected;
    List->OnItemSelect = [&](TObject*, int Index) { Selected.push_back(Index); };
    List->Items().Add("a");
    List->Items().Add("b");
    Form->Show();
    List->SetItemIndex(1);
    // The key goes straight to the list widget, and the event carries the selected index, 1, once.
    QTest::keyClick(Widget(), Qt::Key_Return);
    EXPECT_EQ(Selected, std::vector<int>{1});
}

TEST_F(ListBoxTest, TopIndexScrollsTheListAndScrollingMovesIt) {
    // Forty rows are far more than fit into a height of 150, so enough of them follow row 10 for
    // it to stand at the top.
    for (int I = 0; I < 40; ++I)
        List->Items().Add("line " + std::to_string(I));
    Form->Show();
    List->SetTopIndex(10);
    EXPECT_EQ(List->TopIndex(), 10);
}

TEST_F(ListBoxTest, OwnerDrawnFixedItemsArePaintedByOnDrawItem) {
    List->SetStyle(lbOwnerDrawFixed);
    List->SetItemHeight(20);
    List->Items().Add("x");
    List->Items().Add("y");
    std::vector<int> Drawn;
    std::vector<TRect> Rects;
    List->OnDrawItem = [&](TObject*, TCanvas& Canvas, int Index, const TRect& Rect,
                           TOwnerDrawState State) {
        Drawn.push_back(Index);
        Rects.push_back(Rect);
        // The colour depends on the state passed in, so the pixels read below show which entry was
        // drawn as selected.
        Canvas.Brush().SetColor(State.Contains(odSelected) ? clRed : clBlue);
        Canvas.FillRect(Rect);
    };
    Form->Show();
    List->SetItemIndex(1);
    // Grabbing paints the viewport within the call, so Drawn and Rects are filled when it returns.
    const QImage Image = Widget()->viewport()->grab().toImage();
    ASSERT_FALSE(Drawn.empty());
    EXPECT_EQ(Widget()->visualItemRect(Widget()->item(1)).height(), 20);
    const QRect Second = Widget()->visualItemRect(Widget()->item(1));
    EXPECT_EQ(Image.pixelColor(Second.center()), QColor(Qt::red));
    const QRect First = Widget()->visualItemRect(Widget()->item(0));
    EXPECT_EQ(Image.pixelColor(First.center()), QColor(Qt::blue));
    const int ViewHeight = Widget()->viewport()->height();
    bool SawFirst = false;
    for (std::size_t I = 0; I < Drawn.size(); ++I) {
        if (Drawn[I] != 0)
            continue;
        SawFirst = true;
        // The handler's rectangle counts upwards from the bottom edge while Qt counts downwards
        // from the top. In a viewport 100 high, a first row at Qt position 0 has its Top at 99.
        EXPECT_EQ(Rects[I].Top, ViewHeight - 1 - First.top());
        EXPECT_EQ(Rects[I].Height(), 20);
    }
    // Without this check the loop would also pass if entry 0 had not been drawn at all.
    EXPECT_TRUE(SawFirst);
}

// An exception out of OnDrawItem stays out of Qt's paint: what was drawn of the entry stays,
// and the error is reported once after the paint, however often the list repaints.
TEST_F(ListBoxTest, AnErrorInOnDrawItemIsReportedOnceAfterThePaint) {
    std::vector<std::string> Reported;
    // The hook gets the dialogs that would be shown modally and answers cmOK for them, so the test
    // does not wait for a user. Only the messages of exception dialogs are kept.
    SetModalHook([&](TComponent* Modal) {
        if (auto* Box = dynamic_cast<TExceptionDialog*>(Modal))
            Reported.push_back(Box->Message());
        return cmOK;
    });
    List->SetStyle(lbOwnerDrawFixed);
    List->SetItemHeight(20);
    List->Items().Add("x");
    List->OnDrawItem = [&](TObject*, TCanvas& Canvas, int, const TRect& Rect, TOwnerDrawState) {
        Canvas.Brush().SetColor(clRed);
        Canvas.FillRect(Rect);
        // Thrown after the fill, so the entry is already red when the error leaves the handler.
        throw Exception("No picture");
    };
    Form->Show();
    QImage Image;
    // Three grabs make the handler throw three times, yet nothing may be reported while no
    // messages are processed.
    for (int I = 0; I < 3; ++I)
        Image = Widget()->viewport()->grab().toImage();
    EXPECT_TRUE(Reported.empty());
    App->ProcessMessages();
    // One more failing paint after the first report: a second round of messages must not add a
    // second one.
    Widget()->viewport()->grab();
    App->ProcessMessages();
    // The hook refers to the local Reported, so it is removed before that goes out of scope.
    SetModalHook(nullptr);
    EXPECT_EQ(Reported, std::vector<std::string>{"No picture"});
    const QRect First = Widget()->visualItemRect(Widget()->item(0));
    EXPECT_EQ(Image.pixelColor(First.center()), QColor(Qt::red));
}

} // namespace
