// The bet window's options as command-line values, shared by the commands that make bets: a
// bet kind, an allocation mode and the multi options.
#pragma once

#include <optional>
#include <string>

#include "betting/kaime_haibun.h"
#include "betting/kaime_make.h"
#include "cli_app.h"

namespace sorvane {

// A kind by its number 0..7 or its name (単勝 .. ３連単).
std::optional<BetKind> KindOf(CliContext& ctx, const std::string& arg);
// A mode by its number 0..3 or its caption (均等 比例 均一 期配).
std::optional<HaibunMode> ModeOf(CliContext& ctx, const std::string& arg);
// マルチ, 12, 23, 13 joined by commas, or none: the options listed on, the others off.
std::optional<KaimeMulti> MultiOf(CliContext& ctx, const std::string& arg);

}  // namespace sorvane
