// sorvane-linkhost: owns one NV-Link and serves it to HostLink over standard input and output,
// so that a call that blocks or never returns freezes this process and not the program.
//   sorvane-linkhost feed:DIR   serves the feed folder DIR
#include <cstdio>
#include <cstdlib>
#include <string>

#include "link/feed_link.h"
#include "link/link_host_server.h"

int main(int argc, char** argv) {
    const std::string arg = argc == 2 ? argv[1] : "";
    if (arg.rfind("feed:", 0) != 0 || arg.size() <= 5) {
        std::fprintf(stderr, "usage: sorvane-linkhost feed:DIR\n");
        return 2;
    }
    const char* hangText = std::getenv("SORVANE_LINKHOST_HANG");
    const sorvane::HostHangs hangs = sorvane::ParseHostHangs(hangText ? hangText : "");
    sorvane::HostClock clock;
    sorvane::FeedLink link(arg.substr(5), clock);
    return sorvane::ServeLink(link, clock, 0, 1, hangs);
}
