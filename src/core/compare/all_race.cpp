#include "compare/all_race.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/sjis.h"
#include "base/task_pool.h"
#include "base/text_format.h"
#include "compare/compare_engine.h"
#include "compare/race_comparer.h"
#include "compare/ranking.h"
#include "raceday/day_context.h"
#include "raceday/race_select.h"
#include "shell/code_tables.h"
#include "store/records.h"

namespace sorvane {
namespace {

// The race of race slot as the progress window names it: "2024/05/12 大井 11R ".
std::string RaceCaption(const RaceDay& day, int race) {
    const RaRecord ra(day.raceTable.At(race));
    return std::string(ra.YearText()) + "/" + std::string(ra.MonthDay().substr(0, 2)) + "/" +
           std::string(ra.MonthDay().substr(2)) + " " + TrackName(ra.TrackCode()) + " " +
           Format("%d", ra.RaceNumber()) + "R ";
}

// The ranks of a race whose pairs are all compared.
void RankComparedRace(RaceDay& day, int race, int runners) {
    RaceAnalysis& analysis = day.raceAnalysis[static_cast<size_t>(race)];
    RankRace(analysis, runners);
    analysis.compared = 1;
}

}  // namespace

void CompRaceBtn(DayContext& shell, CompareEngine& engine) {
    RaceDay& day = shell.day();
    const int race = day.currentRace;
    if (race < 0 || race >= kMaxRaces) return;
    const int n = day.RegisteredRunners(race);
    if (n <= 0) return;
    engine.ComparePairs(PairsOfRace(day, race));
    RankComparedRace(day, race, n);
}

bool CanCompareAllRaces(DayContext& shell) {
    MainFormState& form = shell.main();
    // Timers run inside the loop; a second run must not start inside the first.
    if (form.waitForm.visible) return false;
    if (form.datListItems.empty()) {
        static const std::string noCard = Sj("出馬表が読み込まれていません。");
        shell.ui().WarningBeep();
        shell.ui().Inform(noCard);
        return false;
    }
    return true;
}

void CompareDayRaces(DayContext& shell, int workers) {
    MainFormState& form = shell.main();
    RaceDay& day = shell.day();
    static const std::string analysing = Sj("【解析中】しばらくお待ちください");
    const int lines = std::min(static_cast<int>(form.datListItems.size()), kMaxRaces);
    WaitFormState& wait = form.waitForm;
    wait = WaitFormState{};
    wait.barMax = lines;
    wait.label1 = analysing;
    for (RaceAnalysis& a : day.raceAnalysis) ResetTallies(a);
    wait.visible = true;

    // The races of the lines, compared on the workers meanwhile; each is taken below
    // as CompRaceBtn takes the current race.
    std::vector<int> races;
    for (int i = 0; i < lines; ++i) races.push_back(RaceSlotOfLine(day, i));
    RaceComparer comparer(shell, workers > 0 ? workers : TaskPool::Processors());
    comparer.SetPairLabelSink([&wait](const std::string& pair) { wait.labelUma = pair; });
    comparer.Start(races);
    for (int i = 0; i < lines; ++i) {
        wait.barPosition = i + 1;
        shell.ui().ProcessEvents();
        // Line i shows the i-th race slot in use (slot i on a day read without gaps).
        const int race = races[static_cast<size_t>(i)];
        if (race < 0) continue;
        wait.label2 = RaceCaption(day, race);
        day.currentRace = race;
        const int n = day.RegisteredRunners(race);
        if (n <= 0) continue;
        comparer.Apply(static_cast<size_t>(i));
        RankComparedRace(day, race, n);
    }
}

void WarnDatesIgnored(DayContext& shell) {
    static const std::string unprocessed =
        Sj("[データ読込時過去走の日付を無視する]が指定してあるのでこの比較結果は"
           "未処理扱いです。");
    shell.ui().WarningBeep();
    shell.ui().Inform(unprocessed);
}

const std::string& CompareStateLabel(const RaceAnalysis& analysis) {
    static const std::string compared = Sj("当レースの集計結果は下記の通りです。");
    static const std::string notCompared =
        Sj("集計が未実行です。「全レース比較」ボタンをクリックして集計してください。");
    return analysis.compared ? compared : notCompared;
}

void KaimeCalcBtn(DayContext& shell) {
    RaceDay& day = shell.day();
    const double ceiling = OddsCeiling(shell.settings());
    for (int race = 0; race < kMaxRaces; ++race) {
        if (!day.SlotInUse(race)) continue;
        const size_t s = static_cast<size_t>(race);
        RankWins(day.raceAnalysis[s], day.oddsValues[s], day.RegisteredRunners(race), ceiling);
    }
}

}  // namespace sorvane
