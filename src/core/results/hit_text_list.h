// The running list of hits in plain text (Manbaken.txt): lines in the program's one text order
// (CompareText: ASCII case folded), each line once.
#pragma once

#include <string>
#include <vector>

namespace sorvane {

class HitTextList {
  public:
    // The list holding lines as a sorted list adding them one by one would: in ascending order,
    // and of lines equal in that order only the first given.
    static HitTextList FromLines(std::vector<std::string> lines);

    // Adds line in its place; false, and nothing added, when an equal line is there.
    bool Add(const std::string& line);
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

}  // namespace sorvane
