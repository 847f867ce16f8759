// HostLink against sorvane-linkhost serving a generated feed: the same codes and records as the
// feed link in-process, calls that hang in the host end in kHostLinkNoAnswer within their
// timeout, and a host that died or was killed is replaced (and re-initialised) for the next call.
#include "link/host_link.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "fake_clock.h"
#include "feed_test_support.h"
#include "link/feed_link.h"
#include "link/link_factory.h"

#ifndef SORVANE_LINKHOST_PATH
#error "SORVANE_LINKHOST_PATH names the sorvane-linkhost to test"
#endif

namespace sorvane {
namespace {

using Seconds = std::chrono::duration<double>;

// Short timeouts, so that a hang costs a test about a second.
HostLinkTimeouts ShortTimeouts() {
    HostLinkTimeouts t;
    t.openSec = 1;
    t.openPerYearSec = 1;
    t.statusSec = 1;
    t.readSec = 1;
    t.rtOpenSec = 1;
    t.closeSec = 1;
    t.otherSec = 1;
    return t;
}

size_t OpenFds() {
    size_t n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n;
}

class HostLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        unsetenv("SORVANE_LINKHOST_HANG");
        fdsBefore_ = OpenFds();
    }
    void TearDown() override {
        unsetenv("SORVANE_LINKHOST_HANG");
        link_.reset();
        // Every host was reaped and every descriptor closed.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(OpenFds(), fdsBefore_);
    }
    HostLink& Link() {
        if (!link_) {
            link_ = std::make_unique<HostLink>(
                std::vector<std::string>{SORVANE_LINKHOST_PATH,
                                         "feed:" + testing::GeneratedFeed().string()},
                clock_, ShortTimeouts());
        }
        return *link_;
    }

    FixedClock clock_{2025, 6, 5, 21, 0, 0};
    std::unique_ptr<HostLink> link_;
    size_t fdsBefore_ = 0;
};

// Runs a whole bulk request on a link: the open, the downloads, every read. The trace holds each
// result code, record and file name in order.
std::vector<std::string> BulkTrace(NvLink& link) {
    std::vector<std::string> trace;
    trace.push_back("init " + std::to_string(link.NVInit("SORVANE")));
    NvOpenInfo info;
    int open = link.NVOpen("RACEDIFN", "20250101000000", 1, info);
    trace.push_back("open " + std::to_string(open) + " " + std::to_string(info.readCount) + " " +
                    std::to_string(info.downloadCount) + " " + info.lastFileTimestamp);
    for (int status = 0; open == 0 && status < info.downloadCount;) {
        status = link.NVStatus();
        trace.push_back("status " + std::to_string(status));
        if (status < 0) break;
    }
    std::u16string record;
    std::string fileName;
    for (;;) {
        int r = link.NVRead(record, kNvReadBufferBulk, fileName);
        std::string line = std::to_string(r) + " " + fileName;
        if (r > 0) {
            // Piece by piece: GCC 12 at -O3 warns falsely of a literal before a temporary.
            line += ' ';
            line.append(reinterpret_cast<const char*>(record.data()), record.size() * 2);
        }
        trace.push_back(line);
        if (r == 0 || r < -3) break;
    }
    trace.push_back("close " + std::to_string(link.NVClose()));
    // A real-time request: the host must see the caller's clock.
    trace.push_back("rt " + std::to_string(link.NVRTOpen("0B12", "20250605")));
    std::string sjis;
    for (int r = 1; r != 0 && r >= -3;) {
        r = link.NVGets(sjis, kNvReadBufferResults, fileName);
        trace.push_back(std::to_string(r) + " " + fileName + (r > 0 ? " " + sjis : ""));
    }
    trace.push_back("close " + std::to_string(link.NVClose()));
    return trace;
}

