// The bet window's "投票": the page shown turned into vote lines, the day's vote file written,
// and the lines sent to the betting service in chunks, every step's refusal and answer shown.
#pragma once

#include <string>

namespace sorvane {

class DayContext;
struct KaimeFormState;

// TohyoVote for the current race and the page shown. `setName` is the user set the bets came
// from, for the audit. Nothing happens while a vote is running (a timer's turn of the event
// loop must never start a second one). A stake above 99,999 units of 100 yen refuses the
// whole vote before anything is written or sent. True when lines were sent and every chunk
// was accepted.
bool TohyoVote(DayContext& shell, KaimeFormState& form, const std::string& setName);

}  // namespace sorvane
