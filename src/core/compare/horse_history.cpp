#include "compare/horse_history.h"

#include <algorithm>
#include <cstring>

#include "base/fields.h"
#include "compare/compare_rules.h"
#include "compare/margin_order.h"
#include "store/past_run_file.h"

namespace sorvane {
namespace {

// ToInt of a field, quicker for the usual all-digit text (same result for any text).
int FieldNumber(std::string_view t) {
    int v = 0;
    for (char c : t) {
        unsigned d = static_cast<unsigned>(c - '0');
        if (d > 9) return ToInt(t);
        v = v * 10 + static_cast<int>(d);
    }
    return t.empty() ? 0 : v;
}

// TimeTenths with FieldNumber.
int Tenths(std::string_view t) {
    if (t.empty()) return 0;
    return FieldNumber(t.substr(0, 1)) * 600 + FieldNumber(t.substr(1, 3));
}

// Tenths of a 4-byte time field in place: the usual four digits read as one word, anything
// else the slow way (same result for any bytes).
int Tenths4(const char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    // Every byte 0x30..0x39: high nibble 3, and adding 6 leaves it 3 (no byte carries).
    if ((w & 0xF0F0F0F0u) == 0x30303030u && ((w + 0x06060606u) & 0xF0F0F0F0u) == 0x30303030u) {
        const auto d = [p](int i) { return static_cast<unsigned char>(p[i]) - '0'; };
        return d(0) * 600 + d(1) * 100 + d(2) * 10 + d(3);
    }
    return Tenths(std::string_view(p, 4));
}

}  // namespace

NameTable::NameTable() : slots_(size_t{1} << kFirstSlotBits) {}

NameTable::Key NameTable::PaddedKey(std::string_view name) {
    Key k;
    if (name.size() >= k.size()) {
        std::memcpy(k.data(), name.data(), k.size());
        return k;
    }
    k.fill(' ');
    std::memcpy(k.data(), name.data(), name.size());
    return k;
}

namespace {

// A name's 18 bytes as three words.
struct KeyWords {
    uint64_t a, b;
    uint16_t c;
    explicit KeyWords(const char* p) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 8);
        std::memcpy(&c, p + 16, 2);
    }
    bool Is(const NameTable::Key& k) const {
        const KeyWords o(k.data());
        return ((a ^ o.a) | (b ^ o.b) | static_cast<uint64_t>(c ^ o.c)) == 0;
    }
    // Three products added: independent multiplications, whose top bits depend on every
    // byte below them.
    uint64_t Hash() const {
        return a * 0x9E3779B97F4A7C15ull + (b ^ 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full +
               (c + 0x165667B1ull) * 0xD6E8FEB86659FD93ull;
    }
};

}  // namespace

size_t NameTable::Slot(const char* key) const {
    const KeyWords w(key);
    const size_t mask = slots_.size() - 1;
    size_t i = static_cast<size_t>(w.Hash() >> (64 - slotBits_));
    while (slots_[i].id >= 0 && !w.Is(slots_[i].key)) i = (i + 1) & mask;
    return i;
}

void NameTable::Grow() {
    ++slotBits_;
    std::vector<SlotEntry> old(size_t{1} << slotBits_);
    slots_.swap(old);
    for (size_t id = 0; id < keys_.size(); ++id)
        slots_[Slot(keys_[id].data())] = {keys_[id], static_cast<int>(id)};
}

int NameTable::Intern18(const char* p) {
    if (static_cast<unsigned char>(p[0]) <= 0x20 && TrimName(std::string_view(p, 18)).empty())
        return kNoName;
    const size_t i = Slot(p);
    if (slots_[i].id >= 0) return slots_[i].id;
    const int id = static_cast<int>(keys_.size());
    Key k;
    std::memcpy(k.data(), p, k.size());
    keys_.push_back(k);
    slots_[i] = {k, id};
    if (keys_.size() * 2 > slots_.size()) Grow();
    return id;
}

int NameTable::Intern(std::string_view name18) {
    if (name18.empty()) return kNoName;
    const Key k = PaddedKey(name18);
    return Intern18(k.data());
}

void NameTable::Clear() {
    // Every key's slot is found before any is emptied: emptying one would cut the probe
    // chains of the others.
    used_.clear();
    for (const Key& k : keys_) used_.push_back(Slot(k.data()));
    for (size_t i : used_) slots_[i].id = -1;
    keys_.clear();
}

int NameTable::Find(std::string_view name18) const {
    if (TrimName(name18).empty()) return kNoName;
    const Key k = PaddedKey(name18);
    return slots_[Slot(k.data())].id;
}

const NameGroup* DayGroups::Find(int name) const {
    // Without branches on the comparisons, which a search over names cannot predict: the
    // first group whose name is not below `name`.
    const NameGroup* first = groups.data();
    size_t n = groups.size();
    while (n > 1) {
        const size_t half = n / 2;
        first = first[half - 1].name < name ? first + half : first;
        n -= half;
    }
    if (n == 1 && first->name < name) ++first;
    return first != groups.data() + groups.size() && first->name == name ? first : nullptr;
}

