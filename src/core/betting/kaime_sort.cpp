/*
 * Sorts a bet table's rows by one column's cell text when that heading is clicked. A direction
 * flag is kept per sort group and column, and it flips on each click. The rows are ordered through
 * an index vector over keys computed beforehand, then moved into a new vector, so every row keeps
 * all of its fields.
 */
#include "betting/kaime_sort.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace sorvane {

int KaimeSortGroup(BetKind kind) {
    switch (kind) {
        case BetKind::Tan:
            return 0;
        case BetKind::Fuku:
            return 1;
        case BetKind::Waku:
        case BetKind::Umaren:
        case BetKind::Wide:
        case BetKind::Umatan:
            return 2;
        case BetKind::Sanpuku:
            return 3;
        case BetKind::Santan:
            return 4;
    }
    // Reached only for a value outside the listed enumerators; such a kind shares group 0.
    return 0;
}

bool SortKaimeTable(KaimeTable& table, int col, KaimeSortFlags& flags) {
    // Rejects the cancel column and anything before it, as well as any index past the last column.
    if (col <= static_cast<int>(KaimeColumn::Cancel) || col >= kKaimeColumns) return false;
    bool& flipped =
        flags.flipped[static_cast<size_t>(KaimeSortGroup(table.kind))][static_cast<size_t>(col)];
    // Every flag starts false, so the first click sets it true and sorts descending.
    flipped = !flipped;
    const bool descending = flipped;

    // Each row's text is made once; the rows then move as whole records.
    const size_t n = table.rows.size();
    std::vector<std::string> keys(n);
    for (size_t i = 0; i < n; ++i) keys[i] = KaimeCellText(table.kind, table.rows[i], col);
    const bool byNo = col == static_cast<int>(KaimeColumn::No);
    auto tie = [&](size_t a, size_t b) {
        const KaimeRow& x = table.rows[a];
        const KaimeRow& y = table.rows[b];
        // Tie-break for equal texts, always ascending whatever the direction. For example, two
        // rows both showing "3.5" with numbers 4 and 2 come out as 2, then 4.
        return byNo ? x.label < y.label : x.no < y.no;
    };
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c = keys[a].compare(keys[b]);
        // The comparison is byte by byte, so ascending puts "10.0" before "9.5".
        if (c != 0) return descending ? c > 0 : c < 0;
        return tie(a, b);
    });
    std::vector<KaimeRow> sorted;
    sorted.reserve(n);
    for (size_t i : order) sorted.push_back(std::move(table.rows[i]));
    table.rows = std::move(sorted);
    return true;
}

}  // namespace sorvane
