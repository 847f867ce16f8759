// Odds snapshots saved by the time-series odds product: the menu command that copies the
// snapshot nearest to each race's scheduled odds time into the day's odds files, and the
// choice of the product's folder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace sorvane {

class DayContext;

class RaceDay;
class ShellContext;

// The settings' snapshot folder (Dir/jikeiretu) when it names another folder than the
// program's; nothing otherwise. Shows nothing.
std::optional<fs::path> TimeSeriesBase(ShellContext& shell);
// For race slot `slot`, each odds file's (O1 .. O6) snapshot line nearest to the race's
// scheduled odds time, read from base without writing anything; nothing for a file without
// one, and for a race without a usable scheduled time.
std::array<std::optional<std::string>, 6> NearestSnapshots(const RaceDay& day, int slot,
                                                           const fs::path& base);

// The steps of "時系列オッズより取得(&T)" (T4).
// The snapshots' folder: the setting Dir/jikeiretu, which must name another folder than the
// program's, with a day loaded; nothing after the message when either is missing.
std::optional<fs::path> TimeSeriesFolder(DayContext& shell);
// Every race's snapshot nearest to its scheduled odds time, from base into the day's odds
// files; the number of races taken per odds file (O1 .. O6). A file that cannot be written is a
// FileError.
std::array<int, 6> CopySnapshots(DayContext& shell, const fs::path& base);
// The message that tells those numbers.
std::string SnapshotCountMessage(const std::array<int, 6>& counts);

// "時系列ｵｯｽﾞﾌｫﾙﾀﾞ指定(&T)" (T3): the folder chooser; a confirmed folder is stored.
void ChooseTimeSeriesFolder(DayContext& shell);

// The line of a snapshot file to take for a race whose odds are due at targetMinutes (hh * 60
// + mm): among the lines of exactly lineLength bytes that belong to raceKey (16 bytes at 11)
// and were announced on race day (month-day at 15 equals that at 27), the one whose
// announcement time (hh at 31, mm at 33) is nearest; the earlier line wins a tie, and a line
// 1000 minutes or more away is never taken. Nothing when no line qualifies.
std::optional<size_t> NearestSnapshotLine(const std::vector<std::string>& lines, int targetMinutes,
                                          size_t lineLength, std::string_view raceKey);

}  // namespace sorvane
