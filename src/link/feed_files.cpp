/*
 * Picks the files a request serves from a feed folder and splits their content into records. Both
 * listers walk one directory without recursion, skip entries whose names do not have the expected
 * shape or a valid time, and sort by timestamp with a name tie-break. A directory error ends the
 * walk and returns what was found so far. FindFeedRecords gives offsets into the data so records
 * can be served without copying, and SplitFeedRecords builds owned strings from the same spans.
 */
#include "link/feed_files.h"

#include <algorithm>
#include <system_error>

#include "base/fields.h"
#include "base/files.h"
#include "ports/clock.h"

namespace sorvane {

namespace fs = std::filesystem;

bool IsFeedTime(std::string_view t) {
    if (t.size() != 14 || !IsAllDigits(t)) return false;
    int y = ToInt(t.substr(0, 4)), mo = ToInt(t.substr(4, 2)), d = ToInt(t.substr(6, 2));
    int h = ToInt(t.substr(8, 2)), mi = ToInt(t.substr(10, 2)), s = ToInt(t.substr(12, 2));
    // IsAllDigits guarantees the parts are not negative, so hour, minute and second only need an
    // upper bound. The year is not checked, so any four digits pass. The day's upper bound is left
    // to the round trip below.
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return false;
    // The day must exist in its month: going round the day count gives the same date back.
    int y2 = 0, mo2 = 0, d2 = 0;
    CivilFromDays(DaysFromCivil(y, mo, d), y2, mo2, d2);
    return y2 == y && mo2 == mo && d2 == d;
}

namespace {

// The compare ignores case for ASCII only: adding 32 turns 'A'..'Z' into 'a'..'z', so ".NVD" and
// ".Nvd" both match.
bool HasNvdExtension(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return ext == ".nvd";
}

}  // namespace

std::vector<FeedFile> ListBulkFiles(const fs::path& dir, std::string_view fromTime) {
    std::vector<FeedFile> files;
    std::error_code ec;
    // Errors from the constructor or from increment land in ec and end the loop instead of
    // throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        // An entry whose type cannot be read is treated as not a regular file and skipped.
        if (!it->is_regular_file(fec)) continue;
        std::string name = it->path().filename().string();
        // <14 digits>_<at least one character>.nvd
        if (name.size() < 20 || name[14] != '_' || !HasNvdExtension(name)) continue;
        std::string stamp = name.substr(0, 14);
        // Both strings are fixed-width digits, so comparing them as strings follows time order. A
        // file stamped exactly fromTime is left out.
        if (!IsFeedTime(stamp) || stamp <= fromTime) continue;
        files.push_back({it->path(), SjisFromPath(it->path().filename()), stamp});
    }
    std::sort(files.begin(), files.end(), [](const FeedFile& a, const FeedFile& b) {
        if (a.timestamp != b.timestamp) return a.timestamp < b.timestamp;
        return a.path.filename().string() < b.path.filename().string();
    });
    return files;
}

std::vector<FeedFile> ListSeriesFiles(const fs::path& dir) {
    std::vector<FeedFile> files;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        std::string name = it->path().filename().string();
        // 10 is six digits plus ".nvd"; the six characters are checked as digits through
        // IsFeedTime below.
        if (name.size() != 10 || !HasNvdExtension(name)) continue;
        std::string time = name.substr(0, 6);
        // Any real day will do to check the time of day.
        if (!IsFeedTime("20000101" + time)) continue;
        // After these checks the name is plain ASCII, so it needs no Shift-JIS conversion.
        files.push_back({it->path(), name, time});
    }
    std::sort(files.begin(), files.end(), [](const FeedFile& a, const FeedFile& b) {
        if (a.timestamp != b.timestamp) return a.timestamp < b.timestamp;
        return a.name < b.name;
    });
    return files;
}

// For example, "A\r\nB\nC" gives the spans {0,1,true}, {3,1,false} and {5,1,false}. A line holding
// only CR LF, or nothing, gives no span.
void FindFeedRecords(std::string_view data, std::vector<FeedRecordSpan>& spans) {
    spans.clear();
    size_t start = 0;
    while (start < data.size()) {
        size_t nl = data.find('\n', start);
        size_t next = nl == std::string_view::npos ? data.size() : nl + 1;
        size_t end = nl == std::string_view::npos ? data.size() : nl;
        bool cr = end > start && data[end - 1] == '\r';
        if (cr) --end;
        // A CR is a CR LF in the data only where the LF follows; a CR that ends the data is
        // dropped like any line end, and the record gets its CR LF added.
        if (end > start) spans.push_back({start, end - start, cr && nl != std::string_view::npos});
        start = next;
    }
}

std::vector<std::string> SplitFeedRecords(std::string_view data) {
    std::vector<FeedRecordSpan> spans;
    FindFeedRecords(data, spans);
    std::vector<std::string> records;
    records.reserve(spans.size());
    for (const FeedRecordSpan& r : spans) {
        std::string rec;
        // The two extra bytes are for the CR LF that every record gets, since a span's length
        // never includes its line end.
        rec.reserve(r.length + 2);
        rec.append(data.substr(r.offset, r.length));
        rec += "\r\n";
        records.push_back(std::move(rec));
    }
    return records;
}

}  // namespace sorvane
