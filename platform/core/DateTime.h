// The class library's date and time value and its formatting in the user's locale.
#pragma once

#include <string>

// Local date and time: days since 30 December 1899, the time of day as the fraction.
using TDateTime = double;

// The current local date and time.
TDateTime Now();

// DateTime as Format gives it, in the user's locale (LC_ALL, LC_TIME, LANG): "ddddd" is the
// short date, "tt" the long time (with seconds), "t" the short time (without seconds);
// every other character stands for itself.
std::string FormatDateTime(const std::string& Format, TDateTime DateTime);
