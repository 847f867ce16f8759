// The extraction of a pair's adopted instance (ExtractDataBtn) on the appraisal's indexed
// comparison: the key of every candidate row from the fields of its two runs, the best one,
// and its row in the adopted-data grid StringGrid9 with the pair's two cells of the matrix
// StringGrid10.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "compare/pair_index.h"
#include "results/adoption_key.h"
#include "shell/main_form.h"

namespace sorvane {

// The selected race as the keys compare with it: the first character (2 bytes) of its short
// track label (S) and its distance in metres (L).
struct AppraisalTrack {
    std::string surface;
    int distance = 0;
};

// A runner of the appraisal: its runs, read once, and the facts of each run that the keys
// use, taken from the run's cell texts as the comparison grid shows them.
struct AppraisalHorse {
    HorseRuns runs;
    std::vector<std::string> dates;  // column 0 / 16: "yyyy/mm/dd"
    std::vector<int> flags;          // 1 when column 1 / 17 begins with S, else 2
    std::vector<int> distanceDiffs;  // |L - characters 3..6 of column 1 / 17|
    std::vector<int> positions;      // the horse's confirmed position (column 4 / 24)
    std::vector<int> ownTimes;       // the horse's time, tenths of a second
    std::vector<int> entryTimes;     // the field's times, tenths, 18 a run
    // Fills the facts of the loaded runs.
    void Prepare(const AppraisalTrack& track);
    int EntryTime(size_t run, int slot) const {
        return entryTimes[run * pr::kFieldEntries + static_cast<size_t>(slot)];
    }
};

// The key of the best candidate among a pair's instances (row numbers from 1 in their
// order), or none when no row is a candidate.
std::optional<AdoptionKey> AdoptInstance(const AppraisalHorse& a, const AppraisalHorse& b,
                                         int horseA, int horseB,
                                         const std::vector<PairInstance>& instances);

// A cell text read as a decimal number, 0 when it is not one.
double DecimalOf(std::string_view text);

// Writes the adopted instance into the next row of StringGrid9 (row 1 while its cell (0, 1)
// is empty) with the pair and the two margin differences, and those differences into the
// matrix cells (A, B) and (B, A).
void PutAdoptedRow(MainFormState& m, const PairSides& sides, const HorseRuns& a, const HorseRuns& b,
                   const PairInstance& instance, const KeyTail& tail);

}  // namespace sorvane
