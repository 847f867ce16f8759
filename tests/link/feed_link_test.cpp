// The feed link against hand-made feed folders: order of calls, return codes, what is served
// and how, the service settings and the forced faults of link.ini.
#include "link/feed_link.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/sjis.h"
#include "fake_clock.h"
#include "feed_test_support.h"
#include "link/absent_link.h"
#include "link/feed_files.h"
#include "link/link_factory.h"

namespace sorvane {
namespace {

using testing::WriteFile;

// Each test gets its own temporary folder as the feed root, and a clock fixed at 15:00. The
// real-time series test sets the clock again per case.
class FeedLinkTest : public ::testing::Test {
  protected:
    std::filesystem::path Feed() const { return dir_.path(); }
    // Paths are relative to the feed root, and missing folders are created as the tests need them.
    void Put(const std::string& rel, const std::string& data) { WriteFile(Feed() / rel, data); }
    // Tests rewrite link.ini while a link is running, and the link picks up the new text on its
    // next call.
    void LinkIni(const std::string& text) { Put("link.ini", text); }

    // Reads the whole open request; records as "<file>:<bytes>", file ends as "-1", the end
    // as "0"; -3 answers are counted apart.
    std::vector<std::string> ReadAll(FeedLink& link, int* busy = nullptr) {
        std::vector<std::string> out;
        // The cap of 1000 calls ends the loop even if the link never answers 0.
        for (int guard = 0; guard < 1000; ++guard) {
            std::u16string rec;
            std::string name;
            int r = link.NVRead(rec, kNvReadBufferBulk, name);
            // A busy answer (-3) is skipped and the read is retried; it is only counted.
            if (r == -3) {
                if (busy) ++*busy;
                continue;
            }
            // A positive answer is the record's length in Shift-JIS bytes, so it must equal the
            // size of the record converted back.
            if (r > 0) {
                std::string sjis = SjisFromUtf16(rec);
                EXPECT_EQ(static_cast<size_t>(r), sjis.size());
                out.push_back(name + ":" + sjis);
                continue;
            }
            out.push_back(std::to_string(r));
            // A file end (-1) is recorded and reading goes on; 0 or any error code is recorded and
            // ends the loop.
            if (r != -1) break;
        }
        return out;
    }

    testing::TempDir dir_;
    FixedClock clock_{2025, 4, 5, 15, 0, 0};
};

// Before NVInit every call, ControlInstalled aside, answers -201. After NVInit, status and read
// answer -203 while nothing is open, and NVClose with nothing open still answers 0.
TEST_F(FeedLinkTest, EveryCallBeforeInitAnswersMinus201) {
    FeedLink link(Feed(), clock_);
    EXPECT_TRUE(link.ControlInstalled());
    NvOpenInfo info;
    std::u16string wide;
    std::string text, name;
    RakutenBetResult bet;
    RakutenBalance balance;
    EXPECT_EQ(link.NVSetUIProperties(), -201);
    EXPECT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), -201);
    EXPECT_EQ(link.NVStatus(), -201);
    EXPECT_EQ(link.NVRTOpen("0B12", "20250405"), -201);
    EXPECT_EQ(link.NVRead(wide, kNvReadBufferBulk, name), -201);
    EXPECT_EQ(link.NVGets(text, kNvReadBufferResults, name), -201);
    EXPECT_EQ(link.NVClose(), -201);
    EXPECT_EQ(link.RakutenLogin("", ""), -201);
    EXPECT_EQ(link.RakutenBet("", "", 1, bet), -201);
    EXPECT_EQ(link.RakutenZandaka(balance, ""), -201);
    EXPECT_EQ(link.RakutenDeposit(), -201);
    EXPECT_EQ(link.RakutenLogout(), -201);
    EXPECT_EQ(link.NVInit("SORVANE"), 0);
    EXPECT_EQ(link.NVSetUIProperties(), 0);
    EXPECT_EQ(link.NVStatus(), -203);
    EXPECT_EQ(link.NVRead(wide, kNvReadBufferBulk, name), -203);
    EXPECT_EQ(link.NVClose(), 0);
}

