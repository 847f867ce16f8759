// The set file userkaimeset2.dat in the program folder: one 456-byte line per user set, CR LF
// after each, in the order of the set list. Always replaced whole.
#pragma once

#include <string>
#include <vector>

namespace sorvane {

class ShellContext;

inline constexpr const char* kUserKaimeFile = "userkaimeset2.dat";

// The lines of the set file. A missing file, or one without a line, is written with the two
// default sets first. Empty lines are skipped. Throws FileError when it cannot be read or
// written.
std::vector<std::string> ReadUserKaimeFile(ShellContext& shell);
// Replaces the set file with these lines. Throws FileError.
void WriteUserKaimeFile(ShellContext& shell, const std::vector<std::string>& lines);

}  // namespace sorvane
