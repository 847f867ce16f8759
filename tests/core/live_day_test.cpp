// The live race day on a fixed clock: the odds schedule and its hours, the result and change
// timers' start, the countdown, "直前ﾚｰｽ", the threshold window, the change files and their
// application, the timers on the Clock port, and the link's faults during the day.
#include <gtest/gtest.h>

#include "app/app_shell.h"
#include "app/day_load.h"
#include "app/live_chain.h"
#include "app/main_timers.h"
#include "app/realtime_odds_chain.h"
#include "base/files.h"
#include "day_fixture.h"
#include "fake_clock.h"
#include "odds/change_info.h"
#include "odds/odds_ceil_form.h"
#include "odds/schedule_form.h"
#include "script_link.h"
#include "shell/link_message.h"
#include "store/records.h"
#include "temp_dir.h"

namespace sorvane::testing {
namespace {

constexpr const char* kDate = "20240105";

// A TC record (with its CR LF) of track 44 on the fixture's day.
std::string MakeTc(int race, const std::string& announced, const std::string& newPost,
                   const std::string& track = "44") {
    std::string rec(43, ' ');
    Put(rec, 0, "TC1");
    Put(rec, 3, kDate);
    Put(rec, 11, kDate);
    Put(rec, 19, track);
    Put(rec, 21, "03");
    Put(rec, 23, "02");
    Put(rec, 25, Format("%02d", race));
    Put(rec, 27, announced);
    Put(rec, 35, newPost);
    return rec + "\r\n";
}

std::string KeyOf(int race) { return std::string(kDate) + "44" + "0302" + Format("%02d", race); }

struct LiveRig {
    TempDir dir;
    FakeUi ui;
    FixedClock clock{2024, 1, 5, 9, 0, 0};
    FakePlatform platform;
    ScriptLink link;
    DayWriter writer{dir.path(), kDate};
    std::unique_ptr<AppShell> shell;