// These cases give -111 for an unknown or lower-case spec, and -112 for a from-time of the wrong
// length, with a letter, an impossible day, hour 24 or all zeros. Options 0 and 5 give -115. Valid
// arguments with no file later than the from-time give -1.
TEST_F(FeedLinkTest, OpenRefusesBadArguments) {
    Put("RACEDIFN/20250102100000_a.nvd", "RA1\r\n");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    struct Case {
        const char* spec;
        const char* from;
        int option;
        int code;
    } cases[] = {
        {"RACEDIFX", "20250101000000", 1, -111}, {"racedifn", "20250101000000", 1, -111},
        {"RACEDIFN", "2025010100000", 1, -112},  {"RACEDIFN", "2025010100000x", 1, -112},
        {"RACEDIFN", "20250230000000", 1, -112}, {"RACEDIFN", "20250101240000", 1, -112},
        {"RACEDIFN", "00000000000000", 1, -112}, {"RACEDIFN", "20250101000000", 0, -115},
        {"RACEDIFN", "20250101000000", 5, -115}, {"RACEDIFN", "20250102100000", 1, -1},
    };
    for (const auto& c : cases) {
        NvOpenInfo info;
        EXPECT_EQ(link.NVOpen(c.spec, c.from, c.option, info), c.code) << c.spec << " " << c.from;
        // A refused open leaves nothing open.
        EXPECT_EQ(link.NVStatus(), -203);
    }
}

// Only three files count: the old file and the one equal to the from-time are not later than it. A
// non-digit stamp, an empty name after the underscore, another extension and a folder named like a
// file are all skipped. Upper-case .NVD is accepted. Files with the same time are served in name
// order, _a before _b.
TEST_F(FeedLinkTest, BulkReadServesNewerFilesInTimeThenNameOrder) {
    Put("RACEDIFN/20250102100000_b.nvd", "SE1\r\nSE22\r\n");
    Put("RACEDIFN/20250101100000_z.nvd", "RA1\r\n");
    Put("RACEDIFN/20250102100000_a.NVD", "HR1\r\n");
    Put("RACEDIFN/20241231000000_old.nvd", "RA0\r\n");
    Put("RACEDIFN/20250101000000_same.nvd", "RA0\r\n");  // not later than the from-time
    Put("RACEDIFN/2025010210000X_bad.nvd", "RA9\r\n");
    Put("RACEDIFN/20250103000000_.nvd", "RA9\r\n");
    Put("RACEDIFN/notes.txt", "RA9\r\n");
    Put("RACEDIFN/20250104000000_dir.nvd/inner", "x");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    NvOpenInfo info;
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    EXPECT_EQ(info.readCount, 3);
    EXPECT_EQ(info.downloadCount, 0);
    // This is the newest time among the served files.
    EXPECT_EQ(info.lastFileTimestamp, "20250102100000");
    EXPECT_EQ(link.NVStatus(), 0);
    // While a request is open, a second open of either kind answers -202.
    EXPECT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), -202);
    EXPECT_EQ(link.NVRTOpen("0B12", "20250101"), -202);
    std::vector<std::string> expected = {"20250101100000_z.nvd:RA1\r\n",
                                         "-1",
                                         "20250102100000_a.NVD:HR1\r\n",
                                         "-1",
                                         "20250102100000_b.nvd:SE1\r\n",
                                         "20250102100000_b.nvd:SE22\r\n",
                                         "-1",
                                         "0"};
    EXPECT_EQ(ReadAll(link), expected);
    std::u16string rec;
    std::string name;
    EXPECT_EQ(link.NVRead(rec, kNvReadBufferBulk, name), 0);  // stays at the end
    EXPECT_EQ(link.NVClose(), 0);
    EXPECT_EQ(link.NVRead(rec, kNvReadBufferBulk, name), -203);
    // With a from-time one second before the two 10:00 files, only those two are later; option 4
    // is accepted here.
    EXPECT_EQ(link.NVOpen("RACEDIFN", "20250102095959", 4, info), 0);
    EXPECT_EQ(info.readCount, 2);
}

