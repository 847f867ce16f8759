// Writes the seed corpora of the fuzz targets (tests/fuzz/corpus/TARGET) from a generated demo
// season: its feed files are stored and built by the real store into a scratch program folder,
// and the seeds are cut from those records and files, kept to a few KB each ("+" lines stand
// for whole records with their trailing blanks dropped).
//
//   fuzz_make_corpus OUT_DIR
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/sjis.h"
#include "feedgen.h"
#include "link/feed_files.h"
#include "shell/code_tables.h"
#include "shell/ini_file.h"
#include "store/bulk_store.h"
#include "store/day_files.h"
#include "store/day_stamp.h"
#include "store/past_run_build.h"
#include "store/past_run_file.h"
#include "store/pending_build.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDay = "20240105";  // the day the targets load

// A line in the "+" form: its trailing blanks dropped.
std::string Plus(std::string_view line) {
    size_t end = line.find_last_not_of(' ');
    return "+" + std::string(line.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void Put(const fs::path& dir, const std::string& name, const std::string& content) {
    fs::create_directories(dir);
    WriteFileAtomic(dir / name, content);
    std::printf("%s (%zu bytes)\n", (dir / name).c_str(), content.size());
}

std::vector<std::string> LinesOf(const fs::path& path) {
    std::vector<std::string> lines;
    ReadLines(path, lines);
    return lines;
}

struct Store {
    fs::path home;
    std::vector<std::string> feedRecords;  // every bulk record, in feed order
};

Store MakeStore(const fs::path& scratch) {
    // The season ends on the day the targets load.
    feedgen::FeedOptions fo;
    std::string error;
    if (!feedgen::ParseFeedArgs(
            {"--out", (scratch / "feed").string(), "--start", "2023-11-27", "--days", "40"}, fo,
            error))
        throw std::runtime_error(error);
    feedgen::GenerateFeed(fo);
    Store s{scratch / "home", {}};
    fs::create_directories(s.home);
    ProgramFolder folder(s.home);
    RecordStore store(folder, StoreOptions{});
    for (const FeedFile& f : ListBulkFiles(fo.out / "RACEDIFN", "")) {
        std::string data;
        ReadWholeFile(f.path, data);
        for (std::string& rec : SplitFeedRecords(data)) {
            store.Put(rec);
            s.feedRecords.push_back(std::string(WithoutLineEnd(rec)));
        }
    }
    store.Flush();
    RunPastRunBuild(folder, ReadPendingBuild(folder), BuildHooks{});
    return s;
}

// The line of a day file with the race's key.
std::string OfRace(const std::vector<std::string>& lines, std::string_view ra) {
    for (const auto& l : lines)
        if (RaceKeyOf(l) == RaceKeyOf(ra)) return l;
    throw std::runtime_error("no line of the race");
}

fs::path DayFile(const Store& s, DayFileKind kind, std::string_view track = {}) {
    return s.home / "Data" / NativeName(DayFileName(kind, DayStamp(kDay), track));
}

void Write(const Store& s, const fs::path& out) {
    const fs::path feed = s.home.parent_path() / "feed";
    std::vector<std::string> ra = LinesOf(DayFile(s, DayFileKind::RA));
    if (ra.size() < 2) throw std::runtime_error("no races on the day");
    const RaRecord first(ra[0]);
    const std::string track(first.TrackCode());
    std::vector<std::string> runners = LinesOf(DayFile(s, DayFileKind::SEr, TrackName(track)));
    std::vector<std::string> hr = LinesOf(DayFile(s, DayFileKind::HR));
    std::vector<std::string> o1 = LinesOf(DayFile(s, DayFileKind::O1));
    std::vector<std::string> o2 = LinesOf(DayFile(s, DayFileKind::O2));
    const int n1 = first.RegisteredRunners();
    auto kakOf = [&](std::string_view blood) {
        std::string data;
        if (blood.size() == kBloodNumberLength)
            ReadWholeFile(
                s.home / "SEI" / std::string(blood.substr(0, 4)) / (std::string(blood) + ".kak"),
                data);
        return data;
    };
    auto bloodAt = [&](int race, int horse) {
        return std::string(SeRecord(runners[RunnerSlot(race, horse)]).BloodNumber());
    };

    // The race of the first track whose first three runners have the most past runs, cut to
    // three runners, with its runner slots and the horses' files.
    size_t best = 0, bestRuns = 0;
    for (size_t i = 0; i < ra.size(); ++i) {
        const RaRecord r(ra[i]);
        if (r.TrackCode() != track || r.RaceNumber() < 1 || r.RaceNumber() > 12) continue;
        size_t runs = 0;
        for (int h = 1; h <= 3; ++h) runs += kakOf(bloodAt(r.RaceNumber(), h)).size();
        if (runs > bestRuns) {
            best = i;
            bestRuns = runs;
        }
    }
    const std::string race = std::string(ra[best]).replace(881, 2, "03");
    const int number = RaRecord(race).RaceNumber();
    const std::string raBlock = "@RA\n" + Plus(race) + "\n";
    std::string seBlock = "@SE " + track + "\n";
    for (size_t slot = 0; slot < RunnerSlot(number, 4); ++slot)
        seBlock += (slot < RunnerSlot(number, 1) ? std::string("+SE") : Plus(runners[slot])) + "\n";
    std::string horses;
    for (int h = 1; h <= 3; ++h) {
        const std::string blood = bloodAt(number, h);
        PastRunFile f{kakOf(blood)};
        horses += "@KAK " + blood + "\n";
        std::string yos = "@YOS " + blood + "\n";
        for (size_t n = 0; n < f.Count() && n < 4; ++n) {
            const PastRunRecord r = f.Record(n);
            horses += Plus(WithoutLineEnd(r.raw)) + "\n";
            yos += "+" + std::string(r.Date()) + std::string(r.TrackCode()) + "010105" +
                   std::string(28, ' ') + (n % 2 ? " 1" : " 2") + "\n";
        }
        horses += yos;
    }
    // The longest past-run file of the store, cut to four records.
    std::string someKak;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(s.home / "SEI", ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() != ".kak") continue;
        std::string data;
        ReadWholeFile(it->path(), data);
        if (data.size() > someKak.size()) someKak = data;
    }
    someKak.resize(std::min(someKak.size(), 4 * kPastRunRecordSize));

    // nv_store: the records of two races as they come, in bulk; the same through the real-time
    // result store into an existing day file; odds with a tiny budget and a post-time change.
    {
        const fs::path d = out / "nv_store";
        std::string bulk = "B20240101\n" + ra[0] + "\n";
        for (int h = 0; h < n1 && h < 3; ++h) bulk += runners[static_cast<size_t>(h)] + "\n";
        bulk += hr[0] + "\n" + o1[0] + "\n";
        Put(d, "bulk_race", bulk);
        std::string compact = "B\n" + Plus(ra[0]) + "\n" + Plus(ra[1]) + "\n";
        for (int h = 0; h < n1 && h < 3; ++h)
            compact += Plus(runners[static_cast<size_t>(h)]) + "\n";
        compact += Plus(hr[0]) + "\n" + Plus(o2[0]) + "\n";
        Put(d, "bulk_compact", compact);
        std::string realtime = "R\n" + Plus(ra[1]) + "\n" + Plus(hr[1]) + "\n";
        realtime += "@Data/" + Utf8FromSjis(DayFileName(DayFileKind::RA, DayStamp(kDay))) + "\n";
        realtime += Plus(ra[0]) + "\n";
        realtime += "@pastrun.pending\n" + DayFileName(DayFileKind::RA, DayStamp(kDay)) + "\n";
        Put(d, "realtime_existing", realtime);
        std::string tc = "+TC7" + std::string(ra[0].substr(3, 24)) + "01051420" + "1435";
        Put(d, "odds_budget",
            "Bs-\n" + Plus(OfRace(o1, race)) + "\n" + Plus(o1[0]) + "\n" + tc + "\n" +
                Plus(std::string(ra[0]).replace(25, 2, "13")) + "\n");
    }

    // day_load: the day's first two races with runners, payouts, odds and three horses' files.
    {
        const fs::path d = out / "day_load";
        Put(d, "one_race", "\n" + raBlock + seBlock + "@HR\n" + Plus(OfRace(hr, race)) + "\n");
        Put(d, "with_horses", "i\n" + raBlock + seBlock + horses);
        Put(d, "odds_compare",
            "cl\n" + raBlock + seBlock + "@O1\n" + Plus(OfRace(o1, race)) + "\n" + Plus(o1[0]) +
                "\n" + horses);
    }

    // past_run: whole files, one cut short, one with a line of another length.
    {
        const fs::path d = out / "past_run";
        Put(d, "whole", someKak);
        Put(d, "short_last", someKak.substr(0, someKak.size() - 100));
        std::string shifted = someKak;
        if (shifted.size() >= kPastRunRecordSize) shifted.erase(400, 1);
        Put(d, "line_short", shifted);
    }

    // prediction: records of the horse's race dates, one cut short.
    {
        const fs::path d = out / "prediction";
        PastRunFile f{std::string(someKak)};
        std::string yos;
        for (size_t n = 0; n < f.Count(); ++n) {
            std::string line =
                std::string(f.Record(n).Date()) + std::string(f.Record(n).TrackCode()) + "010105";
            line.resize(46, ' ');
            line += n % 3 == 0 ? " 1" : " 2";
            line.resize(50, ' ');
            yos += line + "\r\n";
        }
        Put(d, "marks", yos);
        Put(d, "short_last", yos + "20240105440101");
    }

    // settings: the keys the program reads, quoted and numeric values, comments.
    {
        const fs::path d = out / "settings";
        IniDocument ini;
        ini.Set("Link", "Kind", "feed");
        ini.Set("Link", "FeedDir", "\"feed\"");
        ini.Set("DataSpan", "period", "1826");
        ini.Set("KaimeSet", "DefaultAmount", "$BB8");
        ini.Set("Time", "AutoRdataGet", "10");
        ini.Set("Dir", "jikeiretu", Sj("｢C:\\時系列｣"));
        ini.Set("GetData", "LastTime", "2024/01/05 21:30:00");
        Put(d, "program", "; sorvane\r\n" + ini.Text());
        Put(d, "lf_only", "[Link]\nKind = feed \n\n[Option]\nN9=1\nN19=0x1\n");
    }

    // time_series: the day's first race and snapshots of its O1 and O2 at three times.
    {
        const fs::path d = out / "time_series";
        const RaRecord r(race);
        const std::string name = std::string(r.TrackCode()) + std::string(r.MeetingText()) +
                                 std::string(r.DayOfMeetingText()) +
                                 std::string(r.RaceNumberText());
        auto snapshots = [&](const std::string& rec, const char* ext, size_t times) {
            std::string block = std::string("@SNAP ") + kDay + "/" + name + ext + "\n";
            const char* const at[] = {"01051400", "01041800", "01051425"};
            for (size_t t = 0; t < times; ++t) {
                std::string l = rec;
                l.replace(27, 8, at[t]);
                block += Plus(l) + "\n";
            }
            return block;
        };
        const std::string& raOne = raBlock;
        Put(d, "o1_o2",
            "1430\n" + raOne + seBlock + snapshots(OfRace(o1, race), ".nvO1", 3) +
                snapshots(OfRace(o2, race), ".nvO2", 1));
        Put(d, "existing_day_file",
            raOne + seBlock + "@O1\n" + Plus(o1[1]) + "\n" + Plus(o1[0]) + "\n" +
                snapshots(OfRace(o1, race), ".nvO1", 2));
    }

    // feed_files: the start of bulk files as served, and a folder listing.
    {
        const fs::path d = out / "feed_files";
        std::vector<FeedFile> files = ListBulkFiles(feed / "RACEDIFN", "");
        std::string names;
        for (size_t i = 0; i < files.size() && i < 6; ++i) names += files[i].name + "\n";
        Put(d, "names", names + "20231301000000_RA.nvd\nlink.ini\n");
        std::string data;
        ReadWholeFile(files[0].path, data);
        Put(d, "ra_file", data.substr(0, std::min<size_t>(data.size(), 2 * 1272 + 100)));
        std::string lf = "SE" + std::string(40, '1') + "\n\n" + "HR" + std::string(30, '2') +
                         "\r\n\r\nTC" + std::string(20, '3');
        Put(d, "line_ends", lf);
    }

    // feed_config: the generated link.ini and one with faults.
    {
        const fs::path d = out / "feed_config";
        std::string ini;
        ReadWholeFile(feed / "link.ini", ini);
        Put(d, "generated", ini);
        Put(d, "faults",
            "[Service]\r\nDownloadFiles=3\r\nBusyReads=-2\r\n[Fault]\r\nNVRead=-502\r\n"
            "NVReadAfter=-1\r\nNVStatus=-201\r\nNVStatusAfter=0\r\nNVOpen=x\r\n");
    }
}

}  // namespace
}  // namespace sorvane

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_corpus OUT_DIR\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "sorvane-corpus-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) return 1;
    const fs::path scratch(tmpl);
    int status = 0;
    try {
        sorvane::Write(sorvane::MakeStore(scratch), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_make_corpus: %s\n", e.what());
        status = 1;
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return status;
}
