// The design's extraction of a pair's adopted instance done literally, as the oracle of the
// appraisal's tests: a text key for every row of the comparison grid, sorted, the first one
// read back at its fixed places, which assume a 10-character date (the row from character 31
// to the end, so that a row above 999 is read whole rather than cut to its first 3 digits).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/collate.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "shell/grid.h"

namespace sorvane::testing {

// The design's extraction, literally: a text key per row of Search2Btn's grid, sorted, the
// first taken and read back. Returns the adopted row's 34 cells.
inline std::optional<std::vector<std::string>> LiteralExtraction(const Grid& g,
                                                                 const std::string& s, int l,
                                                                 int horseA, int horseB) {
    if (g.RowCount() < 2 || g.Text(0, 1) == Sj("該当ナシ") || g.Text(0, 1).empty())
        return std::nullopt;
    std::vector<std::string> keys;
    for (int r = 1; r < g.RowCount(); ++r) {
        const int a = ToInt(g.Text(4, r)), b = ToInt(g.Text(8, r));
        const int c = ToInt(g.Text(20, r)), d = ToInt(g.Text(24, r));
        const int fa = g.Text(1, r).substr(0, 2) == s ? 1 : 2;
        const int fb = g.Text(17, r).substr(0, 2) == s ? 1 : 2;
        const int da = std::abs(l - ToInt(g.Text(1, r).substr(2, 4)));
        const int db = std::abs(l - ToInt(g.Text(17, r).substr(2, 4)));
        if (a >= 10 || b >= 10 || c >= 10 || d >= 10) continue;
        std::string cls;
        if (g.Text(10, r) == g.Text(26, r))
            cls = "Z";
        else if (a == 1)
            cls = "A";
        else if (a == 2)
            cls = "B";
        else if (c == 1)
            cls = "C";
        else if (c == 2)
            cls = "D";
        else if (a == 3)
            cls = "E";
        else if (a == 4)
            cls = "F";
        else if (a == 5)
            cls = "G";
        else if (c == 3)
            cls = "H";
        else if (c == 4)
            cls = "I";
        else if (c == 5)
            cls = "J";
        else
            continue;
        const bool byB = cls == "C" || cls == "D" || cls == "H" || cls == "I" || cls == "J";
        std::string key = cls;
        key +=
            byB ? std::to_string(fb) + Format("%4d", db) + std::to_string(fa) + Format("%4d", da)
                : std::to_string(fa) + Format("%4d", da) + std::to_string(fb) + Format("%4d", db);
        key += Format("%2d", a) + Format("%2d", c) + g.Text(byB ? 16 : 0, r);
        key += Format("%2d", horseA) + "x" + Format("%2d", horseB) + Format("%3d", r);
        keys.push_back(key);
    }
    if (keys.empty()) return std::nullopt;
    std::sort(keys.begin(), keys.end(), TextLess);
    const int row = ToInt(keys[0].substr(30));
    std::vector<std::string> out;
    for (int col = 0; col <= 30; ++col) out.push_back(g.Text(col, row));
    const double d10 = std::strtod(g.Text(10, row).c_str(), nullptr);
    const double d26 = std::strtod(g.Text(26, row).c_str(), nullptr);
    out.push_back(keys[0].substr(25, 5));
    out.push_back(Format("%5.1f", d26 - d10));
    out.push_back(Format("%5.1f", d10 - d26));
    return out;
}

}  // namespace sorvane::testing
