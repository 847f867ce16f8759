// Fuzz target: the day files, past-run files and prediction files of one day as the day load
// reads them (LoadDay with fake ports, then the selection of every race of the day list), in a
// scratch program folder.
//
// Input: the first line holds options: 'i' takes every past run regardless of date, 'c' runs
// the all-race comparison, 'l' spells the day folder "data". Then "@TAG" blocks, one line per
// line of the file ("+" brings a line to its record length, in KAK blocks to 824 bytes and in
// YOS blocks to 50): RA, HR, O1..O6 (the day's files
// of 2024-01-05), "SE xx" (the runner file of track code xx), "KAK blood" and "YOS blood" (a
// horse's past-run and prediction files), INI (sorvane.ini).
//
// Invariants: the tables stay within 96 races of 18 runners; every loaded race record is the
// file's record at its fixed place (a line of another length shifts nothing); the day list has
// one line per race in use; an odds record is one of the file's at its fixed place, of its
// race; the load changes no file; nothing outside the program folder
// changes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/app_shell.h"
#include "app/day_load.h"
#include "app/race_select.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "fuzz_shell.h"
#include "fuzz_support.h"
#include "raceday/prediction_index.h"
#include "raceday/race_day.h"
#include "shell/code_tables.h"
#include "store/day_files.h"
#include "store/day_stamp.h"
#include "store/past_run_file.h"

