#include "betting/user_kaime_file.h"

#include <algorithm>

#include "base/files.h"
#include "betting/user_kaime_set.h"
#include "shell/shell_context.h"

namespace sorvane {

std::vector<std::string> ReadUserKaimeFile(ShellContext& shell) {
    std::vector<std::string> lines;
    ReadLines(shell.folder().Path(kUserKaimeFile), lines);
    // An empty line names no set; a list entry without a name could not be picked or deleted
    // sensibly.
    std::erase_if(lines, [](const std::string& l) { return l.empty(); });
    if (lines.empty()) {
        lines = DefaultSetLines();
        WriteUserKaimeFile(shell, lines);
    }
    return lines;
}

void WriteUserKaimeFile(ShellContext& shell, const std::vector<std::string>& lines) {
    WriteLinesAtomic(shell.folder().Path(kUserKaimeFile), lines);
}

}  // namespace sorvane
