// The comparison tables of the selected race: the pair detail table StringGrid7 (比較詳細表)
// and the win/loss matrix StringGrid8 (比較勝敗表), texts and styles, and their clipboard copies.
#pragma once

namespace sorvane {

class DayContext;

// StringGrid7 and StringGrid8 of the selected race.
void FillComparisonTables(DayContext& shell);
// The pop-up commands of StringGrid7 and StringGrid8: the whole grid to the clipboard.
void CopyComparisonDetail(DayContext& shell);
void CopyComparisonMatrix(DayContext& shell);

}  // namespace sorvane
