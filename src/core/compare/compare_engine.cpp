/*
 * Compares two runners of a race from their horse histories and writes the counts into the race's
 * analysis. Search2Ba and Search2BaDirect each report the pair to the label sink and pump events,
 * then fill in the counts or the direct meetings. OutcomeOf does both in one pass and stores the
 * result in a PairOutcome instead of the day. Histories are cached per blood number and live in
 * the engine's memory, with names held in one shared name table, so Forget must drop the histories
 * before it releases that memory.
 */
#include "compare/compare_engine.h"

#include <algorithm>
#include <vector>

#include "raceday/day_context.h"
#include "raceday/race_day.h"
#include "shell/code_tables.h"
#include "store/records.h"

namespace sorvane {
namespace {

// A pair is compared only when both name keys are non-blank and differ, so a runner is never
// compared with one of the same name.
bool Comparable(const NameKeyBytes& keyA, const NameKeyBytes& keyB) {
    return !keyA.blank && !keyB.blank && keyA.bytes != keyB.bytes;
}

// Every entry with B's name in a qualifying record of A is one meeting.
int Meetings(const DayGroups& a, int nameB) {
    // The seqLen of B's name group inside A's groups is the meeting count; when there is no group,
    // the two never met.
    const NameGroup* g = a.Find(nameB);
    return g ? g->seqLen : 0;
}

// Race, pair and both horse numbers must fall within the fixed table sizes, because
// WritePairCounts indexes with them minus one.
bool ValidSlots(const PairArgs& p) {
    return p.race >= 0 && p.race < kMaxRaces && p.pair >= 1 && p.pair <= kMaxPairs &&
           p.horseA >= 1 && p.horseA <= kMaxRunners && p.horseB >= 1 && p.horseB <= kMaxRunners;
}

}  // namespace

CompareEngine::CompareEngine(DayContext& shell) : shell_(shell), pump_(shell.ui()) {}
CompareEngine::~CompareEngine() = default;

// The map entry is created empty on the first lookup and then filled with a new history, so each
// blood number is loaded once until Forget; later calls return the same object.
HorseHistory& CompareEngine::History(const std::string& blood) {
    auto& slot = histories_[blood];
    if (!slot)
        slot =
            std::make_unique<HorseHistory>(shell_.folder(), blood, names_, readBuffer_, &memory_);
    return *slot;
}

// The scratch name array grows to the name table's current size before grouping, since noting
// names can enlarge the table; it never shrinks.
const DayGroups& CompareEngine::Groups(HorseHistory& h, int raceDate) {
    if (groupScratch_.names.size() < static_cast<size_t>(names_.Size()))
        groupScratch_.names.resize(static_cast<size_t>(names_.Size()));
    return h.Groups(raceDate, groupScratch_, &memory_);
}

std::string PairLabel(const PairArgs& p) { return NameKey(p.nameA) + "vs" + NameKey(p.nameB); }

// Labels the pair and pumps the UI before any validity check, so skipped pairs are shown too and
// the window keeps responding.
void CompareEngine::ShowPair(const PairArgs& p) {
    if (labelSink_) labelSink_(PairLabel(p));
    pump_.Pump();
}

void CompareEngine::Search2Ba(const PairArgs& p) {
    ShowPair(p);
    if (!ValidSlots(p)) return;
    PairCounts counts;
    // Nothing is written when CountOf fails, so the race keeps the tallies it already held; last_
    // holds the most recent successful count.
    if (!CountOf(p, RaceDateOf(shell_.day(), p.race), counts)) return;
    last_ = counts;
    WritePairCounts(shell_.day(), p, counts);
}

bool CompareEngine::CountOf(const PairArgs& p, int raceDate, PairCounts& counts) {
    const NameKeyBytes keyA(p.nameA);
    const NameKeyBytes keyB(p.nameB);
    // Both carried weights must be positive; because the test is negated, a NaN weight is rejected
    // as well.
    if (!ValidSlots(p) || !Comparable(keyA, keyB) || !(p.weightA > 0) || !(p.weightB > 0))
        return false;
    HorseHistory& a = History(p.idA);
    HorseHistory& b = History(p.idB);
    if (!a.Found() || !b.Found()) return false;
    counts = CountFound(p, keyA, keyB, a, b, raceDate, nullptr);
    return true;
}

PairCounts CompareEngine::CountFound(const PairArgs& p, const NameKeyBytes& keyA,
                                     const NameKeyBytes& keyB, HorseHistory& a, HorseHistory& b,
                                     int raceDate, int* meetings) {
    // Both horses' own names are noted first so that the Find calls below can resolve them.
    a.NoteOwnName(keyA.view(), names_);
    b.NoteOwnName(keyB.view(), names_);
    const int idA = names_.Find(keyA.view());
    const int idB = names_.Find(keyB.view());
    const DayGroups& ga = Groups(a, raceDate);
    const DayGroups& gb = Groups(b, raceDate);
    // Meetings are filled in only when the caller passes a pointer; here only OutcomeOf does so.
    if (meetings) *meetings = Meetings(ga, idB);
    return CountPair({&a, &ga, idA, p.weightA}, {&b, &gb, idB, p.weightB}, raceDate,
                     static_cast<size_t>(names_.Size()), scratch_);
}

// So-points are points plus doku points for each side. The higher side gets a win and the other a
// loss, and equal so-points give neither. Each horse's winPt gets its own so-points and its lossPt
// the opponent's. For example, with soA 5 and soB 3, A wins, winPt[A] += 5, lossPt[B] += 5,
// winPt[B] += 3 and lossPt[A] += 3. The tallies only add up, so a race must be reset before it is
// counted again.
void WritePairCounts(RaceDay& day, const PairArgs& p, const PairCounts& c) {
    RaceAnalysis& an = day.raceAnalysis[static_cast<size_t>(p.race)];
    const size_t pi = static_cast<size_t>(p.pair - 1);
    const size_t ha = static_cast<size_t>(p.horseA - 1);
    const size_t hb = static_cast<size_t>(p.horseB - 1);
    const int soA = c.ptA + c.dokuPtA;
    const int soB = c.ptB + c.dokuPtB;
    an.pairCount[pi] = c.instances;
    an.pairPtA[pi] = c.ptA;
    an.pairPtB[pi] = c.ptB;
    an.pairDokuPtA[pi] = c.dokuPtA;
    an.pairDokuPtB[pi] = c.dokuPtB;
    an.pairSoPtA[pi] = soA;
    an.pairSoPtB[pi] = soB;
    if (soA > soB) {
        ++an.wins[ha];
        ++an.pairWinA[pi];
        ++an.losses[hb];
    } else if (soB > soA) {
        ++an.wins[hb];
        ++an.pairWinB[pi];
        ++an.losses[ha];
    }
    an.winPt[ha] += soA;
    an.lossPt[hb] += soA;
    an.winPt[hb] += soB;
    an.lossPt[ha] += soB;
}

void WritePairDirect(RaceDay& day, const PairArgs& p, int meetings) {
    day.raceAnalysis[static_cast<size_t>(p.race)].pairDirect[static_cast<size_t>(p.pair - 1)] =
        meetings;
}

void CompareEngine::Search2BaDirect(const PairArgs& p) {
    ShowPair(p);
    if (!ValidSlots(p)) return;
    int meetings = 0;
    if (DirectOf(p, RaceDateOf(shell_.day(), p.race), meetings))
        WritePairDirect(shell_.day(), p, meetings);
}

// Only A's history is needed, since B's meetings are looked up by name in A's groups. A name the
// table has never seen counts as 0 meetings rather than as a failure.
bool CompareEngine::DirectOf(const PairArgs& p, int raceDate, int& meetings) {
    const NameKeyBytes keyA(p.nameA);
    const NameKeyBytes keyB(p.nameB);
    if (!ValidSlots(p) || !Comparable(keyA, keyB)) return false;
    HorseHistory& a = History(p.idA);
    if (!a.Found()) return false;
    const int idB = names_.Find(keyB.view());
    meetings = idB == NameTable::kNoName ? 0 : Meetings(Groups(a, raceDate), idB);
    return true;
}

void CompareEngine::OutcomeOf(const PairArgs& p, int raceDate, PairOutcome& o) {
    // The steps of CountOf and DirectOf in their order: A's file, then B's when the pair is
    // counted; the meetings are those of B's group in A's, found by the count.
    const NameKeyBytes keyA(p.nameA);
    const NameKeyBytes keyB(p.nameB);
    if (!ValidSlots(p) || !Comparable(keyA, keyB)) return;
    HorseHistory& a = History(p.idA);
    // When both weights are positive and both histories are found, one CountFound call gives the
    // counts and the meetings together. Otherwise the pair falls back to DirectOf and counted
    // stays untouched.
    if (p.weightA > 0 && p.weightB > 0) {
        HorseHistory& b = History(p.idB);
        if (a.Found() && b.Found()) {
            int meetings = 0;
            o.counts = CountFound(p, keyA, keyB, a, b, raceDate, &meetings);
            o.counted = true;
            o.meetings = meetings;
            o.direct = true;
            return;
        }
    }
    o.direct = DirectOf(p, raceDate, o.meetings);
}

// Clears the cache, the memory and the names together, so later histories start from an empty name
// table.
void CompareEngine::Forget() {
    histories_.clear();  // before the memory they live in
    memory_.release();
    names_.Clear();
}

// Each pair is counted first and its direct meetings taken after, in the order of the pairs; both
// steps report the pair, so each label is shown twice.
void CompareEngine::ComparePairs(const std::vector<PairArgs>& pairs) {
    for (const PairArgs& p : pairs) {
        Search2Ba(p);
        Search2BaDirect(p);
    }
}

namespace {

// Horse numbers are the slot index plus one, and the carried weight is divided by 10, so a record
// value of 550 becomes 55.0.
PairArgs PairOfRecords(std::string_view seA, std::string_view seB, int race, int i, int j) {
    const SeRecord a(seA);
    const SeRecord b(seB);
    PairArgs pair;
    pair.nameA = std::string(a.ShortName());
    pair.nameB = std::string(b.ShortName());
    pair.idA = std::string(a.BloodNumber());
    pair.idB = std::string(b.BloodNumber());
    pair.horseA = i + 1;
    pair.horseB = j + 1;
    pair.race = race;
    pair.pair = PairNumber(i + 1, j + 1);
    pair.weightA = a.CarriedWeight() / 10.0;
    pair.weightB = b.CarriedWeight() / 10.0;
    return pair;
}

// The pairs of a race of n runners, i < j with i outer, from the SE record of each slot.
template <class SeOf>
std::vector<PairArgs> PairsOf(int race, int n, const SeOf& seOf) {
    std::vector<PairArgs> pairs;
    // A race of n runners has n(n-1)/2 pairs; for example, 16 runners give 120.
    if (n > 1) pairs.reserve(static_cast<size_t>(n * (n - 1) / 2));
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            pairs.push_back(PairOfRecords(seOf(i), seOf(j), race, i, j));
    return pairs;
}

}  // namespace

PairArgs PairOfRunners(const RaceDay& day, int race, int i, int j) {
    return PairOfRecords(day.runnerTable.At(race, i), day.runnerTable.At(race, j), race, i, j);
}

std::vector<PairArgs> PairsOfRace(const RaceDay& day, int race) {
    return PairsOf(race, day.RegisteredRunners(race),
                   [&](int i) { return day.runnerTable.At(race, i); });
}

std::vector<PairArgs> PairsOfRecords(int race, std::string_view ra,
                                     const std::vector<std::string>& se) {
    // The runner count is the RA record's registered runners clamped to 0..kMaxRunners, then
    // capped by the number of SE records supplied, so a short record list is never indexed past
    // its end.
    const int n = std::min(std::clamp(RaRecord(ra).RegisteredRunners(), 0, kMaxRunners),
                           static_cast<int>(se.size()));
    return PairsOf(race, n, [&](int i) { return std::string_view(se[static_cast<size_t>(i)]); });
}

}  // namespace sorvane
