// The help window: the application's help file, an HTML file whose panels are the elements
// with the ids "panel-N", in one non-modal window.
#pragma once

#include <functional>
#include <string>

class QTextBrowser;

// Opens a link that leads out of the help file (a web page, a mail address).
using THelpLinkEvent = std::function<void(const std::string& URL)>;

// Shows panel Panel of FileName (0: the top, the contents) in the help window titled Title,
// making the window first; links between panels stay in the window, web and mail links go to
// OnLink, and any other link is not followed.
// Raises Exception when there is no help file or it can't be read.
void ShowHelpPanel(const std::string& FileName, const std::string& Title, int Panel,
                   THelpLinkEvent OnLink);

// The help window while it is open, else nullptr.
QTextBrowser* HelpWindow();

// Closes the help window; the application does it as it ends.
void CloseHelpWindow();
