// The drawing of the appraisal's grids: the adopted-data grid StringGrid9 (coloured by
// column like the comparison grid, with its own colours and the three pair columns) and the
// pair matrix StringGrid10 (coloured by the sign of each time difference).
#pragma once

#include "shell/grid.h"
#include "shell/main_form.h"

namespace sorvane {

// The tooltip background of the system the design was drawn on, which colours the weight,
// position and time columns.
inline constexpr uint32_t kInfoBackground = 0xFFFFE1;

// The heading row of StringGrid9: silver, centred.
void StyleAdoptedHeading(Grid& g);
// Data row `row` of StringGrid9 from its texts.
void StyleAdoptedRow(Grid& g, int row);
// Cell (col, row) of StringGrid10 from its place and text.
void StyleMatrixCell(Grid& g, int col, int row);
// Every cell of both grids, as after a race selection or an appraisal.
void PaintAppraisalGrids(MainFormState& m);

}  // namespace sorvane
