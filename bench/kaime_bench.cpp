// The bet window's cost on the largest race: 18 runners with odds of every kind, every horse
// marked ◎, 〇 and ▲, "マルチ" on, so that ３連単 alone has 4896 rows. In one process: the race
// selection (without the bet window), KaimeMake of all eight kinds with stakes and results
// (with the page shown as 単勝 and as 三連単, whose grid then holds every row), and the sort of
// the 4896-row page by a column.
// Usage: kaime_bench [--runs N] [--reps N]
// Each figure is the best of the repetitions (default 20) in CPU time; the machine is shared.
#include <time.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_shell.h"
#include "app/day_load.h"
#include "app/entry_actions.h"
#include "app/later_steps.h"
#include "app/race_select.h"
#include "compare/entry_sort.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "kaime_fixture.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace sorvane;

namespace {

double CpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Best {
    double cpu = 1e9;
    template <class F>
    void Time(F&& step) {
        double c0 = CpuNow();
        step();
        cpu = std::min(cpu, CpuNow() - c0);
    }
    double Ms() const { return cpu * 1000; }
};

// One race of 18 runners with odds of every combination (each horse with `runs` past runs).
void WriteDay(const fs::path& home, int runs) {
    testing::DayWriter w(home, "20240105");
    testing::RaceSpec& race = w.AddRace({.race = 1, .runners = 18});
    std::string o1 = testing::MakeRaceRecord(RecordType::O1, race.date, race.track, 1);
    for (int h = 1; h <= 18; ++h) {
        testing::PutOdds(o1, BetKind::Tan, KaimeLabel(h), 15 + 10 * h, h);
        testing::PutOdds(o1, BetKind::Fuku, KaimeLabel(h), 11 + 3 * h, h);
    }
    const RecordType types[] = {RecordType::O2, RecordType::O3, RecordType::O4, RecordType::O5,
                                RecordType::O6};
    std::string others[5];
    for (int r = 0; r < 5; ++r)
        others[r] = testing::MakeRaceRecord(types[r], race.date, race.track, 1);
    for (int k = 2; k < kBetKinds; ++k) {
        const auto kind = static_cast<BetKind>(k);
        std::string& rec = kind == BetKind::Waku ? o1 : others[k - 3];
        // Odds spread over the range so that sorting has work to do.
        for (int i = 1; i <= CombinationCount(kind); ++i)
            testing::PutOdds(rec, kind, KumiLabel(kind, i), 20 + (i * 7919) % 99000, i);
    }
    w.AddOdds(1, o1);
    for (int r = 0; r < 5; ++r) w.AddOdds(r + 2, others[r]);
    std::string hr = testing::MakeRaceRecord(RecordType::HR, race.date, race.track, 1);
    testing::PutPayout(hr, BetKind::Santan, 0, " 3- 1- 2", 45670, 321);
    testing::PutPayout(hr, BetKind::Umaren, 0, " 1- 3", 1230, 4);
    w.AddPayout(hr);
    for (int h = 1; h <= 18; ++h) {
        std::vector<std::string> lines;
        for (int i = 0; i < runs; ++i)
            lines.push_back(
                testing::MakePastRun({.date = Format("2023%02d%02d", 12 - i / 28 % 12, 28 - i % 28),
                                      .position = i % 12 + 1}));
        w.WritePastRuns(testing::BloodOf(race, h), lines);
    }
    w.Write();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 30;
    int reps = 20;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--runs" || a == "--reps") && i + 1 < argc) {
            (a == "--runs" ? runs : reps) = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: kaime_bench [--runs N] [--reps N]\n");
            return 2;
        }
    }
    testing::TempDir temp;
    const fs::path home = temp.path() / "kaime-home";
    fs::create_directories(home);
    WriteDay(home, runs);

    testing::FakeUi ui;
    FixedClock clock{2024, 2, 1, 12, 0, 0};
    testing::FakePlatform platform;
    testing::FakeLink link;
    AppShell shell(ProgramFolder(home), ShellPorts{ui, clock, platform, link});
    if (!shell.Start()) return 1;
    if (!LoadDay(shell, DayStamp("20240105"), {.ignoreDates = false, .compareAll = false})) {
        std::fprintf(stderr, "the load failed\n");
        return 1;
    }
    KaimeFormState& form = shell.kaimeForm();
    form.multi = KaimeMulti{};  // "マルチ" on
    auto markAll = [&] {
        for (int button = 1; button <= 3; ++button)
            MarkWholeColumn(shell.main().stringGrid4, button);
    };

    Best select, make, makeShown, sortShown;
    for (int rep = 0; rep < reps; ++rep) {
        select.Time([&] { SelectRace(shell, 0); });
        markAll();
        form.page = BetKind::Tan;
        make.Time([&] { KaimeMakeBtn(shell); });
        form.page = BetKind::Santan;
        makeShown.Time([&] { KaimeMakeBtn(shell); });
        sortShown.Time([&] { SortKaimePage(form, BetKind::Santan, 3); });
    }
    const KaimeTable& santan = form.tables[static_cast<size_t>(BetKind::Santan)];
    if (santan.rows.size() != 4896 || !santan.summary.resultReturn) {
        std::fprintf(stderr, "expected 4896 ３連単 rows with a hit, got %zu\n", santan.rows.size());
        return 1;
    }
    std::printf("race: 18 runners, all marked ◎ 〇 ▲, マルチ on; ３連単 rows %zu\n",
                santan.rows.size());
    std::printf("race selection without the bet window: %.2f ms CPU\n", select.Ms());
    std::printf(
        "KaimeMake, eight kinds with stakes and results: %.2f ms CPU (target <= 5 ms), "
        "KaimeMake/selection %.2f\n",
        make.Ms(), make.cpu / select.cpu);
    std::printf("KaimeMake with the 4896-row page shown: %.2f ms CPU\n", makeShown.Ms());
    std::printf("race selection with KaimeMake: %.2f ms CPU (target < 20 ms)\n",
                select.Ms() + make.Ms());
    std::printf(
        "sort of the 4896-row page by オッズ, grid included: %.2f ms CPU (target < 10 ms)\n",
        sortShown.Ms());
    return 0;
}
