/*
 * Builds the rows of the two-horse comparison grid from the main window's input. ReadPairSides
 * checks and reads the two name keys and today's weights, and RunPeriodOf gives the date window
 * that RunPeriod::Admits applies to past runs. For each instance, PutInstanceTexts computes both
 * sides' margins, decides the outcome and writes both halves. Callers run StartComparisonGrid
 * first, then write rows, then FinishComparisonGrid and ShowPairCounts.
 */
#include "compare/instance_row.h"

#include <cstdlib>

#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "compare/comparison_grid.h"
#include "raceday/day_context.h"

namespace sorvane {
namespace {

constexpr int kDefaultPeriod = 1826;  // days, when the setting is missing

// The picked weight captions as kilograms; false when one is blank or not a number.
bool ReadWeight(const std::string& caption, double& kg) {
    // The trimmed text is copied into a std::string because strtod needs a terminated buffer.
    std::string_view t = TrimBlanks(caption);
    if (t.empty()) return false;
    std::string s(t);
    char* end = nullptr;
    kg = std::strtod(s.c_str(), &end);
    // Accepted only when something was parsed and nothing is left over: "56.5" gives 56.5 and
    // true, while "56kg" gives false.
    return end != s.c_str() && *end == '\0';
}

// One half of an instance row from column `c`: the horse then the opponent (A's half) or
// the opponent then the horse (B's half).
void PutHalf(Grid& g, int row, int c, const PastRunRecord& r, int slot, const std::string& key,
             bool horseFirst) {
    PastRunEntry e = r.Entry(slot);
    g.SetText(c, row, DateCell(r));
    g.SetText(c + 1, row, TrackCell(r));
    // Each half is ten columns: date, track, then two blocks of four (name, weight, position,
    // time). For A (c=0) the horse sits at 2..5 and the opponent at 6..9; for B (c=16) the
    // opponent sits at 18..21 and the horse at 22..25.
    int own = horseFirst ? c + 2 : c + 6;
    int opp = horseFirst ? c + 6 : c + 2;
    g.SetText(own, row, key);
    g.SetText(own + 1, row, WeightCell(r.At(pr::kCarriedWeight)));
    g.SetText(own + 2, row, PositionCell(r.FinishPosition()));
    g.SetText(own + 3, row, TimeCell(r.FinishTime()));
    g.SetText(opp, row, std::string(e.name));
    g.SetText(opp + 1, row, WeightCell(e.weight));
    // The zero-based slot is shown one-based, so slot 0 reads " 1".
    g.SetText(opp + 2, row, Format("%2d", slot + 1));
    g.SetText(opp + 3, row, TimeCell(e.time));
}

void PutMargins(Grid& g, int row, int c, const Margins& m, bool pt, bool doku) {
    static const std::string mark = Sj(" ○");
    g.SetText(c, row, Format("%4.1f", m.raw));
    g.SetText(c + 1, row, Format("%4.1f", m.corrected));
    g.SetText(c + 2, row, Format("%4.1f", m.comparison));
    g.SetText(c + 3, row, pt ? mark : "");
    g.SetText(c + 4, row, doku ? mark : "");
}

// own is this side's weight and other is the opposing horse's; PutInstanceTexts swaps them for B's
// side.
Margins SideMargins(const PastRunRecord& r, int slot, double own, double other) {
    PastRunEntry e = r.Entry(slot);
    return MarginsOf(TimeTenths(r.FinishTime()), TimeTenths(e.time), r.CarriedWeight(),
                     ToInt(e.weight), own, other);
}

}  // namespace

bool RunPeriod::Admits(const PastRunRecord& r) const {
    int date = StrictDate(r.Date());
    // Both date bounds are strict, and a malformed date (-1) fails the first test.
    return date >= 0 && date < raceDate && date > earliest && r.FinishPosition() >= 1 &&
           r.RegisteredRunners() <= pr::kFieldEntries;
}

RunPeriod RunPeriodOf(DayContext& sh) {
    RaceDay& day = sh.day();
    RunPeriod p;
    p.raceDate = RaceDateOf(day, day.currentRace);
    int period = sh.settings().ReadInteger("DataSpan", "period", kDefaultPeriod);
    // The window's lower bound is the race date moved back by the DataSpan period, kDefaultPeriod
    // when the setting is missing.
    p.earliest = DaysBefore(p.raceDate, period);
    return p;
}

bool ReadPairSides(DayContext& sh, PairSides& p, bool distinctNames) {
    static const std::string noNames = Sj("２頭の馬名の入力をしてください。");
    static const std::string noWeights = Sj("斤量の情報が入力されていません。");
    static const std::string sameNames = Sj("２頭の馬は別の馬名を入力してください。");
    MainFormState& m = sh.main();
    // The checks run in order (names, then weights, then distinct names), and only the first
    // failure is reported.
    if (TrimName(m.edit1).empty() || TrimName(m.edit2).empty()) {
        sh.ui().WarningBeep();
        sh.ui().Inform(noNames);
        return false;
    }
    if (!ReadWeight(m.kinryoALabel, p.weightA) || !ReadWeight(m.kinryoBLabel, p.weightB)) {
        sh.ui().WarningBeep();
        sh.ui().Inform(noWeights);
        return false;
    }
    p.keyA = NameKey(m.edit1);
    p.keyB = NameKey(m.edit2);
    // The keys are compared after NameKey, so names that differ only in trailing padding count as
    // equal.
    if (distinctNames && p.keyA == p.keyB) {
        sh.ui().WarningBeep();
        sh.ui().Inform(sameNames);
        return false;
    }
    return true;
}

void ReportMissingPastRuns(DayContext& sh, const std::string& key) {
    static const std::string missing = Sj("の馬過去走データが見つかりません。");
    sh.ui().Inform(key + missing);
}

bool LoadPastRunsOrReport(DayContext& sh, PastRunFile& f, const std::string& blood,
                          const std::string& key) {
    if (f.Load(sh.folder(), blood)) return true;
    ReportMissingPastRuns(sh, key);
    return false;
}

bool HasName(const PastRunRecord& r, int n, std::string_view key) {
    for (int k = 0; k < n; ++k)
        if (r.Entry(k).name == key) return true;
    return false;
}

std::string CountText(int n) {
    static const std::string t = Sj("該当数：");
    return t + std::to_string(n);
}

InstanceOutcome PutInstanceTexts(Grid& g, int row, const PairSides& p, const PastRunRecord& ra,
                                 int k, const PastRunRecord& rb, int j) {
    Margins a = SideMargins(ra, k, p.weightA, p.weightB);
    Margins b = SideMargins(rb, j, p.weightB, p.weightA);
    // Both sides' comparison values together decide which point marks each side gets in columns
    // 13..14 and 29..30.
    InstanceOutcome o = OutcomeOf(a.comparison, b.comparison);
    PutHalf(g, row, 0, ra, k, p.keyA, true);
    PutMargins(g, row, 10, a, o.ptA, o.dokuPtA);
    PutHalf(g, row, 16, rb, j, p.keyB, false);
    PutMargins(g, row, 26, b, o.ptB, o.dokuPtB);
    return o;
}

void StartComparisonGrid(DayContext& sh) {
    static const std::string tab = Sj("２頭比較");
    ResetComparisonGrid(sh.main().stringGrid6);
    sh.main().activeTab = tab;
}

void FinishComparisonGrid(Grid& g, int rows) {
    static const std::string none = Sj("該当ナシ");
    // With no rows, the message goes into data row 1, which StartComparisonGrid leaves in place.
    // Otherwise the count is set to the heading plus `rows`, which drops the trailing empty row.
    if (rows == 0) {
        g.SetText(0, 1, none);
        StyleComparisonRow(g, 1);
    } else {
        g.SetRowCount(rows + 1);
    }
}

void ShowPairCounts(DayContext& sh, const PairCounts& counts) {
    MainFormState& m = sh.main();
    m.pt1Label = Format("%3d", counts.ptA);
    m.pt2Label = Format("%3d", counts.ptB);
    m.dpt1Label = Format("%3d", counts.dokuPtA);
    m.dpt2Label = Format("%3d", counts.dokuPtB);
}

}  // namespace sorvane
