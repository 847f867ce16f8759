// The appraisal's cost on one generated race of 18 runners (153 pairs) whose horses have
// about 100 past runs each and meet the same opponents again and again: KanteBtn as the
// button runs it, against the literal reference (Search2Btn once per pair, which reads both
// files again for every pair and B's records again for every opponent of A), and the share of
// the appraisal spent writing grid texts (the adopted rows and the last pair's comparison).
// Usage: appraisal_bench [--runners N] [--runs N] [--class N] [--reps N] [--reference-pairs N]
//                        [--work DIR]
// Ours is the best of the repetitions (default 3); the reference runs once on
// --reference-pairs pairs spread over the race (default 8) and is scaled to every pair.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "base/fields.h"
#include "compare/comparison_grid.h"
#include "compare/pair_index.h"
#include "compare/two_horse.h"
#include "compare_fixture.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "raceday/race_day.h"
#include "raceday/race_select.h"
#include "results/appraisal.h"
#include "results/appraisal_extract.h"
#include "shell/code_tables.h"
#include "shell/code_tables_format.h"
#include "store/records.h"

namespace fs = std::filesystem;
using namespace sorvane;

namespace {

double Since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The pick of runners a and b (0-based) as the appraisal makes it.
void Pick(AppShell& shell, int a, int b) {
    RaceDay& day = shell.day();
    MainFormState& m = shell.main();
    SeRecord sa(day.runnerTable.At(0, a));
    SeRecord sb(day.runnerTable.At(0, b));
    m.edit1 = std::string(TrimBlanks(StripFullWidthBlanks(sa.HorseName())));
    m.edit2 = std::string(TrimBlanks(StripFullWidthBlanks(sb.HorseName())));
    m.kinryoALabel = WeightCell(sa.CarriedWeightText());
    m.kinryoBLabel = WeightCell(sb.CarriedWeightText());
    day.horseIdA = std::string(sa.BloodNumber());
    day.horseIdB = std::string(sb.BloodNumber());
}

}  // namespace

