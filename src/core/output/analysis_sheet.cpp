/*
 * Draws one race's analysis page onto a Page, and wraps a list of race slots as a paged document.
 * AnalysisSheet runs four steps in order: Heading draws the track, race number, date, post time,
 * conditions and the two prize columns from the RA record. Payouts lists each bet kind's result
 * combinations with their payouts from the RaceAnalysis. TableFrame draws the runner grid and its
 * captions, and RunnerRow fills one row per horse from the SE record, the RaceAnalysis and the
 * OddsValues. Each row gets the previous horse's bracket, so that a new bracket draws its colour
 * and a thick rule. AnalysisSheets titles the document from the first race's date and the distinct
 * track names of all its slots.
 */
#include "output/analysis_sheet.h"

#include <algorithm>

#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "raceday/entry_labels.h"
#include "raceday/race_day.h"
#include "raceday/race_header.h"
#include "shell/bet_kind.h"
#include "shell/code_tables.h"
#include "shell/kaime_label.h"
#include "store/records.h"

namespace sorvane {
namespace {

// Prize money of the RA record in thousands of yen, 8 digits each: seven main prizes from the
// first prize on, then five added prizes.
constexpr size_t kPrizeWidth = 8;
// Added prizes start at this fixed RA offset, while main prizes start at ra::kFirstPrize; added
// prize k sits at 769 + (k - 1) * 8.
constexpr size_t kAddedPrizeOffset = 769;
constexpr int kMainPrizes = 7;
constexpr int kAddedPrizes = 5;

// The runner table: its left and right edges, the heading band and the row height, in tenths
// of a millimetre.
constexpr int kTableLeft = 50;
constexpr int kTableRight = 1450;
constexpr int kTableTop = 600;
constexpr int kBandBottom = 705;
constexpr int kRowHeight = 105;
constexpr uint32_t kBandGrey = 0xC0C0C0;

// Every fixed text is converted with Sj once and shared through W(), so drawing a page converts
// none of them again.
struct Words {
    std::string year = Sj("年"), month = Sj("月"), dayOpen = Sj("日("), kai = Sj("回"),
                day = Sj("日"), hour = Sj("時"), start = Sj("分発走　"), race = Sj("ﾚｰｽ"),
                unit = Sj("　　　　　　単位（千円）"), prizes = Sj("　　本賞金　　　付加賞金"),
                blank = Sj("　"), dash = Sj(" － "), kg = Sj("kg"), blinker = Sj("ﾌﾞﾘﾝｶ"),
                thousand = Sj("千円"), rank = Sj("位"), arrive = Sj("着"), people = Sj("人"),
                noCount = Sj("　 "), noPoints = Sj("　　"), noRate = Sj("　－　 "),
                noRank = Sj(" － "), noRankParen = Sj("( － )"), noOdds = Sj("　－　"),
                noTime = Sj("　－　"), noFinalOdds = Sj("　－ ");
    // ages[g] labels condition group g, from the 2-year-old group at 0 to the five-and-over group
    // at 3.
    std::string ages[4] = {Sj("2歳:"), Sj("3歳:"), Sj("4歳:"), Sj("5歳以上:")};
    // Indexed by bracket number minus 1, for brackets 1..8.
    std::string frames[8] = {Sj("白"), Sj("黒"), Sj("赤"), Sj("青"),
                             Sj("黄"), Sj("緑"), Sj("橙"), Sj("桃")};
    // Indexed by bet kind number 0..kBetKinds-1, in the order BetKindFromNumber maps them.
    std::string captions[kBetKinds] = {Sj("【単勝】"),   Sj("【複勝】"),  Sj("【枠連】"),
                                       Sj("【馬連】"),   Sj("【ﾜｲﾄﾞ】"),  Sj("【馬単】"),
                                       Sj("【３連複】"), Sj("【３連単】")};
};
const Words& W() {
    // Built on the first call and kept for the rest of the program.
    static const Words w;
    return w;
}

// A count of 1 or more in "%3d", else the blank placeholder.
std::string Count3(int v) { return v < 1 ? W().noCount : Format("%3d", v); }
// Points in "%4d", else the wider blank placeholder of the point columns.
std::string Points4(int v) { return v < 1 ? W().noPoints : Format("%4d", v); }
// A rate as a percentage with its sign, else the dash placeholder.
std::string Percent(double rate) {
    // A negative rate means no rate; e.g. 0.256 gives " 25.6 %".
    return rate < 0 ? W().noRate : Format("%5.1f", rate * 100.0) + " %";
}
// Below 1 means no rank; e.g. 3 gives " 3" followed by the rank word.
std::string Rank(int v) { return v < 1 ? W().noRank : Format("%2d", v) + W().rank; }
std::string RankInParens(int v) {
    if (v < 1) return W().noRankParen;
    // Built piece by piece: GCC 12 at -O3 warns falsely of "(" + a temporary string.
    std::string text = "(";
    text += Format("%2d", v);
    text += W().rank;
    text += ")";
    return text;
}

// A combination label of the result (" 3- 5", " 1- 5-12") as circled numbers joined by "-".
std::string CircledLabel(std::string_view label) {
    std::string out;
    // Each number KaimeLabelNumbers finds becomes a circled number, so " 1- 5-12" turns into
    // circled 1, 5 and 12 joined by '-'.
    for (int n : KaimeLabelNumbers(label)) {
        if (!out.empty()) out += '-';
        out += CircledNumber(n);
    }
    return out;
}

// The text without the blanks (half- or full-width) that pad its field: walked from the start
// by characters, since a full-width blank's bytes can end a different character.
std::string WithoutPadding(const std::string& text) {
    size_t keep = 0;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // A lead byte in the last position counts as one byte, so text[i + 1] is read only when it
        // exists.
        const size_t width = IsSjisLead(b) && i + 1 < text.size() ? 2 : 1;
        // A one-byte character is blank only as a space, and a two-byte one only as the full-width
        // blank pair checked here.
        const bool blank = width == 1 ? b == ' '
                                      : static_cast<unsigned char>(text[i]) == 0x81 &&
                                            static_cast<unsigned char>(text[i + 1]) == 0x40;
        i += width;
        // keep marks the end of the last non-blank character, so only trailing blanks go: "ab  c
        // " keeps "ab  c", leading and inner blanks included.
        if (!blank) keep = i;
    }
    return text.substr(0, keep);
}

void Heading(Page& p, const RaRecord& ra) {
    const Words& w = W();
    const std::string track = TrackName(ra.TrackCode());
    p.Text(50, 165, 20, true, track);
    p.Box(50, 240, 130, 320, true, kPageBlack, 0);
    const int number = ra.RaceNumber();
    // Two-digit race numbers start further left to stay inside the black box drawn from 50 to 130.
    p.Text(number >= 10 ? 55 : 70, 245, 20, true, Format("%d", number), PageFace::Gothic,
           kPageWhite);
    p.Text(160, 290, 10, true, w.race);

    std::string date = std::string(ra.YearText()) + w.year + std::string(ra.At(hdr::kMonth)) +
                       w.month + std::string(ra.At(hdr::kDay)) + w.dayOpen +
                       WeekdayName(ra.Weekday()) + ")" + CutSjis(track, 4) + " " +
                       std::string(ra.MeetingText()) + w.kai + std::string(ra.DayOfMeetingText()) +
                       w.day + std::string(ra.RaceNumberText()) + "R";
    p.Text(250, 160, 11, true, date);
    const std::string_view post = ra.PostTime();
    p.Text(980, 160, 11, true,
           std::string(Field(post, 0, 2)) + w.hour + std::string(Field(post, 2, 2)) + w.start);
    p.Line(250, 205, 1600, 205, kNormalLine);

    // Only label2 and label3 of the header are used, and only label2 loses its trailing padding.
    const RaceHeader h = MakeRaceHeader(ra.raw, {});
    p.Text(250, 215, 10, false, WithoutPadding(h.label2));
    p.Text(250, 250, 10, false, h.label3);
    std::string rule = WeightKindName(ra.WeightKindCode());
    // Groups with no condition name are skipped; the weight kind leads, and each named group
    // follows after one space with its age label.
    for (int g = 0; g < ra::kConditionGroups; ++g) {
        const std::string c = ConditionName(ra.ConditionCode(g));
        if (c.empty()) continue;
        if (!rule.empty()) rule += " ";
        rule += w.ages[g] + c;
    }
    p.Text(250, 285, 10, false, rule);

    p.Text(1650, 150, 6, false, w.unit);
    p.Text(1650, 170, 6, false, w.prizes);
    for (int k = 1; k <= kMainPrizes; ++k) {
        // Main prize k (1..7) is read at kFirstPrize.offset + (k - 1) * 8, e.g. the third prize at
        // that offset + 16.
        const int prize =
            FieldInt(ra.raw, ra::kFirstPrize.offset + (k - 1) * kPrizeWidth, kPrizeWidth);
        p.Text(1650, 190 + 20 * (k - 1), 6, false, CircledNumber(k) + Format("%8d", prize));
    }
    for (int k = 1; k <= kAddedPrizes; ++k) {
        const int prize = FieldInt(ra.raw, kAddedPrizeOffset + (k - 1) * kPrizeWidth, kPrizeWidth);
        p.Text(1800, 190 + 20 * (k - 1), 6, false, CircledNumber(k) + Format("%8d", prize));
    }
}

void Payouts(Page& p, const RaceAnalysis& a) {
    const Words& w = W();
    p.Line(50, 335, 1990, 335, kNormalLine);
    for (int k = 0; k < kBetKinds; ++k) {
        const BetKind kind = *BetKindFromNumber(k);
        // Each bet kind gets its own line, 30 units below the last, from y = 350.
        const int y = 350 + 30 * k;
        p.Text(50, y, 8, false, w.captions[k]);
        // A kind's entries are a contiguous run in resultPay from FirstPayoutEntry(kind). An empty
        // entry is skipped but keeps its column, so entry i always prints at x = 240 * (i + 1) -
        // 50.
        for (int i = 0; i < PayoutEntryCount(kind); ++i) {
            const int pay = a.resultPay[static_cast<size_t>(FirstPayoutEntry(kind) + i)];
            std::string entry;
            if (kind == BetKind::Tan || kind == BetKind::Fuku) {
                const int horse = a.resultCombo.Horse(kind, i);
                if (horse < 1) continue;
                entry = w.blank + CircledNumber(horse) + " ";
            } else {
                const std::string label = ResultEntryText(a.resultCombo, kind, i);
                if (label.empty()) continue;
                entry = CircledLabel(label);
            }
            p.Text(240 * (i + 1) - 50, y, 8, false, entry + Format("[%8d]", pay));
        }
    }
}

void TableFrame(Page& p, int runners) {
    // The heading band plus one row per runner: e.g. 16 runners give a bottom at 600 + 105 * 17 =
    // 2385.
    const int bottom = kTableTop + kRowHeight * (runners + 1);
    p.Box(kTableLeft, kTableTop, kTableRight, kBandBottom, true, kBandGrey, 0);
    p.Box(kTableLeft, kBandBottom, kTableRight, bottom, false, kPageBlack, kNormalLine);
    for (int x : {100, 150, 430, 670, 940, 1060, 1230}) p.Line(x, kTableTop, x, bottom);
    // These two dividers start just above the band's bottom, so they split the rate columns below
    // the captions only.
    for (int x : {600, 740}) p.Line(x, 700, x, bottom);

    const auto caption = [&p](int x, int y, int points, const char* utf8,
                              PageFace face = PageFace::Gothic) {
        p.Text(x, y, points, false, Sj(utf8), face);
    };
    caption(55, 615, 11, "枠");
    caption(55, 655, 11, "番");
    caption(105, 615, 11, "馬");
    caption(105, 655, 11, "番");
    caption(155, 605, 10, "馬名");
    caption(155, 635, 6, "性齢・賞金・ﾌﾞﾘﾝｶ", PageFace::PGothic);
    caption(155, 660, 6, "騎手名・斤量・見習区分");
    caption(155, 680, 6, "調教師名");
    caption(435, 605, 6, "勝数－負数");
    caption(435, 640, 6, "勝率");
    caption(435, 675, 6, "勝率順位(勝数逆順位)");
    caption(675, 605, 6, "Pt勝数－Pt負数");
    caption(675, 640, 6, "Pt勝率");
    caption(675, 675, 6, "Pt勝率順位(Pt勝数逆順位)");
    caption(945, 605, 6, "当日ｵｯｽﾞ");
    caption(945, 650, 6, "人気順位");
    caption(1065, 605, 6, "順当勝－裏切数");
    caption(1065, 650, 6, "裏切率");
    caption(1235, 605, 6, "確定着順");
    caption(1235, 640, 6, "走破ﾀｲﾑ");
    caption(1235, 675, 6, "確定ｵｯｽﾞ(人気順位)");
}

// The marks beside a rank: "<=" / "=>" for the first, "<-" / "->" for the second and third.
std::string RankArrow(int rank, const char* first, const char* next) {
    // Rank 1 gets the first mark and ranks 2 and 3 the second; every other rank, including no
    // rank, gets a full-width blank.
    if (rank == 1) return first;
    if (rank == 2 || rank == 3) return next;
    return W().blank;
}

// The final popularity "( 3人)", or its placeholder.
std::string FinalPopularity(int popularity) {
    if (popularity < 1) return W().noRankParen;
    std::string text = "(";
    text += Format("%2d", popularity);
    text += W().people;
    text += ")";
    return text;
}

void RunnerRow(Page& p, const RaceDay& day, int race, int h, int previousFrame) {
    const Words& w = W();
    const RaRecord ra(day.raceTable.At(race));
    const SeRecord se(day.runnerTable.At(race, h - 1));
    const RaceAnalysis& a = day.raceAnalysis[static_cast<size_t>(race)];
    const OddsValues& o = day.oddsValues[static_cast<size_t>(race)];
    const size_t k = static_cast<size_t>(h - 1);
    // Row h sits h rows below the table top, since row 0 is the heading band.
    const int y0 = kTableTop + kRowHeight * h;

    const int frame = se.BracketNumber();
    // The first row and each new bracket draw the bracket's colour and number and a thick rule
    // across the table. A runner in the same bracket gets only a thin rule from the horse-number
    // column on, so its bracket cell reads as merged with the one above.
    if (h == 1 || frame != previousFrame) {
        if (frame >= 1 && frame <= 8) {
            p.Text(60, y0 + 10, 9, false, w.frames[frame - 1]);
            p.Text(65, y0 + 55, 11, false, Format("%d", frame));
        }
        p.Line(kTableLeft, y0, kTableRight, y0, kThickLine);
        p.Box(60, y0 + 45, 90, y0 + 95, false, kPageBlack, kThinLine);
    } else {
        p.Line(100, y0, kTableRight, y0, kThinLine);
    }
    p.Text(107, y0 + 30, 11, false, CircledNumber(h));
    p.Text(155, y0 + 5, 9, false, DisplayHorseName(se.HorseName()), PageFace::PGothic);
    p.Text(155, y0 + 35, 6, false, SexName(se.SexCode()) + AgeLabel(se.Age()));
    p.Text(230, y0 + 35, 6, false, Format("%7d", a.prizeTotal[k]) + w.thousand);
    // The blinker mark shows only when the field is exactly "1".
    if (se.Blinker() == "1") p.Text(360, y0 + 35, 6, false, w.blinker);
    p.Text(155, y0 + 60, 6, false,
           std::string(se.JockeyShortName()) + w.blank +
               Format("%4.1f", se.CarriedWeight() / 10.0) + w.kg + w.blank +
               WeightReductionName(ra.TrackCode(), se.ApprenticeCode()));
    p.Text(155, y0 + 80, 6, false, std::string(se.TrainerShortName()));

    p.Text(435, y0 + 5, 8, false, Count3(a.wins[k]) + w.dash + Count3(a.losses[k]));
    p.Text(490, y0 + 40, 8, false, Percent(a.winRate[k]));
    p.Text(460, y0 + 75, 8, false, Rank(a.winRateRank[k]) + RankInParens(a.winsRevRank[k]));
    p.Text(620, y0 + 40, 8, false, RankArrow(a.winRateRank[k], "<=", "<-"));
    p.Text(745, y0 + 5, 8, false, Points4(a.winPt[k]) + w.dash + Points4(a.lossPt[k]));
    p.Text(800, y0 + 40, 8, false, Percent(a.ptWinRate[k]));
    p.Text(770, y0 + 75, 8, false, Rank(a.ptWinRateRank[k]) + RankInParens(a.ptRevRank[k]));
    p.Text(690, y0 + 40, 8, false, RankArrow(a.ptWinRateRank[k], "=>", "->"));
    p.Text(950, y0 + 10, 8, false, o.tanOz[k] > 0 ? Format("%6.1f", o.tanOz[k]) : w.noOdds);
    p.Text(970, y0 + 60, 8, false, Rank(o.tanNinki[k]));
    p.Text(1070, y0 + 10, 8, false, Count3(a.juntoCount[k]) + w.dash + Count3(a.uragiriCount[k]));
    p.Text(1100, y0 + 60, 8, false, Percent(a.uragiriRate[k]));

    const RunnerResult& r = a.runnerResult[k];
    // A finish position of 0 or less prints the dash placeholder; positions 1 to 3 also get an
    // arrow.
    const int position = ToInt(r.finishPosition);
    if (position == 1 || position == 2 || position == 3)
        p.Text(1250, y0 + 5, 8, false, position == 1 ? "=>" : "->");
    p.Text(1360, y0 + 5, 8, false, position < 1 ? w.noRank : Format("%2d", position) + w.arrive);
    const std::string_view t = r.finishTime;
    // A time needs at least four characters and a nonzero value; e.g. "1345" prints "1.34.5".
    const bool timed = t.size() >= 4 && ToInt(t) != 0;
    p.Text(1320, y0 + 40, 8, false,
           timed ? std::string(t.substr(0, 1)) + "." + std::string(t.substr(1, 2)) + "." +
                       std::string(t.substr(3, 1))
                 : w.noTime);
    // The final odds are in tenths: e.g. 123 prints " 12.3", and 0 or less prints the placeholder.
    const int odds = ToInt(r.winOdds);
    const int popularity = ToInt(r.winPopularity);
    p.Text(1280, y0 + 75, 8, false,
           (odds > 0 ? Format("%5.1f", odds / 10.0) : w.noFinalOdds) + FinalPopularity(popularity));
}

}  // namespace

