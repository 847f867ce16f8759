// A generated season read back: through the feed link byte for byte, record by record in the
// layouts the program reads, and race by race for the agreements the later stages rely on
// (results, odds, popularity, payouts), plus the live day's real-time files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "fake_clock.h"
#include "feed_test_support.h"
#include "feedgen.h"
#include "link/feed_link.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using testing::GeneratedFeed;
using testing::ReadFile;
using testing::RecordsOf;

// Fixed byte length of each record type, counting the CRLF that ends every record.
// RecordsHaveTheirLayout uses it to cut the back-to-back records of a file apart. A type code
// missing from this map fails that test at the offset where it occurs.
const std::map<std::string, size_t>& Lengths() {
    static const std::map<std::string, size_t> l = {
        {"RA", 1272}, {"SE", 555},  {"HR", 719},  {"TC", 45},    {"O1", 962},
        {"O2", 2042}, {"O3", 2654}, {"O4", 4031}, {"O5", 12293}, {"O6", 83285}};
    return l;
}

// Every file of the feed by its path relative to the feed folder.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> out;
    // Directories are walked but not stored. Because std::map orders the keys by path, files whose
    // names begin with a timestamp come out in time order. The check on the last file's timestamp
    // and the comparison of snapshot names against the expected series both rely on this.
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[fs::relative(e.path(), root).string()] = ReadFile(e.path());
    return out;
}

std::string F(const std::string& rec, size_t off, size_t width) {
    // Copies the field into a std::string so it can be compared, stored and sliced after the
    // record it came from.
    return std::string(Field(rec, off, width));
}

bool IsRunOf(const std::string& s, char c) {
    // An empty string is never a run, so an empty field is not mistaken for a '-' or '*' marker of
    // a horse that does not run.
    return !s.empty() && std::all_of(s.begin(), s.end(), [c](char x) { return x == c; });
}

// One race of the bulk files.
struct RaceRecords {
    // The last RA and HR record seen for the race; both stay empty when the race has no such
    // record.
    std::string ra, hr;
    // One record per horse, kept in file order, not in horse-number order.
    std::vector<std::string> se;
    // O1..O6 by their digit, so odds[0] is O1 and odds[5] is O6.
    std::string odds[6];
};

// Groups every record under RACEDIFN by the 16-byte race key at offset 11, then keeps only the
// races whose RA record has raKind at byte 2. The season tests use '7' and the live-day tests use
// '2'.
std::map<std::string, RaceRecords> BulkRaces(const fs::path& feed, char raKind) {
    std::map<std::string, RaceRecords> races;
    for (const auto& [name, data] : Tree(feed / "RACEDIFN"))
        for (const auto& rec : RecordsOf(data)) {
            std::string type = rec.substr(0, 2), key = rec.substr(11, 16);
            RaceRecords& r = races[key];
            if (type == "RA") r.ra = rec;
            if (type == "SE") r.se.push_back(rec);
            if (type == "HR") r.hr = rec;
            // type[1] - '1' maps O1..O6 onto 0..5; for example, O4 lands in odds[3].
            if (type[0] == 'O') r.odds[type[1] - '1'] = rec;
        }
    for (auto it = races.begin(); it != races.end();)
        it = it->second.ra[2] == raKind ? std::next(it) : races.erase(it);
    return races;
}

// Regenerating the small season into a new folder must reproduce the shared feed byte for byte.
// This holds only if the shared feed was made from the same options.
TEST(GeneratedFeedTest, SameArgumentsGiveTheSameBytes) {
    testing::TempDir dir;
    feedgen::GenerateFeed(testing::SmallSeasonOptions(dir.path() / "again"));
    auto a = Tree(GeneratedFeed()), b = Tree(dir.path() / "again");
    EXPECT_GT(a.size(), 50u);
    EXPECT_TRUE(a == b);
    feedgen::FeedOptions other = testing::SmallSeasonOptions(dir.path() / "other");
    // A different seed and day count must change a file that both feeds contain.
    other.seed = 8;
    other.days = 1;
    feedgen::GenerateFeed(other);
    EXPECT_NE(ReadFile(dir.path() / "other/RACEDIFN/20250602213000_RA20250602.nvd"),
              ReadFile(GeneratedFeed() / "RACEDIFN/20250602213000_RA20250602.nvd"));
    // A folder that already holds a feed is not written over.
    EXPECT_THROW(feedgen::GenerateFeed(testing::SmallSeasonOptions(dir.path() / "again")),
                 std::runtime_error);
}