TEST_F(FeedLinkTest, RecordsComeAsUtf16WithTheirShiftJisLength) {
    std::string name = Sj("ホシノスター") + Sj("　") + "\x83\x5C";  // ソ: trail byte 0x5C
    Put("RACEDIFN/20250102100000_a.nvd", "SE" + name + "\r\n");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    NvOpenInfo info;
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    std::u16string rec;
    std::string file;
    int r = link.NVRead(rec, kNvReadBufferBulk, file);
    // The answer counts Shift-JIS bytes: 2 for "SE", the name's bytes and 2 for CR LF. The
    // expected text shows that the 0x5C trail byte decodes as part of ソ.
    EXPECT_EQ(r, static_cast<int>(2 + name.size() + 2));
    EXPECT_EQ(rec, u"SEホシノスター　ソ\r\n");
}

TEST_F(FeedLinkTest, UntrustedContentIsServedSafely) {
    // Lone LF, blank lines and a missing final line end are records with CR LF; a record that
    // does not fit the buffer or is not Shift-JIS is an error and stays in place.
    Put("RACEDIFN/20250102100000_a.nvd", "RA1\n\r\n\r\nRA" + std::string(98, 'x') + "\r\nRA3");
    Put("RACEDIFN/20250102100001_b.nvd", "RA\x82\r\nRA5\r\n");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    NvOpenInfo info;
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    std::u16string rec;
    std::string file;
    // The long record is 2 + 98 + 2 = 102 bytes. Buffers of 100, 99 and 0 each get
    // kFeedRecordTooLong and leave it in place, so the 102-byte buffer gets it next.
    EXPECT_EQ(link.NVRead(rec, 100, file), 5);
    EXPECT_EQ(rec, u"RA1\r\n");
    EXPECT_EQ(link.NVRead(rec, 100, file), kFeedRecordTooLong);
    EXPECT_EQ(link.NVRead(rec, 99, file), kFeedRecordTooLong);
    EXPECT_EQ(link.NVRead(rec, 0, file), kFeedRecordTooLong);
    EXPECT_EQ(link.NVRead(rec, 102, file), 102);
    // RA3 has no final line end and is served with CR LF added, 5 bytes.
    EXPECT_EQ(link.NVRead(rec, 100, file), 5);
    EXPECT_EQ(rec, u"RA3\r\n");
    EXPECT_EQ(link.NVRead(rec, 100, file), -1);
    // File b begins with a lone 0x82 lead byte. It stays the current record, so NVGets hits the
    // same error.
    EXPECT_EQ(link.NVRead(rec, 100, file), kFeedBadRecord);
    std::string bytes;
    EXPECT_EQ(link.NVGets(bytes, 100, file), kFeedBadRecord);
}

TEST(FeedRecordsTest, ACrLfFlagOnlyWhereTheLfFollows) {
    // A CR that ends the data is a line end without its LF: the record must get its CR LF
    // added, not be served with the lone CR as though it were CR LF.
    struct Case {
        std::string data;
        std::vector<std::string> records;  // as served, each with its CR LF
        std::vector<bool> crLf;
    };
    const Case cases[] = {
        {"RA1\r\nRA2\r", {"RA1\r\n", "RA2\r\n"}, {true, false}},
        {"RA1\r", {"RA1\r\n"}, {false}},
        {"RA1\r\r", {"RA1\r\r\n"}, {false}},
        {"RA1\r\r\n\r", {"RA1\r\r\n"}, {true}},
        {"RA1\nRA2", {"RA1\r\n", "RA2\r\n"}, {false, false}},
    };
    // Each span's length leaves out the line end. Where crLf is set, the two bytes right after the
    // span must be CR LF.
    for (const Case& c : cases) {
        std::vector<FeedRecordSpan> spans;
        FindFeedRecords(c.data, spans);
        std::vector<bool> crLf;
        for (const FeedRecordSpan& s : spans) {
            crLf.push_back(s.crLf);
            if (s.crLf) {
                EXPECT_EQ(c.data.substr(s.offset + s.length, 2), "\r\n");
            }
        }
        EXPECT_EQ(crLf, c.crLf) << c.data;
        // Case "RA1\r\r\n\r" shows a trailing lone CR with no text before it yields no record.
        // Case "RA1\r\r" shows only the last CR is taken as the line end.
        EXPECT_EQ(SplitFeedRecords(c.data), c.records) << c.data;
    }
}