int main(int argc, char** argv) {
    CompareDayOptions o;
    o.races = 1;
    o.runners = 18;
    o.runsPerHorse = 100;
    int reps = 3;
    int referencePairs = 8;
    fs::path work =
        fs::temp_directory_path() / ("sorvane-appraisal-bench-" + std::to_string(::getpid()));
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const int v = std::atoi(argv[i + 1]);
        if (a == "--runners")
            o.runners = v;
        else if (a == "--runs")
            o.runsPerHorse = v;
        else if (a == "--class")
            o.classSize = v;
        else if (a == "--reps")
            reps = v;
        else if (a == "--reference-pairs")
            referencePairs = v;
        else if (a == "--work")
            work = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    fs::remove_all(work);
    fs::create_directories(work);
    testing::FakeUi ui;
    testing::FakePlatform platform;
    testing::FakeLink link;
    FixedClock clock(2026, 6, 1, 9, 0, 0);
    AppShell shell(ProgramFolder(work), ShellPorts{ui, clock, platform, link});
    RaceDay& day = shell.day();
    GenerateCompareDay(work, day, o);
    day.currentRace = 0;
    MainFormState& m = shell.main();
    SetupMainGrids(m);
    const int n = day.RegisteredRunners(0);
    const int pairs = n * (n - 1) / 2;

    // Ours: the button, on grids as a race selection leaves them.
    double ours = 1e9;
    for (int rep = 0; rep < reps; ++rep) {
        ShapeRaceGrids(m, n);
        auto t0 = std::chrono::steady_clock::now();
        KanteBtn(shell);
        ours = std::min(ours, Since(t0));
    }
    const int adoptedRows = m.stringGrid9.Text(0, 1).empty() ? 0 : m.stringGrid9.RowCount() - 1;
    const int lastRows = m.stringGrid6.RowCount() - 1;

    // The grid texts within it: the adopted rows and the last pair's comparison grid, written
    // again from the same instances.
    std::vector<std::unique_ptr<AppraisalHorse>> horses;
    const RunPeriod period = RunPeriodOf(shell);
    AppraisalTrack track;
    RaRecord ra(day.raceTable.At(0));
    track.surface = TrackSurfaceShort(ra.TrackSurfaceCode()).substr(0, 2);
    track.distance = ra.Distance();
    for (int k = 0; k < n; ++k) {
        horses.push_back(std::make_unique<AppraisalHorse>());
        horses.back()->runs.Load(shell.folder(), SeRecord(day.runnerTable.At(0, k)).BloodNumber(),
                                 period);
        horses.back()->Prepare(track);
    }
    struct Adopted {
        int a, b;
        PairSides sides;
        PairInstance instance;
        KeyTail tail;
    };
    std::vector<Adopted> adopted;
    std::vector<PairInstance> instances;
    long long allInstances = 0;
    PairSides lastSides;
    for (int a = 0; a + 1 < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            Pick(shell, a, b);
            PairSides sides;
            if (!ReadPairSides(shell, sides, false)) continue;
            PairInstances(horses[a]->runs, horses[b]->runs, sides, instances);
            allInstances += static_cast<long long>(instances.size());
            lastSides = sides;
            if (auto best = AdoptInstance(*horses[a], *horses[b], a + 1, b + 1, instances)) {
                KeyTail tail = *ReadKeyTail(AdoptionKeyText(*best));
                adopted.push_back({a, b, sides, instances[tail.row - 1], tail});
            }
        }
    double texts = 1e9;
    for (int rep = 0; rep < reps; ++rep) {
        ShapeRaceGrids(m, n);
        auto t0 = std::chrono::steady_clock::now();
        for (const Adopted& x : adopted)
            PutAdoptedRow(m, x.sides, horses[x.a]->runs, horses[x.b]->runs, x.instance, x.tail);
        PairInstances(horses[n - 2]->runs, horses[n - 1]->runs, lastSides, instances);
        ShowPairComparison(shell, lastSides, horses[n - 2]->runs, horses[n - 1]->runs, instances);
        texts = std::min(texts, Since(t0));
    }

    // The reference: Search2Btn for some pairs spread over the race, scaled to all of them.
    double reference = 0;
    int referenceRun = 0;
    const int step = std::max(1, pairs / std::max(1, referencePairs));
    int index = 0;
    for (int a = 0; a + 1 < n; ++a)
        for (int b = a + 1; b < n; ++b, ++index) {
            if (index % step != 0 || referenceRun >= referencePairs) continue;
            Pick(shell, a, b);
            auto t0 = std::chrono::steady_clock::now();
            Search2Btn(shell);
            reference += Since(t0);
            ++referenceRun;
        }
    const double referenceAll = referenceRun > 0 ? reference / referenceRun * pairs : 0;

    std::printf("race: %d runners, %d pairs, %lld instances (%.0f a pair), %d adopted rows\n", n,
                pairs, allInstances, pairs > 0 ? static_cast<double>(allInstances) / pairs : 0.0,
                adoptedRows);
    std::printf("appraisal (KanteBtn):             %8.3f s\n", ours);
    std::printf(
        "  of it grid texts:               %8.3f s (%.0f%%: %d adopted rows, last pair's"
        " %d rows)\n",
        texts, ours > 0 ? 100 * texts / ours : 0.0, static_cast<int>(adopted.size()), lastRows);
    std::printf("reference (Search2Btn per pair):  %8.3f s (%d pairs run, %.3f s each)\n",
                referenceAll, referenceRun, referenceRun > 0 ? reference / referenceRun : 0.0);
    std::printf("reference / appraisal:            %8.1f x\n",
                ours > 0 ? referenceAll / ours : 0.0);
    fs::remove_all(work);
    return 0;
}
