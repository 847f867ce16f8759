// Odds and payout entries of a race written through the records' own layouts, for the bet
// window's tests: odds times ten and popularity of a combination by its label.
#pragma once

#include <string>

#include "base/text_format.h"
#include "record_fixtures.h"
#include "shell/kaime_label.h"
#include "store/record_odds.h"
#include "store/records.h"

namespace sorvane::testing {

// The combination field of an entry: each number of the label in width / count digits.
inline std::string EntryCombination(BetKind kind, const std::string& label, size_t width) {
    const int count = KaimeNumberCount(kind);
    const int digits = static_cast<int>(width) / count;
    std::string text;
    for (int i = 0; i < count; ++i)
        text += Format("%0*d", digits, std::stoi(label.substr(static_cast<size_t>(3 * i), 2)));
    return text;
}

// Entry `entry` (0-based) of the kind's block: combination, value (every value field of the
// entry, so 複勝 and ワイド get it as minimum and maximum) and popularity.
inline void PutEntry(std::string& rec, const EntryLayout& l, BetKind kind, int entry,
                     const std::string& label, long long value, int ninki) {
    size_t at = l.offset + l.stride * static_cast<size_t>(entry);
    Put(rec, at, EntryCombination(kind, label, l.combinationWidth));
    at += l.combinationWidth;
    for (int v = 0; v < l.valueCount; ++v, at += l.valueWidth)
        Put(rec, at, Format("%0*lld", static_cast<int>(l.valueWidth), value));
    Put(rec, at, Format("%0*d", static_cast<int>(l.popularityWidth), ninki));
}

// The odds of a combination in its odds record (O1 for 単勝, 複勝 and 枠連): the entry at its
// KumiIndex (the horse number for 単勝 and 複勝).
inline void PutOdds(std::string& rec, BetKind kind, const std::string& label, int tenths,
                    int ninki) {
    PutEntry(rec, OddsLayout(kind), kind, KumiIndex(kind, label) - 1, label, tenths, ninki);
}

// Payout entry i of the kind in an HR record: yen per 100 yen and popularity.
inline void PutPayout(std::string& hr, BetKind kind, int i, const std::string& label, int yen,
                      int ninki) {
    PutEntry(hr, PayoutLayout(kind), kind, i, label, yen, ninki);
}

}  // namespace sorvane::testing