TEST_F(FeedLinkTest, AFileEndingInACrServesItsLastRecordWithCrLf) {
    Put("RACEDIFN/20250102100000_a.nvd", "RA1\r\nRA2\r");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    NvOpenInfo info;
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    EXPECT_EQ(ReadAll(link), (std::vector<std::string>{"20250102100000_a.nvd:RA1\r\n",
                                                       "20250102100000_a.nvd:RA2\r\n", "-1", "0"}));
}

// With DownloadFiles=2, the last two of the three files count as downloads. A read that reaches a
// file not yet counted answers -3 until NVStatus has counted it.
TEST_F(FeedLinkTest, DownloadCountIsCountedUpByStatusAndHoldsBackTheLastFiles) {
    LinkIni("[Service]\r\nDownloadFiles=2\r\n");
    Put("RACEDIFN/20250102100000_a.nvd", "RA1\r\n");
    Put("RACEDIFN/20250102100001_b.nvd", "RA2\r\n");
    Put("RACEDIFN/20250102100002_c.nvd", "RA3\r\n");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    NvOpenInfo info;
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    EXPECT_EQ(info.readCount, 3);
    EXPECT_EQ(info.downloadCount, 2);
    // The first file is there already; the second is still on its way.
    std::u16string rec;
    std::string file;
    EXPECT_EQ(link.NVRead(rec, 100, file), 5);
    EXPECT_EQ(link.NVRead(rec, 100, file), -1);
    EXPECT_EQ(link.NVRead(rec, 100, file), -3);
    EXPECT_EQ(link.NVStatus(), 2);
    EXPECT_EQ(link.NVStatus(), 2);
    int busy = 0;
    std::vector<std::string> rest = ReadAll(link, &busy);
    EXPECT_EQ(busy, 0);
    // The count already stands at 2, so the rest reads without -3 as five entries: RA2, -1, RA3,
    // -1, 0.
    EXPECT_EQ(rest.size(), 5u);
    EXPECT_EQ(link.NVClose(), 0);

    LinkIni("[Service]\r\nDownloadFiles=9\r\n");  // never more than the files served
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    EXPECT_EQ(info.downloadCount, 3);
    // With no reads between them, each status call counts one more file, up to downloadCount (3),
    // and then stays there.
    EXPECT_EQ(link.NVStatus(), 1);
    EXPECT_EQ(link.NVStatus(), 2);
    EXPECT_EQ(link.NVStatus(), 3);
    EXPECT_EQ(link.NVStatus(), 3);
}

// BusyReads=2 puts two -3 answers before each file. The empty file b gives only its -1, and the
// end answers 0 every time after that.
TEST_F(FeedLinkTest, BusyReadsComeBeforeEachFile) {
    LinkIni("[Service]\r\nBusyReads=2\r\n");
    Put("RACEDIFN/20250102100000_a.nvd", "RA1\r\n");
    Put("RACEDIFN/20250102100001_b.nvd", "");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    NvOpenInfo info;
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    std::vector<int> codes;
    std::u16string rec;
    std::string file;
    for (int i = 0; i < 9; ++i) codes.push_back(link.NVRead(rec, 100, file));
    EXPECT_EQ(codes, (std::vector<int>{-3, -3, 5, -1, -3, -3, -1, 0, 0}));
}

TEST_F(FeedLinkTest, CancelStopsTheRequest) {
    Put("RACEDIFN/20250102100000_a.nvd", "RA1\r\nRA2\r\n");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    NvOpenInfo info;
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    std::u16string rec;
    std::string file;
    EXPECT_EQ(link.NVRead(rec, 100, file), 5);
    // Cancelling drops the open request, so reads and status answer -203 as if nothing were open.
    link.NVCancel();
    EXPECT_EQ(link.NVRead(rec, 100, file), -203);
    EXPECT_EQ(link.NVStatus(), -203);
    // A cancelled download needs no NVClose before the next open.
    EXPECT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    // The new request starts again from the first record.
    EXPECT_EQ(link.NVRead(rec, 100, file), 5);
    EXPECT_EQ(rec, u"RA1\r\n");
}

