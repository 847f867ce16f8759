/*
 * Builds the link for a kind name and, for the host kind, locates the helper program that HostLink
 * starts with a feed: argument naming the folder.
 */
#include "link/link_factory.h"

#include <cstdlib>
#include <system_error>

#include "base/collate.h"
#include "link/absent_link.h"
#include "link/feed_link.h"

namespace sorvane {

std::unique_ptr<NvLink> MakeLink(const std::string& kind, const std::filesystem::path& feedDir,
                                 const Clock& clock, const HostLinkTimeouts& timeouts) {
    if (SameText(kind, "feed")) return std::make_unique<FeedLink>(feedDir, clock);
    if (SameText(kind, "host")) {
        std::vector<std::string> args{LinkHostProgram(), "feed:" + feedDir.string()};
        return std::make_unique<HostLink>(std::move(args), clock, timeouts);
    }
    return std::make_unique<AbsentLink>();
}

std::string LinkHostProgram() {
    if (const char* env = std::getenv("SORVANE_LINKHOST"); env && *env) return env;
    std::error_code ec;
    // The error-code overloads keep a missing /proc link or file from throwing; on failure the
    // bare name is left to execvp's PATH search.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path beside = self.parent_path() / "sorvane-linkhost";
        if (std::filesystem::exists(beside, ec)) return beside.string();
    }
    return "sorvane-linkhost";
}

}  // namespace sorvane