TEST(GeneratedFeedTest, EveryRecordComesBackThroughTheLink) {
    FixedClock clock(2025, 6, 5, 15, 30, 0);
    FeedLink link(GeneratedFeed(), clock);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    NvOpenInfo info;
    // Opening from the start of the year must offer every bulk file. The last timestamp is the
    // first 14 characters of the file name that sorts last.
    ASSERT_EQ(link.NVOpen("RACEDIFN", "20250101000000", 1, info), 0);
    auto files = Tree(GeneratedFeed() / "RACEDIFN");
    ASSERT_EQ(info.readCount, static_cast<int>(files.size()));
    EXPECT_EQ(info.lastFileTimestamp, files.rbegin()->first.substr(0, 14));
    // Spins until the status reaches the download count; the fixed clock does not move meanwhile,
    // so the loop depends on the link finishing without it.
    while (link.NVStatus() < info.downloadCount) {
    }
    std::map<std::string, std::string> read;
    std::string current;
    int fileEnds = 0, r = 0;
    std::u16string rec;
    std::string name;
    // NVRead returns the record length when it delivers a record, -1 at the end of each file and 0
    // when everything has been read. Any other value fails the test.
    while ((r = link.NVRead(rec, kNvReadBufferBulk, name)) != 0) {
        ASSERT_TRUE(r > 0 || r == -1) << r;
        if (r == -1) {
            ++fileEnds;
            continue;
        }
        // The record arrives as UTF-16. Converting it back must give exactly r Shift JIS bytes, so
        // the return value counts Shift JIS bytes, not UTF-16 units.
        std::string sjis = SjisFromUtf16(rec);
        ASSERT_EQ(static_cast<size_t>(r), sjis.size());
        // Appending under each file name rebuilds every file, so the comparison below checks both
        // the content and the order in which files and records were served.
        read[name] += sjis;
    }
    // One -1 per file, so no file was skipped or split.
    EXPECT_EQ(fileEnds, info.readCount);
    EXPECT_TRUE(read == files);
    EXPECT_EQ(link.NVClose(), 0);
}