// A flat real-time file lies at <spec>/<key>.nvd. NVGets hands out its records as bytes under the
// name <key>.nvd, then -1, then 0.
TEST_F(FeedLinkTest, RealTimeRequestsServeTheirFile) {
    Put("0B30/2025040544030101.nvd", "O1a\r\nO2b\r\n");
    Put("0B12/20250405.nvd", "RA1\r\nHR2\r\n");
    Put("0B14/20250405.nvd", "TC1\r\n");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    struct Case {
        const char* spec;
        const char* key;
        std::vector<std::string> records;
    } cases[] = {
        {"0B30", "2025040544030101", {"O1a\r\n", "O2b\r\n"}},
        {"0B12", "20250405", {"RA1\r\n", "HR2\r\n"}},
        {"0B14", "20250405", {"TC1\r\n"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(link.NVRTOpen(c.spec, c.key), 0) << c.spec;
        EXPECT_EQ(link.NVStatus(), 0);
        std::vector<std::string> got;
        std::string rec, file;
        int r = 0;
        while ((r = link.NVGets(rec, kNvReadBufferResults, file)) > 0) {
            got.push_back(rec);
            EXPECT_EQ(file, std::string(c.key) + ".nvd");
        }
        EXPECT_EQ(r, -1);
        EXPECT_EQ(link.NVGets(rec, kNvReadBufferResults, file), 0);
        EXPECT_EQ(got, c.records);
        EXPECT_EQ(link.NVClose(), 0);
    }
    // A key with no file answers -1 and leaves nothing open, so status answers -203.
    EXPECT_EQ(link.NVRTOpen("0B30", "2025040544030102"), -1);
    EXPECT_EQ(link.NVRTOpen("0B12", "20250406"), -1);
    EXPECT_EQ(link.NVStatus(), -203);
}

// A series is a folder <spec>/<key>/ of HHMMSS.nvd files, and only times the clock has reached on
// the key's day are served. For 0B30 only the latest file reached is served: at 10:09:59 that is
// 090000 alone. 0B12 and 0B14 serve every file reached, in time order. Before the day nothing is
// served, and on any later day everything is.
TEST_F(FeedLinkTest, RealTimeSeriesServeWhatTheClockHasSeen) {
    const std::string race = "0B30/2025040544030101/";
    Put(race + "090000.nvd", "O1a\r\n");
    Put(race + "101000.nvd", "O1b\r\n");
    Put(race + "110000.NVD", "O1c\r\nO2c\r\n");
    Put("0B12/20250405/111400.nvd", "RA1\r\nHR1\r\n");
    Put("0B12/20250405/112000.nvd", "RA2\r\n");
    Put("0B14/20250405/100000.nvd", "TC1\r\n");
    Put("0B14/20250405/104500.nvd", "TC2\r\n");
    // Not part of any series: wrong lengths, no real time of day, another extension, a folder.
    for (const char* junk : {"99999.nvd", "1000000.nvd", "240000.nvd", "095960.nvd", "0930ab.nvd",
                             "093000.txt", "093000.nvd.tmp"}) {
        Put(race + junk, "XX\r\n");
        Put(std::string("0B12/20250405/") + junk, "XX\r\n");
    }
    Put(race + "093000.nvd/inner", "XX\r\n");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    auto read = [&](const char* spec, const char* key) {
        int code = link.NVRTOpen(spec, key);
        if (code != 0) return std::vector<std::string>{std::to_string(code)};
        std::vector<std::string> got = ReadAll(link);
        EXPECT_EQ(link.NVClose(), 0);
        EXPECT_EQ(link.NVClose(), 0);  // a second close is harmless
        return got;
    };
    const std::vector<std::string> none = {"-1"};
    const std::string o = "2025040544030101_", r = "20250405_";
    const std::vector<std::string> a = {o + "090000.nvd:O1a\r\n", "-1", "0"},
                                   b = {o + "101000.nvd:O1b\r\n", "-1", "0"},
                                   c = {o + "110000.NVD:O1c\r\n", o + "110000.NVD:O2c\r\n", "-1",
                                        "0"};
    // At 11:14:00, 111400 is served but 112000 is not; 112000 is served only from 11:20 on, as the
    // 23:59:59 case shows.
    const std::vector<std::string> r1 = {r + "111400.nvd:RA1\r\n", r + "111400.nvd:HR1\r\n", "-1",
                                         "0"},
                                   r12 = {r + "111400.nvd:RA1\r\n",
                                          r + "111400.nvd:HR1\r\n",
                                          "-1",
                                          r + "112000.nvd:RA2\r\n",
                                          "-1",
                                          "0"},
                                   t1 = {r + "100000.nvd:TC1\r\n", "-1", "0"},
                                   t12 = {r + "100000.nvd:TC1\r\n", "-1", r + "104500.nvd:TC2\r\n",
                                          "-1", "0"};
    struct Case {
        LocalTime now;
        std::vector<std::string> odds, results, changes;
    } cases[] = {
        {{2025, 4, 4, 23, 59, 59}, none, none, none},  // the day before
        {{2025, 4, 5, 8, 59, 59}, none, none, none},
        {{2025, 4, 5, 9, 0, 0}, a, none, none},
        {{2025, 4, 5, 10, 9, 59}, a, none, t1},
        {{2025, 4, 5, 10, 10, 0}, b, none, t1},
        {{2025, 4, 5, 11, 14, 0}, c, r1, t12},
        {{2025, 4, 5, 11, 19, 59}, c, r1, t12},
        {{2025, 4, 5, 23, 59, 59}, c, r12, t12},
        {{2025, 4, 6, 0, 0, 0}, c, r12, t12},  // a later day: everything
        {{2026, 1, 1, 9, 0, 0}, c, r12, t12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(FormatDateTime(k.now));
        clock_.Set(k.now);
        EXPECT_EQ(read("0B30", "2025040544030101"), k.odds);
        EXPECT_EQ(read("0B12", "20250405"), k.results);
        EXPECT_EQ(read("0B14", "20250405"), k.changes);
    }
    // A series of another day or race is not served for this one.
    clock_.Set({2025, 4, 6, 12, 0, 0});
    EXPECT_EQ(read("0B30", "2025040544030102"), none);
    EXPECT_EQ(read("0B12", "20250406"), none);
}

// A series folder without any valid file answers -1. A flat file beside it is ignored.
TEST_F(FeedLinkTest, AnEmptyOrJunkSeriesIsNoData) {
    Put("0B30/2025040544030101/notes.txt", "O1a\r\n");
    std::filesystem::create_directories(Feed() / "0B14/20250405");
    // A flat file beside a series folder belongs to an older feed: the series decides.
    Put("0B14/20250405.nvd", "TC9\r\n");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    EXPECT_EQ(link.NVRTOpen("0B30", "2025040544030101"), -1);
    EXPECT_EQ(link.NVRTOpen("0B14", "20250405"), -1);
    EXPECT_EQ(link.NVStatus(), -203);
}

// A 0B30 key must be 16 characters, and 0B12 and 0B14 keys 8 digits, each with a real date.
// Path-like or empty keys give -114, and an unknown or bulk spec gives -111.
TEST_F(FeedLinkTest, RealTimeKeysMustBeWellFormed) {
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    struct Case {
        const char* spec;
        const char* key;
        int code;
    } cases[] = {
        {"0B30", "202504054403010", -114},
        {"0B30", "2025040544030101x", -114},
        {"0B30", "202504054403010x", -114},
        {"0B30", "2025133144030101", -114},
        {"0B30", "20250405", -114},
        {"0B12", "2025040", -114},
        {"0B12", "20250431", -114},
        {"0B14", "../../x", -114},
        {"0B14", "", -114},
        {"0B99", "20250405", -111},
        {"RACEDIFN", "20250405", -111},
    };
    for (const auto& c : cases)
        EXPECT_EQ(link.NVRTOpen(c.spec, c.key), c.code) << c.spec << " " << c.key;
}

TEST_F(FeedLinkTest, FaultsGiveTheirCodes) {
    Put("RACEDIFN/20250102100000_a.nvd", "RA1\r\nRA2\r\n");
    Put("0B12/20250405.nvd", "RA1\r\n");
    Put("rakuten/account.ini", "[Account]\r\nLimit=1000\r\n");
    // Each single-call fault, set in link.ini while the link runs.
    struct Case {
        const char* key;
        std::function<int(FeedLink&)> call;
    } cases[] = {
        {"NVSetUIProperties", [](FeedLink& l) { return l.NVSetUIProperties(); }},
        {"NVOpen",
         [](FeedLink& l) {
             NvOpenInfo info;
             return l.NVOpen("RACEDIFN", "20250101000000", 1, info);
         }},
        {"NVRTOpen", [](FeedLink& l) { return l.NVRTOpen("0B12", "20250405"); }},
        {"NVClose", [](FeedLink& l) { return l.NVClose(); }},
        {"RakutenLogin", [](FeedLink& l) { return l.RakutenLogin("", ""); }},
        {"RakutenBet",
         [](FeedLink& l) {
             RakutenBetResult r;
             return l.RakutenBet("", "", 1, r);
         }},
        {"RakutenZandaka",
         [](FeedLink& l) {
             RakutenBalance b;
             return l.RakutenZandaka(b, "");
         }},
        {"RakutenDeposit", [](FeedLink& l) { return l.RakutenDeposit(); }},
        {"RakutenLogout", [](FeedLink& l) { return l.RakutenLogout(); }},
    };
    for (const auto& c : cases) {
        // Each case uses a fresh link that starts with an empty link.ini, so only the call under
        // test meets the fault set after NVInit.
        FeedLink link(Feed(), clock_);
        LinkIni("");
        ASSERT_EQ(link.NVInit("SORVANE"), 0);
        LinkIni(std::string("[Fault]\r\n") + c.key + "=-431\r\n");
        EXPECT_EQ(c.call(link), -431) << c.key;
        LinkIni("[Fault]\r\n; nothing\r\n");
        // With the key gone, the same call no longer answers -431.
        EXPECT_NE(c.call(link), -431) << c.key;
    }
    LinkIni("[Fault]\r\nNVInit=-301\r\n");
    FeedLink refused(Feed(), clock_);
    EXPECT_EQ(refused.NVInit("SORVANE"), -301);
    NvOpenInfo info;
    // A failed NVInit leaves the link uninitialised, so later calls answer -201.
    EXPECT_EQ(refused.NVOpen("RACEDIFN", "20250101000000", 1, info), -201);
}

TEST_F(FeedLinkTest, StatusAndReadFaultsComeAtTheirTurn) {
    Put("RACEDIFN/20250102100000_a.nvd", "RA1\r\nRA2\r\n");
    Put("RACEDIFN/20250102100001_b.nvd", "RA3\r\n");
    LinkIni(
        "[Service]\r\nDownloadFiles=2\r\n[Fault]\r\nNVStatus=-502\r\nNVStatusAfter=2\r\n"
        "NVRead=-402\r\nNVReadAfter=2\r\n");
    FeedLink link(Feed(), clock_);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    NvOpenInfo info;
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    // The status fault replaces the second call without using up a count: 1, -502, then 2.
    EXPECT_EQ(link.NVStatus(), 1);
    EXPECT_EQ(link.NVStatus(), -502);
    EXPECT_EQ(link.NVStatus(), 2);
    std::u16string rec;
    std::string file;
    EXPECT_EQ(link.NVRead(rec, 100, file), 5);
    EXPECT_EQ(link.NVRead(rec, 100, file), 5);
    EXPECT_EQ(link.NVRead(rec, 100, file), -1);
    // The read fault comes once two records have been served and file a has ended, and RA3 is
    // still served after it.
    EXPECT_EQ(link.NVRead(rec, 100, file), -402);  // in place of record 3
    EXPECT_EQ(link.NVRead(rec, 100, file), 5);
    EXPECT_EQ(rec, u"RA3\r\n");
}

TEST(LinkFactoryTest, ChoosesTheLinkByKind) {
    FixedClock clock;
    EXPECT_NE(dynamic_cast<FeedLink*>(MakeLink("feed", "/nowhere", clock).get()), nullptr);
    EXPECT_NE(dynamic_cast<FeedLink*>(MakeLink("FEED", "/nowhere", clock).get()), nullptr);
    // "feed" in either case gives a FeedLink. The three kinds here give an AbsentLink, which
    // reports no control installed.
    for (const char* kind : {"absent", "com", ""}) {
        auto link = MakeLink(kind, "/nowhere", clock);
        EXPECT_NE(dynamic_cast<AbsentLink*>(link.get()), nullptr) << kind;
        EXPECT_FALSE(link->ControlInstalled());
    }
}

}  // namespace
}  // namespace sorvane
