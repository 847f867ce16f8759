// Chooses the NV-Link implementation by its kind name: "feed" serves a feed folder, "host" the
// same folder through the sorvane-linkhost process (host_link.h), "absent" stands for a machine
// without the control. "com" (the Windows control) is not built here yet and gives the absent
// link, as does any other name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "link/host_link.h"
#include "ports/clock.h"
#include "ports/nv_link.h"

namespace sorvane {

// feedDir is used by the feed and host links only; the clock must outlive the link.
std::unique_ptr<NvLink> MakeLink(const std::string& kind, const std::filesystem::path& feedDir,
                                 const Clock& clock, const HostLinkTimeouts& timeouts = {});

// The host program: $SORVANE_LINKHOST, else sorvane-linkhost beside the running program,
// else sorvane-linkhost on the PATH.
std::string LinkHostProgram();

}  // namespace sorvane
