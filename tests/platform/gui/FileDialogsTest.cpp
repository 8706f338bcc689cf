// File dialogs: the hook's answer, and the real dialog's filters, start and result.
#include "platform/gui/FileDialogs.h"
#include "platform/gui/ModalHook.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// The desktop's dialog keeps its history in the user's settings: here in a temporary folder.
class FileDialogsTest : public testing::Test {
protected:
    // Runs once for the suite. The path is a process-wide setting and affects QSettings objects
    // created later, so it must be in place before the first dialog opens.
    static void SetUpTestSuite() {
        Settings = new QTemporaryDir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings->path());
    }
    // Points the settings back to the user's folder before the temporary one goes; deleting the
    // QTemporaryDir also removes it from disk.
    static void TearDownTestSuite() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        delete Settings;
        Settings = nullptr;
    }

    static inline QTemporaryDir* Settings = nullptr;
};

TEST_F(FileDialogsTest, HookAnswersAndMaySetTheFileName) {
    TSystemOpenDialog dialog(nullptr);
    TComponent* asked = nullptr;
    // The hook answers in place of a real dialog. It captures locals of this test by reference, so
    // it must not stay installed after the test ends.
    TModalHook old = SetModalHook([&](TComponent* Modal) {
        asked = Modal;
        // The cast holds because the one dialog executed under this hook is a TSystemFileDialog.
        static_cast<TSystemFileDialog*>(Modal)->SetFileName("/tmp/chosen.txt");
        return cmOK;
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(asked, &dialog);
    EXPECT_EQ(dialog.FileName(), "/tmp/chosen.txt");
    SetModalHook([](TComponent*) { return cmCancel; });
    EXPECT_FALSE(dialog.Execute());
    // The hook is global: left in place, it would cancel the dialogs that the following tests need
    // to open for real.
    SetModalHook(old);
}

TEST_F(FileDialogsTest, RealDialogStartsInTheDirectoryWithTheFiltersAndGivesTheChoice) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path().toStdString();
    std::ofstream(path + "/Makefile") << "all:\n";
    std::ofstream(path + "/a.txt") << "text\n";
    TSystemOpenDialog dialog(nullptr);
    dialog.SetTitle("Open File");
    dialog.SetFilter("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    // The index counts from 1, so 2 picks "All Files".
    dialog.SetFilterIndex(2);
    // The folder part sets where the dialog starts; the mask after it is not taken as a file to
    // choose.
    dialog.SetFileName(path + "/*.*");
    QStringList filters;
    QString selectedFilter;
    QString directory;
    QString title;
    // Execute blocks until the dialog closes, so the steps are queued beforehand and run inside
    // the dialog's own event loop.
    QTimer::singleShot(0, [&]() {
        auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(qt, nullptr);
        filters = qt->nameFilters();
        selectedFilter = qt->selectedNameFilter();
        directory = qt->directory().absolutePath();
        title = qt->windowTitle();
        qt->selectNameFilter(filters[0]);
        qt->selectFile(QStringLiteral("a.txt"));
        // QFileDialog's accept is protected, so it is called by name; the direct connection runs
        // it at once.
        QMetaObject::invokeMethod(qt, "accept", Qt::DirectConnection);
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(title, QStringLiteral("Open File"));
    // The pattern *.* becomes *, as Qt would match it against names with a dot and so hide a file
    // such as Makefile.
    EXPECT_EQ(filters, (QStringList{"Text Files (*.txt) (*.txt)", "All Files (*.*) (*)"}));
    EXPECT_EQ(selectedFilter, QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(directory, dir.path());
    EXPECT_EQ(dialog.FileName(), path + "/a.txt");
    // Follows the filter picked inside the dialog: filters[0] is reported as 1, replacing the 2
    // set before.
    EXPECT_EQ(dialog.FilterIndex(), 1);
}

TEST_F(FileDialogsTest, CancelledRealDialogKeepsTheFileName) {
    TSystemSaveDialog dialog(nullptr);
    dialog.SetFileName("/tmp/untouched.txt");
    QTimer::singleShot(0, []() {
        if (QWidget* modal = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(modal)->reject();
    });
    // The path set beforehand must survive, so a caller that ignores the result still sees its old
    // name.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/tmp/untouched.txt");
}

// Types Name into the open dialog's name field and accepts it, as Enter does.
void TypeNameAndAccept(const QString& Name) {
    // Returns before the dialog exists, so the name is captured by value; a reference might be
    // dead when the timer fires.
    QTimer::singleShot(0, [Name]() {
        auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(qt, nullptr);
        // Finds the name field by the object name it has in Qt's own dialog, so this depends on
        // that dialog being shown and not a native one.
        auto* edit = qt->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(Name);
        QMetaObject::invokeMethod(qt, "accept", Qt::DirectConnection);
    });
}

TEST_F(FileDialogsTest, TypedNameWithQuotesIsTakenAsTyped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path().toStdString();
    // The open dialog needs a file that exists, while the two save cases use new names.
    std::ofstream(path + "/say \"hi\" now.txt") << "text\n";
    struct Case {
        bool Save;
        std::string Typed;
    };
    // Qt normally reads quotes in this field as separators between several names, so "a" "b" would
    // mean two files. Here the whole text must come back as one name.
    for (const Case& c : {Case{true, "new \"q\" ü.txt"}, Case{true, "\"a\" \"b\""},
                          Case{false, "say \"hi\" now.txt"}}) {
        SCOPED_TRACE(c.Typed);
        TSystemOpenDialog open(nullptr);
        TSystemSaveDialog save(nullptr);
        // The cast gives both branches the common base type; without it the conditional would have
        // two unrelated dialog classes.
        TSystemFileDialog& dialog = c.Save ? static_cast<TSystemFileDialog&>(save) : open;
        dialog.SetFileName(path + "/*.*");
        TypeNameAndAccept(QString::fromStdString(c.Typed));
        EXPECT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName(), path + "/" + c.Typed);
    }
}

TEST_F(FileDialogsTest, TypedFolderNameWithQuotesOpensTheFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("in \"q\"")));
    TSystemSaveDialog dialog(nullptr);
    dialog.SetFileName(dir.path().toStdString() + "/*.*");
    QString directory;
    TypeNameAndAccept(QStringLiteral("in \"q\""));
    // Queued after the typing step, so it runs once that accept is done. Accepting a folder name
    // enters the folder and leaves the dialog open, which lets this step read the directory and
    // then close it.
    QTimer::singleShot(0, [&]() {
        auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(qt, nullptr);
        directory = qt->directory().absolutePath();
        qt->reject();
    });
    // False because the second step rejects the dialog; entering a folder is not a choice of file.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(directory, dir.path() + QStringLiteral("/in \"q\""));
}

} // namespace
