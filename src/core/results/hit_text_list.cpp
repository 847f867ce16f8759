#include "results/hit_text_list.h"

#include <algorithm>

#include "base/collate.h"

namespace sorvane {

HitTextList HitTextList::FromLines(std::vector<std::string> lines) {
    // A file kept by this list is sorted already; sorting once instead of inserting line by
    // line keeps a hand-edited file of many lines from costing a move per line.
    std::stable_sort(lines.begin(), lines.end(), TextLess);
    auto same = [](const std::string& a, const std::string& b) { return CompareText(a, b) == 0; };
    lines.erase(std::unique(lines.begin(), lines.end(), same), lines.end());
    HitTextList list;
    list.lines_ = std::move(lines);
    return list;
}

bool HitTextList::Add(const std::string& line) {
    auto at = std::lower_bound(lines_.begin(), lines_.end(), line, TextLess);
    if (at != lines_.end() && CompareText(*at, line) == 0) return false;
    lines_.insert(at, line);
    return true;
}

}  // namespace sorvane
