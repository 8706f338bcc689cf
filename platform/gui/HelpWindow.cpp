// The help window: the application's help file in one non-modal window.
#include "platform/gui/HelpWindow.h"

#include "platform/core/Exception.h"
#include "platform/gui/CaptionText.h"
#include "platform/gui/RunState.h"

#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The kinds of outside link handed on: a help file found in the current folder must not
// make a click start any program that an opener might run.
bool IsWebOrMailLink(const QUrl& Url) {
    static const QStringList schemes = {"http", "https", "ftp", "mailto", "news"};
    return schemes.contains(Url.scheme().toLower());
}

// Follows links between panels itself and hands every other link on.
class THelpBrowser : public QTextBrowser {
public:
    THelpBrowser() {
        // Closing the window deletes it, which sets the QPointer in Window() to null, so the next
        // ShowHelpPanel makes a new window and reads the file again.
        setAttribute(Qt::WA_DeleteOnClose);
        // With this off, a click only emits anchorClicked and LinkClicked decides what happens;
        // otherwise the browser would try to load the target itself.
        setOpenLinks(false);
        setReadOnly(true);
        resize(640, 560);
        connect(this, &QTextBrowser::anchorClicked, this, &THelpBrowser::LinkClicked);
    }

    std::string FileName;
    THelpLinkEvent OnLink;

    void ShowPanel(int Panel) {
        // Going to the top first gives panel 0 its place and leaves a panel number without an
        // anchor there too.
        verticalScrollBar()->setValue(0);
        if (Panel != 0)
            scrollToAnchor(QStringLiteral("panel-%1").arg(Panel));
    }

private:
    void LinkClicked(const QUrl& Url) {
        // "#panel-3" has no scheme and no path, so it scrolls to panel-3; "other.html#x" has a
        // path and then fails the scheme test.
        if (Url.isRelative() && Url.path().isEmpty()) {
            scrollToAnchor(Url.fragment());
            return;
        }
        if (!OnLink || !IsWebOrMailLink(Url))
            return;
        const std::string link = Url.toString(QUrl::FullyEncoded).toStdString();
        // The call uses copies because the handler may close this window or show another panel,
        // which replaces OnLink while it runs.
        THelpLinkEvent onLink = OnLink;
        CallGuarded([onLink, link] { onLink(link); });
    }
};

QPointer<THelpBrowser>& Window() {
    static QPointer<THelpBrowser> window;
    return window;
}

QString ReadHelpFile(const std::string& FileName) {
    if (FileName.empty())
        throw Exception("No help file was found.");
    QFile file(QString::fromStdString(FileName));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("The help file " + FileName +
                        " could not be read: " + file.errorString().toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace

void ShowHelpPanel(const std::string& FileName, const std::string& Title, int Panel,
                   THelpLinkEvent OnLink) {
    QPointer<THelpBrowser>& window = Window();
    if (window == nullptr || window->FileName != FileName) {
        // Reading comes before any change, so a file that raises leaves an open window with its
        // old text and name.
        const QString html = ReadHelpFile(FileName);
        if (window == nullptr)
            window = new THelpBrowser;
        window->setHtml(html);
        window->FileName = FileName;
    }
    window->OnLink = std::move(OnLink);
    window->setWindowTitle(QtWindowTitle(Title));
    window->show();
    window->raise();
    window->activateWindow();
    window->ShowPanel(Panel);
}

QTextBrowser* HelpWindow() {
    return Window();
}

void CloseHelpWindow() {
    delete Window();
}