TEST_F(HostLinkTest, ServesTheSameCodesAndRecordsAsTheFeedLink) {
    FeedLink feed(testing::GeneratedFeed(), clock_);
    const std::vector<std::string> expected = BulkTrace(feed);
    const std::vector<std::string> got = BulkTrace(Link());
    ASSERT_GT(expected.size(), 100u);  // the feed really served records
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "entry " << i;
    EXPECT_TRUE(Link().ControlInstalled());
}

TEST_F(HostLinkTest, AHangInTheHostEndsInTheLinkErrorAndTheNextCallWorks) {
    struct Case {
        const char* hang;
        const char* where;  // the call that never returns
    };
    const Case cases[] = {
        {"NVOpen=1", "open"}, {"NVStatus=1", "status"}, {"NVReadAfter=5", "read"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hang);
        link_.reset();
        setenv("SORVANE_LINKHOST_HANG", c.hang, 1);
        ASSERT_EQ(Link().NVInit("SORVANE"), 0);
        const pid_t hungPid = Link().HostPid();
        NvOpenInfo info;
        auto start = std::chrono::steady_clock::now();
        int code = Link().NVOpen("RACEDIFN", "20250101000000", 1, info);
        if (std::string(c.where) != "open") {
            ASSERT_EQ(code, 0);
            start = std::chrono::steady_clock::now();
            code = Link().NVStatus();
        }
        if (std::string(c.where) == "read") {
            while (code >= 0 && code < info.downloadCount) code = Link().NVStatus();
            std::u16string record;
            std::string fileName;
            for (int i = 0; i < 5; ++i) {
                ASSERT_GT(Link().NVRead(record, kNvReadBufferBulk, fileName), 0);
            }
            start = std::chrono::steady_clock::now();
            code = Link().NVRead(record, kNvReadBufferBulk, fileName);
        }
        const double took = Seconds(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(code, kHostLinkNoAnswer);
        // The open's timeout is 1 s plus 1 s for the one year asked, the others 1 s.
        EXPECT_LT(took, 2.0 + 3.0);
        EXPECT_EQ(Link().HostPid(), 0);

        // A fresh host without the hang, given the last software id before the open (an
        // uninitialised one would answer -201).
        unsetenv("SORVANE_LINKHOST_HANG");
        EXPECT_EQ(Link().NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
        EXPECT_NE(Link().HostPid(), hungPid);
        EXPECT_GT(info.readCount, 0);
        EXPECT_EQ(Link().NVClose(), 0);
    }
}

TEST_F(HostLinkTest, AHostKilledFromOutsideIsReplacedForTheNextCall) {
    ASSERT_EQ(Link().NVInit("SORVANE"), 0);
    const pid_t first = Link().HostPid();
    ASSERT_GT(first, 0);
    ASSERT_EQ(kill(first, SIGKILL), 0);
    // Once the host is dead (a zombie until the link reaps it), the next call runs on a new
    // host that was given the software id first: no request open (-203), not uninitialised.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (testing::ReadFile("/proc/" + std::to_string(first) + "/stat").find(") Z ") ==
               std::string::npos &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Link().NVStatus(), -203);
    EXPECT_NE(Link().HostPid(), first);
    NvOpenInfo info;
    EXPECT_EQ(Link().NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    EXPECT_NE(Link().HostPid(), first);
    EXPECT_GT(Link().HostPid(), 0);
}

TEST_F(HostLinkTest, AHostThatCannotStartFailsEveryCallWithTheLinkError) {
    link_ = std::make_unique<HostLink>(std::vector<std::string>{"/nonexistent/sorvane-linkhost"},
                                       clock_, ShortTimeouts());
    EXPECT_EQ(link_->NVInit("SORVANE"), kHostLinkNoAnswer);
    EXPECT_FALSE(link_->ControlInstalled());
}

TEST(HostLinkFactory, HostKindMakesAHostLink) {
    FixedClock clock;
    EXPECT_NE(dynamic_cast<HostLink*>(MakeLink("host", "/nowhere", clock).get()), nullptr);
}

}  // namespace
}  // namespace sorvane
