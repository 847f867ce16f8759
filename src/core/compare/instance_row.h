// The rows of the interactive two-horse comparison grid StringGrid6: the checked input of a
// pair (name keys, today's weights), the period of past runs it uses, and the texts of one
// common-opponent instance. Search2Btn and the appraisal write their rows through these, so
// the two can never show an instance differently.
#pragma once

#include <string>
#include <string_view>

#include "compare/compare_rules.h"
#include "shell/grid.h"
#include "store/past_run_file.h"

namespace sorvane {

class DayContext;

// The pair as the comparison reads it from the main window.
struct PairSides {
    std::string keyA, keyB;  // 18-byte name keys
    double weightA = 0;      // today's carried weights, kilograms
    double weightB = 0;
};

// The past runs the interactive forms use: dated strictly after `earliest` and strictly
// before the race, the horse placed, at most 18 runners.
struct RunPeriod {
    int raceDate = -1;  // yyyymmdd
    int earliest = -1;  // yyyymmdd
    bool Admits(const PastRunRecord& r) const;
};
// The period of the selected race and the DataSpan setting.
RunPeriod RunPeriodOf(DayContext& shell);

// The names and weights of the main window's pair (Edit1, Edit2, the two weight labels);
// false after the warning beep and message when one is missing. With distinctNames, two
// equal names are refused too (the direct comparison).
bool ReadPairSides(DayContext& shell, PairSides& sides, bool distinctNames);
// Loads the horse's past-run file; false after the message
// "<key>の馬過去走データが見つかりません。".
bool LoadPastRunsOrReport(DayContext& shell, PastRunFile& file, const std::string& blood,
                          const std::string& key);
// The message alone, for callers that load the file themselves.
void ReportMissingPastRuns(DayContext& shell, const std::string& key);

// Some of the first n field entries of r is named `key`.
bool HasName(const PastRunRecord& r, int n, std::string_view key);

// "該当数：" + n.
std::string CountText(int n);

// Texts of columns 0..14 (A in record ra against its field entry k) and 16..30 (the same
// opponent, entry j of B's record rb, against B) of row `row`; the outcome of the instance.
// Styles are the caller's: each grid paints its rows its own way.
InstanceOutcome PutInstanceTexts(Grid& g, int row, const PairSides& sides, const PastRunRecord& ra,
                                 int k, const PastRunRecord& rb, int j);

// StringGrid6 emptied to its heading and one data row, and its tab shown.
void StartComparisonGrid(DayContext& shell);
// Ends a run of `rows` rows: the trailing empty row goes, or "該当ナシ" when there was none.
void FinishComparisonGrid(Grid& g, int rows);
// The point labels of the counts, "%3d".
void ShowPairCounts(DayContext& shell, const PairCounts& counts);

}  // namespace sorvane
