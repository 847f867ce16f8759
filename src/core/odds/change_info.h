// The post-time changes of a live day: the change files CHG\<day stamp>.TC (one 43-byte TC
// record per race key, sorted), their announcement threshold, and the change application that
// moves post times in the race day file, the race table and the odds schedule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace sorvane {

class DayContext;

inline constexpr size_t kChangeLineLength = 43;  // a TC record without its CR LF
inline constexpr int kMaxChangeRecords = 96;     // records the change application reads

// "CHG\" + stamp + ".TC" and "CHG\" + date box text + ".NEW".
std::string ChangeFileName(std::string_view dayStamp);
std::string ChangeThresholdFileName(std::string_view dateBoxText);

// A change line into the lines of a change file: the first line with the same race key
// (bytes 11..26) is replaced in place; else the line is added and the whole list sorted. A
// blank first line is then removed.
void MergeChangeLine(std::vector<std::string>& lines, std::string_view line);

// A received record: when it is a TC record of full length whose date can name a file, its
// line merged into the change file of its own day (created when missing) by the atomic
// replace; true then. Other records are left alone (false). File failures throw FileError.
bool StoreChangeRecord(const ProgramFolder& folder, std::string_view record);

// The announcement threshold MMDDhhmm: the fourth line of the threshold file when the file
// holds exactly five lines, else empty.
std::string ReadChangeThreshold(const ProgramFolder& folder, std::string_view dateBoxText);

// KaisaiReadBtn: the changes of the loaded day announced after the threshold written into its
// race day file (new post time at RA offset 873 of every line of the record's track and race)
// and, for post times other than blank and "0000", into the race table, with the slots'
// schedule times recomputed. Nothing happens unless both the change file and the race day
// file exist. Returns the race lines whose post time it changed (0 when the changes were
// applied before); file failures throw FileError.
int ApplyChangeFile(DayContext& shell);

}  // namespace sorvane
