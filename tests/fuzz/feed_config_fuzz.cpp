// Fuzz target: the feed link's link.ini, read by LoadFeedConfig. The input is the file's
// content.
//
// Invariants: the counts stay within 0 .. 1000000, the fault positions within their bounds
// (the NVStatus call at least the first, the NVRead record never before the first), a file
// of no keys gives the defaults, and reading changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "link/feed_config.h"

namespace sorvane::fuzz {
namespace {

void Run(std::string_view data) {
    Sandbox box;
    if (!PlantFile(box.Outside(), "link.ini", data)) __builtin_trap();
    box.FreezeOutside();
    const FeedConfig c = LoadFeedConfig(box.Outside());
    FUZZ_CHECK(c.downloadFiles >= 0 && c.downloadFiles <= 1000000);
    FUZZ_CHECK(c.busyReads >= 0 && c.busyReads <= 1000000);
    FUZZ_CHECK(c.faultStatusAfter >= 1);
    FUZZ_CHECK(c.faultReadAfter >= 0);
    if (data.find('=') == std::string_view::npos) {
        const FeedConfig d;
        FUZZ_CHECK(c.downloadFiles == d.downloadFiles && c.busyReads == d.busyReads &&
                   c.faultInit == d.faultInit && c.faultOpen == d.faultOpen &&
                   c.faultRead == d.faultRead && c.faultStatusAfter == d.faultStatusAfter);
    }
    // A missing file gives the defaults too.
    const FeedConfig none = LoadFeedConfig(box.Outside() / "missing");
    FUZZ_CHECK(none.downloadFiles == 0 && none.faultStatusAfter == 1);
    box.Check();
}

}  // namespace
}  // namespace sorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
