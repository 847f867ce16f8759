// The appraisal of the selected race (KanteBtn "集計" on the verification tab): the
// two-horse comparison of every pair of its runners, the adopted instance of each pair in
// StringGrid9 and its time difference in the matrix StringGrid10; and the two grids' copies.
#pragma once

namespace sorvane {

class DayContext;

// Every pair A < B of the selected race's registered runners, compared and extracted in
// turn; the comparison grid and its labels are left showing the last pair, as the
// comparison button would have left them. Each runner's past-run file is read once, and a
// missing one reported once.
void KanteBtn(DayContext& shell);
// N16 "採用データ表をコピー" and N18 "マトリクス表をコピー": the whole grid, headings included.
void CopyAdoptedData(DayContext& shell);
void CopyMatrix(DayContext& shell);

}  // namespace sorvane