namespace sorvane::fuzz {
namespace {

constexpr const char* kDate = "20240105";

// The relative native path of a tagged file, or empty for an unknown tag.
std::string PathOf(const std::string& tag, const std::string& dataFolder) {
    const std::string stamp = DayStamp(kDate);
    auto day = [&](DayFileKind kind, std::string_view track = {}) {
        return dataFolder + "/" + Utf8FromSjis(DayFileName(kind, stamp, track));
    };
    if (tag == "RA") return day(DayFileKind::RA);
    if (tag == "HR") return day(DayFileKind::HR);
    static const char* const kOdds[] = {"O1", "O2", "O3", "O4", "O5", "O6"};
    for (int k = 0; k < 6; ++k)
        if (tag == kOdds[k])
            return day(static_cast<DayFileKind>(static_cast<int>(DayFileKind::O1) + k));
    if (tag.rfind("SE ", 0) == 0) {
        std::string name = TrackName(tag.substr(3));
        return name.empty() ? std::string() : day(DayFileKind::SEr, name);
    }
    if (tag.rfind("KAK ", 0) == 0 || tag.rfind("YOS ", 0) == 0) {
        std::string blood = tag.substr(4);
        if (blood.size() < 4) return {};
        return "SEI/" + blood.substr(0, 4) + "/" + blood + (tag[0] == 'K' ? ".kak" : ".yos");
    }
    if (tag == "INI") return "sorvane.ini";
    return {};
}

// Odds files by kind 1..6 as planted (empty when none).
using OddsFiles = std::array<std::string, 7>;

// Every odds record taken into a slot is a record of the file at a whole multiple of the
// record length, of the slot's track and race.
void CheckOdds(const RaceDay& day, int slot, const OddsFiles& odds) {
    const RaRecord ra(day.raceTable.At(slot));
    for (int kind = 1; kind <= 6; ++kind) {
        const RecordTable& table = day.OddsTable(kind);
        if (!table.Filled(slot)) continue;
        const std::string_view file = odds[static_cast<size_t>(kind)];
        const size_t len = table.Length();
        const std::string_view rec = table.At(slot);
        FUZZ_CHECK(Field(rec, 19, 2) == ra.TrackCode() && Field(rec, 25, 2) == ra.RaceNumberText());
        bool found = false;
        for (size_t at = 0; at < file.size() && !found; at += len) {
            const std::string_view there = file.substr(at, len);
            found = rec.substr(0, there.size()) == there;
        }
        FUZZ_CHECK(found);
    }
}

// After a load that ended early (a missing runner) the race records read so far stay in the
// table, but the day list is empty and only the slots before raceCount count as loaded. raData
// is null when the day has no race file: the load then stops before it clears the tables, which
// keep the day before (the one shell serves every input, as the program's serves every day).
void CheckTables(AppShell& shell, const std::string* raData, const OddsFiles& odds, bool loaded) {
    RaceDay& day = shell.day();
    MainFormState& m = shell.main();
    FUZZ_CHECK(day.raceCount >= 0 && day.raceCount <= kMaxRaces);
    int inUse = 0;
    const size_t size = RecordLength(RecordType::RA);
    for (int s = 0; s < kMaxRaces; ++s) {
        const int c = day.RegisteredRunners(s);
        FUZZ_CHECK(c >= 0 && c <= kMaxRunners);
        if (!day.SlotInUse(s)) continue;
        ++inUse;
        if (raData == nullptr) continue;
        FUZZ_CHECK(s < day.raceCount || (!loaded && s == day.raceCount));
        // Slot s is the file's record s, at s * 1272 whatever the lines before it hold.
        std::string_view rec = day.raceTable.At(s);
        FUZZ_CHECK(static_cast<size_t>(s) * size < raData->size());
        std::string_view file =
            std::string_view(*raData).substr(static_cast<size_t>(s) * size, size);
        FUZZ_CHECK(rec.substr(0, file.size()) == file);
        CheckOdds(day, s, odds);
        for (int k = 0; k < kMaxPastRuns; ++k)
            for (int h = 0; h < kMaxRunners; ++h) {
                const int mark = day.pastRunMark[static_cast<size_t>(s)][static_cast<size_t>(h)]
                                                [static_cast<size_t>(k)];
                FUZZ_CHECK(mark >= 0 && mark <= 2);
            }
    }
    FUZZ_CHECK(loaded ? static_cast<int>(m.datListItems.size()) == inUse : m.datListItems.empty());
    FUZZ_CHECK(m.datListIndex >= -1 && m.datListIndex < static_cast<int>(m.datListItems.size()));
}

void Run(std::string_view data) {
    InputBlocks in = SplitBlocks(data, [](const std::string& tag) {
        if (tag.rfind("KAK ", 0) == 0) return kPastRunLineLength;
        if (tag.rfind("YOS ", 0) == 0) return kPredictionRecordSize - 2;
        return size_t{0};
    });
    const std::string opts = in.head.empty() ? std::string() : in.head[0];
    const std::string dataFolder = opts.find('l') != std::string::npos ? "data" : "DATA";
    Sandbox box;
    std::string raData;
    bool haveRa = false;
    OddsFiles odds;
    for (const InputFile& f : in.files) {
        const std::string rel = PathOf(f.name, dataFolder);
        if (rel.empty()) continue;
        const std::string content = JoinCrLf(f.lines);
        if (!PlantFile(box.Home(), rel, content)) continue;
        box.Planted(rel);
        if (f.name == "RA") {
            raData = content;
            haveRa = true;
        }
        if (f.name.size() == 2 && f.name[0] == 'O' && f.name[1] >= '1' && f.name[1] <= '6')
            odds[static_cast<size_t>(f.name[1] - '0')] = content;
    }

    AppShell& shell = FuzzShell::Started();
    const auto before = TreeOf(box.Home());

    DayLoadOptions options;
    options.ignoreDates = opts.find('i') != std::string::npos;
    options.compareAll = opts.find('c') != std::string::npos;
    const bool loaded = LoadDay(shell, DayStamp(kDate), options);
    FUZZ_CHECK(!loaded || haveRa);
    const std::string* ra = haveRa ? &raData : nullptr;
    CheckTables(shell, ra, odds, loaded);
    const int lines = static_cast<int>(shell.main().datListItems.size());
    for (int line = 1; line < lines && line < 4; ++line) {
        SelectRace(shell, line);
        CheckTables(shell, ra, odds, loaded);
    }
    FUZZ_CHECK(TreeOf(box.Home()) == before);
    box.Check();
}

}  // namespace
}  // namespace sorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
