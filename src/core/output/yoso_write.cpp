#include "output/yoso_write.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/fields.h"
#include "base/text_format.h"
#include "raceday/day_context.h"
#include "raceday/prediction_index.h"
#include "store/day_files.h"
#include "store/day_stamp.h"
#include "store/past_run_file.h"
#include "store/records.h"

namespace sorvane {
namespace {

// A count in "%Nd", blanks for 0; held at the largest the width shows.
std::string Count(int value, int width, int largest) {
    if (value == 0) return std::string(static_cast<size_t>(width), ' ');
    return Format("%*d", width, std::clamp(value, -largest / 10, largest));
}

// A rate as a fraction in "%6.2f", blanks for none (a negative rate).
std::string Rate(double rate) {
    if (rate < 0) return std::string(6, ' ');
    return Format("%6.2f", std::min(rate, 999.99));
}

// The line of the file whose race key is key, or none.
std::optional<size_t> LineOfKey(const std::vector<std::string>& lines, std::string_view key) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (std::string_view(lines[i]).substr(0, key.size()) == key) return i;
    return std::nullopt;
}

// Puts line into the prediction file of blood, in place of the line of its race key. made holds
// the horse folders already made in this run, so each is looked up once, not once per horse.
void PutPrediction(const ProgramFolder& folder, std::string_view blood, std::string line,
                   std::set<std::string>& made) {
    const std::string dir = std::string(kPastRunFolder) + "\\" + PastRunFolderName(blood);
    if (made.insert(dir).second &&
        (!folder.EnsureFolder(kPastRunFolder) || !folder.EnsureFolder(dir)))
        throw FileError("cannot create the folder " + dir, folder.Root());
    const fs::path path = folder.Path(PredictionPath(blood));
    std::vector<std::string> lines;
    ReadLines(path, lines);
    if (std::optional<size_t> i = LineOfKey(lines, std::string_view(line).substr(0, 16)))
        lines[*i] = std::move(line);
    else
        lines.push_back(std::move(line));
    SortLines(lines);
    WriteLinesAtomic(path, lines);
}

void AddProcessedDay(const ProgramFolder& folder, int year, const std::string& stamp) {
    std::vector<std::string> days = ReadProcessedDays(folder, year);
    if (std::find(days.begin(), days.end(), stamp) != days.end()) return;
    days.push_back(stamp);
    SortLines(days);
    WriteLinesAtomic(folder.Path(ProcessedDaysFileName(year)), days);
}

}  // namespace

std::string YosoLine(std::string_view raceKey, const RaceAnalysis& a, int runner) {
    const size_t k = static_cast<size_t>(std::clamp(runner, 0, kMaxRunners - 1));
    std::string line(raceKey.substr(0, 16));
    line.resize(16, ' ');
    line += Count(a.wins[k], 3, 999);
    line += Count(a.losses[k], 3, 999);
    line += Rate(a.winRate[k]);
    line += Count(a.winRateRank[k], 2, 99);
    line += Count(a.winPt[k], 5, 99999);
    line += Count(a.lossPt[k], 5, 99999);
    line += Rate(a.ptWinRate[k]);
    line += Count(a.ptWinRateRank[k], 2, 99);
    line += "  ";
    return line;
}

std::string ProcessedDaysFileName(int year) {
    return "yosowriten" + Format("%04d", std::clamp(year, 0, 9999)) + ".txt";
}

std::vector<std::string> ReadProcessedDays(const ProgramFolder& folder, int year) {
    std::vector<std::string> days;
    if (std::optional<fs::path> p = folder.Resolve(ProcessedDaysFileName(year)))
        ReadLines(*p, days);
    return days;
}

void YosoWrite(DayContext& shell) {
    RaceDay& day = shell.day();
    std::string stamp;
    int year = 0;
    std::set<std::string> made;
    for (int s = 0; s < kMaxRaces; ++s) {
        const RaRecord ra(day.raceTable.At(s));
        if (IsBlank(ra.YearText())) continue;
        if (std::string date = DayStamp(ra.RaceDate()); !date.empty()) {
            stamp = std::move(date);
            year = ToInt(ra.YearText());
        }
        const int n = ra.RegisteredRunners();
        if (n < 5 || n > kMaxRunners) continue;
        const RaceAnalysis& a = day.raceAnalysis[static_cast<size_t>(s)];
        for (int k = 0; k < n; ++k) {
            const SeRecord se(day.runnerTable.At(s, k));
            const std::string_view blood = se.BloodNumber();
            // A number that could not name a file is no horse of ours to write for.
            if (IsBlank(blood) || !IsValidBloodNumber(blood)) continue;
            PutPrediction(shell.folder(), blood, YosoLine(ra.RaceKey(), a, k), made);
        }
    }
    if (!stamp.empty() && shell.main().datListItems.size() > 6)
        AddProcessedDay(shell.folder(), year, stamp);
}

}  // namespace sorvane
