/*
 * Runs the two-horse comparison of the analysis panel. PickHorse fills side A first and then side
 * B from a clicked row of StringGrid4, keeping the names in edit1/edit2 and the blood numbers in
 * day.horseIdA/horseIdB. Search2Btn and Search2DirectBtn read past-run files by those blood
 * numbers, so a pick has to come before a comparison. Both fill StringGrid6 one row at a time,
 * letting events run after each row. CopyComparisonResult then copies that grid to the clipboard.
 */
#include "compare/two_horse.h"

#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "compare/compare_rules.h"
#include "compare/comparison_grid.h"
#include "compare/instance_row.h"
#include "raceday/day_context.h"
#include "store/past_run_file.h"
#include "store/records.h"

namespace sorvane {
namespace {

const std::string& EntryTab() {
    static const std::string t = Sj("出馬表");
    return t;
}

}  // namespace

void PickHorse(DayContext& sh, int col, int row) {
    // Only columns 0..2 pick, and row 0 is the header, so clicks elsewhere are ignored.
    if (col < 0 || col > 2 || row < 1) return;
    MainFormState& m = sh.main();
    const Grid& g = m.stringGrid4;
    if (row >= g.RowCount()) return;
    // Column 1 holds the horse number, and horse n's SE record is runner slot n - 1 of the current
    // race.
    int horse = ToInt(g.Text(1, row));
    if (horse < 1 || horse > kMaxRunners) return;  // not a runner's row
    RaceDay& day = sh.day();
    std::string blood(SeRecord(day.runnerTable.At(day.currentRace, horse - 1)).BloodNumber());
    const std::string& name = g.Text(2, row);
    // A is filled while edit1 is blank; afterwards any other name replaces B, and clicking A's own
    // row again changes nothing.
    if (TrimName(m.edit1).empty()) {
        m.edit1 = name;
        m.kinryoALabel = g.Text(5, row);
        day.horseIdA = blood;
    } else if (name != m.edit1) {
        m.edit2 = name;
        m.kinryoBLabel = g.Text(5, row);
        day.horseIdB = blood;
    }
}

void ClearPickedHorses(DayContext& sh) {
    sh.main().edit1.clear();
    sh.main().edit2.clear();
    // Only the two names are emptied; the blood numbers and weight labels keep their old values.
    sh.main().activeTab = EntryTab();
}

void Search2Btn(DayContext& sh) {
    PairSides p;
    if (!ReadPairSides(sh, p, false)) return;
    PastRunFile fa, fb;
    if (!LoadPastRunsOrReport(sh, fa, sh.day().horseIdA, p.keyA)) return;
    if (!LoadPastRunsOrReport(sh, fb, sh.day().horseIdB, p.keyB)) return;
    const RunPeriod period = RunPeriodOf(sh);
    StartComparisonGrid(sh);
    MainFormState& m = sh.main();
    Grid& g = m.stringGrid6;
    m.ctLabel = CountText(0);
    PairCounts counts;
    int rows = 0;
    // Each admitted run of A with runners is taken, skipping races in which both A and B ran,
    // since those are direct meetings.
    for (size_t ia = 0; ia < fa.Count(); ++ia) {
        PastRunRecord ra = fa.Record(ia);
        int n = ra.RegisteredRunners();
        if (!period.Admits(ra) || n < 1) continue;
        if (HasName(ra, n, p.keyA) && HasName(ra, n, p.keyB)) continue;
        for (int k = 0; k < n; ++k) {
            std::string_view x = ra.Entry(k).name;
            // Every other named runner x of that race is looked up in each admitted run of B, and
            // each entry of B's race named x makes one row.
            if (TrimName(x).empty() || x == p.keyA || x == p.keyB) continue;
            for (size_t ib = 0; ib < fb.Count(); ++ib) {
                PastRunRecord rb = fb.Record(ib);
                int mb = rb.RegisteredRunners();
                if (!period.Admits(rb)) continue;
                if (HasName(rb, mb, p.keyA) && HasName(rb, mb, p.keyB)) continue;
                for (int j = 0; j < mb; ++j) {
                    if (rb.Entry(j).name != x) continue;
                    // Data rows are numbered from 1, below the header row.
                    int r = ++rows;
                    Count(counts, PutInstanceTexts(g, r, p, ra, k, rb, j));
                    m.ctLabel = CountText(r);
                    StyleComparisonRow(g, r);
                    // One blank row is always kept below the last row written.
                    g.SetRowCount(r + 2);
                    sh.ui().ProcessEvents();
                }
            }
        }
    }
    // The counts are shown only once, after every row has been added.
    ShowPairCounts(sh, counts);
    FinishComparisonGrid(g, rows);
}

void Search2DirectBtn(DayContext& sh) {
    static const std::string damaged =
        Sj("過去走データの形式が正しくありません。比較を中止しました。");
    PairSides p;
    if (!ReadPairSides(sh, p, true)) return;
    PastRunFile fa;
    if (!LoadPastRunsOrReport(sh, fa, sh.day().horseIdA, p.keyA)) return;
    const RunPeriod period = RunPeriodOf(sh);
    StartComparisonGrid(sh);
    MainFormState& m = sh.main();
    Grid& g = m.stringGrid6;
    int rows = 0;
    for (size_t ia = 0; ia < fa.Count(); ++ia) {
        PastRunRecord ra = fa.Record(ia);
        if (!period.Admits(ra)) continue;
        int n = ra.RegisteredRunners();
        for (int k = 0; k < n; ++k) {
            PastRunEntry e = ra.Entry(k);
            // Only A's file is read: a row is made for each entry of A's races whose name equals
            // B's key.
            if (TrimName(e.name).empty() || e.name != p.keyB) continue;
            int r = ++rows;
            m.ctLabel = CountText(r);
            g.SetText(0, r, DateCell(ra));
            g.SetText(1, r, TrackCell(ra));
            g.SetText(2, r, p.keyA);
            g.SetText(3, r, WeightCell(ra.At(pr::kCarriedWeight)));
            g.SetText(4, r, PositionCell(ra.FinishPosition()));
            g.SetText(5, r, TimeCell(ra.FinishTime()));
            g.SetText(6, r, std::string(e.name));
            g.SetText(7, r, WeightCell(e.weight));
            // Column 8 shows B's 1-based entry slot, k + 1.
            g.SetText(8, r, Format("%2d", k + 1));
            g.SetText(9, r, TimeCell(e.time));
            // B's time minus A's, in seconds: with times of 945 and 950 tenths this gives " 0.5".
            g.SetText(10, r,
                      Format("%4.1f", (TimeTenths(e.time) - TimeTenths(ra.FinishTime())) / 10.0));
            StyleComparisonRow(g, r);
            g.SetRowCount(r + 2);
            sh.ui().ProcessEvents();
        }
    }
    FinishComparisonGrid(g, rows);
    // Records after a short or damaged one are never read; say so rather than show a part.
    if (fa.Damaged()) sh.ui().ShowError(damaged);
}

void CopyComparisonResult(DayContext& sh) {
    static const std::string first = Sj("２頭比較を行ってください。");
    const Grid& g = sh.main().stringGrid6;
    // A grid of at most two rows whose first data cell is blank holds no comparison, so the user
    // is told to run one first.
    if (g.RowCount() <= 2 && IsBlank(g.Text(0, 1))) {
        sh.ui().Beep();
        sh.ui().Inform(first);
        return;
    }
    sh.platform().SetClipboardText(ClipboardText(g));
}

}  // namespace sorvane