HorseHistory::HorseHistory(const ProgramFolder& folder, std::string_view blood, NameTable& names,
                           FileBuffer& buffer, std::pmr::memory_resource* memory)
    : runs_(memory), entries_(memory), ownRuns_(memory) {
    Read(folder, blood, names, buffer);
}

void HorseHistory::Read(const ProgramFolder& folder, std::string_view blood, NameTable& names,
                        FileBuffer& buffer) {
    PastRunFile file;
    found_ = file.Load(folder, blood, buffer);
    // The records first, so that the entries get exactly their room: the memory may be a
    // monotonic one, where a vector that grows leaves its old block unused.
    runs_.resize(file.Count());
    size_t entries = 0;
    for (size_t n = 0; n < file.Count(); ++n) {
        PastRunRecord r = file.Record(n);
        HistoryRun& run = runs_[n];
        run.date = StrictDate(r.Date());
        run.runners = FieldNumber(r.At(pr::kRegisteredRunners));
        run.position = FieldNumber(r.At(pr::kFinishPosition));
        run.usable = run.date >= 0 && run.runners <= pr::kFieldEntries;
        run.firstEntry = static_cast<int>(entries);
        if (run.usable && run.runners > 0) {
            run.entryCount = run.runners;
            entries += static_cast<size_t>(run.runners);
        }
    }
    entries_.resize(entries);
    // Written through a pointer of its own, which the compiler keeps in a register.
    HistoryEntry* out = entries_.data();
    for (size_t n = 0; n < file.Count(); ++n) {
        const HistoryRun& run = runs_[n];
        if (run.entryCount == 0) continue;
        PastRunRecord r = file.Record(n);
        const int ownTime = Tenths(r.FinishTime());
        const int ownWeight = FieldNumber(r.At(pr::kCarriedWeight));
        // A whole record holds all 18 entries: their fields are read in place.
        const char* field = r.raw.data() + pr::kFieldBlockOffset;
        for (int k = 0; k < run.entryCount; ++k, ++out) {
            const char* e = field + static_cast<size_t>(k) * pr::kFieldEntrySize;
            static_assert(pr::kEntryName.width == NameTable::kKeyLength);
            out->name = names.Intern18(e + pr::kEntryName.offset);
            out->run = static_cast<int>(n);
            static_assert(pr::kEntryTime.width == 4);
            const int oppTime = Tenths4(e + pr::kEntryTime.offset);
            const bool timed = ownTime != 0 && oppTime != 0;
            out->timed = timed;
            out->corrected =
                timed ? CorrectedMargin(ownTime, oppTime, ownWeight,
                                        FieldNumber(std::string_view(e + pr::kEntryWeight.offset,
                                                                     pr::kEntryWeight.width)))
                      : 0.0;
        }
    }
}

bool HorseHistory::Contains(const HistoryRun& run, int name) const {
    if (name == NameTable::kNoName) return false;
    for (int i = 0; i < run.entryCount; ++i)
        if (entries_[static_cast<size_t>(run.firstEntry + i)].name == name) return true;
    return false;
}

void HorseHistory::NoteOwnName(std::string_view nameKey, const NameTable& names) {
    if (ownNoted_) return;
    ownNoted_ = true;
    const int name = names.Find(nameKey);
    if (name == NameTable::kNoName) return;
    ownName_ = name;
    ownRuns_.assign(runs_.size(), 0);
    ownEverywhere_ = true;
    for (size_t i = 0; i < runs_.size(); ++i) {
        const HistoryRun& run = runs_[i];
        // The field is in finishing order, so the horse is usually at its own position.
        const int at = run.position - 1;
        ownRuns_[i] = (at >= 0 && at < run.entryCount &&
                       entries_[static_cast<size_t>(run.firstEntry + at)].name == name) ||
                      Contains(run, name);
        if (run.entryCount > 0 && !ownRuns_[i]) ownEverywhere_ = false;
    }
}

namespace {

// Names with a bit in the race masks: the first met in the file.
constexpr int kMaskBits = 64;

// Sorts the timed margins v[0, n) of a long group with their records, ties in file order.
void SortTimed(double* v, int* run, int n, std::vector<std::pair<double, int>>& scratch) {
    scratch.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) scratch[static_cast<size_t>(i)] = {v[i], run[i]};
    std::stable_sort(scratch.begin(), scratch.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (int i = 0; i < n; ++i) {
        v[i] = scratch[static_cast<size_t>(i)].first;
        run[i] = scratch[static_cast<size_t>(i)].second;
    }
}

}  // namespace

