// Date and time formatting through the C library's locale data.
#include "platform/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

namespace {

// Converts between the clock, TDateTime values and text in the user's locale. A TDateTime counts
// days from DateTimeEpoch, with the time of day as the fraction. FormatDateTime splits the value
// with ToTm, opens the locale for that one call, and replaces the date and time codes of its
// format with patterns taken from the locale.
constexpr long long MillisecondsPerDay = 86'400'000;

// The epoch of TDateTime as a count of days since 1970-01-01.
constexpr std::chrono::sys_days DateTimeEpoch{std::chrono::year{1899} / 12 / 30};

std::tm ToTm(TDateTime DateTime) {
    using namespace std::chrono;
    // Rounded to whole milliseconds before the split, so a value a hair below midnight moves to
    // the next day instead of giving hour 24. For example, 1.5 gives 129,600,000, which is day 1
    // and 43,200,000 ms: 12:00 on 1899-12-31.
    const auto Total = std::llround(DateTime * static_cast<double>(MillisecondsPerDay));
    // floor rather than truncation keeps Millis from going negative: -0.25 gives day -1 and
    // 64,800,000 ms, 18:00 on 1899-12-29.
    const auto Days = static_cast<long long>(
        std::floor(static_cast<double>(Total) / static_cast<double>(MillisecondsPerDay)));
    const long long Millis = Total - Days * MillisecondsPerDay;
    const sys_days Day = DateTimeEpoch + days{Days};
    const year_month_day Date{Day};
    const long long Seconds = Millis / 1000;
    std::tm Tm{};
    Tm.tm_year = static_cast<int>(Date.year()) - 1900;
    Tm.tm_mon = static_cast<int>(static_cast<unsigned>(Date.month())) - 1;
    Tm.tm_mday = static_cast<int>(static_cast<unsigned>(Date.day()));
    Tm.tm_hour = static_cast<int>(Seconds / 3600);
    Tm.tm_min = static_cast<int>(Seconds / 60 % 60);
    Tm.tm_sec = static_cast<int>(Seconds % 60);
    Tm.tm_wday = static_cast<int>(weekday{Day}.c_encoding());
    Tm.tm_yday = static_cast<int>((Day - sys_days{Date.year() / 1 / 1}).count());
    Tm.tm_isdst = -1;
    return Tm;
}

// The user's time locale for the length of one formatting.
class TUserTimeLocale {
public:
    TUserTimeLocale() : FLocale(newlocale(LC_TIME_MASK, "", nullptr)) {
        // newlocale fails when the environment names a locale that is not installed; the "C"
        // locale then stands in.
        if (FLocale == nullptr) {
            FLocale = newlocale(LC_TIME_MASK, "C", nullptr);
        }
    }
    ~TUserTimeLocale() { freelocale(FLocale); }
    TUserTimeLocale(const TUserTimeLocale&) = delete;
    TUserTimeLocale& operator=(const TUserTimeLocale&) = delete;

    // Returned as a string of its own, because the text nl_langinfo_l points to belongs to the
    // locale.
    std::string Info(nl_item Item) const { return nl_langinfo_l(Item, FLocale); }

    std::string Format(const std::string& Pattern, const std::tm& Tm) const {
        char Buffer[256];
        // strftime_l returns 0 when the result does not fit the buffer, and the text is then
        // empty.
        const std::size_t Length = strftime_l(Buffer, sizeof Buffer, Pattern.c_str(), &Tm, FLocale);
        return std::string(Buffer, Length);
    }

private:
    locale_t FLocale;
};

// The time pattern with its compound conversions written out, so seconds can be found.
std::string ExpandTimePattern(const TUserTimeLocale& Locale) {
    std::string Pattern = Locale.Info(T_FMT);
    std::string Result;
    for (std::size_t I = 0; I < Pattern.size(); ++I) {
        if (Pattern[I] != '%' || I + 1 == Pattern.size()) {
            Result += Pattern[I];
            continue;
        }
        // The character after "%" is consumed with it, so in "%%T" the pair is copied and the T
        // stays plain text.
        const char Conversion = Pattern[++I];
        if (Conversion == 'T') {
            Result += "%H:%M:%S";
        } else if (Conversion == 'r') {
            Result += Locale.Info(T_FMT_AMPM);
        } else {
            Result += '%';
            Result += Conversion;
        }
    }
    return Result;
}

// The long time pattern without its seconds: a single separator before "%S" goes with it;
// otherwise the unit word after it (as in "%S秒") does.
std::string ShortTimePattern(const std::string& LongPattern) {
    const std::size_t Seconds = LongPattern.find("%S");
    if (Seconds == std::string::npos) {
        return LongPattern;
    }
    std::size_t From = Seconds;
    std::size_t To = Seconds + 2;
    // "%H:%M:%S" becomes "%H:%M", and "%I:%M:%S %p" becomes "%I:%M %p".
    if (Seconds >= 1 && (LongPattern[Seconds - 1] == ':' || LongPattern[Seconds - 1] == '.')) {
        From = Seconds - 1;
    } else {
        // Stepping by bytes cannot stop inside a UTF-8 character, since its bytes never equal a
        // blank or "%".
        while (To < LongPattern.size() && LongPattern[To] != ' ' && LongPattern[To] != '%') {
            ++To;
        }
    }
    return LongPattern.substr(0, From) + LongPattern.substr(To);
}

} // namespace

TDateTime Now() {
    using namespace std::chrono;
    const auto Clock = system_clock::now();
    const std::time_t Time = system_clock::to_time_t(Clock);
    std::tm Tm{};
    localtime_r(&Time, &Tm);
    const sys_days Day{year{Tm.tm_year + 1900} / (Tm.tm_mon + 1) / Tm.tm_mday};
    // localtime_r yields whole seconds only, so the milliseconds come from the clock reading
    // itself. 18:00:00.000 makes 64,800,000 ms, a fraction of 0.75.
    const long long Millis = ((Tm.tm_hour * 60LL + Tm.tm_min) * 60 + Tm.tm_sec) * 1000 +
                             duration_cast<milliseconds>(Clock.time_since_epoch()).count() % 1000;
    return static_cast<double>((Day - DateTimeEpoch).count()) +
           static_cast<double>(Millis) / static_cast<double>(MillisecondsPerDay);
}

std::string FormatDateTime(const std::string& Format, TDateTime DateTime) {
    const TUserTimeLocale Locale;
    const std::tm Tm = ToTm(DateTime);
    std::string Result;
    for (std::size_t I = 0; I < Format.size();) {
        // Longer codes are tested first; otherwise "tt" would be taken as two short times. Near
        // the end of Format, compare looks only at the characters left, so a shorter run such as
        // "dddd" does not match and is copied as it stands.
        if (Format.compare(I, 5, "ddddd") == 0) {
            Result += Locale.Format(Locale.Info(D_FMT), Tm);
            I += 5;
        } else if (Format.compare(I, 2, "tt") == 0) {
            Result += Locale.Format(ExpandTimePattern(Locale), Tm);
            I += 2;
        } else if (Format[I] == 't') {
            Result += Locale.Format(ShortTimePattern(ExpandTimePattern(Locale)), Tm);
            ++I;
        } else {
            Result += Format[I++];
        }
    }
    return Result;
}
