// The appraisal against the design done literally on generated race days, faults included
// (missing and damaged files, damaged dates, runner counts above 18, a weight of 0, two
// runners under one name): every pair picked and compared by Search2Btn and its instance
// taken by the text keys from that grid. The adopted rows, the matrix, the comparison grid
// left at the end and the messages must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "compare/comparison_grid.h"
#include "compare/two_horse.h"
#include "compare_fixture.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "literal_extraction.h"
#include "raceday/race_day.h"
#include "raceday/race_select.h"
#include "results/appraisal.h"
#include "shell/code_tables.h"
#include "shell/code_tables_format.h"
#include "store/records.h"
#include "temp_dir.h"

namespace sorvane::testing {
namespace {

// Texts lists cells row by row, so cell (c, r) sits at index r × ColCount + c.
std::vector<std::string> Texts(const Grid& g) {
    std::vector<std::string> out;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) out.push_back(g.Text(c, r));
    return out;
}

// Where two grids' texts first differ, for a readable failure ("" when they do not).
std::string FirstDifference(const Grid& got, const std::vector<std::string>& gotTexts,
                            const Grid& want) {
    const std::vector<std::string> w = Texts(want);
    if (gotTexts == w) return {};
    // With 34 columns, index 70 is reported as cell 2,2.
    for (size_t i = 0; i < std::min(gotTexts.size(), w.size()); ++i)
        if (gotTexts[i] != w[i])
            return "cell " + std::to_string(i % static_cast<size_t>(got.ColCount())) + "," +
                   std::to_string(i / static_cast<size_t>(got.ColCount())) + ": '" +
                   Utf8FromSjis(gotTexts[i]) + "' against '" + Utf8FromSjis(w[i]) + "'";
    return "sizes " + std::to_string(gotTexts.size()) + " against " + std::to_string(w.size());
}

// The messages with each missing file named once: the appraisal reports it once per run.
std::vector<std::string> OncePerFile(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    std::set<std::string> missing;
    for (const std::string& c : calls) {
        // Only missing-file messages are deduplicated; all others keep their repeats and order.
        const bool file = c.find("の馬過去走データが見つかりません。") != std::string::npos;
        if (file && !missing.insert(c).second) continue;
        out.push_back(c);
    }
    return out;
}

TEST(AppraisalIdentity, GeneratedDaysWithFaults) {
    // Each seed gets a fresh folder, shell and fakes, so no state carries between seeds.
    for (uint32_t seed : {1u, 2u, 3u}) {
        TempDir dir;
        FakeUi ui;
        FakePlatform platform;
        FakeLink link;
        FixedClock clock(2026, 6, 1, 9, 0, 0);
        AppShell shell(ProgramFolder(dir.path()), ShellPorts{ui, clock, platform, link});
        CompareDayOptions o;
        o.races = 3;
        o.runners = 9;
        o.runsPerHorse = 30;
        o.classSize = 20;
        o.seed = seed;
        o.faults = true;
        RaceDay& day = shell.day();
        GenerateCompareDay(dir.path(), day, o);
        MainFormState& m = shell.main();
        SetupMainGrids(m);
        int adopted = 0;
        for (int race = 0; race < o.races; ++race) {
            std::string ra(day.raceTable.At(race));
            // Every race gets distance 1400 and alternating surface codes; the same 1400 is given
            // to LiteralExtraction below.
            PutField(ra, 697, "1400");
            PutField(ra, 705, race % 2 ? "17" : "24");
            day.raceTable.Put(race, ra);
            day.currentRace = race;
            const int n = day.RegisteredRunners(race);
            // The grids are shaped before KanteBtn and again before the literal pass, so both
            // start from the same empty grids.
            ShapeRaceGrids(m, n);
            ui.calls.clear();
            KanteBtn(shell);
            const std::vector<std::string> rows = Texts(m.stringGrid9);
            const std::vector<std::string> matrix = Texts(m.stringGrid10);
            const std::vector<std::string> last = Texts(m.stringGrid6);
            const std::vector<std::string> calls = ui.calls;

            ShapeRaceGrids(m, n);
            ui.calls.clear();
            const std::string s = TrackSurfaceShort(RaRecord(ra).TrackSurfaceCode()).substr(0, 2);
            // want and wantMatrix are the grids KanteBtn filled, already captured as texts, so the
            // literal pass rebuilds its expectation in them.
            Grid& want = m.stringGrid9;
            Grid& wantMatrix = m.stringGrid10;
            // Every pair once with a < b, using 1-based runner numbers; the runner table is
            // indexed from 0.
            for (int a = 1; a < n; ++a)
                for (int b = a + 1; b <= n; ++b) {
                    SeRecord sa(day.runnerTable.At(race, a - 1));
                    SeRecord sb(day.runnerTable.At(race, b - 1));
                    m.edit1 = std::string(TrimBlanks(StripFullWidthBlanks(sa.HorseName())));
                    m.edit2 = std::string(TrimBlanks(StripFullWidthBlanks(sb.HorseName())));
                    m.kinryoALabel = WeightCell(sa.CarriedWeightText());
                    m.kinryoBLabel = WeightCell(sb.CarriedWeightText());
                    day.horseIdA = std::string(sa.BloodNumber());
                    day.horseIdB = std::string(sb.BloodNumber());
                    const size_t before = ui.calls.size();
                    Search2Btn(shell);
                    // Any UI message from Search2Btn means the pair was not compared.
                    if (ui.calls.size() != before) continue;  // not compared: nothing adopted
                    auto row = LiteralExtraction(m.stringGrid6, s, 1400, a, b);
                    if (!row) continue;
                    // The first adopted row fills row 1 while it is empty; later rows each add a
                    // row.
                    const int r = want.Text(0, 1).empty() ? 1 : want.RowCount();
                    if (r > 1) want.SetRowCount(r + 1);
                    for (int c = 0; c < 34; ++c) want.SetText(c, r, (*row)[static_cast<size_t>(c)]);
                    // Columns 32 and 33 go to the matrix at (a, b) and (b, a).
                    wantMatrix.SetText(a, b, (*row)[32]);
                    wantMatrix.SetText(b, a, (*row)[33]);
                    ++adopted;
                }
            const std::string where =
                "seed " + std::to_string(seed) + " race " + std::to_string(race);
            // The grid passed first only supplies the column count for the reported cell.
            EXPECT_EQ(FirstDifference(want, rows, want), "") << where;
            EXPECT_EQ(FirstDifference(wantMatrix, matrix, wantMatrix), "") << where;
            EXPECT_EQ(FirstDifference(m.stringGrid6, last, m.stringGrid6), "") << where;
            // KanteBtn's messages must equal those of the pairwise pass with repeated missing-file
            // messages dropped.
            EXPECT_EQ(calls, OncePerFile(ui.calls)) << "seed " << seed << " race " << race;
        }
        // Three races of nine runners give 3 × 36 = 108 pairs per seed, of which more than 50 must
        // be adopted.
        EXPECT_GT(adopted, 50) << "seed " << seed;
    }
}

}  // namespace
}  // namespace sorvane::testing
