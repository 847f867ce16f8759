// Copying time-series odds snapshots into the day's odds files.

#include "odds/time_series_odds.h"

#include <array>
#include <cstdlib>

#include "base/fields.h"
#include "base/files.h"
#include "base/sjis.h"
#include "raceday/day_context.h"
#include "raceday/race_day.h"
#include "store/day_files.h"
#include "store/day_stamp.h"

namespace sorvane {

namespace {

// Index k of every six-element array in this file stands for O(k+1): the lines NearestSnapshots
// chooses and the counts CopySnapshots returns follow this order.
constexpr std::array<DayFileKind, 6> kOddsKinds = {DayFileKind::O1, DayFileKind::O2,
                                                   DayFileKind::O3, DayFileKind::O4,
                                                   DayFileKind::O5, DayFileKind::O6};

const char* const kSettingSection = "Dir";
const char* const kSettingKey = "jikeiretu";

// A folder text without trailing separators and with '/' for '\', for comparing folders.
std::string FolderText(std::string_view sjis) {
    // The comparison form: e.g. "D:\data\" and "D:/data" both become "D:/data"; a lone "/" stays,
    // since at least one character is kept.
    std::string s(sjis);
    for (char& c : s)
        if (c == '\\') c = '/';
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool IsAlnum(std::string_view t) {
    // An empty text fails, so a record with a blank track code yields no path.
    if (t.empty()) return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// The snapshot file of a race and kind, or nothing when the RA fields cannot form a safe name.
std::optional<fs::path> SnapshotPath(const fs::path& base, const RaRecord& ra, DayFileKind kind) {
    const std::string_view date = ra.RaceDate();
    // Every RA field that goes into the path is checked first: only letters and digits reach the
    // file name, and the date must pass IsNameDate.
    if (!IsNameDate(date) || !IsAlnum(ra.TrackCode()) || !IsAllDigits(ra.MeetingText()) ||
        !IsAllDigits(ra.DayOfMeetingText()) || !IsAllDigits(ra.RaceNumberText()))
        return std::nullopt;
    const std::string name = std::string(ra.TrackCode()) + std::string(ra.MeetingText()) +
                             std::string(ra.DayOfMeetingText()) + std::string(ra.RaceNumberText()) +
                             std::string(DayFileExtension(kind));
    // The snapshot lies under base in a folder named by the race date, named track + meeting + day
    // + race number + the kind's extension.
    const fs::path dir = ResolveComponent(base, fs::path(std::string(date)));
    return ResolveComponent(dir, fs::path(name));
}

// The chosen snapshot line into the kind's day file of the race's day: it replaces every line
// of the same race key, or is appended when there is none; a missing file is created.
void PutIntoDayFile(const ProgramFolder& folder, std::string_view raceDate, DayFileKind kind,
                    const std::string& line) {
    // The day file is named from this race's own date, so races of different dates go to different
    // files.
    const fs::path path = folder.Path(DayFilePath(DayFileName(kind, DayStamp(raceDate))));
    std::vector<std::string> lines;
    ReadLines(path, lines);
    const std::string_view key = RaceKeyOf(line);
    bool replaced = false;
    for (std::string& l : lines) {
        // Every matching line is replaced, not only the first, so repeated lines of one race key
        // all become the snapshot line.
        if (RaceKeyOf(l) == key) {
            l = line;
            replaced = true;
        }
    }
    if (!replaced) lines.push_back(line);
    WriteLines(path, lines);
}

// The minutes of the first four characters hhmm of an hhmmss time; nothing unless digits.
std::optional<int> TargetMinutes(std::string_view ozGetTime) {
    const std::string_view hhmm = Field(ozGetTime, 0, 4);
    if (hhmm.size() != 4 || !IsAllDigits(hhmm)) return std::nullopt;
    // e.g. "093015" gives 9 * 60 + 30 = 570; the seconds are ignored.
    return ToInt(hhmm.substr(0, 2)) * 60 + ToInt(hhmm.substr(2, 2));
}

}  // namespace

std::string SnapshotCountMessage(const std::array<int, 6>& c) {
    static const std::string kWin = Sj("ﾚｰｽ分の単複枠ｵｯｽﾞ、");
    static const std::string kQuinella = Sj("ﾚｰｽ分の馬連ｵｯｽﾞ");
    static const std::string kWide = Sj("ﾚｰｽ分のﾜｲﾄﾞｵｯｽﾞ");
    static const std::string kExacta = Sj("ﾚｰｽ分の馬単ｵｯｽﾞ");
    static const std::string kTrio = Sj("ﾚｰｽ分の3連複ｵｯｽﾞ");
    static const std::string kTrifecta = Sj("ﾚｰｽ分の3連単ｵｯｽﾞ");
    static const std::string kEnd = Sj("を取りこみました。");
    const std::string crlf = "\r\n";
    // Each count leads its own line, the lines separated by CRLF, and the closing words follow the
    // last CRLF.
    return std::to_string(c[0]) + kWin + crlf + std::to_string(c[1]) + kQuinella + crlf +
           std::to_string(c[2]) + kWide + crlf + std::to_string(c[3]) + kExacta + crlf +
           std::to_string(c[4]) + kTrio + crlf + std::to_string(c[5]) + kTrifecta + crlf + kEnd;
}

std::array<std::optional<std::string>, 6> NearestSnapshots(const RaceDay& day, int slot,
                                                           const fs::path& base) {
    std::array<std::optional<std::string>, 6> chosen;
    // A slot not in use gives six empty results.
    if (!day.SlotInUse(slot)) return chosen;
    const RaRecord ra(day.raceTable.At(slot));
    // A race without a usable scheduled time has no target to be near to.
    const std::optional<int> target =
        TargetMinutes(day.oddsValues[static_cast<size_t>(slot)].ozGetTime);
    if (!target) return chosen;
    for (size_t k = 0; k < kOddsKinds.size(); ++k) {
        const DayFileKind kind = kOddsKinds[k];
        const std::optional<fs::path> snap = SnapshotPath(base, ra, kind);
        std::vector<std::string> lines;
        // A kind whose path cannot be formed or whose file cannot be read stays empty; the other
        // kinds are still tried.
        if (!snap || !ReadLines(*snap, lines)) continue;
        const std::optional<size_t> line =
            NearestSnapshotLine(lines, *target, LineLength(DayFileRecordType(kind)), ra.RaceKey());
        if (line) chosen[k] = std::move(lines[*line]);
    }
    return chosen;
}

std::array<int, 6> CopySnapshots(DayContext& shell, const fs::path& base) {
    std::array<int, 6> counts{};
    RaceDay& day = shell.day();
    // Counts are per kind: a race with snapshots only for O1 and O2 adds 1 to counts[0] and
    // counts[1].
    for (int s = 0; s < kMaxRaces; ++s) {
        if (!day.SlotInUse(s)) continue;
        const RaRecord ra(day.raceTable.At(s));
        const std::array<std::optional<std::string>, 6> lines = NearestSnapshots(day, s, base);
        for (size_t k = 0; k < kOddsKinds.size(); ++k) {
            if (!lines[k]) continue;
            // Each line is written before the next is chosen, so a FileError partway leaves the
            // earlier races already in their files.
            PutIntoDayFile(shell.folder(), ra.RaceDate(), kOddsKinds[k], *lines[k]);
            ++counts[k];
        }
    }
    return counts;
}

std::optional<size_t> NearestSnapshotLine(const std::vector<std::string>& lines, int targetMinutes,
                                          size_t lineLength, std::string_view raceKey) {
    std::optional<size_t> chosen;
    // The starting bound: a line must be less than 1000 minutes away to be taken.
    int best = 1000;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view l = lines[i];
        // A line of another length would shift every fixed record after it in the day file.
        if (l.size() != lineLength || RaceKeyOf(l) != raceKey) continue;
        if (l.substr(15, 4) != l.substr(27, 4)) continue;  // announced before race day
        const std::string_view hh = l.substr(31, 2);
        const std::string_view mm = l.substr(33, 2);
        if (!IsAllDigits(hh) || !IsAllDigits(mm)) continue;
        // e.g. a target of 570 (09:30) and a line announced at 0921 give 9; the strict < keeps the
        // earlier line on a tie.
        const int distance = std::abs(targetMinutes - (ToInt(hh) * 60 + ToInt(mm)));
        if (distance < best) {
            best = distance;
            chosen = i;
        }
    }
    return chosen;
}

std::optional<fs::path> TimeSeriesBase(ShellContext& shell) {
    const std::string programFolder = SjisFromPath(shell.folder().Root());
    std::string dir = shell.settings().ReadString(kSettingSection, kSettingKey, programFolder);
    // An unset key falls back to the program folder, so it gives nothing as well.
    if (dir.empty() || FolderText(dir) == FolderText(programFolder)) return std::nullopt;
    return NativeName(FolderText(dir));
}

std::optional<fs::path> TimeSeriesFolder(DayContext& shell) {
    static const std::string kNoFolder = Sj("時系列ｵｯｽﾞﾌｫﾙﾀﾞ指定をしてください。");
    static const std::string kNoDay =
        Sj("ｵｯｽﾞを読み込みたい当日の開催日ﾃﾞｰﾀを読み込んでください。");
    Ui& ui = shell.ui();
    const std::string programFolder = SjisFromPath(shell.folder().Root());
    std::string dir = shell.settings().ReadString(kSettingSection, kSettingKey, programFolder);
    if (dir.empty()) dir = programFolder;  // an empty value would name the working folder
    // An unset key and one naming the program folder both end here with the same message.
    if (FolderText(dir) == FolderText(programFolder)) {
        ui.Beep();
        ui.Inform(kNoFolder);
        return std::nullopt;
    }
    // The folder check comes first, so with neither folder nor day set, only the folder message is
    // shown.
    if (ChosenDay(shell.main()).empty()) {
        ui.Beep();
        ui.Inform(kNoDay);
        return std::nullopt;
    }
    // The returned path is built from the comparison form, with '/' separators and no trailing
    // separator.
    return NativeName(FolderText(dir));
}

void ChooseTimeSeriesFolder(DayContext& shell) {
    static const std::string kCaption = Sj("時系列ｵｯｽﾞﾃﾞｰﾀﾌｫﾙﾀﾞの指定");
    const std::string current = shell.settings().ReadString(kSettingSection, kSettingKey,
                                                            SjisFromPath(shell.folder().Root()));
    // Cancelling leaves the stored setting as it was; when none is stored, the chooser starts at
    // the program folder.
    if (std::optional<std::string> chosen = shell.ui().ChooseFolder(kCaption, current))
        shell.settings().WriteString(kSettingSection, kSettingKey, *chosen);
}

}  // namespace sorvane
