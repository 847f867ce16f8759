// The day's sheets through `print` and the comparison through `print-compare`, checked in the
// PDF itself: pdftotext -bbox finds the key texts where the layout puts them (within 0.5 mm),
// as text. A PNG of the first page is left in the build folder to be looked at.
#ifdef SORVANE_CLI_RENDER
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>

#include "cli_run.h"
#include "compare_fixtures.h"
#include "day_fixture.h"
#include "odds_fixture.h"
#include "record_fixtures.h"
#include "store/day_files.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;

constexpr double kPointsPerMm = 72.0 / 25.4;

struct Word {
    double x, y;  // top-left, millimetres
    std::string text;
};

// The words of one page of a PDF with their boxes, by pdftotext -bbox.
std::vector<Word> WordsOf(const fs::path& pdf, int page) {
    const std::string cmd = "pdftotext -bbox -f " + std::to_string(page) + " -l " +
                            std::to_string(page) + " '" + pdf.string() + "' -";
    std::FILE* f = popen(cmd.c_str(), "r");
    EXPECT_NE(f, nullptr) << "pdftotext (poppler-utils) is needed";
    std::string html;
    if (f) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) html.append(buf, n);
        pclose(f);
    }
    std::vector<Word> words;
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it)
        words.push_back(
            {std::stod((*it)[1]) / kPointsPerMm, std::stod((*it)[2]) / kPointsPerMm, (*it)[3]});
    return words;
}

// Whether the word stands at x, y (millimetres) within half a millimetre.
// A word that only begins with text counts when `prefix`: texts that touch (the five-character
// captions of the triples and their first entry) come out as one word.
::testing::AssertionResult StandsAt(const std::vector<Word>& words, const std::string& text,
                                    double x, double y, bool prefix = false) {
    std::string seen;
    for (const Word& w : words) {
        if (prefix ? w.text.rfind(text, 0) != 0 : w.text != text) continue;
        if (std::abs(w.x - x) <= 0.5 && std::abs(w.y - y) <= 0.5)
            return ::testing::AssertionSuccess();
        seen += " (" + std::to_string(w.x) + ", " + std::to_string(w.y) + ")";
    }
    return ::testing::AssertionFailure()
           << text << " not at (" << x << ", " << y << "); found at:" << seen;
}

class CliPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::DayWriter day(home.path(), "20240105");
        day.AddRace({.race = 1, .runners = 8, .name = "新春特別"});
        day.AddRace({.race = 11, .runners = 6});
        std::string& se = day.RunnerLines("44")[RunnerSlot(1, 1)];
        Put(se, 334, "01");
        Put(se, 338, "1392");
        std::string hr = testing::MakeRaceRecord(RecordType::HR, "20240105", "44", 1);
        Put(hr, 21, "0302");
        testing::PutPayout(hr, BetKind::Sanpuku, 0, " 1- 5- 8", 12340, 41);
        day.AddPayout(hr);
        day.Write();
    }
    CliRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home.path().string()});
        return Cli(args);
    }
    testing::TempDir home;
};

TEST_F(CliPrint, TheDaysSheetsStandInThePdfAsText) {
    const fs::path pdf = home.path() / "day.pdf";
    CliRun run = Run({"print", "2024-01-05", "--no-compare", "--pdf", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2\n");

    const std::vector<Word> one = WordsOf(pdf, 1);
    EXPECT_TRUE(StandsAt(one, "大井", 5.0, 16.5));
    EXPECT_TRUE(StandsAt(one, "1", 7.0, 24.5));
    EXPECT_TRUE(StandsAt(one, "新春特別", 25.0, 21.5));
    EXPECT_TRUE(StandsAt(one, "テストホース01", 15.5, 71.0));
    EXPECT_TRUE(StandsAt(one, "【３連複】①-⑤-⑧[", 5.0, 53.0, true));
    // Three circled numbers, two dashes, "[" and three blanks: twelve half-width places.
    EXPECT_TRUE(StandsAt(one, "12340]", 19.0 + 12 * 4 / kPointsPerMm, 53.0));
    EXPECT_TRUE(StandsAt(one, "1.39.2", 132.0, 74.5));

    const std::vector<Word> eleven = WordsOf(pdf, 2);
    EXPECT_TRUE(StandsAt(eleven, "11", 5.5, 24.5));
    // The missing odds of a race not yet run: "　－　", the dash one full-width blank (8 pt)
    // to the right of where the text begins.
    EXPECT_TRUE(StandsAt(eleven, "－", 95.0 + 8 / kPointsPerMm, 71.5));

    const fs::path dir = fs::path(SORVANE_SHOT_DIR) / "sheet-pages";
    CliRun png = Run({"print", "2024-01-05", "--no-compare", "--png", dir.string(), "--dpi", "150",
                      "--race", "1"});
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_GT(fs::file_size(dir / "page-01.png"), 10000u);

    EXPECT_EQ(Run({"print", "2024-01-05"}).status, 2);
    EXPECT_EQ(Run({"print", "2024-01-05", "--pdf", pdf.string(), "--race", "9"}).status, 2);
}

TEST(CliPrintCompare, TheNamesHeadEveryPageAndTheRowsFollow) {
    testing::TempDir home;
    testing::DayWriter day(home.path(), "20240105");
    testing::RaceSpec race = day.AddRace({.race = 1, .runners = 3});
    for (std::string& line : day.RunnerLines(race.track))
        if (!IsBlank(line)) Put(line, 288, "550");
    day.Write();
    const std::string h1 = "テストホース01";
    const std::string h2 = "テストホース02";
    day.WritePastRuns(testing::BloodOf(race, 1),
                      {testing::PastRunLine({20231101, {{h1, 600}, {"エックス", 605}}}, h1)});
    day.WritePastRuns(testing::BloodOf(race, 2),
                      {testing::PastRunLine({20231102, {{h2, 600}, {"エックス", 601}}}, h2)});
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home.path().string(), "print-compare", "2024-01-05"});
        return Cli(args);
    };
    const fs::path pdf = home.path() / "pair.pdf";
    CliRun c = run({"1", "1", "2", "--pdf", pdf.string()});
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(c.out, "1\n");
    const std::vector<Word> words = WordsOf(pdf, 1);
    // The heading: 5 mm from the left, 4 mm from the top.
    EXPECT_TRUE(StandsAt(words, "テストホース01", 5.0, 4.0));
    // Six full-width characters, two digits and a blank at 10 points before "vs".
    EXPECT_TRUE(StandsAt(words, "vs", 5.0 + (6 * 10 + 3 * 5) / kPointsPerMm, 4.0));
    bool rowFound = false;
    for (const Word& w : words) rowFound |= w.text.find("2023/11/01") != std::string::npos;
    EXPECT_TRUE(rowFound) << "the comparison's row";

    // Horses with nothing in common: nothing to print.
    const fs::path none = home.path() / "none.pdf";
    EXPECT_EQ(run({"1", "1", "3", "--pdf", none.string()}).status, 1);
    EXPECT_FALSE(fs::exists(none));
    EXPECT_EQ(run({"1", "1", "2"}).status, 2);
}

}  // namespace
}  // namespace sorvane
#endif
