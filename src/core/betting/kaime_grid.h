// The bet window's tables as grids: a kind's page (heading row, one grid row per table row,
// with the page's colours) and the 4 x 8 summary, and the cursor over a page.
#pragma once

#include <cstdint>

#include "betting/kaime_make.h"
#include "raceday/entry_mouse.h"
#include "shell/grid.h"

namespace sorvane {

inline constexpr uint32_t kKaimeHeadingColor = 0xC99292;  // the heading row
inline constexpr uint32_t kKaimeNoColor = 0xC1FFC1;       // the "No." column
inline constexpr uint32_t kKaimeHitColor = 0xFF00FF;      // "買い目" of a row that hit
inline constexpr uint32_t kKaimeShownFigure = 0xACB5FF;   // the summary of the page shown
inline constexpr uint32_t kKaimeOtherFigure = 0xFFFBF0;   // the summary of the other kinds
inline constexpr uint32_t kKaimeRed = 0xFF0000;           // a rate or a return that loses

// The page of the table's kind: heading row 0, then row r + 1 for table row r; texts centred,
// on white, the heading row and the "No." column in their colours, a hit's "買い目" magenta.
void FillKaimePageGrid(const KaimeTable& table, Grid& grid);

// The summary: row 0 the kind names over columns 1..8, column 0 the captions of the four
// figures over rows 1..4. Figures of the page shown on kKaimeShownFigure, the others on
// kKaimeOtherFigure; 予想回収率 red when above 0 and at most 100.0, 回収金額 red when below the
// kind's 投票金額.
void FillKaimeSummaryGrid(const KaimeTables& tables, BetKind shown, Grid& grid);

// The hand over the heading row and the "消" column of a page, the default elsewhere.
CellCursor KaimeGridCursor(int col, int row);

}  // namespace sorvane
