/*
 * Maps each day-file kind to its extension and record type through one table, builds and parses
 * day file names under Data, and reads the runner file's fixed 555-byte slots by position.
 * ParseDayFileName accepts what DayFileName builds when the track name has 4 bytes. The line
 * helpers sort files in LineLess order and keep one line per race key in keyed files.
 */
#include "store/day_files.h"

#include <algorithm>
#include <array>

#include "base/collate.h"
#include "base/fields.h"
#include "store/day_stamp.h"

namespace sorvane {
namespace {

struct KindRow {
    DayFileKind kind;
    std::string_view extension;
    RecordType type;
};

// Rows follow DayFileKind's order, because RowOf indexes the array by the enum value.
constexpr std::array<KindRow, 9> kKinds{{
    {DayFileKind::RA, ".nvRA", RecordType::RA},
    {DayFileKind::SEr, ".nvSEr", RecordType::SE},
    {DayFileKind::HR, ".nvHR", RecordType::HR},
    {DayFileKind::O1, ".nvO1", RecordType::O1},
    {DayFileKind::O2, ".nvO2", RecordType::O2},
    {DayFileKind::O3, ".nvO3", RecordType::O3},
    {DayFileKind::O4, ".nvO4", RecordType::O4},
    {DayFileKind::O5, ".nvO5", RecordType::O5},
    {DayFileKind::O6, ".nvO6", RecordType::O6},
}};

const KindRow& RowOf(DayFileKind kind) { return kKinds[static_cast<size_t>(kind)]; }

}  // namespace

std::string_view DayFileExtension(DayFileKind kind) { return RowOf(kind).extension; }

RecordType DayFileRecordType(DayFileKind kind) { return RowOf(kind).type; }

std::optional<DayFileKind> DayFileKindOf(RecordType type) {
    for (const auto& row : kKinds)
        if (row.type == type) return row.kind;
    return std::nullopt;
}

// Stamp S and track T give S + T + ".nvSEr"; other kinds ignore trackName.
std::string DayFileName(DayFileKind kind, std::string_view stamp, std::string_view trackName) {
    std::string name(stamp);
    if (kind == DayFileKind::SEr) name.append(trackName);
    name.append(DayFileExtension(kind));
    return name;
}

std::string DayFilePath(std::string_view fileName) {
    std::string p(kDataFolder);
    p += '\\';
    p.append(fileName);
    return p;
}

// The stamp must pass DateOfDayStamp and the name must end in a listed extension. Between them a
// runner file needs exactly 4 bytes and other kinds need none, so stamp + "abcd.nvRA" is rejected.
std::optional<DayFileNameParts> ParseDayFileName(std::string_view name) {
    if (name.size() <= kDayStampLength) return std::nullopt;
    std::string_view stamp = name.substr(0, kDayStampLength);
    if (DateOfDayStamp(stamp).empty()) return std::nullopt;
    std::string_view rest = name.substr(kDayStampLength);
    for (const auto& row : kKinds) {
        size_t ext = row.extension.size();
        if (rest.size() < ext) continue;
        if (!SameText(rest.substr(rest.size() - ext), row.extension)) continue;
        std::string_view middle = rest.substr(0, rest.size() - ext);
        if (row.kind == DayFileKind::SEr) {
            if (middle.size() != 4) continue;
        } else if (!middle.empty()) {
            continue;
        }
        return DayFileNameParts{row.kind, std::string(stamp), std::string(middle)};
    }
    return std::nullopt;
}

// No range check: race 3, horse 5 gives 2 x 18 + 4 = 40.
size_t RunnerSlot(int race, int horse) {
    return static_cast<size_t>(race - 1) * kHorsesPerRace + static_cast<size_t>(horse - 1);
}

const std::string& BlankRunnerLine() {
    static const std::string line(kRunnerLineLength, ' ');
    return line;
}

// When n equals the count of full records, substr yields the trailing piece, which is kept only if
// it falls short of size by at most 2 bytes. With size 555 and 1108 bytes, record 1 is the
// 553-byte piece and record 2 is empty.
std::string_view FixedRecordAt(std::string_view data, size_t size, size_t n) {
    if (size == 0 || n > data.size() / size) return {};
    std::string_view rec = data.substr(n * size, size);
    return rec.size() + 2 >= size ? rec : std::string_view();
}

// 1108 bytes of 555 count 2 (one full record plus the piece); 1110 bytes also count 2, because the
// piece at index 2 is empty.
size_t FixedRecordCount(std::string_view data, size_t size) {
    if (size == 0) return 0;
    size_t n = data.size() / size;
    return FixedRecordAt(data, size, n).empty() ? n : n + 1;
}

// slot is 0-based and becomes horse number slot + 1, so race 2, slot 0 is record 18.
std::string_view RunnerRecord(std::string_view data, int race, int slot) {
    if (race < 1 || race > kRunnerFileRaces || slot < 0 || slot >= kHorsesPerRace) return {};
    return FixedRecordAt(data, kRunnerRecordSize, RunnerSlot(race, slot + 1));
}

std::vector<std::string> NewRunnerLines() {
    return std::vector<std::string>(kRunnerSlots, BlankRunnerLine());
}

void NormaliseRunnerLines(std::vector<std::string>& lines) {
    if (lines.size() > kRunnerSlots) lines.resize(kRunnerSlots);
    while (lines.size() < kRunnerSlots) lines.push_back(BlankRunnerLine());
}

bool LineLess(std::string_view a, std::string_view b) {
    int c = CompareText(a, b);
    if (c != 0) return c < 0;
    return a < b;
}

void SortLines(std::vector<std::string>& lines) {
    std::sort(lines.begin(), lines.end(),
              [](const std::string& a, const std::string& b) { return LineLess(a, b); });
}

std::string_view RaceKeyOf(std::string_view line) {
    return Field(line, hdr::kRaceKey.offset, hdr::kRaceKey.width);
}

// Linear scan; the list stays unique by key only if it was unique before, and the line is not
// placed in sort order.
void PutByRaceKey(std::vector<std::string>& lines, std::string line) {
    std::string_view key = RaceKeyOf(line);
    for (auto& l : lines) {
        if (RaceKeyOf(l) == key) {
            l = std::move(line);
            return;
        }
    }
    lines.push_back(std::move(line));
}

// "", "  ", "x" with maxCount 5 drops 2 and returns 2; a maxCount of 0 or less drops nothing.
int DropBlankFirstLines(std::vector<std::string>& lines, int maxCount) {
    int n = 0;
    while (n < maxCount && static_cast<size_t>(n) < lines.size() &&
           IsBlank(lines[static_cast<size_t>(n)]))
        ++n;
    lines.erase(lines.begin(), lines.begin() + n);
    return n;
}

}  // namespace sorvane
