// The DATE argument of load, show and compare: its two forms, and days the calendar lacks
// refused as bad usage before any file is looked for.
#include <gtest/gtest.h>

#include "base/sjis.h"
#include "cli_run.h"
#include "date_arg.h"
#include "fake_clock.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;

// Each case gives the expected status and, on Ok only, the canonical stamp. On any other status
// the out argument must be left as it was, which the "untouched" sentinel checks. Both the
// argument and the stamp pass through Sj, so the two sides of the comparison are in the same form.
TEST(DateArg, ReadsBothFormsOfRealDaysOnly) {
    const struct {
        const char* arg;  // UTF-8, as typed
        DateArgStatus status;
        const char* stamp;  // UTF-8, on Ok
    } cases[] = {
        {"2024-01-05", DateArgStatus::Ok, "2024年01月05日"},
        {"2024年01月05日", DateArgStatus::Ok, "2024年01月05日"},
        {"2024-02-29", DateArgStatus::Ok, "2024年02月29日"},
        {"2024年02月29日", DateArgStatus::Ok, "2024年02月29日"},
        {"2026-13-45", DateArgStatus::NoSuchDay, ""},
        {"2025-02-29", DateArgStatus::NoSuchDay, ""},
        {"2024-04-31", DateArgStatus::NoSuchDay, ""},
        {"2024-01-00", DateArgStatus::NoSuchDay, ""},
        {"2024年02月30日", DateArgStatus::NoSuchDay, ""},
        {"2024年00月10日", DateArgStatus::NoSuchDay, ""},
        {"yesterday", DateArgStatus::NotADate, ""},
        {"2024-1-5", DateArgStatus::NotADate, ""},
        {"2024/01/05", DateArgStatus::NotADate, ""},
        {"2024-0a-05", DateArgStatus::NotADate, ""},
        {"2024年01月05日x", DateArgStatus::NotADate, ""},
        {"2024年1月5日", DateArgStatus::NotADate, ""},
        {"", DateArgStatus::NotADate, ""},
    };
    // Well-formed days the calendar lacks give NoSuchDay: month 13, 2025-02-29 (not a leap year),
    // April 31 and day 00. Wrong shapes give NotADate: one-digit fields, slashes, letters,
    // trailing text and the empty string.
    for (const auto& c : cases) {
        std::string stamp = "untouched";
        EXPECT_EQ(ParseDateArg(Sj(c.arg), stamp), c.status) << c.arg;
        if (c.status == DateArgStatus::Ok)
            EXPECT_EQ(stamp, Sj(c.stamp)) << c.arg;
        else
            EXPECT_EQ(stamp, "untouched") << c.arg;
    }
}

// Each of load, show and compare rejects an impossible day with status 2, no output and one fixed
// message that quotes the argument as typed.
TEST(DateArg, DayCommandsRefuseADayTheCalendarLacks) {
    testing::TempDir home;
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home.path().string()});
        return Cli(args, nullptr, std::make_unique<FixedClock>(2024, 2, 1, 9, 0, 0));
    };
    for (const char* date : {"2026-13-45", "2025-02-29", "2024年02月30日"}) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{"load", date},
                                                     {"show", date, "1", "header"},
                                                     {"compare", date, "1", "1", "2"}}) {
            CliRun r = run(args);
            EXPECT_EQ(r.status, 2) << args[0] << " " << date;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, std::string("sorvane-cli: ") + date + " is no day of the calendar\n")
                << args[0];
        }
    }
    // A wrong shape gets a different message, one that names both accepted forms.
    CliRun form = run({"load", "2024/02/29"});
    EXPECT_EQ(form.status, 2);
    EXPECT_EQ(form.err, "sorvane-cli: 2024/02/29 is no date (use 2024-01-05 or 2024年01月05日)\n");
    // A real day that the store lacks is looked for as before: the load says it is missing.
    CliRun leap = run({"load", "2024-02-29"});
    EXPECT_EQ(leap.status, 1);
    EXPECT_NE(leap.err.find("2024年02月29日のデータ作成は未完了のようです。"), std::string::npos)
        << leap.err;
}

}  // namespace
}  // namespace sorvane
