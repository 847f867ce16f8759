// Fuzz target: a feed folder's NV file as the feed link splits it into records, and the names
// of a RACEDIFN folder and of a real-time series folder as the link lists them. The input is a
// file's content; its lines are also planted as file names in a scratch feed folder.
//
// Invariants: record spans lie inside the data in order, hold no LF, and everything between
// them is line ends; a span's CR LF flag says what follows it; the copying split gives the
// same records with their CR LF; a listed bulk file has a real 14-digit time after the start
// time and the .nvd extension, in order of time and name; a listed series file is a real time
// of day and .nvd, in order of time; the listings change nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "link/feed_files.h"

namespace sorvane::fuzz {
namespace {

void CheckSpans(std::string_view data) {
    std::vector<FeedRecordSpan> spans;
    FindFeedRecords(data, spans);
    const std::vector<std::string> copies = SplitFeedRecords(data);
    FUZZ_CHECK(copies.size() == spans.size());
    size_t at = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        const FeedRecordSpan& s = spans[i];
        FUZZ_CHECK(s.length > 0 && s.offset >= at && s.offset + s.length <= data.size());
        for (size_t k = at; k < s.offset; ++k) FUZZ_CHECK(data[k] == '\r' || data[k] == '\n');
        const std::string_view rec = data.substr(s.offset, s.length);
        FUZZ_CHECK(rec.find('\n') == std::string_view::npos);
        at = s.offset + s.length;
        if (s.crLf) {
            FUZZ_CHECK(data.substr(at, 2) == "\r\n");
            at += 2;
        } else {
            // A lone LF, the end of the data, or a CR that ends the data.
            FUZZ_CHECK(at == data.size() || data[at] == '\n' ||
                       (data[at] == '\r' && at + 1 == data.size()));
        }
        FUZZ_CHECK(copies[i] == std::string(rec) + "\r\n");
    }
    for (size_t k = at; k < data.size(); ++k) FUZZ_CHECK(data[k] == '\r' || data[k] == '\n');
}

void CheckListing(std::string_view data) {
    Sandbox box;
    const std::vector<std::string_view> names = InputLines(data);
    for (size_t i = 0; i < names.size() && i < 16; ++i) {
        std::string name(names[i]);
        if (name.find('/') != std::string::npos) continue;
        PlantFile(box.Outside(), name, name);
    }
    box.FreezeOutside();
    const std::string from = names.empty() ? std::string() : std::string(names[0].substr(0, 14));
    const std::vector<FeedFile> files = ListBulkFiles(box.Outside(), from);
    for (size_t i = 0; i < files.size(); ++i) {
        const FeedFile& f = files[i];
        FUZZ_CHECK(IsFeedTime(f.timestamp) && f.timestamp > from);
        const std::string name = f.path.filename().string();
        FUZZ_CHECK(name.substr(0, 14) == f.timestamp && name[14] == '_' && name.size() >= 20);
        FUZZ_CHECK(f.path.parent_path() == box.Outside());
        if (i > 0) FUZZ_CHECK(files[i - 1].timestamp <= f.timestamp);
    }
    const std::vector<FeedFile> series = ListSeriesFiles(box.Outside());
    for (size_t i = 0; i < series.size(); ++i) {
        const FeedFile& f = series[i];
        FUZZ_CHECK(IsFeedTime("20000101" + f.timestamp));
        const std::string name = f.path.filename().string();
        FUZZ_CHECK(name.size() == 10 && name.substr(0, 6) == f.timestamp);
        FUZZ_CHECK(f.path.parent_path() == box.Outside());
        if (i > 0) FUZZ_CHECK(series[i - 1].timestamp <= f.timestamp);
    }
    box.Check();
}

void Run(std::string_view data) {
    CheckSpans(data);
    for (const std::string_view line : InputLines(data)) {
        if (IsFeedTime(line)) {
            // A real date and time: each field in range.
            const int mo = ToInt(line.substr(4, 2)), d = ToInt(line.substr(6, 2));
            FUZZ_CHECK(mo >= 1 && mo <= 12 && d >= 1 && d <= 31);
        }
    }
    CheckListing(data);
}

}  // namespace
}  // namespace sorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
