// The hit lists "的中" and "穴的中" of one race: which combinations of the bet window's tables
// match the race's winning entries, and the HTML and text lines written for each hit.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shell/bet_kind.h"

namespace sorvane {

struct RaceAnalysis;

// "的中" lists every hit; "穴的中" only hits paying more than their kind's threshold.
enum class HitMode { All, Ana };

// How the hit lists treat one kind. Payouts are yen per 100-yen stake.
struct HitKind {
    BetKind kind;
    int entries;       // winning entries compared, from the first (not always all the record has)
    int anaThreshold;  // "穴的中" lists a hit only when its payout is above this
    int largeFrom;     // a payout of at least this is a large hit (red, marker lis1)
    // Leading bytes of a row's label that are compared: 8 for the triples, 5 for the others
    // (a horse number's label has only its 2).
    int labelLength;
    std::string kindText;  // Shift-JIS, between the race number and the combination
};

// The eight kinds in the order the hit lists take them: ３連単, ３連複, 枠連, 馬連, ワイド,
// 馬単, 単勝, 複勝.
const std::array<HitKind, kBetKinds>& HitKinds();

// The fields of a race's RA record that the lines carry, as their bytes stand there.
struct HitRace {
    std::string year;        // 4 digits
    std::string monthDay;    // mmdd
    std::string trackCode;   // 2 digits
    std::string raceNumber;  // 2 digits
    std::string shortName;   // the 6-character short name, 12 bytes
};
HitRace HitRaceOf(std::string_view raRecord);

struct Hit {
    BetKind kind;
    std::string bet;  // the compared part of the row's label
    int payout = 0;
    bool large = false;
};

// The hits of one race, in the lists' order: kind by kind (HitKinds), row by row, and per row
// every winning entry whose text as the result tab shows it (ResultEntryText) equals the bet.
// An entry repeated in the record (a dead heat) gives a hit each time. labels are the rows of
// each kind's table by BetKind number (KaimeLabels).
std::vector<Hit> FindHits(const std::array<std::vector<std::string>, kBetKinds>& labels,
                          const RaceAnalysis& result, HitMode mode);

// The first line of every HTML list.
const std::string& HitHtmlHeading();
// marker + colour + track name + race number + kind text + bet + payout + "　" + short name +
// "</font>", Shift-JIS.
std::string HitHtmlLine(const HitRace& race, const Hit& hit);
// year + month-day + track code + race number + kind text + bet + payout, Shift-JIS; the race
// key in front makes a line of one race on one day never equal to another race's.
std::string HitTextLine(const HitRace& race, const Hit& hit);

}  // namespace sorvane
