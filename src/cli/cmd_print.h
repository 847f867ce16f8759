// The analysis sheets of a day from the command line: into a PDF file, or each page as a PNG
// image for a look without a PDF viewer.
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

// print DATE (--pdf FILE [--race RACE] | --png DIR [--dpi N]) [load options]
int CmdPrint(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
