#include "betting/vote_audit.h"

#include "base/fields.h"

namespace sorvane {

std::string VoteAudit::FileName(std::string_view raceKey) {
    std::string name = "kaime\\";
    name += Field(raceKey, 2, 2);
    name += Field(raceKey, 4, 4);
    name += ".log";
    return name;
}

VoteAudit::VoteAudit(const ProgramFolder& folder, std::string_view raceKey)
    : path_(folder.Path(FileName(raceKey))) {
    ReadWholeFile(path_, earlier_);
}

void VoteAudit::Flush() { WriteFileAtomic(path_, earlier_ + block_); }

}  // namespace sorvane
