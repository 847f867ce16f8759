// sorvane-cli acquire through the link host: it stores what the feed link stores, and a call
// that hangs in the host ends the run within its (shortened) timeout with the host's message,
// the store whole and LastTime unchanged; the rerun without the hang completes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>

#include "base/files.h"
#include "cli_runner.h"
#include "e2e_support.h"

#ifndef SORVANE_LINKHOST_PATH
#error "SORVANE_LINKHOST_PATH names the sorvane-linkhost to test"
#endif

namespace sorvane {
namespace {

namespace fs = std::filesystem;

class HostStore : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        feed_ = new testing::TempDir;
        testing::MakeFeed(feed_->path(), 2, "44,45");
        // Downloads that take a few status calls, so that the run asks NVStatus.
        WriteFileAtomic(feed_->path() / "link.ini", "[Service]\nDownloadFiles=4\n");
        setenv("SORVANE_LINKHOST", SORVANE_LINKHOST_PATH, 1);
    }
    static void TearDownTestSuite() {
        unsetenv("SORVANE_LINKHOST");
        delete feed_;
    }
    void TearDown() override { unsetenv("SORVANE_LINKHOST_HANG"); }
    static testing::TempDir* feed_;

    static int Acquire(const fs::path& home, const std::string& link, std::string* err) {
        return testing::RunCli({"--home", home.string(), "--link", link + feed_->path().string(),
                                "acquire", "--from", "2026/03/01 00:00:00"},
                               nullptr, err);
    }
    static std::string LastTime(const fs::path& home) {
        std::string out;
        testing::RunCli(
            {"--home", home.string(), "settings", "get", "NvDataGet", "LastTime", "<none>"}, &out);
        return out.substr(0, out.find('\n'));
    }
};

testing::TempDir* HostStore::feed_ = nullptr;

TEST_F(HostStore, AHangEndsTheRunInTimeAndTheRerunStoresWhatTheFeedLinkStores) {
    testing::TempDir reference;
    std::string err;
    ASSERT_EQ(Acquire(reference.path(), "feed:", &err), 0) << err;

    struct Case {
        const char* hang;
        const char* message;  // UTF-8
    } cases[] = {
        {"NVOpen=1", "NVOpenエラー:リンクホストが応答しません。(-9901)"},
        {"NVStatus=1", "NVStatusエラー:リンクホストが応答しません。(-9901)"},
        {"NVReadAfter=300", "NVReadエラー:リンクホストが応答しません。(-9901)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hang);
        testing::TempDir home;
        // One second for each call (the open one more for its year).
        WriteFileAtomic(home.path() / "sorvane.ini",
                        "[LinkHost]\r\nOpenSec=1\r\nOpenPerYearSec=1\r\nStatusSec=1\r\n"
                        "ReadSec=1\r\nCloseSec=1\r\nOtherSec=1\r\n");
        setenv("SORVANE_LINKHOST_HANG", c.hang, 1);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Acquire(home.path(), "host:feed:", &err), 1);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // The hung call's timeout plus a close and margins for a loaded machine.
        EXPECT_LT(took, 2.0 + 1.0 + 5.0);
        EXPECT_EQ(LastTime(home.path()), "<none>");
        EXPECT_EQ(testing::RunCli({"--home", home.path().string(), "verify"}), 0);

        unsetenv("SORVANE_LINKHOST_HANG");
        ASSERT_EQ(Acquire(home.path(), "host:feed:", &err), 0) << err;
        EXPECT_EQ(LastTime(home.path()), LastTime(reference.path()));
        EXPECT_EQ(testing::FirstDifference(testing::StoreTree(home.path()),
                                           testing::StoreTree(reference.path())),
                  "");
    }
}

}  // namespace
}  // namespace sorvane
