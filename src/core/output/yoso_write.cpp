#include "output/yoso_write.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/fields.h"
#include "base/text_format.h"
#include "raceday/day_context.h"
#include "raceday/prediction_index.h"
#include "store/day_files.h"
#include "store/day_stamp.h"
#include "store/folder_index.h"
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

// What one run of YosoWrite keeps between horses: each horse folder made and listed once (a
// folder holds thousands of past-run files, and a new horse's file name would otherwise be
// looked for among all of them), and the buffers of a file's bytes, lines and new content.
struct PredictionWriter {
    explicit PredictionWriter(const ProgramFolder& f) : folder(f) {}
    const ProgramFolder& folder;
    std::map<std::string, FolderIndex> folders;  // by horse folder name
    std::string data;
    std::vector<std::string_view> lines;
    std::string out;

    FolderIndex& Folder(std::string_view blood) {
        const std::string name = PastRunFolderName(blood);
        auto it = folders.find(name);
        if (it != folders.end()) return it->second;
        const std::string dir = std::string(kPastRunFolder) + "\\" + name;
        if (!folder.EnsureFolder(kPastRunFolder) || !folder.EnsureFolder(dir))
            throw FileError("cannot create the folder " + dir, folder.Root());
        return folders.emplace(name, FolderIndex(folder.Path(dir))).first->second;
    }

    // Puts line into the prediction file of blood, in place of the first line of its race key
    // or added, the lines kept in ascending order.
    void Put(std::string_view blood, const std::string& line) {
        FolderIndex& dir = Folder(blood);
        const std::string name = std::string(blood) + kPredictionExtension;
        bool exists = false;
        const fs::path path = dir.Resolve(name, &exists);
        lines.clear();
        if (exists && ReadWholeFile(path, data)) {
            // Lines as SplitLines takes them: CR LF or LF, a last line without one kept.
            std::string_view text = data;
            size_t start = 0;
            while (start < text.size()) {
                size_t nl = text.find('\n', start);
                if (nl == std::string_view::npos) nl = text.size();
                size_t end = nl;
                if (end > start && end < text.size() && text[end - 1] == '\r') --end;
                lines.push_back(text.substr(start, end - start));
                start = nl + 1;
            }
        }
        const std::string_view key = std::string_view(line).substr(0, 16);
        auto same = std::find_if(lines.begin(), lines.end(), [key](std::string_view l) {
            return l.substr(0, key.size()) == key;
        });
        if (same != lines.end())
            *same = line;
        else
            lines.push_back(line);
        // A day's line mostly goes last, after the earlier days: sort only when it did not.
        if (!std::is_sorted(lines.begin(), lines.end(), LineLess))
            std::sort(lines.begin(), lines.end(), LineLess);
        out.clear();
        for (std::string_view l : lines) {
            out += l;
            out += "\r\n";
        }
        WriteFileAtomic(path, out);
        if (!exists) dir.Added(name);
    }
};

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
    PredictionWriter writer(shell.folder());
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
            writer.Put(blood, YosoLine(ra.RaceKey(), a, k));
        }
    }
    if (!stamp.empty() && shell.main().datListItems.size() > 6)
        AddProcessedDay(shell.folder(), year, stamp);
}

}  // namespace sorvane