Page AnalysisSheet(const RaceDay& day, int race) {
    Page p;
    const RaRecord ra(day.raceTable.At(race));
    Heading(p, ra);
    Payouts(p, day.raceAnalysis[static_cast<size_t>(race)]);
    const int runners = day.RegisteredRunners(race);
    TableFrame(p, runners);
    // -1 matches no bracket; row 1 draws its bracket anyway through h == 1.
    int previousFrame = -1;
    for (int h = 1; h <= runners; ++h) {
        RunnerRow(p, day, race, h, previousFrame);
        // Read after the row is drawn, so the next row compares against this horse's bracket.
        previousFrame = SeRecord(day.runnerTable.At(race, h - 1)).BracketNumber();
    }
    return p;
}

AnalysisSheets::AnalysisSheets(const RaceDay& day, std::vector<int> raceSlots)
    : day_(day), slots_(std::move(raceSlots)) {}

Page AnalysisSheets::MakePage(int index) const {
    // An out-of-range index gives an empty page rather than failing.
    if (index < 0 || index >= PageCount()) return Page{};
    return AnalysisSheet(day_, slots_[static_cast<size_t>(index)]);
}

std::string AnalysisSheets::Title() const {
    // With no slots the title is empty, since there is no first race to take the date from.
    if (slots_.empty()) return {};
    const RaRecord first(day_.raceTable.At(slots_.front()));
    std::string title = std::string(first.YearText()) + W().year +
                        std::string(first.At(hdr::kMonth)) + W().month +
                        std::string(first.At(hdr::kDay)) + W().day;
    std::vector<std::string> tracks;
    for (int s : slots_) {
        std::string t = TrackName(RaRecord(day_.raceTable.At(s)).TrackCode());
        // Tracks are kept in first-seen order without repeats; the first follows the date after a
        // space, and the others are joined by the middle dot.
        if (std::find(tracks.begin(), tracks.end(), t) == tracks.end()) tracks.push_back(t);
    }
    static const std::string kDot = Sj("・");
    for (size_t i = 0; i < tracks.size(); ++i) title += (i == 0 ? " " : kDot) + tracks[i];
    return title;
}

}  // namespace sorvane
