// The analysis sheet of a race, one A4 page: the race's heading, conditions and prize money,
// its payouts, and the runners with the comparison's figures, the day's win odds and the
// results. Missing values print as placeholders, so a sheet printed before the race is whole.
#pragma once

#include <string>
#include <vector>

#include "ports/page_model.h"

namespace sorvane {

class RaceDay;

// The sheet of race slot `race`, its runners in horse-number order.
Page AnalysisSheet(const RaceDay& day, int race);

// The sheets of the races of the day list, one page per race in the list's order, each made
// when asked for. The day must outlive the source and stay loaded while it is used.
class AnalysisSheets : public PageSource {
  public:
    AnalysisSheets(const RaceDay& day, std::vector<int> raceSlots);
    int PageCount() const override { return static_cast<int>(slots_.size()); }
    Page MakePage(int index) const override;
    // The date and the day's tracks: "2024年01月05日 大井・川崎".
    std::string Title() const override;
    const std::vector<int>& raceSlots() const { return slots_; }

  private:
    const RaceDay& day_;
    std::vector<int> slots_;
};

}  // namespace sorvane
