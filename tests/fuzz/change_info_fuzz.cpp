// Fuzz target: the live day's change information, by the records the link delivers
// (StoreChangeRecord into the change files) and by the change application (ApplyChangeFile) of
// a loaded day from its race day file, its change file and its threshold file.
//
// Input: "@TAG" blocks, one line per line of the file ("+" brings a line to its record
// length): RA (the race day file of 2024-01-05), "SE xx" (a runner file of track code xx), CHG
// (the day's change file), NEW (its threshold file), TC (records as the link delivers them, one
// a line, each given its CR LF).
//
// Invariants: a stored record becomes a line of 43 bytes in the change file of its own day and
// that file holds one line per race key among such lines; the application keeps the race day
// file's lines, in number and in every byte but the post time (RA offset 873, 4 bytes; a short
// line may grow up to it); applying again changes nothing; nothing is written outside the
// program folder.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "app/day_load.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "fuzz_shell.h"
#include "fuzz_support.h"
#include "odds/change_info.h"
#include "shell/code_tables.h"
#include "store/day_files.h"
#include "store/day_stamp.h"

namespace sorvane::fuzz {
namespace {

constexpr const char* kDate = "20240105";

std::vector<std::string> RaceLines(const ProgramFolder& folder) {
    std::vector<std::string> lines;
    auto p = folder.Resolve(DayFilePath(DayFileName(DayFileKind::RA, DayStamp(kDate))));
    if (p) ReadLines(*p, lines);
    return lines;
}

void Run(std::string_view data) {
    InputBlocks in = SplitBlocks(data);
    Sandbox box;
    const std::string stamp = Utf8FromSjis(DayStamp(kDate));
    std::vector<std::string> records;
    for (const InputFile& f : in.files) {
        const std::string content = JoinCrLf(f.lines);
        std::string rel;
        if (f.name == "RA") rel = "DATA/" + stamp + ".nvRA";
        if (f.name == "CHG") rel = "CHG/" + stamp + ".TC";
        if (f.name == "NEW") rel = "CHG/" + stamp + ".NEW";
        if (f.name.rfind("SE ", 0) == 0 && !TrackName(f.name.substr(3)).empty())
            rel = "DATA/" + Utf8FromSjis(DayFileName(DayFileKind::SEr, DayStamp(kDate),
                                                     TrackName(f.name.substr(3))));
        if (f.name == "TC")
            for (const std::string& l : f.lines) records.push_back(l + "\r\n");
        if (!rel.empty() && PlantFile(box.Home(), rel, content)) box.Planted(rel);
    }
    box.FreezeOutside();

    const ProgramFolder folder(box.Home());
    AppShell& shell = FuzzShell::Started();
    shell.main().dateComboItems = {DayStamp(kDate)};
    shell.main().dateComboIndex = 0;
    DayLoadOptions options;
    options.compareAll = false;
    LoadDay(shell, DayStamp(kDate), options);  // applies the change file once already

    for (const std::string& rec : records) {
        if (!StoreChangeRecord(folder, rec)) continue;
        const std::string date = rec.substr(11, 8);
        auto p = folder.Resolve(ChangeFileName(DayStamp(date)));
        FUZZ_CHECK(p.has_value());
        std::vector<std::string> lines;
        FUZZ_CHECK(ReadLines(*p, lines));
        std::set<std::string> keys;
        bool found = false;
        for (const std::string& l : lines) {
            if (l.size() != kChangeLineLength || l.substr(0, 2) != "TC") continue;
            FUZZ_CHECK(keys.insert(l.substr(11, 16)).second);
            found = found || l == rec.substr(0, kChangeLineLength);
        }
        FUZZ_CHECK(found);
    }

    const std::vector<std::string> before = RaceLines(folder);
    ApplyChangeFile(shell);
    const std::vector<std::string> once = RaceLines(folder);
    FUZZ_CHECK(once.size() == before.size());
    for (size_t i = 0; i < once.size(); ++i) {
        const std::string& a = before[i];
        const std::string& b = once[i];
        FUZZ_CHECK(b.size() >= a.size() && b.size() <= std::max<size_t>(a.size(), 877));
        for (size_t k = 0; k < a.size(); ++k)
            if (k < 873 || k >= 877) FUZZ_CHECK(a[k] == b[k]);
    }
    ApplyChangeFile(shell);
    FUZZ_CHECK(RaceLines(folder) == once);
    box.Check();
}

}  // namespace
}  // namespace sorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
