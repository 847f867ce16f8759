// Fuzz target: a horse's prediction file (.yos) as the day load indexes it. The input is the
// file's content.
//
// Invariants: only the first 100 whole 52-byte records count; for every date and track the
// index answers what the load's plain scan answers (records m - 1 down to 0, the first with
// that date and track gives its mark), -1 when none has both; marks are what two bytes can read as.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "fuzz_support.h"
#include "raceday/prediction_index.h"

namespace sorvane::fuzz {
namespace {

// The scan the index stands for.
int ScanMark(std::string_view data, int date, std::string_view track) {
    const size_t m = std::min(data.size() / kPredictionRecordSize, kPredictionsRead);
    for (size_t n = m; n-- > 0;) {
        std::string_view rec = data.substr(n * kPredictionRecordSize, kPredictionRecordSize);
        std::string_view d = rec.substr(0, 8);
        if (!IsAllDigits(d) || ToInt(d) != date || rec.substr(8, 2) != track) continue;
        return ToInt(rec.substr(46, 2));
    }
    return -1;
}

void Run(std::string_view data) {
    PredictionIndex index;
    index.Assign(data);
    // Every date and track of the records, and of the bytes beyond the first 100 records.
    std::vector<std::pair<int, std::string>> probes = {{0, "  "}, {20240105, "44"}};
    for (size_t off = 0; off + 10 <= data.size() && probes.size() < 400;
         off += kPredictionRecordSize) {
        std::string_view d = data.substr(off, 8);
        if (IsAllDigits(d)) probes.push_back({ToInt(d), std::string(data.substr(off + 8, 2))});
    }
    for (const auto& [date, track] : probes) {
        const int mark = index.MarkFor(date, track);
        FUZZ_CHECK(mark == ScanMark(data, date, track));
        FUZZ_CHECK(mark >= -99 && mark <= 99);
    }
    // Assigning again replaces what was indexed.
    index.Assign(std::string_view());
    FUZZ_CHECK(index.empty());
}

}  // namespace
}  // namespace sorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