TEST(GeneratedFeedTest, RecordsHaveTheirLayout) {
    // Digit fields by record type (offset, width), as the program reads them.
    const std::map<std::string, std::vector<std::pair<size_t, size_t>>> digits = {
        {"RA", {{3, 8},   {11, 16}, {27, 1},  {611, 3}, {616, 2}, {618, 3}, {621, 1}, {622, 3},
                {625, 3}, {628, 3}, {631, 3}, {634, 3}, {697, 4}, {705, 2}, {713, 8}, {721, 8},
                {873, 4}, {881, 2}, {883, 2}, {885, 2}, {887, 1}, {888, 1}, {889, 1}}},
        {"SE",
         {{3, 8},   {11, 16}, {27, 1},  {28, 2},  {30, 10}, {78, 1},  {82, 2},  {288, 3}, {294, 1},
          {322, 1}, {324, 3}, {328, 3}, {331, 1}, {332, 2}, {334, 2}, {338, 4}, {351, 2}, {353, 2},
          {355, 2}, {357, 2}, {359, 4}, {363, 2}, {365, 8}, {373, 8}, {387, 3}, {390, 3}}},
        {"HR", {{3, 8}, {11, 16}, {27, 2}, {29, 2}}},
        {"TC", {{3, 8}, {11, 16}, {27, 8}, {35, 4}, {39, 4}}},
    };
    const std::string blank2 = Sj("　");
    size_t count = 0;
    std::map<int, int> fieldSizes;
    bool longName = false, turf = false;
    for (const auto& [name, data] : Tree(GeneratedFeed())) {
        // Only .nvd files hold records; any other file in the feed folder is skipped.
        if (name.size() < 4 || name.substr(name.size() - 4) != ".nvd") continue;
        size_t off = 0;
        // Records follow one another with nothing between them. The length of the type code picks
        // the next offset, so one wrong length would misread everything after it in the file.
        while (off < data.size()) {
            std::string type = data.substr(off, 2);
            ASSERT_TRUE(Lengths().count(type)) << name << " @" << off;
            std::string rec = data.substr(off, Lengths().at(type));
            off += rec.size();
            ++count;
            ASSERT_EQ(rec.size(), Lengths().at(type)) << name;
            // The first CRLF must be the last two bytes, so there is no line break inside the
            // record.
            ASSERT_EQ(rec.find("\r\n"), rec.size() - 2) << name << " " << type;
            ASSERT_TRUE(IsWellFormedSjis(rec)) << name;
            auto d = digits.find(type);
            // Odds records borrow TC's list but check only its fields before offset 27, the date
            // and the race key. The 8 digits at 27 are checked separately here, with EXPECT so
            // that the scan goes on.
            if (type[0] == 'O') {
                d = digits.find("TC");
                EXPECT_TRUE(IsAllDigits(F(rec, 27, 8))) << type;
            }
            for (auto [o, w] : d->second) {
                if (type[0] != 'O' || o < 27) {
                    ASSERT_TRUE(IsAllDigits(F(rec, o, w))) << name << " " << type << " @" << o;
                }
            }
            if (type == "SE") {
                // A full-width katakana name padded with full-width blanks.
                std::string n = F(rec, 40, 36);
                size_t chars = 0;
                bool padding = false;
                // Walks the 36-byte name as 18 two-byte Shift JIS characters. 0x81 0x40 is the
                // full-width blank. Katakana and the long-vowel mark count as name characters.
                // Once a blank is seen, padding stays set, so a name character after a blank fails
                // the check.
                for (size_t i = 0; i < 36; i += 2) {
                    auto a = static_cast<unsigned char>(n[i]),
                         b = static_cast<unsigned char>(n[i + 1]);
                    bool blank = a == 0x81 && b == 0x40;
                    bool kana = (a == 0x83 && b >= 0x40 && b <= 0x96) || (a == 0x81 && b == 0x5B);
                    ASSERT_TRUE(blank || (kana && !padding)) << name << " " << Utf8FromSjis(n);
                    padding = padding || blank;
                    chars += !blank;
                }
                EXPECT_GE(chars, 2u);
                // At least one name in the season must be longer than 9 characters.
                longName = longName || chars > 9;
            }
            if (type == "RA") {
                // Histogram of the registered horse count, checked below to stay within 5..18.
                fieldSizes[FieldInt(rec, 881, 2)]++;
                // A two-digit code below 23 at offset 705 is what this test counts as turf.
                turf = turf || FieldInt(rec, 705, 2) < 23;
                // The two digits at offset 19 start the key's track segment, which is the same
                // segment the live test groups by. They must stay within 30..57.
                EXPECT_TRUE(FieldInt(rec, 19, 2) >= 30 && FieldInt(rec, 19, 2) <= 57);
            }
        }
    }
    EXPECT_GT(count, 1000u);
    EXPECT_TRUE(longName);
    EXPECT_TRUE(turf);
    EXPECT_GE(fieldSizes.begin()->first, 5);
    EXPECT_LE(fieldSizes.rbegin()->first, 18);
}