    // Races of track 44 with these post times, loaded on the clock's day (today by default).
    explicit LiveRig(const std::vector<std::string>& posts) {
        for (size_t i = 0; i < posts.size(); ++i) {
            RaceSpec r;
            r.race = static_cast<int>(i) + 1;
            r.postTime = posts[i];
            writer.AddRace(r);
        }
        writer.Write();
        shell = std::make_unique<AppShell>(ProgramFolder(dir.path()),
                                           ShellPorts{ui, clock, platform, link});
        EXPECT_TRUE(shell->Start());
    }
    bool Load() {
        shell->RebuildDateList();
        const auto& items = shell->main().dateComboItems;
        const auto it = std::find(items.begin(), items.end(), writer.Stamp());
        EXPECT_NE(it, items.end());
        bool ok = DateComboChange(*shell, static_cast<int>(it - items.begin()),
                                  DayLoadOptions{.ignoreDates = std::nullopt, .compareAll = false});
        ui.calls.clear();
        link.calls.clear();
        return ok;
    }
    void At(int h, int n, int s) { clock.Set(2024, 1, 5, h, n, s); }
    MainFormState& main() { return shell->main(); }
    RaceDay& day() { return shell->day(); }
    std::string ErrorLogText() {
        std::string text;
        ReadWholeFile(dir.path() / "ErrorLog.txt", text);
        return Utf8FromSjis(text);
    }
};

std::vector<std::string> OddsRequest(int race) {
    // Open, the store's close, and the second close.
    return {"open 0B30 " + KeyOf(race), "close", "close"};
}

TEST(LiveSchedule, QueuesEachRaceAtItsOddsTimeWithinTheHours) {
    LiveRig r({"1530", "1530", "1811", "1812"});
    ASSERT_TRUE(r.Load());
    EXPECT_EQ(r.day().oddsValues[0].ozGetTime, "152000");
    EXPECT_EQ(r.day().oddsValues[0].tohyoTime, "152005");
    r.day().oddsValues[2].ozGetTime = "180059";
    r.day().oddsValues[3].ozGetTime = "180100";

    r.At(15, 19, 59);
    OddsScheduleTick(*r.shell);
    EXPECT_TRUE(r.link.calls.empty());

    // Two races with one odds time: both in the same tick, in slot order.
    r.At(15, 20, 0);
    OddsScheduleTick(*r.shell);
    std::vector<std::string> both = OddsRequest(1);
    for (const std::string& c : OddsRequest(2)) both.push_back(c);
    EXPECT_EQ(r.link.calls, both);
    EXPECT_EQ(r.shell->live().ozGetDone[0], 1);
    EXPECT_EQ(r.shell->live().ozGetDone[1], 1);
    EXPECT_FALSE(r.shell->live().ozGetBusy);
    EXPECT_EQ(r.shell->live().workList,
              (std::vector<std::string>{KeyOf(1) + " 0", KeyOf(2) + " 1"}));

    // Queued once: the second trigger finds them done.
    r.link.calls.clear();
    r.At(15, 20, 5);
    OddsScheduleTick(*r.shell);
    EXPECT_TRUE(r.link.calls.empty());

    // 18:00:59 still queues; 18:01 does not, even for the race whose time it is.
    r.At(18, 0, 59);
    OddsScheduleTick(*r.shell);
    EXPECT_EQ(r.link.calls, OddsRequest(3));
    r.link.calls.clear();
    r.At(18, 1, 0);
    OddsScheduleTick(*r.shell);
    EXPECT_TRUE(r.link.calls.empty());
    EXPECT_EQ(r.shell->live().ozGetDone[3], 0);
}

TEST(LiveSchedule, TheEndOfTheHoursIsASettingForNightMeetings) {
    LiveRig r({"2040"});
    r.shell->settings().WriteString("Time", "AutoEnd", "2100");
    ASSERT_TRUE(r.Load());
    r.At(20, 30, 0);
    OddsScheduleTick(*r.shell);
    EXPECT_EQ(r.link.calls, OddsRequest(1));

    // A malformed setting falls back to 18:00.
    LiveRig bad({"2040"});
    bad.shell->settings().WriteString("Time", "AutoEnd", "2460");
    ASSERT_TRUE(bad.Load());
    EXPECT_EQ(bad.shell->live().hours.end, "1800");
}

TEST(LiveSchedule, ADayOtherThanTodayIsLeftAlone) {
    LiveRig r({"1030", "1545", "1610"});
    r.clock.Set(2024, 1, 4, 9, 0, 0);
    ASSERT_TRUE(r.Load());
    r.clock.Set(2024, 1, 4, 15, 0, 0);
    r.day().oddsValues[2].ozGetTime = "150000";
    OddsScheduleTick(*r.shell);
    ResultTimerTick(*r.shell);
    ChangeTimerTick(*r.shell);
    NextRaceBtn(*r.shell);
    EXPECT_TRUE(r.link.calls.empty());
    EXPECT_EQ(r.main().datListIndex, 0);
}

TEST(LiveSchedule, ResultAndChangeRequestsStartBeforeTheFirstRace) {
    LiveRig r({"1030", "1100"});
    ASSERT_TRUE(r.Load());
    EXPECT_EQ(r.main().timer4IntervalMs, 600000);
    const std::string day = "open 0B14 " + std::string(kDate);
    r.At(9, 20, 59);
    ChangeTimerTick(*r.shell);
    EXPECT_TRUE(r.link.calls.empty());
    r.At(9, 21, 0);
    ChangeTimerTick(*r.shell);
    ASSERT_FALSE(r.link.calls.empty());
    EXPECT_EQ(r.link.calls.front(), day);
    EXPECT_FALSE(r.main().henkoAuto);
    // The timer's request does not beep when it closes.
    EXPECT_EQ(std::count(r.ui.calls.begin(), r.ui.calls.end(), "beep"), 0);

    r.link.calls.clear();
    r.At(9, 50, 0);
    ResultTimerTick(*r.shell);
    EXPECT_TRUE(r.link.calls.empty());
    r.At(9, 51, 0);
    ResultTimerTick(*r.shell);
    ASSERT_FALSE(r.link.calls.empty());
    EXPECT_EQ(r.link.calls.front(), "open 0B12 " + std::string(kDate));
    EXPECT_TRUE(r.shell->live().kekkaGetBtnEnabled);

    // The day's first race need not be the day list's first line (tracks in code order put a
    // night meeting before a day meeting): the timers start from the earliest post time.
    LiveRig night({"1505", "1030"});
    ASSERT_TRUE(night.Load());
    night.At(9, 21, 0);
    ChangeTimerTick(*night.shell);
    ASSERT_FALSE(night.link.calls.empty());
    EXPECT_EQ(night.link.calls.front(), day);
}

TEST(LiveCountdown, CountsDownToThePostMinute) {
    LiveRig r({"1530"});
    ASSERT_TRUE(r.Load());
    struct Case {
        int h, n, s;
        const char* text;
    };
    for (const Case& c :
         {Case{15, 19, 30, "発走までの残り時間：00:10:30"},
          Case{15, 29, 59, "発走までの残り時間：00:00:01"}, Case{15, 30, 0, "発走済み"},
          Case{15, 30, 40, "発走済み"}, Case{9, 0, 0, "発走までの残り時間：06:30:00"}}) {
        r.At(c.h, c.n, c.s);
        CountdownTick(*r.shell);
        EXPECT_EQ(Utf8FromSjis(r.main().restTimeLabel), c.text) << c.h << ":" << c.n;
    }
    r.main().datListIndex = -1;
    CountdownTick(*r.shell);
    EXPECT_EQ(r.main().restTimeLabel, "");
}

TEST(LiveNextRace, SelectsTheRaceToStartNext) {
    LiveRig r({"1545", "1610", "1635"});
    ASSERT_TRUE(r.Load());
    r.At(16, 0, 0);
    NextRaceBtn(*r.shell);
    EXPECT_EQ(r.main().datListIndex, 1);
    r.At(16, 40, 0);  // every race has started: the selection stays
    NextRaceBtn(*r.shell);
    EXPECT_EQ(r.main().datListIndex, 1);
}

TEST(LiveSettingsWindows, TheOddsThresholdIsCheckedInOrder) {
    TempDir dir;
    SettingsFile settings(dir.path() / "sorvane.ini");
    FakeUi ui;
    EXPECT_EQ(OpenOddsCeilForm(settings), "10.0");
    struct Case {
        const char* text;
        bool ok;
        const char* message;
    };
    for (const Case& c : {Case{"", false, "入力がありません。"},
                          Case{"0.9", false, "１倍未満のｵｯｽﾞは指定できません。"},
                          Case{"20.1", false, "２０倍越のｵｯｽﾞは指定できません。"},
                          Case{"20.0", true, "ｵｯｽﾞの上限を20.0に指定しました。"},
                          Case{"1", true, "ｵｯｽﾞの上限を 1.0に指定しました。"}}) {
        ui.calls.clear();
        EXPECT_EQ(OddsCeilFormOk(c.text, settings, ui), c.ok) << c.text;
        ASSERT_EQ(ui.calls.size(), 1u);
        EXPECT_EQ(ui.calls[0], std::string("inform:") + c.message);
    }
    EXPECT_EQ(OpenOddsCeilForm(settings), "1.0");  // " 1.0" read back without its blank

    // The schedule window: ranges on open, every key on OK, the hours checked.
    settings.WriteInteger("Time", "AutoOzGet", 99);
    ScheduleFormState form = OpenScheduleForm(settings);
    EXPECT_EQ(form.autoOzGet.value, 59);
    EXPECT_EQ(form.autoBataijuGet.value, 37);
    form.autoEnd = "2130";
    ui.calls.clear();
    ASSERT_TRUE(ScheduleFormOk(form, settings, ui));
    EXPECT_EQ(settings.ReadString("Time", "AutoEnd", ""), "2130");
    EXPECT_EQ(settings.ReadInteger("Time", "AutoBataijuGet", 0), 37);
    form.autoStart = "2200";
    EXPECT_FALSE(ScheduleFormOk(form, settings, ui));
    form.autoStart = "9:00";
    EXPECT_FALSE(ScheduleFormOk(form, settings, ui));
    EXPECT_EQ(ui.calls.size(), 2u);
    EXPECT_EQ(settings.ReadString("Time", "AutoStart", "0900"), "0900");
}

TEST(LiveChanges, ChangeLinesAreOnePerRaceSortedWithoutABlankFirstLine) {
    std::vector<std::string> lines = {""};
    MergeChangeLine(lines, MakeTc(3, "01051000", "1600").substr(0, 43));
    MergeChangeLine(lines, MakeTc(1, "01051000", "1100").substr(0, 43));
    MergeChangeLine(lines, MakeTc(3, "01051010", "1610").substr(0, 43));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(25, 2), "01");
    EXPECT_EQ(lines[1].substr(35, 4), "1610");
}

TEST(LiveChanges, ARequestStoresAndAppliesThePostTimeChanges) {
    LiveRig r({"1030", "1100", "1130"});
    ASSERT_TRUE(r.Load());
    const std::string dayKey = "0B14 " + std::string(kDate);
    // Two records for race 2 in one request (the later wins), "0000" for race 3, and one of
    // another track that the day does not have.
    r.link.records[dayKey] = {MakeTc(2, "01050930", "1105"), MakeTc(2, "01050940", "1110"),
                              MakeTc(3, "01050940", "0000"), MakeTc(5, "01050940", "1400", "45")};
    r.At(9, 45, 0);
    r.main().henkoAuto = false;  // as after the timer's first request: a request by hand
    GetKaisaiBtn(*r.shell);

    std::vector<std::string> chg;
    ASSERT_TRUE(ReadLines(r.dir.path() / "CHG" / (Utf8FromSjis(r.writer.Stamp()) + ".TC"), chg));
    ASSERT_EQ(chg.size(), 3u);
    EXPECT_EQ(chg[0].substr(19, 8), "44030202");
    EXPECT_EQ(chg[0].substr(35, 4), "1110");
    EXPECT_EQ(chg[1].substr(35, 4), "0000");
    EXPECT_EQ(chg[2].substr(19, 2), "45");

    std::vector<std::string> ra;
    ASSERT_TRUE(ReadLines(r.writer.DataPath(DayFileName(DayFileKind::RA, r.writer.Stamp())), ra));
    ASSERT_EQ(ra.size(), 3u);
    EXPECT_EQ(ra[0].substr(873, 4), "1030");
    EXPECT_EQ(ra[1].substr(873, 4), "1110");
    EXPECT_EQ(ra[2].substr(873, 4), "0000");
    // The race table and the schedule follow valid post times only.
    EXPECT_EQ(RaRecord(r.day().raceTable.At(1)).PostTime(), "1110");
    EXPECT_EQ(r.day().oddsValues[1].ozGetTime, "110000");
    EXPECT_EQ(r.day().oddsValues[1].tohyoTime, "110005");
    EXPECT_EQ(RaRecord(r.day().raceTable.At(2)).PostTime(), "1130");
    EXPECT_EQ(r.day().oddsValues[2].ozGetTime, "112000");
    // A request by hand beeps when it closes (the timer's does not).
    EXPECT_NE(std::find(r.ui.calls.begin(), r.ui.calls.end(), "beep"), r.ui.calls.end());

    // Applying again changes nothing; a day load applies the file too.
    std::string before;
    ReadWholeFile(r.writer.DataPath(DayFileName(DayFileKind::RA, r.writer.Stamp())), before);
    KaisaiReadBtn(*r.shell);
    ASSERT_TRUE(r.Load());
    std::string after;
    ReadWholeFile(r.writer.DataPath(DayFileName(DayFileKind::RA, r.writer.Stamp())), after);
    EXPECT_EQ(before, after);
    EXPECT_EQ(r.day().oddsValues[1].ozGetTime, "110000");
}

TEST(LiveChanges, TheThresholdFileCountsOnlyWithFiveLines) {
    for (int lines : {4, 5}) {
        LiveRig r({"1030", "1100"});
        ASSERT_TRUE(r.Load());
        std::vector<std::string> threshold(static_cast<size_t>(lines), "x");
        threshold[3] = "01050935";
        WriteLines(r.dir.path() / "CHG" / (Utf8FromSjis(r.writer.Stamp()) + ".NEW"), threshold);
        r.link.records["0B14 " + std::string(kDate)] = {MakeTc(1, "01050930", "1040"),
                                                        MakeTc(2, "01050940", "1110")};
        GetKaisaiBtn(*r.shell);
        // Announced before the threshold: left alone when the file counts.
        EXPECT_EQ(RaRecord(r.day().raceTable.At(0)).PostTime(), lines == 5 ? "1030" : "1040");
        EXPECT_EQ(RaRecord(r.day().raceTable.At(1)).PostTime(), "1110");
    }
}

TEST(LiveChanges, AJunkRecordNamesNoFileOutsideTheFolder) {
    TempDir dir;
    ProgramFolder folder(dir.path());
    std::string bad = MakeTc(1, "01050930", "1040");
    Put(bad, 11, "../x/..");
    EXPECT_FALSE(StoreChangeRecord(folder, bad));
    EXPECT_FALSE(StoreChangeRecord(folder, "TC1"));
    EXPECT_FALSE(StoreChangeRecord(folder, MakeTc(1, "01050930", "1040").replace(0, 2, "RA")));
    EXPECT_FALSE(fs::exists(dir.path() / "CHG"));
}

TEST(LiveTimers, RunOnTheClockAndLeaveABusyLinkAlone) {
    LiveRig r({"1030", "1100"});
    ASSERT_TRUE(r.Load());
    r.At(10, 19, 0);
    RunDueTimers(*r.shell);  // plans every timer from now
    EXPECT_TRUE(r.link.calls.empty());
    const int64_t base = LocalMilliseconds(r.clock.Now());
    EXPECT_EQ(NextLiveEventMs(*r.shell, base), base + 60000);  // 10:20:00, race 1's odds time

    // The odds time comes while another request holds the link: the tick waits and the
    // second it waited for has gone, so the second trigger fetches the race.
    {
        LinkHold hold(*r.shell);
        r.At(10, 20, 0);
        RunDueTimers(*r.shell);
    }
    r.At(10, 20, 1);
    RunDueTimers(*r.shell);
    EXPECT_TRUE(r.link.calls.empty());
    EXPECT_EQ(NextLiveEventMs(*r.shell, base + 62000), base + 65000);
    r.At(10, 20, 5);
    RunDueTimers(*r.shell);
    EXPECT_EQ(r.link.calls, OddsRequest(1));
    EXPECT_EQ(Utf8FromSjis(r.main().restTimeLabel), "発走までの残り時間：00:09:55");
    EXPECT_GT(r.shell->live().stats.ticks, 0);
    EXPECT_EQ(r.shell->live().stats.fetches, 1);
}

TEST(LiveFaults, LinkFailuresAreShownLoggedAndTheDayGoesOn) {
    LiveRig r({"1030", "1030"});
    ASSERT_TRUE(r.Load());
    std::vector<std::string> events;
    r.shell->live().onEvent = [&](const std::string& e) { events.push_back(Utf8FromSjis(e)); };

    // NVRTOpen fails for the odds: both races are still tried, each failure shown and logged.
    r.link.openResult["0B30"] = -1;
    r.At(10, 20, 0);
    OddsScheduleTick(*r.shell);
    EXPECT_EQ(std::count(r.link.calls.begin(), r.link.calls.end(), "open 0B30 " + KeyOf(2)), 1);
    const std::string failure = "大井 1R:" + Utf8FromSjis(LinkMessage("NVRTOpen", -1));
    EXPECT_NE(std::find(events.begin(), events.end(), failure), events.end());
    EXPECT_NE(r.ErrorLogText().find(failure), std::string::npos);
    // The last failure stays in the label, to be seen.
    EXPECT_EQ(Utf8FromSjis(r.main().dlLabel),
              "大井 2R:" + Utf8FromSjis(LinkMessage("NVRTOpen", -1)));

    // A read error in mid-stream of the changes: what came before it is kept.
    r.link.openResult.clear();
    r.link.records["0B14 " + std::string(kDate)] = {MakeTc(1, "01051000", "1040"),
                                                    MakeTc(2, "01051000", "1045")};
    r.link.readError = -502;
    r.link.readErrorAt = 1;
    events.clear();
    GetKaisaiBtn(*r.shell);
    EXPECT_EQ(RaRecord(r.day().raceTable.At(0)).PostTime(), "1040");
    EXPECT_EQ(RaRecord(r.day().raceTable.At(1)).PostTime(), "1030");
    EXPECT_NE(std::find(events.begin(), events.end(), Utf8FromSjis(LinkMessage("NVRead", -502))),
              events.end());

    // A failing close of the results: shown and logged; the button comes back.
    r.link.readError = 0;
    r.link.closeResult = -1;
    events.clear();
    KekkaGetBtn(*r.shell);
    const std::string closeFailure = Utf8FromSjis(LinkMessage("NVClose", -1));
    EXPECT_NE(r.ErrorLogText().find(closeFailure), std::string::npos);
    EXPECT_TRUE(r.shell->live().kekkaGetBtnEnabled);
}

}  // namespace
}  // namespace sorvane::testing
