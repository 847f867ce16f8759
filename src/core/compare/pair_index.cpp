/*
 * Indexes a horse's past runs by entry name, lists a pair's common-opponent instances through two
 * such indexes, and draws those instances into the comparison grid. HorseRuns::Load must succeed
 * before Find or PairInstances are used, since the index starts empty. The instances PairInstances
 * produces feed ShowPairComparison, which turns each into one grid row and adds it to the pair's
 * counts.
 */
#include "compare/pair_index.h"

#include "compare/compare_rules.h"
#include "compare/comparison_grid.h"
#include "raceday/day_context.h"

namespace sorvane {

bool HorseRuns::Load(const ProgramFolder& folder, std::string_view blood, const RunPeriod& period) {
    // Cleared first, so a false return leaves an empty index rather than the previous horse's
    // runs.
    runs_.clear();
    runners_.clear();
    byName_.clear();
    if (!file_.Load(folder, blood)) return false;
    for (size_t i = 0; i < file_.Count(); ++i) {
        PastRunRecord r = file_.Record(i);
        if (!period.Admits(r)) continue;
        const int n = r.RegisteredRunners();
        const auto run = static_cast<uint32_t>(runs_.size());
        runs_.push_back(r);
        runners_.push_back(n);
        // Runs are visited in file order and slots in field order, so each name's list is already
        // in the run-then-slot order Find promises.
        for (int k = 0; k < n; ++k) byName_[r.Entry(k).name].push_back({run, k});
    }
    return true;
}

const std::vector<RunSlot>* HorseRuns::Find(std::string_view name18) const {
    auto it = byName_.find(name18);
    return it == byName_.end() ? nullptr : &it->second;
}

void PairInstances(const HorseRuns& a, const HorseRuns& b, const PairSides& p,
                   std::vector<PairInstance>& out) {
    out.clear();
    // B's runs in which A ran too, once for the pair rather than once per opponent.
    std::vector<char> bothInB(b.RunCount());
    for (size_t i = 0; i < b.RunCount(); ++i)
        bothInB[i] =
            HasName(b.Run(i), b.Runners(i), p.keyA) && HasName(b.Run(i), b.Runners(i), p.keyB);
    for (size_t ia = 0; ia < a.RunCount(); ++ia) {
        const PastRunRecord& ra = a.Run(ia);
        const int n = a.Runners(ia);
        if (n < 1 || (HasName(ra, n, p.keyA) && HasName(ra, n, p.keyB))) continue;
        for (int k = 0; k < n; ++k) {
            std::string_view x = ra.Entry(k).name;
            if (TrimName(x).empty() || x == p.keyA || x == p.keyB) continue;
            const std::vector<RunSlot>* met = b.Find(x);
            if (!met) continue;
            for (const RunSlot& s : *met)
                if (!bothInB[s.run]) out.push_back({static_cast<uint32_t>(ia), k, s.run, s.slot});
        }
    }
}

PairCounts ShowPairComparison(DayContext& sh, const PairSides& p, const HorseRuns& a,
                              const HorseRuns& b, const std::vector<PairInstance>& instances) {
    StartComparisonGrid(sh);
    MainFormState& m = sh.main();
    Grid& g = m.stringGrid6;
    const int rows = static_cast<int>(instances.size());
    // Sized once: the literal form grows the grid a row at a time to the same shape.
    if (rows > 0) g.SetRowCount(rows + 1);
    PairCounts counts;
    for (int r = 1; r <= rows; ++r) {
        const PairInstance& i = instances[static_cast<size_t>(r - 1)];
        Count(counts, PutInstanceTexts(g, r, p, a.Run(i.runA), i.slotA, b.Run(i.runB), i.slotB));
        StyleComparisonRow(g, r);
    }
    m.ctLabel = CountText(rows);
    ShowPairCounts(sh, counts);
    FinishComparisonGrid(g, rows);
    return counts;
}

}  // namespace sorvane
