// The payout import: the loaded day's races, runners and payouts read again from its day files
// once results have arrived, and every race's payouts and runners' results turned into the
// numbers and combination labels of its analysis record.
#pragma once

#include <string_view>

namespace sorvane {

class DayContext;

// Reads the day stamp's (yyyy年mm月dd日) RA file into the race table (at most 96 records, in
// file order), each race's runners from its track's runner file, and, when the HR file exists,
// the payouts matched to the races by race key; then the result fields of every race. Without
// an HR file the payouts and results keep their previous content. Shows no message; a file
// that exists but cannot be read is a FileError. True when the race whose track code and race
// number are selectedKey (4 bytes) received a payout record.
bool ImportPayouts(DayContext& shell, std::string_view stamp, std::string_view selectedKey);

}  // namespace sorvane
