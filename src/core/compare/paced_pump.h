// Lets pending window messages run during a long comparison, at most every 50 ms, so that a
// fast loop keeps the progress window live without pumping at every step.
#pragma once

#include <chrono>

#include "ports/ui.h"

namespace sorvane {

class PacedPump {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kInterval = std::chrono::milliseconds(50);

    explicit PacedPump(Ui& ui) : ui_(ui), last_(Clock::now()) {}
    // Runs the pending messages when the last run is at least kInterval ago.
    void Pump() {
        const auto now = Clock::now();
        if (now - last_ < kInterval) return;
        last_ = now;
        ui_.ProcessEvents();
    }
    // When the next Pump will run them.
    Clock::time_point Due() const { return last_ + kInterval; }

  private:
    Ui& ui_;
    Clock::time_point last_;
};

}  // namespace sorvane
