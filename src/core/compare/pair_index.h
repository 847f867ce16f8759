// A horse's past runs read once for the comparison of many pairs: its records in the period
// and, for every name of their fields, the (record, slot) entries in file and field order.
// A pair's common-opponent instances are then listed through the index, in exactly the
// order the literal comparison (Search2Btn) finds them, without reading B's file again for
// every opponent of A.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/files.h"
#include "compare/instance_row.h"
#include "store/past_run_file.h"

namespace sorvane {

// An entry of a run: the run's index among the horse's runs in the period, the field slot.
struct RunSlot {
    uint32_t run = 0;
    int32_t slot = 0;
};

// One common-opponent instance: entry slotA of A's run runA is the opponent that B met as
// entry slotB of its run runB.
struct PairInstance {
    uint32_t runA = 0;
    int32_t slotA = 0;
    uint32_t runB = 0;
    int32_t slotB = 0;
    bool operator==(const PairInstance&) const = default;
};

class HorseRuns {
  public:
    HorseRuns() = default;
    // The runs are views into the file held here.
    HorseRuns(const HorseRuns&) = delete;
    HorseRuns& operator=(const HorseRuns&) = delete;

    // Reads the horse's file and indexes its runs in the period; false when there is no file
    // (or the blood number names none). Throws FileError when it cannot be read.
    bool Load(const ProgramFolder& folder, std::string_view blood, const RunPeriod& period);

    // Runs in the period, in file order.
    size_t RunCount() const { return runs_.size(); }
    const PastRunRecord& Run(size_t i) const { return runs_[i]; }
    // Registered runners of run i: the entries of its field (at most 18 in the period).
    int Runners(size_t i) const { return runners_[i]; }
    // The entries named name18 (the 18 bytes of a field entry), in run then slot order; null
    // when none.
    const std::vector<RunSlot>* Find(std::string_view name18) const;

  private:
    PastRunFile file_;
    std::vector<PastRunRecord> runs_;
    std::vector<int> runners_;
    std::unordered_map<std::string_view, std::vector<RunSlot>> byName_;
};

// Every common-opponent instance of the pair, in the order of the literal comparison: A's
// runs in file order, the entries of each in field order, then B's entries of the same name
// in file and field order. Runs in which both keys ran are skipped on either side, and so are
// opponents that are blank or named as A or B. `out` is replaced.
void PairInstances(const HorseRuns& a, const HorseRuns& b, const PairSides& sides,
                   std::vector<PairInstance>& out);

// StringGrid6 as Search2Btn leaves it for these instances: the rows and their drawing, the
// count label, the point labels and the comparison tab. Returns the counts.
PairCounts ShowPairComparison(DayContext& shell, const PairSides& sides, const HorseRuns& a,
                              const HorseRuns& b, const std::vector<PairInstance>& instances);

}  // namespace sorvane
