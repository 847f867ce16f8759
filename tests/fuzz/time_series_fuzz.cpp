// Fuzz target: time-series odds snapshots, by the choice of a race's snapshot line
// (NearestSnapshotLine) and by the whole import (ImportTimeSeriesOdds) of a loaded day from a
// snapshot folder beside the program folder.
//
// Input: "@TAG" blocks, one line per line of the file ("+" brings a line to its record
// length): RA and O1..O6 (the day files of 2024-01-05, read by the load and merged into by
// the import), "SE xx" (a runner file of track code xx), "SNAP rel" (a snapshot file at rel
// under the snapshot folder, e.g. "20240105/44010201.nvO1"). The first line, when it holds
// digits, is a target time hhmm for the choice of a line of every snapshot file.
//
// Invariants: a chosen line has the kind's length and the race's key, was announced on race
// day and is the nearest (the earliest of equals) under 1000 minutes; the import leaves the
// snapshot folder as it was, keeps every line of a day file in its place (only lines of the
// race's key are replaced, by lines of the kind's length, and new ones appended), and writes
// nothing outside the program folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "app/day_load.h"
#include "app/odds_chain.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "fuzz_shell.h"
#include "fuzz_support.h"
#include "odds/time_series_odds.h"
#include "shell/code_tables.h"
#include "store/day_files.h"
#include "store/day_stamp.h"

namespace sorvane::fuzz {
namespace {

constexpr const char* kDate = "20240105";
constexpr DayFileKind kOdds[] = {DayFileKind::O1, DayFileKind::O2, DayFileKind::O3,
                                 DayFileKind::O4, DayFileKind::O5, DayFileKind::O6};

std::string DayPath(DayFileKind kind, std::string_view track = {}) {
    return "DATA/" + Utf8FromSjis(DayFileName(kind, DayStamp(kDate), track));
}

// The minutes of a snapshot line's announcement, or -1 when it cannot be chosen.
int Announced(std::string_view l, size_t len, std::string_view key) {
    if (l.size() != len || RaceKeyOf(l) != key || l.substr(15, 4) != l.substr(27, 4)) return -1;
    std::string_view hh = l.substr(31, 2), mm = l.substr(33, 2);
    if (!IsAllDigits(hh) || !IsAllDigits(mm)) return -1;
    return ToInt(hh) * 60 + ToInt(mm);
}

void CheckChoice(const std::vector<std::string>& lines, int target) {
    for (DayFileKind kind : kOdds) {
        const size_t len = LineLength(DayFileRecordType(kind));
        std::string key = lines.empty() ? std::string(16, ' ') : std::string(RaceKeyOf(lines[0]));
        auto chosen = NearestSnapshotLine(lines, target, len, key);
        if (!chosen) {
            for (const auto& l : lines) {
                const int at = Announced(l, len, key);
                FUZZ_CHECK(at < 0 || std::abs(target - at) >= 1000);
            }
            continue;
        }
        FUZZ_CHECK(*chosen < lines.size());
        const int best = Announced(lines[*chosen], len, key);
        FUZZ_CHECK(best >= 0 && std::abs(target - best) < 1000);
        for (size_t i = 0; i < lines.size(); ++i) {
            const int at = Announced(lines[i], len, key);
            if (at < 0) continue;
            FUZZ_CHECK(std::abs(target - at) >= std::abs(target - best));
            if (i < *chosen) FUZZ_CHECK(std::abs(target - at) > std::abs(target - best));
        }
    }
}

std::map<std::string, std::vector<std::string>> OddsFiles(const ProgramFolder& folder) {
    std::map<std::string, std::vector<std::string>> files;
    for (DayFileKind kind : kOdds) {
        std::vector<std::string> lines;
        auto p = folder.Resolve(DayFilePath(DayFileName(kind, DayStamp(kDate))));
        if (p) ReadLines(*p, lines);
        files[std::string(DayFileExtension(kind))] = lines;
    }
    return files;
}

void Run(std::string_view data) {
    InputBlocks in = SplitBlocks(data);
    int target = 600;
    if (!in.head.empty() && in.head[0].size() == 4 && IsAllDigits(in.head[0]))
        target = ToInt(in.head[0].substr(0, 2)) * 60 + ToInt(in.head[0].substr(2, 2));

    Sandbox box;
    for (const InputFile& f : in.files) {
        const std::string content = JoinCrLf(f.lines);
        if (f.name.rfind("SNAP ", 0) == 0) {
            CheckChoice(f.lines, target);
            PlantFile(box.Outside(), f.name.substr(5), content);
            continue;
        }
        std::string rel;
        if (f.name == "RA") rel = DayPath(DayFileKind::RA);
        for (DayFileKind kind : kOdds)
            if (f.name == std::string(DayFileExtension(kind)).substr(3)) rel = DayPath(kind);
        if (f.name.rfind("SE ", 0) == 0 && !TrackName(f.name.substr(3)).empty())
            rel = DayPath(DayFileKind::SEr, TrackName(f.name.substr(3)));
        if (!rel.empty() && PlantFile(box.Home(), rel, content)) box.Planted(rel);
    }
    box.FreezeOutside();

    const ProgramFolder folder(box.Home());
    AppShell& shell = FuzzShell::Started();
    shell.settings().WriteString("Dir", "jikeiretu", SjisFromPath(box.Outside()));
    shell.main().dateComboItems = {DayStamp(kDate)};
    shell.main().dateComboIndex = 0;
    DayLoadOptions options;
    options.compareAll = false;
    LoadDay(shell, DayStamp(kDate), options);

    const auto before = OddsFiles(folder);
    ImportTimeSeriesOdds(shell);
    const auto after = OddsFiles(folder);
    for (DayFileKind kind : kOdds) {
        const std::string ext(DayFileExtension(kind));
        const auto& b = before.at(ext);
        const auto& a = after.at(ext);
        FUZZ_CHECK(a.size() >= b.size());
        const size_t len = LineLength(DayFileRecordType(kind));
        for (size_t i = 0; i < a.size(); ++i) {
            if (i < b.size() && a[i] == b[i]) continue;
            FUZZ_CHECK(a[i].size() == len);
            if (i < b.size()) FUZZ_CHECK(RaceKeyOf(a[i]) == RaceKeyOf(b[i]));
        }
    }
    box.Check();
}

}  // namespace
}  // namespace sorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
