// Fuzz target: NV records (RA, SE, HR, TC, O1..O6) through the store that merges them into the
// day files, then the past-run build over the days it touched, in a scratch program folder.
//
// Input: the first line chooses the run: 'B' bulk (default), 'O' real-time odds, 'R' real-time
// results; '-' anywhere in it drops the odds check mark, 's' a tiny memory budget (a flush and
// forget after nearly every record), digits the bulk start date. Each further line before the
// first "@" block is one record ("+" brings it to its type's length). "@REL" blocks are files
// planted in the program folder first (REL a relative path such as "Data/<day>.nvRA" or
// "pastrun.pending"), one line each.
//
// Invariants: every record gets one verdict and the tally adds up; only a record of exactly
// its type's length without line breaks is stored; the last stored record of a race key or
// runner slot is in its day file, whole and in its place; a runner file the store wrote has
// exactly 216 slots; nothing outside the program folder changes and no temporary is left.
// Without planted files the store's own check (verify) finds no damage.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "base/fields.h"
#include "fuzz_support.h"
#include "shell/code_tables.h"
#include "store/bulk_store.h"
#include "store/day_files.h"
#include "store/day_stamp.h"
#include "store/past_run_build.h"
#include "store/pending_build.h"
#include "store/store_verify.h"

namespace sorvane::fuzz {
namespace {

StoreOptions OptionsOf(const std::string& line) {
    StoreOptions o;
    if (!line.empty() && line[0] == 'O') o.mode = StoreMode::RealtimeOdds;
    if (!line.empty() && line[0] == 'R') o.mode = StoreMode::RealtimeResults;
    o.storeOdds = line.find('-') == std::string::npos;
    if (line.find('s') != std::string::npos) o.memoryBudget = 4096;
    std::string digits;
    for (char c : line)
        if (c >= '0' && c <= '9' && digits.size() < 8) digits += c;
    o.fromDate = ToInt(digits);
    return o;
}

// Where a stored record must be found again: its day file and, for runner files, its slot.
struct Expect {
    std::string file;
    size_t slot = SIZE_MAX;  // SIZE_MAX: a keyed file (found by race key)
    std::string line;
};

std::optional<Expect> ExpectOf(std::string_view rec) {
    RecordView v(rec);
    auto kind = DayFileKindOf(v.Type());
    if (!kind) return std::nullopt;
    std::string stamp = DayStamp(v.RaceDate());
    if (*kind == DayFileKind::SEr) {
        SeRecord se(rec);
        return Expect{DayFileName(*kind, stamp, TrackName(v.TrackCode())),
                      RunnerSlot(v.RaceNumber(), se.HorseNumber()), std::string(rec)};
    }
    return Expect{DayFileName(*kind, stamp), SIZE_MAX, std::string(rec)};
}

void CheckStored(const ProgramFolder& folder, const std::map<std::string, Expect>& expected,
                 bool planted) {
    for (const auto& [id, e] : expected) {
        auto path = folder.Resolve(DayFilePath(e.file));
        FUZZ_CHECK(path.has_value());
        std::vector<std::string> lines;
        FUZZ_CHECK(ReadLines(*path, lines));
        if (e.slot != SIZE_MAX) {
            FUZZ_CHECK(lines.size() == kRunnerSlots);
            FUZZ_CHECK(lines[e.slot] == e.line);
            continue;
        }
        // The store may zero the creation date (bytes 2..10); from the race key on the line
        // is the record's, and of the record's length.
        // A planted file may hold other lines of the key, of any length: they stay as they were.
        int same = 0;
        for (const auto& l : lines) {
            if (RaceKeyOf(l) != RaceKeyOf(e.line)) continue;
            FUZZ_CHECK(planted || l.size() == e.line.size());
            if (l.size() == e.line.size() && l.compare(11, std::string::npos, e.line, 11) == 0)
                ++same;
        }
        FUZZ_CHECK(planted ? same >= 1 : same == 1);
    }
}

void Run(std::string_view data) {
    InputBlocks in = SplitBlocks(data);
    if (in.head.empty()) return;
    Sandbox box;
    const StoreOptions options = OptionsOf(in.head[0]);
    bool planted = false;
    for (const InputFile& f : in.files) {
        if (PlantFile(box.Home(), f.name, JoinCrLf(f.lines))) {
            box.Planted(f.name);
            planted = true;
        }
    }
    const ProgramFolder folder(box.Home());
    std::map<std::string, Expect> expected;  // by file and race key or slot
    try {
        RecordStore store(folder, options);
        std::string label;
        int put = 0;
        for (size_t i = 1; i < in.head.size(); ++i) {
            const std::string& rec = in.head[i];
            StoreOutcome o = store.Put(rec, &label);
            ++put;
            FUZZ_CHECK((o.verdict == StoreVerdict::Rejected) == (o.reason != RejectReason::None));
            if (o.verdict != StoreVerdict::Stored) continue;
            std::string_view line = WithoutLineEnd(rec);
            RecordType type = RecordTypeOf(line);
            FUZZ_CHECK(line.size() == LineLength(type));
            FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
            auto e = ExpectOf(line);
            FUZZ_CHECK(e.has_value());
            std::string id =
                e->file + '|' +
                (e->slot == SIZE_MAX ? std::string(RaceKeyOf(line)) : std::to_string(e->slot));
            expected[id] = std::move(*e);
        }
        store.Flush();
        const StoreTally& t = store.tally();
        FUZZ_CHECK(t.Stored() + t.ignored + t.Rejected() == put);
        FUZZ_CHECK(t.RejectedOf(RejectReason::None) == 0);
        CheckStored(folder, expected, planted);
        // The build of the days made final, as the acquisition ends.
        BuildTally built;
        RunPastRunBuild(folder, ReadPendingBuild(folder), BuildHooks{}, &built);
        FUZZ_CHECK(built.lines >= 0 && built.horseFilesWritten <= built.lines);
    } catch (const FileError&) {
        // A planted file can stand where a folder must be made: the store reports it.
        FUZZ_CHECK(planted);
    }
    if (!planted) {
        VerifyReport report = VerifyStore(folder);
        if (!report.ok()) {
            for (const auto& p : report.problems)
                std::fprintf(stderr, "verify: %s: %s\n", p.file.c_str(), p.text.c_str());
        }
        FUZZ_CHECK(report.ok());
    }
    box.Check();
}

}  // namespace
}  // namespace sorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
