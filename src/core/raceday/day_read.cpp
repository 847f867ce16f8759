#include "raceday/day_read.h"

#include <algorithm>

#include "base/sjis.h"
#include "base/text_format.h"
#include "raceday/day_context.h"
#include "raceday/day_reader.h"
#include "raceday/horse_files.h"
#include "raceday/past_run_stats.h"
#include "shell/code_tables.h"
#include "shell/code_tables_format.h"
#include "store/day_files.h"
#include "store/day_stamp.h"

namespace sorvane {
namespace {

const std::string& MsgNoDay() {
    static const std::string m = Sj("のデータ作成は未完了のようです。");
    return m;
}
const std::string& MsgIncompleteDay() {
    static const std::string m =
        Sj("のデータ作成は未完了です。少し時間をおいてデータを再取得してください。");
    return m;
}
const std::string& MsgReading() {
    static const std::string m = Sj("レースデータを読み込んでいます。");
    return m;
}

constexpr int kProgressMax = 24;

// The day file names with the Data folder as it is spelled on disk, so that every later
// lookup (the odds import looks up six files per race) matches it at once instead of
// searching the program folder for another spelling.
DayFileNames OnDiskSpelling(const ProgramFolder& folder, DayFileNames names) {
    std::string spelled = SjisFromPath(ResolveComponent(folder.Root(), kDataFolder).filename());
    if (!IsSafeComponent(spelled)) return names;
    auto respell = [&](std::string& name) {
        name = spelled + name.substr(std::string_view(kDataFolder).size());
    };
    respell(names.ra);
    for (std::string& odds : names.odds) respell(odds);
    return names;
}

// Steps 4 and 5: the races and their runners. False, after the clean-up and the message, when
// a runner file or a registered runner's record is missing.
bool ReadRaces(DayContext& shell, DayReader& reader, const std::string& raData,
               const std::string& stamp) {
    RaceDay& day = shell.day();
    MainFormState& m = shell.main();
    size_t count =
        std::min(FixedRecordCount(raData, RecordLength(RecordType::RA)), size_t{kMaxRaces});
    for (size_t s = 0; s < count; ++s) {
        int slot = static_cast<int>(s);
        day.raceTable.Put(slot, FixedRecordAt(raData, RecordLength(RecordType::RA), s));
        RaRecord ra(day.raceTable.At(slot));
        const std::string* runners = reader.Runners(ra.TrackCode());
        bool complete = runners != nullptr;
        int c = day.RegisteredRunners(slot);
        for (int k = 0; complete && k < c; ++k) {
            std::string_view se = RunnerRecord(*runners, ra.RaceNumber(), k);
            day.runnerTable.Put(slot, k, se);
            complete = SeRecord(se).BracketNumber() >= 1;
        }
        if (!complete) {
            m.prgrsForm.Close();
            m.datListItems.clear();
            m.datListIndex = -1;
            // Nor the races read before the missing one: the day is not loaded.
            day.ClearRecords();
            shell.ui().Beep();
            shell.ui().Inform(stamp + MsgIncompleteDay());
            return false;
        }
        ++m.prgrsForm.barPosition;
        day.raceLoaded[slot] = 1;
        day.raceCount = slot + 1;
    }
    return true;
}

// Step 6: each payout record to the first race with its year, month-day, track and race.
void ReadPayouts(RaceDay& day, const std::string& hrData) {
    size_t size = RecordLength(RecordType::HR);
    size_t count = std::min(FixedRecordCount(hrData, size), size_t{kMaxRaces});
    for (size_t n = 0; n < count; ++n) {
        HrRecord hr(FixedRecordAt(hrData, size, n));
        for (int s = 0; s < kMaxRaces; ++s) {
            RaRecord ra(day.raceTable.At(s));
            if (ra.YearText() == hr.YearText() && ra.MonthDay() == hr.MonthDay() &&
                ra.TrackCode() == hr.TrackCode() && ra.RaceNumberText() == hr.RaceNumberText()) {
                day.payoutTable.Put(s, hr.raw);
                break;
            }
        }
    }
}

void ListRaces(RaceDay& day, MainFormState& m) {
    m.datListItems.clear();
    m.datListIndex = -1;
    for (int s = 0; s < kMaxRaces; ++s) {
        if (!day.SlotInUse(s)) continue;
        RaRecord ra(day.raceTable.At(s));
        m.datListItems.push_back(TrackName(ra.TrackCode()) + Format("%2d", ra.RaceNumber()) + "R");
    }
}

// Step 10: the past runs, statistics and prediction record of every runner.
void ReadPastRuns(DayContext& shell, bool ignoreDates) {
    RaceDay& day = shell.day();
    MainFormState& m = shell.main();
    int period = shell.settings().ReadInteger("DataSpan", "period", 1826);
    HorseFiles horses(shell.folder());
    // One buffer for every past-run file and one for every prediction file.
    std::string data;
    std::string yosData;
    PredictionIndex predictions;
    for (int s = 0; s < kMaxRaces; ++s) {
        if (!day.SlotInUse(s)) continue;
        RaRecord ra(day.raceTable.At(s));
        PastRunWindow window = MakePastRunWindow(ra.RaceDateNumber(), period, ignoreDates);
        std::string raceText = TrackName(ra.TrackCode()) + RightAlignNumber(ra.RaceNumberText());
        int c = day.RegisteredRunners(s);
        for (int k = 0; k < c; ++k) {
            SeRecord se(day.runnerTable.At(s, k));
            m.prgrsForm.label2 = raceText + "R/" + RightAlignNumber(se.HorseNumberText()) +
                                 std::string(Field(se.raw, se::kHorseShortName));
            m.prgrsForm.barPosition = s;
            shell.ui().ProcessEvents();

            ResetRunnerStats(day.raceAnalysis[s], k);
            std::string_view blood = se.BloodNumber();
            // Only the first 100 records of either file are ever read.
            if (!horses.Read(blood, kPastRunExtension, kPastRunsRead * kPastRunRecordSize, data))
                continue;
            // The prediction file matters only for a horse with past runs.
            bool havePredictions = data.size() >= kPastRunRecordSize &&
                                   horses.Read(blood, kPredictionExtension,
                                               kPredictionsRead * kPredictionRecordSize, yosData);
            if (havePredictions) predictions.Assign(yosData);
            TakePastRuns(day, s, k, data, window, havePredictions ? &predictions : nullptr);
        }
        ResetTallies(day.raceAnalysis[s]);
    }
}

}  // namespace

void IniBtn(DayContext& shell) { shell.day().Initialise(); }

std::string TodayStamp(const Clock& clock) {
    LocalTime t = clock.Now();
    return DayStamp(Format("%04d%02d%02d", t.year, t.month, t.day));
}

bool ReadDayRaces(DayContext& shell, const std::string& stamp) {
    RaceDay& day = shell.day();
    MainFormState& m = shell.main();
    DayReader reader(shell.folder(), stamp);
    day.dayFiles = OnDiskSpelling(shell.folder(), DayFileNamesOf(stamp));

    std::string raData;
    if (!reader.Read(DayFileKind::RA, raData)) {
        shell.ui().Beep();
        shell.ui().Inform(stamp + MsgNoDay());
        m.datListItems.clear();
        m.datListIndex = -1;
        // The day list is empty now: no race of the day before may stay in use behind it, for
        // the rank computation or an odds import to walk.
        day.ClearRecords();
        return false;
    }

    m.prgrsForm.Show(kProgressMax, MsgReading(), stamp);
    day.ClearRecords();
    if (!ReadRaces(shell, reader, raData, stamp)) return false;

    std::string hrData;
    if (reader.Read(DayFileKind::HR, hrData)) ReadPayouts(day, hrData);

    ListRaces(day, m);
    return true;
}

void ReadDayResults(RaceDay& day) {
    for (int s = 0; s < kMaxRaces; ++s) {
        if (!day.SlotInUse(s)) continue;
        RaceAnalysis& a = day.raceAnalysis[s];
        SetPayoutResults(a, day.payoutTable.At(s));
        int c = day.RegisteredRunners(s);
        for (int k = 0; k < c; ++k) SetRunnerResult(a, k, day.runnerTable.At(s, k));
    }
}

void ReadDayPastRuns(DayContext& shell, bool ignoreDates) {
    ReadPastRuns(shell, ignoreDates);
    shell.main().prgrsForm.Close();
}

}  // namespace sorvane
