// The shell's context with the one race day of the run: what the race-day, odds and comparison
// subsystems work on. The race day is allocated once, with the context, for the whole run.
#pragma once

#include <memory>

#include "raceday/race_day.h"
#include "shell/shell_context.h"

namespace sorvane {

class DayContext : public ShellContext {
  public:
    DayContext(ProgramFolder folder, ShellPorts ports) : ShellContext(std::move(folder), ports) {}

    RaceDay& day() { return *day_; }

  protected:
    ~DayContext() = default;

  private:
    std::unique_ptr<RaceDay> day_ = std::make_unique<RaceDay>();
};

}  // namespace sorvane
