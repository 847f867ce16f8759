// The appraisal from the command line: appraise DATE RACE.
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

// Loads the day, selects the race and runs the appraisal (KanteBtn); prints the adopted-data
// grid StringGrid9, an empty line, then the matrix StringGrid10.
int CmdAppraise(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
