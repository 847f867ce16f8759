/*
 * Serves the odds records of six kinds for one run over the race slots. Find first checks the
 * records pinned by Prefer; only on a miss does it load the kind's day file whole, once. Load then
 * maps each 4-byte key (track code and race number) to the offset of the first record with that
 * key. The views it returns point into the KindFile's data string or into the preferred map's
 * strings, so they depend on those strings staying as they are.
 */
#include "odds/odds_day_index.h"

#include <algorithm>
#include <fstream>

#include "base/fields.h"
#include "raceday/race_day.h"

namespace sorvane {

void OddsDayIndex::Load(const RaceDay& day, int kind, KindFile& file) const {
    // Set before any early return or throw, so a kind whose file is unnamed, unresolvable, not a
    // regular file or unreadable is tried once only in this index's life.
    file.loaded = true;
    // kind runs 1..6, so kind 1 reads dayFiles.odds[0].
    const std::string& name = day.dayFiles.odds[static_cast<size_t>(kind - 1)];
    if (name.empty()) return;
    const std::optional<fs::path> path = folder_.Resolve(name);
    if (!path) return;
    // The same checks and messages as FindOddsRecord.
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) return;
    const uintmax_t size = fs::file_size(*path, ec);
    if (ec) throw FileError("cannot read the size of " + path->string(), *path);
    std::ifstream in(*path, std::ios::binary);
    if (!in) throw FileError("cannot open " + path->string(), *path);
    file.recordLength = day.OddsTable(kind).Length();
    // A zero record length would keep the scan below from advancing, so the file stays unread and
    // every key misses.
    if (file.recordLength == 0) return;
    file.data.resize(static_cast<size_t>(size));
    if (!in.read(file.data.data(), static_cast<std::streamsize>(file.data.size())))
        throw FileError("cannot read " + path->string(), *path);
    const size_t keyEnd = kOddsKeyRaceOffset + 2;
    const std::string_view data = file.data;
    // Only records long enough to hold both key fields (through byte 27) are indexed, stepping by
    // recordLength; a shorter last fragment is skipped.
    for (size_t start = 0; start + keyEnd <= data.size(); start += file.recordLength) {
        std::string key(data.substr(start + kOddsKeyTrackOffset, 2));
        key += data.substr(start + kOddsKeyRaceOffset, 2);
        file.firstStart.emplace(std::move(key), start);  // the first record of a key wins
    }
}

std::optional<std::string_view> OddsDayIndex::Find(const RaceDay& day, int kind,
                                                   std::string_view key) {
    // Preferred records win without loading the file; at() throws std::out_of_range for a kind
    // outside 1..6.
    const auto& preferred = preferred_.at(static_cast<size_t>(kind - 1));
    if (const auto p = preferred.find(std::string(key)); p != preferred.end())
        return std::string_view(p->second);
    KindFile& file = kinds_.at(static_cast<size_t>(kind - 1));
    if (!file.loaded) Load(day, kind, file);
    const auto it = file.firstStart.find(std::string(key));
    if (it == file.firstStart.end()) return std::nullopt;
    const std::string_view data = file.data;
    // A short last record is cut at the end of the data, as FindOddsRecord returns it.
    return data.substr(it->second, std::min(file.recordLength, data.size() - it->second));
}

void OddsDayIndex::Prefer(int kind, std::string record) {
    std::string key(Field(record, kOddsKeyTrackOffset, 2));
    key += Field(record, kOddsKeyRaceOffset, 2);
    preferred_.at(static_cast<size_t>(kind - 1))
        .insert_or_assign(std::move(key), std::move(record));
}

}  // namespace sorvane
