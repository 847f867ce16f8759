// Fuzz target: a horse's past-run file (.kak) read by the store's reader (PastRunFile, from
// memory and from the program folder, with and without a kept buffer) and by the comparison's
// reader (HorseHistory and its day groups). The input is the file's content.
//
// Invariants: the records are exactly the whole 826-byte records before the first damaged
// one (checked against a plain byte scan); nothing past them is viewed; every way of loading
// gives the same records; a history has one run per record, at most 18 entries each, names
// that the table knows, finite margins, and day groups that hold every named entry of the
// qualifying runs exactly once, long timed lists sorted.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <vector>

#include "compare/horse_history.h"
#include "compare/margin_order.h"
#include "fuzz_support.h"
#include "store/past_run_file.h"

namespace sorvane::fuzz {
namespace {

constexpr const char* kBlood = "2019100001";

// The whole records before the first damaged one, byte by byte.
size_t PlainCount(std::string_view data) {
    size_t n = 0;
    while ((n + 1) * kPastRunRecordSize <= data.size()) {
        std::string_view r = data.substr(n * kPastRunRecordSize, kPastRunRecordSize);
        if (r[kPastRunLineLength] != '\r' || r[kPastRunLineLength + 1] != '\n') break;
        bool clean = true;
        for (size_t i = 0; i < kPastRunLineLength; ++i)
            if (r[i] == '\r' || r[i] == '\n' || r[i] == '\0') clean = false;
        if (!clean) break;
        ++n;
    }
    return n;
}

void CheckFile(const PastRunFile& f, std::string_view data) {
    FUZZ_CHECK(f.Count() == PlainCount(data));
    FUZZ_CHECK(f.Damaged() == (f.Count() * kPastRunRecordSize != data.size()));
    for (size_t n = 0; n < f.Count(); ++n) {
        PastRunRecord r = f.Record(n);
        FUZZ_CHECK(r.raw == data.substr(n * kPastRunRecordSize, kPastRunRecordSize));
        for (int k = 0; k < pr::kFieldEntries; ++k)
            FUZZ_CHECK(r.Entry(k).name.size() == pr::kEntryName.width);
    }
    FUZZ_CHECK(f.Record(f.Count()).raw.empty());
    FUZZ_CHECK(f.Record(SIZE_MAX).raw.empty());
}

void CheckGroups(HorseHistory& h, int raceDate, const NameTable& names, GroupScratch& scratch,
                 std::pmr::memory_resource* memory) {
    scratch.names.resize(static_cast<size_t>(names.Size()));
    const DayGroups& d = h.Groups(raceDate, scratch, memory);
    FUZZ_CHECK(d.raceDate == raceDate);
    size_t named = 0;
    for (const HistoryRun& run : h.Runs()) {
        if (!run.Qualifies(raceDate)) continue;
        for (int i = 0; i < run.entryCount; ++i)
            if (h.Entry(run.firstEntry + i).name != NameTable::kNoName) ++named;
    }
    FUZZ_CHECK(d.seq.size() == named);
    size_t seqTotal = 0;
    for (size_t g = 0; g < d.groups.size(); ++g) {
        const NameGroup& grp = d.groups[g];
        FUZZ_CHECK(g == 0 || d.groups[g - 1].name < grp.name);
        FUZZ_CHECK(d.Find(grp.name) == &grp);
        FUZZ_CHECK(grp.seqLen > 0 && grp.timedLen + grp.lead + grp.fixedLen == grp.seqLen);
        FUZZ_CHECK(static_cast<size_t>(grp.seqBegin + grp.seqLen) <= d.seq.size());
        FUZZ_CHECK(static_cast<size_t>(grp.timedBegin + grp.timedLen) <= d.timedValue.size());
        FUZZ_CHECK(static_cast<size_t>(grp.fixedBegin + grp.fixedLen) <= d.fixedValue.size());
        seqTotal += static_cast<size_t>(grp.seqLen);
        for (int i = 0; i < grp.seqLen; ++i) {
            const int e = d.seq[static_cast<size_t>(grp.seqBegin + i)];
            FUZZ_CHECK(h.Entry(e).name == grp.name);
            FUZZ_CHECK(h.Entry(e).run == d.seqRun[static_cast<size_t>(grp.seqBegin + i)]);
        }
        for (int i = 0; i < grp.timedLen; ++i) {
            const double v = d.timedValue[static_cast<size_t>(grp.timedBegin + i)];
            FUZZ_CHECK(std::isfinite(v));
            if (grp.timedLen > kUnsortedMax && i > 0)
                FUZZ_CHECK(d.timedValue[static_cast<size_t>(grp.timedBegin + i - 1)] <= v);
        }
    }
    FUZZ_CHECK(seqTotal == named);
    FUZZ_CHECK(d.timedMask.size() == d.timedRun.size());
}

void Run(std::string_view data) {
    // In memory.
    PastRunFile mem{std::string(data)};
    CheckFile(mem, data);

    // From the program folder, by path and through a kept buffer.
    Sandbox box;
    const std::string rel = std::string("SEI/") + std::string(kBlood, 4) + "/" + kBlood + ".kak";
    if (!PlantFile(box.Home(), rel, data)) __builtin_trap();
    const ProgramFolder folder(box.Home());
    PastRunFile byPath;
    FUZZ_CHECK(byPath.Load(folder, kBlood));
    CheckFile(byPath, data);
    FileBuffer buffer;
    PastRunFile byBuffer;
    FUZZ_CHECK(byBuffer.Load(folder, kBlood, buffer));
    CheckFile(byBuffer, data);

    // The comparison's reading.
    std::pmr::monotonic_buffer_resource memory;
    NameTable names;
    HorseHistory h(folder, kBlood, names, buffer, &memory);
    FUZZ_CHECK(h.Found());
    FUZZ_CHECK(h.Runs().size() == mem.Count());
    int entries = 0;
    for (const HistoryRun& run : h.Runs()) {
        FUZZ_CHECK(run.entryCount >= 0 && run.entryCount <= pr::kFieldEntries);
        FUZZ_CHECK(run.firstEntry == entries);
        entries += run.entryCount;
    }
    for (int i = 0; i < entries; ++i) {
        const HistoryEntry& e = h.Entry(i);
        FUZZ_CHECK(e.name == NameTable::kNoName || (e.name >= 0 && e.name < names.Size()));
        FUZZ_CHECK(e.run >= 0 && static_cast<size_t>(e.run) < h.Runs().size());
        FUZZ_CHECK(std::isfinite(e.corrected));
    }
    if (mem.Count() > 0) h.NoteOwnName(mem.Record(0).HorseName(), names);
    GroupScratch scratch;
    CheckGroups(h, 99999999, names, scratch, &memory);
    for (size_t n = 0; n < mem.Count() && n < 3; ++n)
        CheckGroups(h, mem.Record(n).DateNumber(), names, scratch, &memory);
    box.Check();
}

}  // namespace
}  // namespace sorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
