// The results of one kind's combinations after the race: which rows hit, what they pay and
// return, and the kind's total return (回収金額).
#pragma once

#include "betting/kaime_haibun.h"

namespace sorvane {

struct RaceAnalysis;

// Compares every row's label with every payout entry of the table's kind in the race's
// results; a blank label never matches, 単勝 and 複勝 compare the horse number (above 0). On
// a match the row takes the payout per 100 yen, its return (payout x stake / 100, truncated;
// no stake returns 0) and the entry's popularity; a 枠連 return of 0 stays blank. The summary's
// result return is the sum of the returns, absent when the sum is 0. Earlier results of the
// rows are cleared first.
void KaimeKekka(const RaceAnalysis& analysis, KaimeTable& table);

// A row hit when it matched a payout entry.
inline bool KaimeRowHit(const KaimeRow& row) { return row.resultPay.has_value(); }

}  // namespace sorvane
