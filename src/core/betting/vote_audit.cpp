/*
 * Keeps the day's earlier log text in memory and, on each Flush, rewrites the whole file with that
 * text plus the current block.
 */
#include "betting/vote_audit.h"

#include "betting/tohyo_line.h"

namespace sorvane {

std::string VoteAudit::FileName(std::string_view raceKey) { return VoteDayName(raceKey) + ".log"; }

VoteAudit::VoteAudit(const ProgramFolder& folder, std::string_view raceKey)
    : path_(folder.Path(FileName(raceKey))) {
    ReadWholeFile(path_, earlier_);
}

void VoteAudit::Flush() { WriteFileAtomic(path_, earlier_ + block_); }

}  // namespace sorvane
