// The files of the hit lists in the folder HPupload: the day's HTML fragment TKyyyymmdd.txt and
// the running text list Manbaken.txt, both Shift-JIS lines with CR LF.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"
#include "results/hit_text_list.h"

namespace sorvane {

class ShellContext;

inline constexpr const char* kHitFolder = "HPupload";
inline constexpr const char* kHitTextFile = "Manbaken.txt";

// "TK" + yyyymmdd + ".txt".
std::string HitHtmlFileName(const std::string& yyyymmdd);

// The running list as it stands: the lines of Manbaken.txt, or the single line " Sorvane"
// when there is no such file. Throws FileError when it exists but cannot be read.
HitTextList ReadHitTextList(const ShellContext& shell);

// Writes the day's HTML list, then the running list, each by the atomic replace, creating
// HPupload when missing; returns the path of the HTML file. Throws FileError.
fs::path WriteHitFiles(const ShellContext& shell, const std::string& yyyymmdd,
                       const std::vector<std::string>& html, const HitTextList& text);

}  // namespace sorvane
