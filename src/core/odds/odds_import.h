// The odds import of one race slot (OzReadBtn's own step): the O1 .. O6 records of the day's odds
// files into the race day's odds tables and their numeric values and rankings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace sorvane {

class OddsDayIndex;
class RaceDay;

// The odds import of race slot `slot`: the raw records of the slot from the day's odds files
// (named by day.dayFiles under folder, or taken from index when given: the day's odds files
// read once for a run over every slot), then the numbers rebuilt from them. Shows no message.
// A file that exists but cannot be read ends it with a FileError (the caller reports it).
void ImportRaceOdds(RaceDay& day, const ProgramFolder& folder, int slot,
                    OddsDayIndex* index = nullptr);

// The first record of a file of fixed records of recordLength bytes whose track code and race
// number (offsets 19 and 25) equal key (4 bytes). Only the key bytes of the records before it
// are read. Nothing when the file has no such record or does not exist; FileError when it
// exists but cannot be read. A short last record is returned as far as it goes.
std::optional<std::string> FindOddsRecord(const fs::path& path, size_t recordLength,
                                          std::string_view key);

// The slot's OddsValues numbers and 単勝/複勝 ranks rebuilt from its raw records (steps that
// need no file); times other than the announcement time and the flags are left alone.
void ComputeOddsValues(RaceDay& day, int slot);

}  // namespace sorvane
