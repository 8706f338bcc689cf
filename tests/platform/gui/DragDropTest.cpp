// Drops on a control: files from the desktop arrive as external objects, other data not.
#include "platform/gui/DragDrop.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Builds a form with one control covering it and plays drags to that control by sending Qt events
// straight to its widget. The control's handlers accept external objects and note the drag states,
// the file and the drop position in the fixture's fields. Each test fills a QMimeData, calls Drop
// and compares those fields, which start fresh because every test gets its own fixture.
class DragDropTest : public testing::Test {
protected:
    void SetUp() override {
        // The application comes first because it owns the form, which in turn owns the target.
        // That chain is why the other two are plain pointers.
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(100);
        Form->SetClientHeight(100);
        Target = CreateComponent<TControl>(Form);
        Target->SetParent(Form);
        Target->SetBounds(0, 0, 100, 100);
        Target->OnDragOver = [this](TObject*, TObject* Source, int, int, TDragState State,
                                    bool& Accept) {
            States.push_back(State);
            // The cast also gives null for a null Source, so data that arrives without an external
            // object is refused.
            Accept = dynamic_cast<TExternalDragDropObject*>(Source) != nullptr;
        };
        Target->OnDragDrop = [this](TObject*, TObject* Source, int X, int Y) {
            auto* file = dynamic_cast<TExternalDragDropObject*>(Source);
            // Joins directory and file name with a bar so that one comparison covers both; "?"
            // marks a drop of some other object.
            Dropped = file != nullptr ? file->ContainerName() + "|" + file->SourceFileName() : "?";
            DropX = X;
            DropY = Y;
        };
        Form->Show();
    }

    // Drags Data onto the target at (10, 20) in Qt coordinates; true when the drop was taken.
    bool Drop(QMimeData& Data) {
        QWidget* widget = Target->Widget();
        const QPoint at(10, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent runs the handlers before it returns, so the accepted flag can be read straight
        // away without an event loop.
        QApplication::sendEvent(widget, &enter);
        // Stops as a real drag would: a widget that refuses the enter event gets no moves and no
        // drop.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        return drop.isAccepted();
    }

    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TControl* Target = nullptr;
    std::vector<TDragState> States;
    std::string Dropped;
    int DropX = -1;
    int DropY = -1;
};

TEST_F(DragDropTest, FileFromTheDesktopArrivesWithItsDirectoryAndName) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/home/user/notes/todo list.txt")});
    EXPECT_TRUE(Drop(data));
    // Enter and move each ask OnDragOver once; the drop itself adds no third state.
    EXPECT_EQ(States, (std::vector<TDragState>{dsDragEnter, dsDragMove}));
    EXPECT_EQ(Dropped, "/home/user/notes|todo list.txt");
    EXPECT_EQ(DropX, 10);
    // The handler's y counts upwards from the bottom edge: 20 from the top of a control 100 high
    // is 100 - 1 - 20 = 79. The x stays 10.
    EXPECT_EQ(DropY, 100 - 1 - 20);
}

TEST_F(DragDropTest, TextIsNoExternalObjectAndIsRefused) {
    QMimeData data;
    data.setText("some text");
    // The return value tells that the drag was refused, and the empty Dropped that OnDragDrop
    // never ran.
    EXPECT_FALSE(Drop(data));
    EXPECT_TRUE(Dropped.empty());
}

TEST_F(DragDropTest, RemoteUrlIsRefused) {
    QMimeData data;
    // A URL alone is not enough: it has to name a local file.
    data.setUrls({QUrl("https://example.org/file.txt")});
    EXPECT_FALSE(Drop(data));
}

} // namespace