const DayGroups& HorseHistory::Groups(int raceDate, GroupScratch& scratch,
                                      std::pmr::memory_resource* memory) {
    if (day_ && day_->raceDate == raceDate) return *day_;
    DayGroups d(memory);
    d.raceDate = raceDate;
    // A counting sort by name. First every name's tally, the file played through once, so
    // that the second pass can put every entry straight into its place.
    std::vector<GroupScratch::Name>& at = scratch.names;
    std::vector<int>& met = scratch.met;
    met.clear();
    for (const HistoryRun& run : runs_) {
        if (!run.Qualifies(raceDate)) continue;
        const HistoryEntry* e = entries_.data() + run.firstEntry;
        for (int i = 0; i < run.entryCount; ++i) {
            const int name = e[i].name;
            if (name == NameTable::kNoName) continue;
            GroupScratch::Name& t = at[static_cast<size_t>(name)];
            if (t.count++ == 0) {
                t.order = static_cast<int>(met.size());
                met.push_back(name);
            }
            if (e[i].timed)
                ++t.timed;
            else if (t.timed == 0)
                ++t.lead;
        }
    }
    // The groups by name id, and where each one's entries go.
    std::sort(met.begin(), met.end());
    d.groups.resize(met.size());
    int seqAt = 0;
    int timedAt = 0;
    int fixedAt = 0;
    for (size_t i = 0; i < met.size(); ++i) {
        GroupScratch::Name& t = at[static_cast<size_t>(met[i])];
        NameGroup& g = d.groups[i];
        g.name = met[i];
        g.seqBegin = seqAt;
        g.seqLen = t.count;
        g.timedBegin = timedAt;
        g.timedLen = t.timed;
        g.fixedBegin = fixedAt;
        g.fixedLen = t.count - t.timed - t.lead;
        g.lead = t.lead;
        g.anyTimed = t.timed > 0;
        g.anyUntimed = t.count > t.timed;
        g.maskBit = t.order < kMaskBits ? t.order : -1;
        t.seqAt = seqAt;
        t.timedAt = timedAt;
        t.fixedAt = fixedAt;
        seqAt += g.seqLen;
        timedAt += g.timedLen;
        fixedAt += g.fixedLen;
    }
    d.seq.resize(static_cast<size_t>(seqAt));
    d.seqRun.resize(static_cast<size_t>(seqAt));
    d.timedValue.resize(static_cast<size_t>(timedAt));
    d.timedRun.resize(static_cast<size_t>(timedAt));
    d.fixedValue.resize(static_cast<size_t>(fixedAt));
    // Every entry into its place, in file and field order, and each record's race mask.
    std::vector<uint64_t>& raceMask = scratch.raceMask;
    raceMask.assign(runs_.size(), 0);
    for (size_t r = 0; r < runs_.size(); ++r) {
        const HistoryRun& run = runs_[r];
        if (!run.Qualifies(raceDate)) continue;
        uint64_t mask = 0;
        for (int i = 0; i < run.entryCount; ++i) {
            const int e = run.firstEntry + i;
            const HistoryEntry& h = entries_[static_cast<size_t>(e)];
            if (h.name == NameTable::kNoName) continue;
            GroupScratch::Name& t = at[static_cast<size_t>(h.name)];
            if (t.order < kMaskBits) mask |= uint64_t{1} << t.order;
            d.seq[static_cast<size_t>(t.seqAt)] = e;
            d.seqRun[static_cast<size_t>(t.seqAt)] = static_cast<int>(r);
            ++t.seqAt;
            if (h.timed) {
                d.timedValue[static_cast<size_t>(t.timedAt)] = h.corrected;
                d.timedRun[static_cast<size_t>(t.timedAt)] = static_cast<int>(r);
                ++t.timedAt;
                t.lastTimed = h.corrected;
                t.seenTimed = true;
            } else if (t.seenTimed) {
                // Takes the last timed margin before it.
                d.fixedValue[static_cast<size_t>(t.fixedAt++)] = t.lastTimed;
            }
        }
        raceMask[r] = mask;
    }
    for (NameGroup& g : d.groups) {
        GroupScratch::Name& t = at[static_cast<size_t>(g.name)];
        g.lastTimed = t.lastTimed;
        t = GroupScratch::Name{};
    }
    // Short lists are only ever compared pair by pair, in any order, so only long ones are
    // sorted (most groups are short).
    for (const NameGroup& g : d.groups)
        if (g.timedLen > kUnsortedMax)
            SortTimed(d.timedValue.data() + g.timedBegin, d.timedRun.data() + g.timedBegin,
                      g.timedLen, scratch.sort);
    d.timedMask.resize(d.timedRun.size());
    for (size_t t = 0; t < d.timedRun.size(); ++t)
        d.timedMask[t] = raceMask[static_cast<size_t>(d.timedRun[t])];
    day_.reset();
    day_.emplace(std::move(d));  // moved with its memory
    return *day_;
}

}  // namespace sorvane