TEST(GeneratedFeedTest, ResultsOddsAndPayoutsAgree) {
    // Races whose RA kind byte is '7'. There must be more than 80 of them, so the favourite rate
    // at the end rests on a fair sample.
    auto races = BulkRaces(GeneratedFeed(), '7');
    ASSERT_GT(races.size(), 80u);
    int favouriteWins = 0, deadHeats = 0;
    for (const auto& [key, r] : races) {
        SCOPED_TRACE(key);
        ASSERT_FALSE(r.hr.empty());
        ASSERT_FALSE(r.odds[0].empty());
        ASSERT_FALSE(r.odds[5].empty());
        // Registered count; there must be exactly one SE record per registered horse.
        const int n = FieldInt(r.ra, 881, 2);
        ASSERT_EQ(static_cast<int>(r.se.size()), n);
        std::map<int, std::string> byNumber;
        // Keys by the horse number at offset 28, so the loops below run in horse-number order.
        for (const auto& se : r.se) byNumber[FieldInt(se, 28, 2)] = se;
        int starters = 0, finishers = 0;
        std::vector<std::pair<int, int>> placed;  // (position, time in tenths)
        // Indexed directly by horse number 1..18; slot 0 is not used.
        std::vector<bool> runs(19, false);
        for (const auto& [h, se] : byNumber) {
            int abnormal = FieldInt(se, 331, 1);
            // Abnormal codes 1 and 2 mark horses that did not start; every other code counts as a
            // starter.
            runs[static_cast<size_t>(h)] = abnormal != 1 && abnormal != 2;
            starters += runs[static_cast<size_t>(h)];
            int pos = FieldInt(se, 334, 2);
            // The 4-digit time at offset 338 is one digit of minutes and three of tenths of a
            // second. For example, "1345" becomes 1*600 + 345 = 945 tenths, which is 94.5 s.
            int t = F(se, 338, 1)[0] - '0';
            t = t * 600 + FieldInt(se, 339, 3);
            // Position 0 means no confirmed position, so the horse does not count as a finisher.
            if (pos > 0) {
                ++finishers;
                placed.push_back({pos, t});
            }
            // The runner's odds and popularity are the published final ones.
            const std::string& o1 = r.odds[0];
            // O1 holds 8 bytes per horse starting at offset 43: a 2-digit horse number, 4 digits
            // of odds and a 2-digit popularity. Horse 3's entry starts at 43 + 16 = 59.
            std::string tan = F(o1, 43 + 8 * static_cast<size_t>(h - 1), 8);
            EXPECT_EQ(FieldInt(tan, 0, 2), h);
            if (runs[static_cast<size_t>(h)]) {
                EXPECT_EQ(F(se, 359, 4), tan.substr(2, 4));
                EXPECT_EQ(F(se, 363, 2), tan.substr(6, 2));
            } else {
                EXPECT_TRUE(IsRunOf(tan.substr(2), '-') || IsRunOf(tan.substr(2), '*')) << tan;
            }
        }
        // The RA counts of starters (883) and finishers (885) must match what the SE records show.
        EXPECT_EQ(FieldInt(r.ra, 883, 2), starters);
        EXPECT_EQ(FieldInt(r.ra, 885, 2), finishers);
        // Confirmed positions follow the times; the winner has the smallest time.
        std::sort(placed.begin(), placed.end());
        ASSERT_FALSE(placed.empty());
        EXPECT_EQ(placed[0].first, 1);
        for (size_t i = 1; i < placed.size(); ++i) {
            EXPECT_LE(placed[i - 1].second, placed[i].second);
            if (placed[i].first == placed[i - 1].first) {
                EXPECT_EQ(placed[i].second, placed[i - 1].second);
            }
        }
        // More than one horse in position 1 is a dead heat for the win.
        int winners = static_cast<int>(
            std::count_if(placed.begin(), placed.end(), [](auto p) { return p.first == 1; }));
        deadHeats += std::any_of(byNumber.begin(), byNumber.end(),
                                 [](const auto& x) { return x.second[336] == '1'; });

        // Popularity 1 has the lowest 単勝 odds.
        int lowest = 1 << 30, favourite = 0, favouriteOdds = 0;
        for (int h = 1; h <= n; ++h) {
            std::string tan = F(r.odds[0], 43 + 8 * static_cast<size_t>(h - 1), 8);
            // Horses that do not run show markers instead of digits and are left out.
            if (!IsAllDigits(tan)) continue;
            lowest = std::min(lowest, FieldInt(tan, 2, 4));
            if (FieldInt(tan, 6, 2) == 1) {
                favourite = h;
                favouriteOdds = FieldInt(tan, 2, 4);
            }
        }
        EXPECT_EQ(favouriteOdds, lowest);
        // The entries from n+1 up to 18 must be blank.
        for (int h = n + 1; h <= 18; ++h)
            EXPECT_TRUE(IsBlank(F(r.odds[0], 43 + 8 * static_cast<size_t>(h - 1), 8)));

        // 単勝 payouts: the winner's final odds; shared when horses dead-heat.
        int paid = 0;
        for (size_t i = 0; i < 3; ++i) {
            // HR holds three 13-byte 単勝 slots from offset 102: a 2-digit horse number, 9 digits of
            // yen and a 2-digit popularity.
            std::string e = F(r.hr, 102 + 13 * i, 13);
            if (IsBlank(e)) continue;
            ++paid;
            int h = FieldInt(e, 0, 2);
            EXPECT_EQ(FieldInt(byNumber[h], 334, 2), 1);
            // Offset 45 is 43 + 2, the horse's four odds digits without its number.
            int odds = FieldInt(r.odds[0], 45 + 8 * static_cast<size_t>(h - 1), 4);
            if (winners == 1) {
                // Odds are stored in tenths, so 100 yen pays the odds times 10. For example, odds
                // 0035 (3.5) pay 350 yen.
                EXPECT_EQ(FieldInt(e, 2, 9), odds * 10);
                EXPECT_EQ(FieldInt(e, 11, 2),
                          FieldInt(r.odds[0], 49 + 8 * static_cast<size_t>(h - 1), 2));
            } else {
                // In a dead heat each winner is paid at most its solo payout and never less than
                // 100 yen.
                EXPECT_LE(FieldInt(e, 2, 9), odds * 10);
                EXPECT_GE(FieldInt(e, 2, 9), 100);
            }
            // Only one horse has popularity 1, so a race adds at most one favourite win.
            favouriteWins += h == favourite;
        }
        EXPECT_EQ(paid, winners);

        // 3連単 entries exist exactly for the ordered triples of the registered horses, with
        // odds exactly for those of three starters.
        const std::string& o6 = r.odds[5];
        size_t k = 0, priced = 0;
        // k counts the 18*17*16 = 4896 ordered triples with distinct numbers, in ascending a, then
        // b, then c. Each one has a 17-byte slot from offset 40, whether or not the race has that
        // many horses.
        for (int a = 1; a <= 18; ++a)
            for (int b = 1; b <= 18; ++b)
                for (int c = 1; c <= 18; ++c) {
                    if (a == b || a == c || b == c) continue;
                    std::string e = F(o6, 40 + 17 * k++, 17);
                    if (a > n || b > n || c > n) {
                        ASSERT_TRUE(IsBlank(e)) << a << "-" << b << "-" << c;
                        continue;
                    }
                    ASSERT_EQ(F(e, 0, 6), Format("%02d%02d%02d", a, b, c));
                    bool all = runs[a] && runs[b] && runs[c];
                    std::string odds = e.substr(6);
                    if (all) {
                        ASSERT_TRUE(IsAllDigits(odds)) << e;
                        ++priced;
                    } else {
                        ASSERT_TRUE(IsRunOf(odds, '-') || IsRunOf(odds, '*')) << e;
                    }
                }
        // Only triples of three starters are priced. For example, 12 starters give 12*11*10 = 1320
        // priced triples.
        EXPECT_EQ(priced, static_cast<size_t>(starters * (starters - 1) * (starters - 2)));
        // Without a dead heat, one 3連単 payout: the first three in order, at its odds.
        if (placed.size() >= 3 && placed[1].first == 2 && placed[2].first == 3 &&
            (placed.size() == 3 || placed[3].first != 3)) {
            // The first 19-byte 3連単 payout slot at offset 603. The slot after it must stay blank
            // when there is no dead heat.
            std::string e = F(r.hr, 603, 19);
            std::string want;
            for (int p = 1; p <= 3; ++p)
                for (const auto& [h, se] : byNumber)
                    if (FieldInt(se, 334, 2) == p) want += Format("%02d", h);
            EXPECT_EQ(e.substr(0, 6), want);
            EXPECT_TRUE(IsBlank(F(r.hr, 603 + 19, 19)));
            int a = ToInt(want.substr(0, 2)), b = ToInt(want.substr(2, 2)),
                c = ToInt(want.substr(4, 2));
            // Direct slot index of a triple. Each first horse covers 17*16 = 272 slots. b ranks
            // b-1-(b>a) among the numbers other than a, with 16 slots per rank. c ranks
            // c-1-(a<c)-(b<c). For example, 3-1-8 gives 544 + 0 + 5 = 549.
            size_t idx = static_cast<size_t>(272 * (a - 1) + 16 * (b - 1 - (b > a)) + c - (a < c) -
                                             (b < c) - 1);
            EXPECT_EQ(F(o6, 40 + 17 * idx, 6), want);
            // The 7 odds digits follow the 6-digit combination, and the payout is those odds times
            // 10, as with 単勝.
            EXPECT_EQ(FieldInt(e, 6, 9), FieldInt(o6, 46 + 17 * idx, 7) * 10);
        }
    }
    // Results follow the chances the odds are made from: favourites win often, not always.
    double rate = static_cast<double>(favouriteWins) / static_cast<double>(races.size());
    EXPECT_GT(rate, 0.2);
    EXPECT_LT(rate, 0.6);
    (void)deadHeats;
}

