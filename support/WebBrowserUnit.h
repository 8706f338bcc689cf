// The user's browser, mail, news and FTP programs from the user profile, and the launching
// of a URL with the right one.
#pragma once

#include <string>

// Each reader gives the entry of the user profile's URL settings, at most 255 characters.
// The browser falls back to the desktop's opener found along PATH; a working directory
// falls back to its program's folder; the rest to empty.
std::string GetDefaultBrowserExe();
std::string GetDefaultBrowserWorkingDir();
std::string GetDefaultParameters();
std::string GetDefaultMailExe();
std::string GetDefaultMailWorkingDir();
std::string GetDefaultMailParameters();
std::string GetDefaultNewsExe();
std::string GetDefaultNewsWorkingDir();
std::string GetDefaultNewsParameters();
std::string GetDefaultFtpExe();
std::string GetDefaultFtpWorkingDir();
std::string GetDefaultFtpParameters();

// Starts the program configured for aURL's kind (FTP, mail, news, else the browser) in
// its working directory, which becomes the current one. aURL reaches it as one argument
// after the configured parameters. Raises Exception when no browser is configured, when
// the browser does not exist, and when the program does not start.
void LaunchURL(const std::string& aURL);
