// Tests of date and time formatting in the user's locale.
#include "platform/core/DateTime.h"

#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <string>
#include <unistd.h>

namespace {

// 2024-03-05 14:07:09 as a TDateTime.
TDateTime FixedTime() {
    using namespace std::chrono;
    // The whole part of a TDateTime counts days from 1899-12-30, which makes 2024-03-05 day 45356.
    const auto Days = sys_days{year{2024} / 3 / 5} - sys_days{year{1899} / 12 / 30};
    // The time of day is the fraction of a day: 14:07:09 is 50829 seconds, and 50829 / 86400 is
    // about 0.588.
    return static_cast<double>(Days.count()) + (14 * 3600 + 7 * 60 + 9) / 86400.0;
}

bool LocaleInstalled(const char* Name) {
    // newlocale returns null for a locale that is not installed; a locale it does return has to be
    // freed.
    locale_t Locale = newlocale(LC_TIME_MASK, Name, nullptr);
    if (Locale == nullptr) {
        return false;
    }
    freelocale(Locale);
    return true;
}

} // namespace

TEST(FormatDateTime, PatternsInTheCLocale) {
    // LC_ALL outranks the other locale variables, so the expected texts do not depend on the
    // machine's settings.
    const TEnvGuard Environment("LC_ALL", "C");
    EXPECT_EQ(FormatDateTime("tt", FixedTime()), "14:07:09");
    EXPECT_EQ(FormatDateTime("ddddd t", FixedTime()), "03/05/24 14:07");
    EXPECT_EQ(FormatDateTime("(tt)", FixedTime()), "(14:07:09)");
}

TEST(FormatDateTime, RoundsToTheNearestMillisecondAcrossMidnight) {
    const TEnvGuard Environment("LC_ALL", "C");
    // Removes the time of day, adds one day and takes off 0.0001 s, which lands a tenth of a
    // millisecond before 2024-03-06. Rounding to milliseconds then carries into the next day, so
    // the date has to come from the rounded value too, or it would read 03/05/24 beside 00:00:00.
    const TDateTime JustBeforeMidnight =
        FixedTime() - (14 * 3600 + 7 * 60 + 9) / 86400.0 + 1.0 - 0.0001 / 86400.0;
    EXPECT_EQ(FormatDateTime("ddddd tt", JustBeforeMidnight), "03/06/24 00:00:00");
}

// Locales compiled with localedef into a temporary directory, found through LOCPATH.
class FormatDateTimeInLocales : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id in the name keeps test runs that overlap from sharing a directory.
        FDirectory =
            std::filesystem::temp_directory_path() / ("qx-locales-" + std::to_string(getpid()));
        std::filesystem::create_directories(FDirectory);
        for (const char* Name : {"de_DE", "en_US", "ja_JP"}) {
            const std::string Command = "localedef -i " + std::string(Name) + " -f UTF-8 " +
                                        (FDirectory / (std::string(Name) + ".UTF-8")).string() +
                                        " >/dev/null 2>&1";
            // The status is not examined because SetUp looks for the resulting locales itself and
            // skips the test if one is missing.
            [[maybe_unused]] const int Status = std::system(Command.c_str());
        }
        // The C library reads LOCPATH when it loads a locale, so it must be set before SetUp calls
        // LocaleInstalled.
        setenv("LOCPATH", FDirectory.c_str(), 1);
    }
    static void TearDownTestSuite() {
        // Cleared before the directory goes, so later tests do not search a path that no longer
        // exists.
        unsetenv("LOCPATH");
        std::filesystem::remove_all(FDirectory);
    }
    void SetUp() override {
        for (const char* Name : {"de_DE.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8"}) {
            if (!LocaleInstalled(Name)) {
                GTEST_SKIP() << Name << " cannot be built here (localedef or its sources missing)";
            }
        }
    }

    // Static because the suite-wide set-up and tear-down, which have no test object, share it.
    static std::filesystem::path FDirectory;
};

std::filesystem::path FormatDateTimeInLocales::FDirectory;

TEST_F(FormatDateTimeInLocales, ShortTimeDropsTheSecondsWithTheirSeparatorOrUnit) {
    const struct {
        const char* Locale;
        const char* DateAndShortTime;
        const char* LongTime;
    } Cases[] = {
        {"de_DE.UTF-8", "05.03.2024 14:07", "14:07:09"},
        {"en_US.UTF-8", "03/05/2024 02:07 PM", "02:07:09 PM"},
        {"ja_JP.UTF-8",
         "2024\xE5\xB9\xB4"
         "03\xE6\x9C\x88"
         "05\xE6\x97\xA5 14\xE6\x99\x82"
         "07\xE5\x88\x86",
         "14\xE6\x99\x82"
         "07\xE5\x88\x86"
         "09\xE7\xA7\x92"},
    };
    // Dropping the seconds must keep what follows them, as in "02:07:09 PM" becoming "02:07 PM",
    // and in Japanese must also drop the unit written after the seconds.
    for (const auto& Case : Cases) {
        const TEnvGuard Environment("LC_ALL", Case.Locale);
        EXPECT_EQ(FormatDateTime("ddddd t", FixedTime()), Case.DateAndShortTime) << Case.Locale;
        EXPECT_EQ(FormatDateTime("tt", FixedTime()), Case.LongTime) << Case.Locale;
    }
}

TEST(FormatDateTime, NowIsTodayInLocalTime) {
    const TEnvGuard Environment("LC_ALL", "C");
    // Read before Now(), so if the two dates differ because midnight passed, Today holds the later
    // day and a second reading matches it.
    const std::time_t Time = std::time(nullptr);
    std::tm Tm{};
    localtime_r(&Time, &Tm);
    char Expected[16];
    std::strftime(Expected, sizeof Expected, "%m/%d/%y", &Tm);
    const std::string Today = FormatDateTime("ddddd", Now());
    if (Today != Expected) {
        // The day may have turned between the two readings.
        const std::time_t Again = std::time(nullptr);
        localtime_r(&Again, &Tm);
        std::strftime(Expected, sizeof Expected, "%m/%d/%y", &Tm);
    }
    EXPECT_EQ(Today, Expected);
}