// The live day of the shared season.
constexpr const char* kLiveDay = "20250605";
// 09:00 in minutes after midnight, 540; all the live-day times are compared in these minutes.
constexpr int kSalesOpen = 9 * 60;

// HHMM as an integer to minutes: 1435 becomes 14*60 + 35 = 875.
int Minutes(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }
// Minutes to a snapshot file name: 875 becomes "143500.nvd", with the seconds always 00.
std::string SeriesName(int minutes) { return Format("%02d%02d00.nvd", minutes / 60, minutes % 60); }

// Each live race's post time after the announced delays (minutes), from the entries and the
// change files.
std::map<std::string, int> LivePostTimes(const fs::path& feed,
                                         const std::map<std::string, RaceRecords>& entries) {
    std::map<std::string, int> post;
    // Starts each race at the post time at offset 873 of its RA record. TC records then overwrite
    // it with the new time at offset 35; files are read in name order, so the latest announcement
    // wins.
    for (const auto& [key, r] : entries) post[key] = Minutes(FieldInt(r.ra, 873, 4));
    for (const auto& [name, data] : Tree(feed / "0B14" / kLiveDay))
        for (const auto& tc : RecordsOf(data))
            post[tc.substr(11, 16)] = Minutes(FieldInt(tc, 35, 4));
    return post;
}

