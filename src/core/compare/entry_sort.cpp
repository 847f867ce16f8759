/*
 * Sorts the entry table stringGrid4 by a chosen key and handles its selection-mark columns.
 * SortEntryTable copies the data rows out, stable-sorts them by a primary and a secondary column
 * compared as text, and moves them back. The chosen key is stored in entrySortDown first, even
 * when no sorting happens. The mark functions toggle the mark in one cell, or set or clear it in
 * every data row of one mark column.
 */
#include "compare/entry_sort.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/sjis.h"
#include "raceday/day_context.h"
#include "raceday/entry_tables.h"

namespace sorvane {
namespace {

// Entry-table columns of the sort keys.
constexpr int kColUmaban = kEntryHorseColumn;
constexpr int kColWinsRank = 9;
constexpr int kColLosses = 11;
constexpr int kColWinRateRank = 13;
constexpr int kColWinPt = 14;
constexpr int kColLossPt = 16;
constexpr int kColPtWinRateRank = 18;
constexpr int kColOddsRank = 20;
constexpr int kColChakujun = 27;

struct SortKey {
    int col;
    bool descending;
};
struct SortRule {
    SortKey primary;
    SortKey secondary;
};

SortRule RuleOf(EntrySort key) {
    switch (key) {
        case EntrySort::Umaban:
            return {{kColUmaban, false}, {kColLosses, false}};
        case EntrySort::Wins:
            return {{kColWinsRank, false}, {kColLosses, true}};
        case EntrySort::Losses:
            return {{kColLosses, false}, {kColWinsRank, true}};
        case EntrySort::WinRate:
            return {{kColWinRateRank, false}, {kColWinsRank, true}};
        case EntrySort::WinPt:
            return {{kColWinPt, true}, {kColLossPt, false}};
        case EntrySort::LossPt:
            return {{kColLossPt, false}, {kColWinPt, true}};
        case EntrySort::PtWinRate:
            return {{kColPtWinRateRank, false}, {kColWinPt, true}};
        case EntrySort::OddsRank:
            return {{kColOddsRank, false}, {kColPtWinRateRank, false}};
        case EntrySort::Chakujun:
            break;
    }
    // Chakujun, and any value the switch does not list, sorts by finishing position and then by
    // horse number.
    return {{kColChakujun, false}, {kColUmaban, false}};
}

// Byte order of two cell texts under the key's direction: <0, 0 or >0.
int CompareCells(const std::vector<Cell>& a, const std::vector<Cell>& b, SortKey key) {
    // A plain byte comparison of the whole texts, so numeric order holds only where the cells
    // share width and padding.
    const int c =
        a[static_cast<size_t>(key.col)].text.compare(b[static_cast<size_t>(key.col)].text);
    return key.descending ? -c : c;
}

const std::string& Mark() {
    static const std::string m = Sj("ν");
    return m;
}

bool SetMarkColumn(Grid& g, int button, const std::string& text) {
    // Button 1..kEntryMarkColumns maps to column kEntryFirstMarkColumn + button - 1; any other
    // button changes nothing and returns false.
    if (button < 1 || button > kEntryMarkColumns) return false;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        g.SetText(kEntryFirstMarkColumn + button - 1, r, text);
    return true;
}

}  // namespace

void SortEntryTable(DayContext& shell, EntrySort key) {
    shell.main().entrySortDown = key;
    Grid& g = shell.main().stringGrid4;
    const SortRule rule = RuleOf(key);
    const int first = g.FixedRows();
    // Fewer than two data rows leave nothing to reorder.
    if (g.RowCount() - first < 2) return;
    // If either key column lies beyond the grid, the rows stay as they are.
    if (std::max(rule.primary.col, rule.secondary.col) >= g.ColCount()) return;

    std::vector<std::vector<Cell>> rows;
    for (int r = first; r < g.RowCount(); ++r) {
        std::vector<Cell> row;
        row.reserve(static_cast<size_t>(g.ColCount()));
        for (int c = 0; c < g.ColCount(); ++c) row.push_back(g.At(c, r));
        rows.push_back(std::move(row));
    }
    // The primary key, then the secondary within rows of equal primary text: one ordering on
    // both. Rows equal in both keep their order.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const int p = CompareCells(a, b, rule.primary);
        if (p != 0) return p < 0;
        return CompareCells(a, b, rule.secondary) < 0;
    });
    for (size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < g.ColCount(); ++c)
            *g.Mutable(c, first + static_cast<int>(i)) = std::move(rows[i][static_cast<size_t>(c)]);
}

bool FlipSelectionMark(Grid& g, int col, int row) {
    if (!IsEntryMarkColumn(col)) return false;
    if (row < g.FixedRows() || row >= g.RowCount()) return false;
    // Only rows whose horse-number cell reads above 0 take a mark, so empty rows stay blank.
    if (ToInt(g.Text(kColUmaban, row)) <= 0) return false;
    // Toggles the cell: an empty cell gets the mark, and any text in it is cleared.
    g.SetText(col, row, g.Text(col, row).empty() ? Mark() : std::string());
    return true;
}

bool MarkWholeColumn(Grid& g, int button) { return SetMarkColumn(g, button, Mark()); }

bool ClearWholeColumn(Grid& g, int button) { return SetMarkColumn(g, button, std::string()); }

}  // namespace sorvane
