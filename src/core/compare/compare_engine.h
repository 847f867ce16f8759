// The pair comparison through common opponents (Search2Ba) and the direct-meeting count
// (Search2BaDirect), writing into the race's analysis record.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/bulk_memory.h"
#include "compare/compare_rules.h"
#include "compare/horse_history.h"
#include "compare/paced_pump.h"
#include "compare/pair_count.h"

namespace sorvane {

class DayContext;

// One pair of runners of a race, A the one with the lower runner slot.
struct PairArgs {
    std::string nameA;  // horse names as in the SE record (Shift-JIS)
    std::string nameB;
    std::string idA;  // blood registration numbers, 10 characters
    std::string idB;
    int horseA = 0;  // horse numbers 1..18
    int horseB = 0;
    int race = 0;        // race slot 0..95
    int pair = 0;        // pair number 1..153
    double weightA = 0;  // today's carried weights, kilograms
    double weightB = 0;
};

class RaceDay;
// The pair of runner slots i < j of a race as the race comparison hands it to the engine: the
// names and numbers of their SE records, the pair number and today's weights in kilograms.
PairArgs PairOfRunners(const RaceDay& day, int race, int i, int j);
// Every pair of a race's runners in the order the race comparison takes them: runner slots
// i < j, i outer.
std::vector<PairArgs> PairsOfRace(const RaceDay& day, int race);
// The same from copies of the race's records: its RA record and the SE records of its
// runner slots 0, 1, ... (as many as the RA record registers, at most 18).
std::vector<PairArgs> PairsOfRecords(int race, std::string_view ra,
                                     const std::vector<std::string>& se);
// What the progress window's LabelUma shows for a pair: A's name key + "vs" + B's.
std::string PairLabel(const PairArgs& pair);
// The writes of Search2Ba and Search2BaDirect into the race's analysis record.
void WritePairCounts(RaceDay& day, const PairArgs& pair, const PairCounts& counts);
void WritePairDirect(RaceDay& day, const PairArgs& pair, int meetings);
// What Search2Ba and Search2BaDirect write for one pair: the counts when it is compared, the
// meetings when they are counted.
struct PairOutcome {
    bool counted = false;
    PairCounts counts;
    bool direct = false;
    int meetings = 0;
};

// Compares the pairs of one run of comparisons (a race, say) on data read once; it lives no
// longer than that run, so files changed between runs are read afresh. Each horse's past-run
// file is read and indexed the first time a pair needs it. One thread at a time.
class CompareEngine {
  public:
    explicit CompareEngine(DayContext& shell);
    CompareEngine(const CompareEngine&) = delete;
    CompareEngine& operator=(const CompareEngine&) = delete;
    ~CompareEngine();

    // The race date is that of the pair's race slot; nothing is written for a pair with a
    // blank name, equal keys, a weight not above 0 or a missing file.
    void Search2Ba(const PairArgs& pair);
    // PairDirect of the pair: meetings of A and B in A's file before the race date.
    void Search2BaDirect(const PairArgs& pair);
    // What Search2Ba and Search2BaDirect would write for a pair whose race is on raceDate,
    // without showing or writing anything and without reading the day; false when they write
    // nothing. A file that cannot be read throws, as there.
    bool CountOf(const PairArgs& pair, int raceDate, PairCounts& counts);
    bool DirectOf(const PairArgs& pair, int raceDate, int& meetings);
    // CountOf and then DirectOf into `outcome`, which starts cleared, with the keys and
    // histories found once. `counted` is set before anything that may throw afterwards.
    void OutcomeOf(const PairArgs& pair, int raceDate, PairOutcome& outcome);
    // Drops every history and name read so far, keeping the memory for the next ones: an
    // engine that compares race after race on a worker keeps only one race's data at a time.
    void Forget();
    // Search2Ba and Search2BaDirect of every pair, one pair after the other.
    void ComparePairs(const std::vector<PairArgs>& pairs);

    // Receives A's key + "vs" + B's key before every pair (the progress window's LabelUma).
    void SetPairLabelSink(std::function<void(const std::string&)> sink) {
        labelSink_ = std::move(sink);
    }
    // Whether opponents with every margin timed are counted in one call where the processor
    // can (the default); the counts are the same either way (for tests and tools).
    void SetOneCallCounting(bool on) { scratch_.inOneCall = on; }
    // The counts of the last Search2Ba that compared (for tests and tools).
    const PairCounts& LastCounts() const { return last_; }

  private:
    // The counts of a pair whose files are both found; with `meetings`, also the entries of
    // B's name in A's qualifying records (what DirectOf counts).
    PairCounts CountFound(const PairArgs& p, const NameKeyBytes& keyA, const NameKeyBytes& keyB,
                          HorseHistory& a, HorseHistory& b, int raceDate, int* meetings);
    HorseHistory& History(const std::string& blood);
    const DayGroups& Groups(HorseHistory& h, int raceDate);
    void ShowPair(const PairArgs& p);

    DayContext& shell_;
    NameTable names_;
    // The histories' memory, declared before them so that it outlives them.
    BulkArena memory_;
    std::unordered_map<std::string, std::unique_ptr<HorseHistory>> histories_;
    std::function<void(const std::string&)> labelSink_;
    PacedPump pump_;
    PairCounts last_;
    GroupScratch groupScratch_;
    FileBuffer readBuffer_;
    PairScratch scratch_;
};

}  // namespace sorvane