TEST(GeneratedFeedTest, LiveDayIsAnnouncedOnItsSchedule) {
    const fs::path feed = GeneratedFeed();
    // Live-day races are the entries whose RA kind is '2'. They must carry no payouts yet and have
    // zero positions and times.
    auto entries = BulkRaces(feed, '2');
    ASSERT_FALSE(entries.empty());
    for (const auto& [key, r] : entries) {
        EXPECT_EQ(key.substr(0, 8), kLiveDay);
        EXPECT_TRUE(r.hr.empty());
        for (const auto& se : r.se) {
            EXPECT_EQ(se[2], '2');
            EXPECT_EQ(F(se, 334, 2), "00");
            EXPECT_EQ(F(se, 338, 4), "0000");
        }
    }

    // Post-time changes: announced after the sales open and at least 20 minutes before the
    // original post, each holding up two or three races in a row of one track.
    std::map<std::string, std::vector<int>> held;  // by track, meeting and day: race numbers
    for (const auto& [name, data] : Tree(feed / "0B14" / kLiveDay))
        for (const auto& tc : RecordsOf(data)) {
            // Every change record must be 45 bytes and belong to a live race. Its offset 39 must
            // repeat the RA post time, and offset 27 must be the date followed by the first four
            // characters of its file name, which give the announcement time HHMM.
            ASSERT_EQ(tc.size(), 45u);
            const std::string key = tc.substr(11, 16);
            ASSERT_TRUE(entries.count(key)) << key;
            EXPECT_EQ(F(tc, 39, 4), F(entries[key].ra, 873, 4));
            EXPECT_EQ(F(tc, 27, 8), "0605" + name.substr(0, 4)) << name;
            const int announced = Minutes(FieldInt(tc, 31, 4));
            EXPECT_GT(announced, kSalesOpen);
            EXPECT_LE(announced, Minutes(FieldInt(tc, 39, 4)) - 20);
            EXPECT_GT(FieldInt(tc, 35, 4), FieldInt(tc, 39, 4));
            // Groups by the key's track, meeting and day segment. Within a group, the race
            // numbers, in file and record order, must run consecutively.
            held[key.substr(8, 6)].push_back(ToInt(key.substr(14, 2)));
        }
    ASSERT_FALSE(held.empty());
    for (const auto& [track, numbers] : held) {
        SCOPED_TRACE(track);
        EXPECT_GE(numbers.size(), 2u);
        EXPECT_LE(numbers.size(), 3u);
        for (size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
    }
    const std::map<std::string, int> post = LivePostTimes(feed, entries);

    // Odds: the morning snapshot, the snapshots 60 … 5 minutes before the post after it, and
    // the confirmed odds at the post, each named by the time its records announce.
    int64_t morningGap = 0, lastGap = 0;  // distance of 単勝 odds from the confirmed ones
    for (const auto& [key, r] : entries) {
        SCOPED_TRACE(key);
        const int at = post.at(key);
        // The expected series is a snapshot at 09:00, one at each lead that falls strictly after
        // 09:00, then one at post. For a post at 09:50, the leads of 60 and 50 fall at or before
        // 09:00 and are dropped, which leaves 09:00, 09:10, 09:20, 09:30, 09:35, 09:40, 09:45 and
        // 09:50.
        std::vector<std::string> want = {SeriesName(kSalesOpen)};
        for (int lead : {60, 50, 40, 30, 20, 15, 10, 5})
            if (at - lead > kSalesOpen) want.push_back(SeriesName(at - lead));
        want.push_back(SeriesName(at));
        const auto series = Tree(feed / "0B30" / key);
        std::vector<std::string> names, o1;
        for (const auto& [name, data] : series) {
            names.push_back(name);
            auto snap = RecordsOf(data);
            // Each snapshot holds O1..O6 for the race. Byte 2 is '4' only in the file at post and
            // '1' in every earlier file.
            ASSERT_EQ(snap.size(), 6u) << name;
            for (size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(snap[i].substr(0, 2), 'O' + std::to_string(i + 1));
                EXPECT_EQ(snap[i].substr(11, 16), key);
                EXPECT_EQ(snap[i][2], name == want.back() ? '4' : '1') << name;
                EXPECT_EQ(F(snap[i], 27, 8), "0605" + name.substr(0, 4)) << name;
            }
            o1.push_back(snap[0]);
        }
        // Tree returns the names sorted, and want rises with time, so this checks both which
        // snapshots exist and their order.
        ASSERT_EQ(names, want);
        for (size_t h = 0; h < 18; ++h) {
            std::string odds = F(o1.back(), 45 + 8 * h, 4);
            if (!IsAllDigits(odds)) continue;
            // The summed 単勝 gap is measured against the confirmed odds, once from the 09:00
            // snapshot and once from the snapshot before post.
            morningGap += std::abs(FieldInt(o1.front(), 45 + 8 * h, 4) - ToInt(odds));
            lastGap += std::abs(FieldInt(o1[o1.size() - 2], 45 + 8 * h, 4) - ToInt(odds));
        }
    }
    // The public's money drifts towards the final odds through the day.
    EXPECT_GT(morningGap, 0);
    // The last snapshot before post must be more than three times closer to the final odds than
    // the 09:00 snapshot.
    EXPECT_LT(lastGap * 3, morningGap);

    // Results: every race's RA, SE and HR in one file, 3 to 5 minutes after its post.
    std::map<std::string, int> count;
    std::map<std::string, std::set<std::string>> filesOf;
    for (const auto& [name, data] : Tree(feed / "0B12" / kLiveDay))
        for (const auto& rec : RecordsOf(data)) {
            const std::string key = rec.substr(11, 16);
            count[rec.substr(0, 2) + key]++;
            filesOf[key].insert(name);
            // An SE record with abnormal code '0' must carry a confirmed position.
            if (rec.substr(0, 2) == "SE" && rec[331] == '0') {
                EXPECT_GT(FieldInt(rec, 334, 2), 0);
            }
        }
    for (const auto& [key, r] : entries) {
        SCOPED_TRACE(key);
        EXPECT_EQ(count["RA" + key], 1);
        EXPECT_EQ(count["HR" + key], 1);
        EXPECT_EQ(count["SE" + key], static_cast<int>(r.se.size()));
        ASSERT_EQ(filesOf[key].size(), 1u);
        // The first four characters of the result file's name are HHMM. For a race that posts at
        // 14:35, the file must be named 14:38 to 14:40.
        const int at = Minutes(ToInt(filesOf[key].begin()->substr(0, 4)));
        EXPECT_GE(at - post.at(key), 3);
        EXPECT_LE(at - post.at(key), 5);
    }
}

TEST(GeneratedFeedTest, LiveDayUnfoldsWithTheLinksClock) {
    const fs::path feed = GeneratedFeed();
    const auto entries = BulkRaces(feed, '2');
    const std::map<std::string, int> post = LivePostTimes(feed, entries);
    // One second before sales open, so nothing may be served yet.
    FixedClock clock(2025, 6, 5, 8, 59, 59);
    FeedLink link(feed, clock);
    ASSERT_EQ(link.NVInit("SORVANE"), 0);
    // The records of a request, or its open's code.
    auto served = [&](const char* spec, const std::string& key) {
        std::vector<std::string> out;
        // A nonzero open code is returned as the only element, so "-1" is the not-yet-available
        // answer that none stands for.
        int r = link.NVRTOpen(spec, key);
        if (r != 0) return std::vector<std::string>{std::to_string(r)};
        std::string rec, file;
        while ((r = link.NVGets(rec, kNvReadBufferBulk, file)) != 0) {
            EXPECT_TRUE(r > 0 || r == -1) << r;
            if (r > 0) out.push_back(rec);
        }
        EXPECT_EQ(link.NVClose(), 0);
        return out;
    };
    const std::vector<std::string> none = {"-1"};
    const std::string day = kLiveDay;

    // Before the sales open nothing is announced.
    for (const auto& [key, r] : entries) EXPECT_EQ(served("0B30", key), none) << key;
    EXPECT_EQ(served("0B12", day), none);
    EXPECT_EQ(served("0B14", day), none);

    // Each snapshot from its time on; a second earlier, the one before it.
    for (const auto& [key, r] : entries) {
        SCOPED_TRACE(key);
        std::string before = "-1";
        for (const auto& [name, data] : Tree(feed / "0B30" / key)) {
            // Each snapshot's name gives the moment to set the clock to. One second earlier, the
            // served O1 must carry the stamp of the previous snapshot. Before the first snapshot,
            // at 08:59:59, the open returns "-1".
            const int h = ToInt(name.substr(0, 2)), m = ToInt(name.substr(2, 2));
            clock.Set(2025, 6, 5, h, m, 0);
            auto now = served("0B30", key);
            ASSERT_EQ(now.size(), 6u) << name;
            EXPECT_EQ(now[0], RecordsOf(data)[0]);
            clock.Set(LocalTimeFromMilliseconds(LocalMilliseconds(clock.Now()) - 1000));
            auto earlier = served("0B30", key);
            // When the open fails, earlier[0] is the code itself, not an O1 record, and it is
            // compared whole.
            EXPECT_EQ(earlier[0].substr(0, 2) == "O1" ? F(earlier[0], 27, 8) : earlier[0], before)
                << name;
            before = "0605" + name.substr(0, 4);
        }
    }

    // At 15:30: the results of the races run by then and the changes announced by then.
    clock.Set(2025, 6, 5, 15, 30, 0);
    std::set<std::string> resulted;
    for (const auto& rec : served("0B12", day))
        if (rec.substr(0, 2) == "RA") resulted.insert(rec.substr(11, 16));
    for (const auto& [key, r] : entries) {
        const int at = post.at(key);
        // Results come 3 to 5 minutes after post. A post at 15:25 or earlier has results by 15:30,
        // and one at 15:28 or later cannot have them yet. Posts at 15:26 and 15:27 may go either
        // way and are not checked.
        if (at <= 15 * 60 + 25) {
            EXPECT_TRUE(resulted.count(key)) << key;
        } else if (at > 15 * 60 + 27) {
            EXPECT_FALSE(resulted.count(key)) << key;
        }
    }
    EXPECT_GT(resulted.size(), 0u);
    EXPECT_LT(resulted.size(), entries.size());
    size_t changesBy = 0, changes = 0;
    for (const auto& [name, data] : Tree(feed / "0B14" / kLiveDay))
        for (const auto& tc : RecordsOf(data)) {
            ++changes;
            // The HHMM at offset 31 is compared as an integer, so 1530 means announced by 15:30.
            changesBy += FieldInt(tc, 31, 4) <= 1530;
        }
    auto announced = served("0B14", day);
    if (changesBy == 0) {
        EXPECT_EQ(announced, none);
    } else {
        EXPECT_EQ(announced.size(), changesBy);
        for (const auto& tc : announced) EXPECT_LE(FieldInt(tc, 31, 4), 1530);
    }

    // The next day: each race's confirmed odds, every result and change.
    clock.Set(2025, 6, 6, 9, 0, 0);
    for (const auto& [key, r] : entries) {
        auto odds = served("0B30", key);
        ASSERT_EQ(odds.size(), 6u) << key;
        EXPECT_EQ(odds[0][2], '4') << key;
        EXPECT_EQ(F(odds[0], 31, 4), Format("%02d%02d", post.at(key) / 60, post.at(key) % 60));
    }
    size_t races = 0;
    for (const auto& rec : served("0B12", day)) races += rec.substr(0, 2) == "RA";
    EXPECT_EQ(races, entries.size());
    EXPECT_EQ(served("0B14", day).size(), changes);
}

}  // namespace
}  // namespace sorvane
