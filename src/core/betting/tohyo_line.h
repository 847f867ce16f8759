// The vote line of one bet (90 ASCII characters) and the day's vote file: what the betting
// service is sent, written down before it is sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/bet_kind.h"

namespace sorvane {

inline constexpr size_t kTohyoLineLength = 90;
// The stake field holds five digits of 100-yen units: at most 9,999,900 yen a line.
inline constexpr int64_t kMaxStakeUnits = 99999;
// The service takes at most this many lines a call.
inline constexpr size_t kTohyoChunkLines = 120;

// The vote code of a kind: "1" 単勝, "2" 複勝, "3" 枠連, "5" 馬連, "7" ワイド, "6" 馬単, "8"
// ３連複, "9" ３連単.
char TohyoKindCode(BetKind kind);

// The line of a bet on the race of raceKey (16 bytes: year, month-day, track, meeting, day,
// race): "0", month and day, track, race, the kind's code, "0", three 24-character number
// fields (a "1" at the position of each number of the label, in the label's order; all "0"
// for a number the kind does not have), the stake in 100-yen units in five digits, "00".
// None when the label has a number outside 1..24 or the stake does not fit five digits.
std::optional<std::string> TohyoLine(std::string_view raceKey, BetKind kind, std::string_view label,
                                     int64_t stakeYen);

// The day's vote files in the folder kaime, without extension: the year's last two digits,
// month and day ("kaime\240105").
std::string VoteDayName(std::string_view raceKey);

// The vote file of the race's day in the folder kaime: the year's last two digits, month and
// day, ".nbet" ("kaime\240105.nbet").
std::string TohyoFileName(std::string_view raceKey);

// The lines in chunks of at most kTohyoChunkLines, in order, each joined without separators.
std::vector<std::string> TohyoChunks(const std::vector<std::string>& lines);

}  // namespace sorvane
