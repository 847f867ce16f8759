// The odds ranges by which the bet window keeps or drops a combination: per bet kind a lowest
// and a highest odds in whole numbers, both inclusive, as the user sets store them.
#pragma once

#include <array>

#include "shell/bet_kind.h"

namespace sorvane {

struct KaimeOddsBounds {
    // By BetKind number; 0 is no bound on that side.
    std::array<int, kBetKinds> min{};
    std::array<int, kBetKinds> max{};

    // True when odds lie within the kind's range (bounds inclusive).
    bool Admits(BetKind kind, double odds) const {
        const auto k = static_cast<size_t>(BetKindNumber(kind));
        return (min[k] <= 0 || odds >= min[k]) && (max[k] <= 0 || odds <= max[k]);
    }
};

}  // namespace sorvane
