/*
 * Turns a pair's comparison instances into one adopted row. Prepare caches, for each loaded run,
 * the date, surface flag, distance difference, position and times that the keys need.
 * AdoptInstance builds an AdoptionKey for each candidate instance and keeps the least one.
 * PutAdoptedRow writes that instance into StringGrid9 and its margin differences into
 * StringGrid10. Prepare must run on both horses before AdoptInstance, which indexes the cached
 * vectors by each instance's run numbers. A returned key's date is a view into a horse's dates
 * vector, so that horse must outlive the key.
 */
#include "results/appraisal_extract.h"

#include <cstdlib>

#include "base/fields.h"
#include "base/text_format.h"
#include "compare/comparison_grid.h"
#include "results/appraisal_paint.h"

namespace sorvane {

void AppraisalHorse::Prepare(const AppraisalTrack& track) {
    const size_t n = runs.RunCount();
    dates.resize(n);
    flags.resize(n);
    distanceDiffs.resize(n);
    positions.resize(n);
    ownTimes.resize(n);
    // entryTimes is flat, with kFieldEntries slots per run, as EntryTime indexes it. It is
    // zero-filled, so slots past a run's field read 0.
    entryTimes.assign(n * pr::kFieldEntries, 0);
    for (size_t i = 0; i < n; ++i) {
        const PastRunRecord& r = runs.Run(i);
        const std::string trackCell = TrackCell(r);
        dates[i] = DateCell(r);
        // Compares the cell's first two bytes with the selected race's surface text. A cell
        // shorter than two bytes gives a shorter text, and so flag 2.
        flags[i] = trackCell.substr(0, 2) == track.surface ? 1 : 2;
        // The min keeps substr's start within the cell, so a cell shorter than 2 bytes does not
        // throw. Example: the selected race is 1600 and the cell reads 1400 from offset 2, giving
        // 200.
        distanceDiffs[i] = std::abs(
            track.distance - ToInt(trackCell.substr(std::min<size_t>(2, trackCell.size()), 4)));
        positions[i] = ToInt(PositionCell(r.FinishPosition()));
        ownTimes[i] = TimeTenths(r.FinishTime());
        for (int k = 0; k < runs.Runners(i); ++k)
            entryTimes[i * pr::kFieldEntries + static_cast<size_t>(k)] =
                TimeTenths(r.Entry(k).time);
    }
}

std::optional<AdoptionKey> AdoptInstance(const AppraisalHorse& a, const AppraisalHorse& b,
                                         int horseA, int horseB,
                                         const std::vector<PairInstance>& instances) {
    std::optional<AdoptionKey> best;
    for (size_t i = 0; i < instances.size(); ++i) {
        const PairInstance& x = instances[i];
        const int pa = a.positions[x.runA];
        // The opponent's position in B's race is taken as its slot number plus one; A's slot plus
        // one is passed to AdoptionClass the same way.
        const int pc = x.slotB + 1;
        const int pd = b.positions[x.runB];
        // Columns 10 and 26 read alike exactly when the raw margins are the same number of
        // tenths: each is "%4.1f" of a whole number of tenths.
        const int rawA = a.EntryTime(x.runA, x.slotA) - a.ownTimes[x.runA];
        const int rawB = b.EntryTime(x.runB, x.slotB) - b.ownTimes[x.runB];
        const char cls = AdoptionClass(pa, x.slotA + 1, pc, pd, rawA == rawB);
        if (cls == 0) continue;
        AdoptionKey k;
        k.cls = cls;
        k.fa = a.flags[x.runA];
        k.da = a.distanceDiffs[x.runA];
        k.fb = b.flags[x.runB];
        k.db = b.distanceDiffs[x.runB];
        k.a = pa;
        k.c = pc;
        k.date = LeadsWithB(cls) ? b.dates[x.runB] : a.dates[x.runA];
        k.horseA = horseA;
        k.horseB = horseB;
        // Row numbers count from 1 in the order of the instances. KanteBtn subtracts 1 from the
        // row that ReadKeyTail gives back to index them.
        k.row = static_cast<int>(i) + 1;
        // Each candidate has its own row number, so no two keys tie and the least key is the same
        // whatever the scan order.
        if (!best || AdoptionKeyLess(k, *best)) best = k;
    }
    return best;
}

double DecimalOf(std::string_view text) {
    const std::string t(TrimBlanks(text));
    if (t.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // strtod must consume the whole trimmed text, so "1.5x" or "x" reads 0.
    return end == t.c_str() || *end != '\0' ? 0 : v;
}

void PutAdoptedRow(MainFormState& m, const PairSides& sides, const HorseRuns& a, const HorseRuns& b,
                   const PairInstance& x, const KeyTail& tail) {
    Grid& g = m.stringGrid9;
    int row = 1;
    // Row 1 is reused while its column 0 is empty; otherwise a row is appended. Example: with 4
    // rows and row 1 filled, the row written is 4 and the count becomes 5.
    if (g.RowCount() < 2) g.SetRowCount(2);
    if (!g.Text(0, 1).empty()) {
        row = g.RowCount();
        g.SetRowCount(row + 1);
    }
    PutInstanceTexts(g, row, sides, a.Run(x.runA), x.slotA, b.Run(x.runB), x.slotB);
    g.SetText(kComparisonSeparator, row, std::string());
    // The differences are read back from the written cells 26 and 10, so they follow those cells'
    // rounding. Example: 1.2 and 0.5 give ahead 0.7 and behind -0.7.
    const double ahead = DecimalOf(g.Text(26, row)) - DecimalOf(g.Text(10, row));
    const double behind = DecimalOf(g.Text(10, row)) - DecimalOf(g.Text(26, row));
    g.SetText(31, row, tail.pair);
    g.SetText(32, row, Format("%5.1f", ahead));
    g.SetText(33, row, Format("%5.1f", behind));
    StyleAdoptedRow(g, row);
    // Matrix cells are written only for positive horse numbers. SetText takes the column first, so
    // ahead goes to column A, row B.
    if (tail.horseA > 0 && tail.horseB > 0) {
        Grid& matrix = m.stringGrid10;
        matrix.SetText(tail.horseA, tail.horseB, Format("%5.1f", ahead));
        matrix.SetText(tail.horseB, tail.horseA, Format("%5.1f", behind));
        StyleMatrixCell(matrix, tail.horseA, tail.horseB);
        StyleMatrixCell(matrix, tail.horseB, tail.horseA);
    }
}

}  // namespace sorvane
