
/*
 * Prepares the race grids and header labels for a selected race. It maps a race-list line to its
 * race slot, empties and resizes the six race grids to the runner count, and moves a built race
 * header into the form's labels.
 */
#include "raceday/race_select.h"

#include <string>
#include <utility>

#include "base/text_format.h"
#include "raceday/race_day.h"
#include "raceday/race_header.h"
#include "shell/main_form.h"

namespace sorvane {
namespace {

// Every cell below the heading row back to empty text and the default style.
void EmptyDataCells(Grid& g) {
    for (int r = 1; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) {
            g.SetText(c, r, std::string());
            g.SetStyle(c, r, CellStyle{});
        }
}

}  // namespace

int RaceSlotOfLine(const RaceDay& day, int line) {
    if (line < 0) return -1;
    for (int s = 0; s < kMaxRaces; ++s)
        if (day.SlotInUse(s) && line-- == 0) return s;
    return -1;
}

void ShapeRaceGrids(MainFormState& m, int c) {
    for (Grid* g : {&m.stringGrid4, &m.stringGrid5, &m.stringGrid7, &m.stringGrid8, &m.stringGrid9,
                    &m.stringGrid10})
        EmptyDataCells(*g);
    // The runner grids get one heading row plus c runner rows; the two pair matrices become c+1 by
    // c+1.
    m.stringGrid4.SetRowCount(c + 1);
    m.stringGrid5.SetRowCount(c + 1);
    m.stringGrid7.SetRowCount(2);
    m.stringGrid9.SetRowCount(2);
    m.stringGrid8.Resize(c + 1, c + 1);
    m.stringGrid10.Resize(c + 1, c + 1);
    // The heading row and column of the pair matrix: the horse numbers.
    for (int h = 1; h <= c; ++h) {
        m.stringGrid10.SetText(h, 0, Format("%2d", h));
        m.stringGrid10.SetText(0, h, Format("%2d", h));
    }
}

void ShowRaceHeader(MainFormState& m, const RaceDay& day, int slot) {
    RaceHeader h = MakeRaceHeader(day.raceTable.At(slot), day.oddsO1.At(slot));
    m.label1 = std::move(h.label1);
    m.label2 = std::move(h.label2);
    m.label3 = std::move(h.label3);
    m.label4 = std::move(h.label4);
    m.panel14Color = h.panel14Color;
    m.bashoLabel = std::move(h.bashoLabel);
    m.raceLabel = std::move(h.raceLabel);
    m.tfwTimeLabel = std::move(h.tfwTimeLabel);
}

}  // namespace sorvane
