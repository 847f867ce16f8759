/*
 * Keeps the post-time change files and applies them. StoreChangeRecord merges one received TC
 * record into the change file named by the record's own date, keeping one line per race key.
 * ApplyChangeFile reads the chosen day's change file as fixed 45-byte records. For each record
 * announced after the threshold from ReadChangeThreshold, it rewrites the post time in every
 * matching RA line, in the race table and in the slot's odds schedule.
 */
#include "odds/change_info.h"

#include <algorithm>

#include "base/fields.h"
#include "raceday/day_context.h"
#include "raceday/day_schedule.h"
#include "store/day_files.h"
#include "store/day_stamp.h"
#include "store/records.h"

namespace sorvane {
namespace {

// 43 bytes plus CR LF is 45, the step at which the change file is split into records.
constexpr size_t kRecordBytes = kChangeLineLength + 2;  // with CR LF
constexpr size_t kKeyOffset = 11, kKeyLength = 16;
// The track and race fields sit at the same offsets in TC records and RA lines, so they compare
// directly.
constexpr size_t kTrackOffset = 19, kRaceOffset = 25;  // in TC and RA alike

std::string_view KeyOf(std::string_view line) { return Field(line, kKeyOffset, kKeyLength); }

// The error_code overload makes a missing or inaccessible path give false instead of throwing.
bool Exists(const std::optional<fs::path>& path) {
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

}  // namespace

std::string ChangeFileName(std::string_view dayStamp) {
    return "CHG\\" + std::string(dayStamp) + ".TC";
}

std::string ChangeThresholdFileName(std::string_view dateBoxText) {
    return "CHG\\" + std::string(dateBoxText) + ".NEW";
}

void MergeChangeLine(std::vector<std::string>& lines, std::string_view line) {
    auto same = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        // A line shorter than 27 bytes has no full key and never matches.
        return l.size() >= kKeyOffset + kKeyLength && KeyOf(l) == KeyOf(line);
    });
    if (same != lines.end()) {
        *same = std::string(line);
    } else {
        // The list is sorted only when a line is added; an in-place replacement keeps the order.
        lines.emplace_back(line);
        SortLines(lines);
    }
    if (!lines.empty() && IsBlank(lines.front())) lines.erase(lines.begin());
}

bool StoreChangeRecord(const ProgramFolder& folder, std::string_view record) {
    // At least 45 bytes are needed, so the record must carry its CR LF, but only the first 43
    // bytes are stored.
    if (record.size() < kRecordBytes || record.substr(0, 2) != "TC") return false;
    std::string_view line = record.substr(0, kChangeLineLength);
    // The record's own date names its file; only eight digits may.
    std::string_view date = Field(line, kKeyOffset, 8);
    // The first eight bytes of the race key are the date that names the file.
    if (!IsNameDate(date)) return false;
    std::optional<fs::path> path = folder.Resolve(ChangeFileName(DayStamp(date)));
    if (!path) return false;
    std::vector<std::string> lines;
    ReadLines(*path, lines);
    MergeChangeLine(lines, line);
    WriteLines(*path, lines);
    return true;
}

std::string ReadChangeThreshold(const ProgramFolder& folder, std::string_view dateBoxText) {
    std::optional<fs::path> path = folder.Resolve(ChangeThresholdFileName(dateBoxText));
    std::vector<std::string> lines;
    // Any other line count, or a file that is missing or unreadable, gives an empty threshold.
    if (!Exists(path) || !ReadLines(*path, lines) || lines.size() != 5) return {};
    return lines[3];
}

int ApplyChangeFile(DayContext& shell) {
    const std::string stamp = ChosenDay(shell.main());
    // With no chosen day, nothing is read and nothing is changed.
    if (stamp.empty()) return 0;
    const std::string threshold = ReadChangeThreshold(shell.folder(), stamp);
    const ScheduleLeads leads = ReadScheduleLeads(shell.settings());

    std::optional<fs::path> changePath = shell.folder().Resolve(ChangeFileName(stamp));
    std::optional<fs::path> racePath =
        shell.folder().Resolve(DayFilePath(DayFileName(DayFileKind::RA, stamp)));
    if (!Exists(changePath) || !Exists(racePath)) return 0;

    std::vector<std::string> races;
    ReadLines(*racePath, races);
    std::string changes;
    if (!ReadWholeFile(*changePath, changes)) return 0;

    RaceDay& day = shell.day();
    int changed = 0;
    int count = 0;
    // At most 96 records are read, and a short record at the end stops the loop.
    for (std::string_view rec : SplitRecords(changes, kRecordBytes)) {
        if (count++ >= kMaxChangeRecords) break;
        if (rec.size() < kChangeLineLength) break;
        TcRecord tc(rec);
        // The comparison is on strings: threshold "06151030" admits "06151045". An empty threshold
        // admits every non-empty time.
        if (!(std::string(tc.AnnouncementTime()) > threshold)) continue;
        const std::string_view newPost = tc.NewPostTime();
        // Every RA line with the record's track and race is updated, and the line's index is taken
        // as its race table slot.
        for (size_t i = 0; i < races.size(); ++i) {
            std::string& line = races[i];
            if (Field(line, kTrackOffset, 2) != Field(rec, kTrackOffset, 2) ||
                Field(line, kRaceOffset, 2) != Field(rec, kRaceOffset, 2))
                continue;
            // Only a post time that actually differs is counted, so applying the same file again
            // returns 0.
            if (Field(line, ra::kPostTime.offset, ra::kPostTime.width) != newPost) ++changed;
            PutField(line, ra::kPostTime.offset, newPost);
            const int slot = static_cast<int>(i);
            // Lines at or beyond kMaxRaces are changed in the file only.
            if (slot >= kMaxRaces) continue;
            // A blank or "0000" time goes into the file but not the table; the schedule is then
            // recomputed from the table's existing time.
            if (!IsBlank(newPost) && newPost != "0000") {
                std::string record(day.raceTable.At(slot));
                PutField(record, ra::kPostTime.offset, newPost);
                day.raceTable.Put(slot, record);
            }
            ScheduleTimes t = ScheduleFor(RaRecord(day.raceTable.At(slot)).PostTime(), leads);
            day.oddsValues[slot].ozGetTime = std::move(t.ozGetTime);
            day.oddsValues[slot].tohyoTime = std::move(t.tohyoTime);
        }
    }
    // The race day file is rewritten even when no post time differed.
    WriteLines(*racePath, races);
    return changed;
}

}  // namespace sorvane
