// The vote audit: every vote adds a block to the day's log in the folder kaime (yymmdd.log,
// Shift-JIS, CR LF) saying what was about to go out and what the service answered. The block
// is written to disk before the first chunk is sent and again after each answer, so that even
// a vote cut short by a crash leaves a true record.
#pragma once

#include <string>
#include <string_view>

#include "base/files.h"

namespace sorvane {

class VoteAudit {
  public:
    // The log of the race's day (raceKey: 16 bytes); its earlier blocks are kept.
    VoteAudit(const ProgramFolder& folder, std::string_view raceKey);
    // The log's name: "kaime\" + yymmdd + ".log".
    static std::string FileName(std::string_view raceKey);

    void Add(const std::string& sjisLine) { block_ += sjisLine + "\r\n"; }
    // The earlier blocks and this one written whole (the atomic replace); FileError when the
    // log cannot be read or written.
    void Flush();

  private:
    fs::path path_;
    std::string earlier_;
    std::string block_;
};

}  // namespace sorvane
