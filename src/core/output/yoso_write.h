// Prediction files: after the all-race comparison, each runner's figures of the day go into its
// horse's .yos file (one 50-character line per race, replaced by race key, the file kept in
// order), and the day into the year's list of processed days.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

class DayContext;
class ProgramFolder;
struct RaceAnalysis;

inline constexpr size_t kYosoLineLength = 50;

// The prediction line of runner slot `runner` for the race of raceKey (16 bytes): the race key,
// wins "%3d", defeats "%3d", the win rate "%6.2f", its rank "%2d", win points "%5d", defeat
// points "%5d", the point win rate "%6.2f", its rank "%2d", two blanks. A count or rank of 0
// and a rate of none are blanks; a figure too wide for its field is held at the field's
// largest, so every line keeps its 50 bytes.
std::string YosoLine(std::string_view raceKey, const RaceAnalysis& analysis, int runner);

// "yosowriten" + the four-digit year + ".txt", in the program folder.
std::string ProcessedDaysFileName(int year);
// The processed days of year (day stamps, yyyy年mm月dd日), empty when the list is missing.
std::vector<std::string> ReadProcessedDays(const ProgramFolder& folder, int year);

// YosoWrite: for every race of the loaded day with 5 to 18 registered runners, each runner's
// line into its prediction file (its folder made when missing), replacing the line of the same
// race key or added; then, when the day list has more than 6 races, the day into the year's
// processed-days list. Every file is written by the atomic replace; a file that cannot be read
// or written is a FileError (the files written before it stay).
void YosoWrite(DayContext& shell);

}  // namespace sorvane
