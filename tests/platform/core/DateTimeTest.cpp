// Tests of date and time formatting in the user's locale.
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace {

// 2024-03-05 14:07:09 as a TDateTime.
TDateTime FixedTime() {
    using namespace std::chrono;
    const auto Days = sys_days{year{2024} / 3 / 5} - sys_days{year{1899} / 12 / 30};
    return static_cast<double>(Days.count()) + (14 * 3600 + 7 * 60 + 9) / 86400.0;
}

// Sets LC_ALL for one test and puts the previous value back.
class TLocaleEnvironment {
public:
    explicit TLocaleEnvironment(const char* Name) {
        if (const char* Old = std::getenv("LC_ALL")) {
            FOld = Old;
        }
        setenv("LC_ALL", Name, 1);
    }
    ~TLocaleEnvironment() {
        if (FOld) {
            setenv("LC_ALL", FOld->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }
    TLocaleEnvironment(const TLocaleEnvironment&) = delete;
    TLocaleEnvironment& operator=(const TLocaleEnvironment&) = delete;

private:
    std::optional<std::string> FOld;
};

bool LocaleInstalled(const char* Name) {
    locale_t Locale = newlocale(LC_TIME_MASK, Name, nullptr);
    if (Locale == nullptr) {
        return false;
    }
    freelocale(Locale);
    return true;
}

} // namespace

TEST(FormatDateTime, PatternsInTheCLocale) {
    const TLocaleEnvironment Environment("C");
    EXPECT_EQ(FormatDateTime("tt", FixedTime()), "14:07:09");
    EXPECT_EQ(FormatDateTime("ddddd t", FixedTime()), "03/05/24 14:07");
    EXPECT_EQ(FormatDateTime("(tt)", FixedTime()), "(14:07:09)");
}

TEST(FormatDateTime, RoundsToTheNearestMillisecondAcrossMidnight) {
    const TLocaleEnvironment Environment("C");
    const TDateTime JustBeforeMidnight =
        FixedTime() - (14 * 3600 + 7 * 60 + 9) / 86400.0 + 1.0 - 0.0001 / 86400.0;
    EXPECT_EQ(FormatDateTime("ddddd tt", JustBeforeMidnight), "03/06/24 00:00:00");
}

TEST(FormatDateTime, PatternsInAGermanLocale) {
    if (!LocaleInstalled("de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    const TLocaleEnvironment Environment("de_DE.UTF-8");
    EXPECT_EQ(FormatDateTime("tt", FixedTime()), "14:07:09");
    EXPECT_EQ(FormatDateTime("ddddd t", FixedTime()), "05.03.2024 14:07");
}

TEST(FormatDateTime, NowIsTodayInLocalTime) {
    const TLocaleEnvironment Environment("C");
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
