/*
 * Builds the betting pools of one race for every kind and prices them. Win chances become Harville
 * chances for ordered pairs and triples, which are summed into each kind's canonical combinations,
 * given noise, turned into whole votes, and priced into odds and popularity. BuildPools fills each
 * KindPool's state, votes, total and net10000 before pricing. BlendPools moves votes from an early
 * pool towards a final one and prices them again. Payouts reads a built pool and pays the
 * combinations that match the confirmed positions. Combinations are addressed by their index in
 * Combos, which PairIndex, BracketIndex and TrioIndex compute from sorted numbers.
 */
#include "feedgen_pools.h"

#include <algorithm>
#include <numeric>

namespace sorvane::feedgen {

namespace {

// Lists one kind's canonical combinations in combination-number order: single horses, frame pairs
// with repeats, unordered pairs, ordered pairs, unordered triples and ordered triples, with unused
// positions left at 0. Over 18 horses this gives 18, 36, 153, 306, 816 and 4896 entries.
std::vector<Combo> MakeCombos(Kind kind) {
    std::vector<Combo> out;
    const int n = kMaxHorses;
    switch (kind) {
        case kWin:
        case kPlace:
            for (int i = 1; i <= n; ++i) out.push_back({i, 0, 0});
            break;
        case kBracket:
            // j starts at i, so a pair within one frame, such as 3-3, is a combination of its own.
            for (int i = 1; i <= 8; ++i)
                for (int j = i; j <= 8; ++j) out.push_back({i, j, 0});
            break;
        case kQuinella:
        case kWide:
            for (int i = 1; i <= n; ++i)
                for (int j = i + 1; j <= n; ++j) out.push_back({i, j, 0});
            break;
        case kExacta:
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    if (i != j) out.push_back({i, j, 0});
            break;
        case kTrio:
            for (int i = 1; i <= n; ++i)
                for (int j = i + 1; j <= n; ++j)
                    for (int k = j + 1; k <= n; ++k) out.push_back({i, j, k});
            break;
        case kTrifecta:
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    for (int k = 1; k <= n; ++k)
                        if (i != j && i != k && j != k) out.push_back({i, j, k});
            break;
        default:
            break;
    }
    return out;
}

// Rows before i hold 17, 16, … pairs, (i - 1)(36 - i) / 2 in all, and j - i - 1 more steps into
// row i. For example, (1, 2) is 0 and (2, 3) is 17, just after row 1's seventeen pairs.
int PairIndex(int i, int j) {  // 馬連 / ワイド, i < j, 0-based
    return (i - 1) * (36 - i) / 2 + (j - i) - 1;
}
// Looks the triple up in a table filled once from Combos(kTrio), keyed by base-19 digits so that
// numbers 0 to 18 fit; keys of non-canonical triples stay -1.
int TrioIndex(int i, int j, int k) {  // i < j < k, 0-based
    static const std::vector<int> table = [] {
        std::vector<int> t(19 * 19 * 19, -1);
        const auto& c = Combos(kTrio);
        for (size_t x = 0; x < c.size(); ++x) t[(c[x].a * 19 + c[x].b) * 19 + c[x].c] = x;
        return t;
    }();
    return table[(i * 19 + j) * 19 + k];
}
// Rows before frame f hold (f - 1)(18 - f) / 2 pairs, then g - f steps into row f, so (1, 1) is 0,
// (1, 8) is 7 and (2, 2) is 8.
int BracketIndex(int f, int g) {  // f <= g, 0-based
    return (f - 1) * (18 - f) / 2 + (g - f + 1) - 1;
}

int64_t RoundVotes(double x) { return static_cast<int64_t>(std::floor(x + 0.5)); }

// The largest odds x 10 that the kind's field holds, 10^digits - 1: 9999 (999.9) for 単勝's four
// digits.
int OddsCap(Kind k) {
    int cap = 1;
    for (int d = 0; d < kOddsDigits[k]; ++d) cap *= 10;
    return cap - 1;
}

// Votes from shares, raised where needed so that no combination's odds pass the field's width.
void FillVotes(KindPool& pool, const std::vector<double>& share, Kind kind, int64_t total) {
    // Shares are normalised over sold combinations only, so scratched or absent ones get no votes
    // and take nothing from the total.
    double sum = 0.0;
    for (size_t c = 0; c < share.size(); ++c)
        if (pool.state[c] == ComboState::Sold) sum += share[c];
    // Each sold combination gets at least one vote, so no odds division is by zero.
    pool.votes.assign(share.size(), 0);
    for (size_t c = 0; c < share.size(); ++c)
        if (pool.state[c] == ComboState::Sold)
            pool.votes[c] = std::max<int64_t>(1, RoundVotes(share[c] / sum * total));
    const int64_t cap = OddsCap(kind);
    // Raising votes grows the total and so the threshold itself, hence up to eight rounds. For 単勝
    // with 100000 votes, net10000 is 800,000,000 and least is 81: 81 votes give odds10 9876, while
    // 80 would give 10000, past the cap.
    for (int round = 0; round < 8; ++round) {
        pool.total = 0;
        for (int64_t v : pool.votes) pool.total += v;
        pool.net10000 = pool.total * (10000 - kTakeoutBp[kind]);
        // odds10 = net10000 / (votes * 1000) <= cap  <=>  votes > net10000 / (1000 (cap + 1))
        int64_t least = pool.net10000 / (1000 * (cap + 1)) + 1;
        bool raised = false;
        for (size_t c = 0; c < share.size(); ++c)
            if (pool.state[c] == ComboState::Sold && pool.votes[c] < least) {
                pool.votes[c] = least;
                raised = true;
            }
        if (!raised) break;
    }
}

// Sold combinations rank by odds, then by more votes, then by combination number, so every rank is
// distinct; unsold ones keep popularity 0.
void Rank(KindPool& pool) {
    std::vector<int> order;
    for (size_t c = 0; c < pool.state.size(); ++c)
        if (pool.state[c] == ComboState::Sold) order.push_back(static_cast<int>(c));
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        if (pool.odds10[x] != pool.odds10[y]) return pool.odds10[x] < pool.odds10[y];
        if (pool.votes[x] != pool.votes[y]) return pool.votes[x] > pool.votes[y];
        return x < y;
    });
    pool.popularity.assign(pool.state.size(), 0);
    for (size_t r = 0; r < order.size(); ++r) pool.popularity[order[r]] = static_cast<int>(r) + 1;
}

// Published odds stay between 1.0 and the widest value the kind's field holds.
int ClampOdds(int64_t odds10, Kind kind) {
    return static_cast<int>(std::clamp<int64_t>(odds10, 10, OddsCap(kind)));
}

// State of a combination of horses: absent when a horse is past the field, scratched when one
// of them does not run (after sale wins over before sale), else sold.
ComboState StateOf(const RaceField& f, std::initializer_list<int> horses) {
    ComboState s = ComboState::Sold;
    for (int h : horses) {
        // A 0 marks a position the kind does not use.
        if (h == 0) continue;
        // Returning at once lets Absent outrank any scratch already seen.
        if (h > f.registered) return ComboState::Absent;
        char x = f.scratch[h - 1];
        if (x == '*') s = ComboState::ScratchedAfter;
        if (x == '-' && s == ComboState::Sold) s = ComboState::ScratchedBefore;
    }
    return s;
}

// Odds and popularity of a sold pool from its votes, total and net10000 (`places`: the 複勝
// places paid).
void Price(const RaceField& f, int places, Kind kind, KindPool& pool) {
    const int n = f.registered;
    const auto& combos = Combos(kind);
    pool.odds10.assign(combos.size(), 0);
    pool.oddsMax10.assign(combos.size(), 0);
    for (size_t c = 0; c < combos.size(); ++c) {
        if (pool.state[c] != ComboState::Sold) continue;
        int64_t v = pool.votes[c];
        if (kind == kPlace) {
            // The other placed horses decide the share: most when they carry the least.
            std::vector<int64_t> others;
            for (size_t d = 0; d < combos.size(); ++d)
                if (d != c && pool.state[d] == ComboState::Sold) others.push_back(pool.votes[d]);
            std::sort(others.begin(), others.end());
            // take is places - 1, or fewer when not that many others are sold. Summing the
            // most-backed others (high) gives the minimum odds and the least-backed (low) the
            // maximum.
            int take = std::min<int>(places - 1, static_cast<int>(others.size()));
            int64_t low = 0, high = 0;
            for (int i = 0; i < take; ++i) {
                low += others[i];
                high += others[others.size() - 1 - i];
            }
            int64_t winners = take + 1;
            pool.odds10[c] =
                ClampOdds(ShareOdds10(v, winners, pool.net10000 - 10000 * (v + high)), kind);
            pool.oddsMax10[c] =
                ClampOdds(ShareOdds10(v, winners, pool.net10000 - 10000 * (v + low)), kind);
        } else if (kind == kWide) {
            // The third placed horse decides which two other pairs share with this one.
            const Combo& x = combos[c];
            int64_t lo = INT64_MAX, hi = 0;
            // Every running third horse h is tried: the other winning pairs are then (a, h) and
            // (b, h), and the range of their votes gives the lowest and highest odds. A nonzero
            // scratch mark skips h.
            for (int h = 1; h <= n; ++h) {
                if (h == x.a || h == x.b || f.scratch[h - 1]) continue;
                int64_t o = pool.votes[PairIndex(std::min(x.a, h), std::max(x.a, h))] +
                            pool.votes[PairIndex(std::min(x.b, h), std::max(x.b, h))];
                int64_t odds = ShareOdds10(v, 3, pool.net10000 - 10000 * (v + o));
                lo = std::min(lo, odds);
                hi = std::max(hi, odds);
            }
            // With no third starter, the plain division stands for both values.
            if (lo == INT64_MAX) lo = hi = pool.net10000 / (v * 1000);
            pool.odds10[c] = ClampOdds(lo, kind);
            pool.oddsMax10[c] = ClampOdds(hi, kind);
        } else {
            // odds10 = net10000 / (votes x 1000): for example, 8,000,000 / (200 x 1000) = 40, that
            // is 4.0.
            pool.odds10[c] = ClampOdds(pool.net10000 / (v * 1000), kind);
        }
    }
    Rank(pool);
}

}  // namespace

// Built once on first use for all kinds; the vectors live for the whole program, so callers can
// hold references to them.
const std::vector<Combo>& Combos(Kind kind) {
    static const std::array<std::vector<Combo>, kKindCount> all = [] {
        std::array<std::vector<Combo>, kKindCount> a;
        for (int k = 0; k < kKindCount; ++k) a[k] = MakeCombos(static_cast<Kind>(k));
        return a;
    }();
    return all[kind];
}

// Each winner takes back its stake plus an equal part of rest; the odds are (base + rest) / base.
// With stake 100 and 3 winners, base is 3,000,000; a rest of 12,000,000 gives 150,000,000 /
// 3,000,000 = 50, that is 5.0. A rest of zero or less gives 1.0.
int64_t ShareOdds10(int64_t stake, int64_t winners, int64_t rest10000) {
    int64_t base = winners * stake * 10000;
    int64_t num = base + rest10000;
    if (num <= base) return 10;
    return std::max<int64_t>(10, num * 10 / base);
}

RacePools BuildPools(const RaceField& f, double combNoise, Rng& rng) {
    RacePools p;
    const int n = f.registered;
    int starters = 0;
    for (int h = 1; h <= n; ++h)
        if (!f.scratch[h - 1]) ++starters;
    // For example, 7 starters give 2 places and 4 give none, so 複勝 goes unsold.
    p.places = starters >= 8 ? 3 : starters >= 5 ? 2 : 0;

    // Win chances of the starters, normalised.
    std::array<double, kMaxHorses + 1> w{};
    double sum = 0.0;
    // Scratched horses and horses past the field get weight 0; if no starter has any chance, every
    // weight is 0.
    for (int h = 1; h <= n; ++h)
        if (!f.scratch[h - 1]) sum += f.publicWin[h - 1];
    for (int h = 1; h <= n; ++h)
        w[h] = !f.scratch[h - 1] && sum > 0 ? f.publicWin[h - 1] / sum : 0.0;

    // Harville: the chance of every ordered triple, and from it everything else.
    const auto& tri = Combos(kTrifecta);
    std::vector<double> triChance(tri.size(), 0.0);
    for (size_t c = 0; c < tri.size(); ++c) {
        const Combo& t = tri[c];
        // The first horse's chance, times the second's given the first, times the third's given
        // both. With w 0.5, 0.3 and 0.2: 0.5 x 0.3 / 0.5 x 0.2 / 0.2 = 0.3. The guards skip
        // denominators near zero.
        double d1 = 1.0 - w[t.a], d2 = 1.0 - w[t.a] - w[t.b];
        if (d1 > 1e-12 && d2 > 1e-12) triChance[c] = w[t.a] * w[t.b] / d1 * w[t.c] / d2;
    }
    std::vector<double> exChance(Combos(kExacta).size(), 0.0);
    {
        const auto& ex = Combos(kExacta);
        for (size_t c = 0; c < ex.size(); ++c) {
            double d1 = 1.0 - w[ex[c].a];
            if (d1 > 1e-12) exChance[c] = w[ex[c].a] * w[ex[c].b] / d1;
        }
    }

    // Every combination draws its noise, so that the stream does not depend on the field; a
    // combination nobody can bet (no chance) skips the exponential, which is most of a race's
    // cost with ten runners among the 4896 ordered triples.
    auto noisy = [&](double x) {
        // The normal is drawn before the zero test, so each call uses one draw even for a share of
        // 0; 単勝 and 複勝 draw none.
        const double z = rng.QuickNormal();
        return x == 0.0 ? 0.0 : x * Exp(combNoise * z);
    };

    for (int k = 0; k < kKindCount; ++k) {
        Kind kind = static_cast<Kind>(k);
        KindPool& pool = p.kind[k];
        const auto& combos = Combos(kind);
        pool.state.assign(combos.size(), ComboState::Absent);
        std::vector<double> share(combos.size(), 0.0);
        for (size_t c = 0; c < combos.size(); ++c) {
            const Combo& x = combos[c];
            if (kind == kBracket) {
                // A frame pair exists when the field gives it horses; it is scratched when the
                // horses that run no longer fill it.
                int regF = 0, regG = 0, runF = 0, runG = 0;
                bool after = false;
                for (int h = 1; h <= n; ++h) {
                    bool runs = !f.scratch[h - 1];
                    if (f.frame[h - 1] == x.a) {
                        ++regF;
                        runF += runs;
                    }
                    if (f.frame[h - 1] == x.b) {
                        ++regG;
                        runG += runs;
                    }
                    // A horse of either frame scratched after sale marks the pair as scratched
                    // after.
                    if (!runs && f.scratch[h - 1] == '*' &&
                        (f.frame[h - 1] == x.a || f.frame[h - 1] == x.b))
                        after = true;
                }
                bool exists = x.a == x.b ? regF >= 2 : regF >= 1 && regG >= 1;
                bool runsOk = x.a == x.b ? runF >= 2 : runF >= 1 && runG >= 1;
                // A race of eight or fewer registered horses sells no 枠連 at all.
                if (!exists || n <= 8)
                    pool.state[c] = ComboState::Absent;
                else if (!runsOk)
                    pool.state[c] =
                        after ? ComboState::ScratchedAfter : ComboState::ScratchedBefore;
                else
                    pool.state[c] = ComboState::Sold;
            } else {
                pool.state[c] = StateOf(f, {x.a, x.b, x.c});
            }
        }
        switch (kind) {
            case kWin:
                for (size_t c = 0; c < combos.size(); ++c) share[c] = w[combos[c].a];
                break;
            case kPlace:
                // Chance of a place among the first `places`.
                for (size_t c = 0; c < combos.size(); ++c) share[c] = w[combos[c].a];
                // A horse's place share is its chance to win, plus its chance to come second
                // (exacta chances with it second), plus its chance to come third when three places
                // pay; horse h sits at index h - 1.
                for (size_t c = 0; c < exChance.size(); ++c)
                    share[Combos(kExacta)[c].b - 1] += exChance[c];
                if (p.places == 3)
                    for (size_t c = 0; c < tri.size(); ++c) share[tri[c].c - 1] += triChance[c];
                break;
            case kQuinella:
                for (size_t c = 0; c < exChance.size(); ++c) {
                    const Combo& e = Combos(kExacta)[c];
                    share[PairIndex(std::min(e.a, e.b), std::max(e.a, e.b))] += exChance[c];
                }
                for (double& s : share) s = noisy(s);
                break;
            case kBracket:
                for (size_t c = 0; c < exChance.size(); ++c) {
                    const Combo& e = Combos(kExacta)[c];
                    // Horses past the field have frame 0, which gives no valid frame pair, so
                    // those exactas are skipped.
                    if (e.a > n || e.b > n) continue;
                    int fa = f.frame[e.a - 1], fb = f.frame[e.b - 1];
                    share[BracketIndex(std::min(fa, fb), std::max(fa, fb))] += exChance[c];
                }
                for (double& s : share) s = noisy(s);
                break;
            case kWide:
                // Each ordered triple adds its chance to all three pairs among its horses, so a
                // pair's share is its chance that both horses finish in the first three.
                for (size_t c = 0; c < tri.size(); ++c) {
                    int h[3] = {tri[c].a, tri[c].b, tri[c].c};
                    std::sort(h, h + 3);
                    share[PairIndex(h[0], h[1])] += triChance[c];
                    share[PairIndex(h[0], h[2])] += triChance[c];
                    share[PairIndex(h[1], h[2])] += triChance[c];
                }
                for (double& s : share) s = noisy(s);
                break;
            case kExacta:
                for (size_t c = 0; c < combos.size(); ++c) share[c] = noisy(exChance[c]);
                break;
            case kTrio:
                for (size_t c = 0; c < tri.size(); ++c) {
                    int h[3] = {tri[c].a, tri[c].b, tri[c].c};
                    std::sort(h, h + 3);
                    share[TrioIndex(h[0], h[1], h[2])] += triChance[c];
                }
                for (double& s : share) s = noisy(s);
                break;
            case kTrifecta:
                for (size_t c = 0; c < combos.size(); ++c) share[c] = noisy(triChance[c]);
                break;
            default:
                break;
        }
        bool anySold = std::any_of(pool.state.begin(), pool.state.end(),
                                   [](ComboState s) { return s == ComboState::Sold; });
        // 複勝 also needs places to pay. An unsold kind turns its Sold combinations into Absent, so
        // later code sees a single state.
        pool.sold = anySold && (kind != kPlace || p.places > 0);
        if (!pool.sold) {
            for (auto& s : pool.state)
                if (s == ComboState::Sold) s = ComboState::Absent;
        }
        static constexpr double kScale[kKindCount] = {1.0, 0.45, 0.25, 0.9, 0.5, 1.1, 1.4, 3.5};
        // Each kind's total scales from the 単勝 pool, with at least 100 votes: winVotes 20000 gives
        // 複勝 9000.
        int64_t total = std::max<int64_t>(100, RoundVotes(f.winVotes * kScale[k]));
        pool.odds10.assign(combos.size(), 0);
        pool.oddsMax10.assign(combos.size(), 0);
        if (!pool.sold) {
            pool.votes.assign(combos.size(), 0);
            pool.popularity.assign(combos.size(), 0);
            continue;
        }
        // FillVotes must run first: Price reads the votes, total and net10000 that it leaves.
        FillVotes(pool, share, kind, total);
        Price(f, p.places, kind, pool);
    }
    return p;
}

std::array<std::vector<Payout>, kKindCount> Payouts(const RaceField& f, const RacePools& pools,
                                                    const std::array<int, kMaxHorses>& pos) {
    std::array<std::vector<int>, kKindCount> winners;
    const int n = f.registered;
    // A horse has finished only if it is registered and holds a position of 1 or more.
    auto finished = [&](int h) { return h >= 1 && h <= n && pos[h - 1] >= 1; };
    // (x, y[, z]) leads some order of the finishers that respects the confirmed positions.
    auto leads = [&](std::initializer_list<int> head) {
        // The head's positions must not decrease, and no other finisher may be strictly ahead of
        // the last head horse. With A and B both first and C third, exactas A-B and B-A both lead,
        // and so do trifectas A-B-C and B-A-C.
        int last = 0, prev = 0;
        for (int h : head) {
            if (!finished(h) || pos[h - 1] < prev) return false;
            prev = last = pos[h - 1];
        }
        for (int w = 1; w <= n; ++w) {
            if (!finished(w) || std::find(head.begin(), head.end(), w) != head.end()) continue;
            if (pos[w - 1] < last) return false;
        }
        return true;
    };
    const auto& ex = Combos(kExacta);
    const auto& tri = Combos(kTrifecta);
    for (int h = 1; h <= n; ++h) {
        if (finished(h) && pos[h - 1] == 1) winners[kWin].push_back(h - 1);
        // Every horse at a position up to places is paid, so a dead heat can place more horses
        // than places.
        if (finished(h) && pos[h - 1] <= pools.places) winners[kPlace].push_back(h - 1);
    }
    for (size_t c = 0; c < ex.size(); ++c) {
        if (!leads({ex[c].a, ex[c].b})) continue;
        winners[kExacta].push_back(static_cast<int>(c));
        // A winning exacta also names its quinella and frame pair; both orders give the same
        // index, and duplicates are removed below.
        winners[kQuinella].push_back(
            PairIndex(std::min(ex[c].a, ex[c].b), std::max(ex[c].a, ex[c].b)));
        int fa = f.frame[ex[c].a - 1], fb = f.frame[ex[c].b - 1];
        winners[kBracket].push_back(BracketIndex(std::min(fa, fb), std::max(fa, fb)));
    }
    for (size_t c = 0; c < tri.size(); ++c) {
        if (!leads({tri[c].a, tri[c].b, tri[c].c})) continue;
        winners[kTrifecta].push_back(static_cast<int>(c));
        int h[3] = {tri[c].a, tri[c].b, tri[c].c};
        std::sort(h, h + 3);
        winners[kTrio].push_back(TrioIndex(h[0], h[1], h[2]));
        // All three pairs within a winning trio win ワイド.
        winners[kWide].push_back(PairIndex(h[0], h[1]));
        winners[kWide].push_back(PairIndex(h[0], h[2]));
        winners[kWide].push_back(PairIndex(h[1], h[2]));
    }
    std::array<std::vector<Payout>, kKindCount> out;
    for (int k = 0; k < kKindCount; ++k) {
        const KindPool& pool = pools.kind[k];
        auto& list = winners[k];
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        // Winning combinations that were not sold pay nothing and leave the pool to the sold
        // winners.
        if (!pool.sold) continue;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](int c) { return pool.state[c] != ComboState::Sold; }),
                   list.end());
        if (list.empty()) continue;
        int64_t paidBack = 0;
        for (int c : list) paidBack += pool.votes[c];
        // rest is what remains after every winner's stake is paid back; ShareOdds10 splits it
        // among the m winners.
        int64_t rest = pool.net10000 - 10000 * paidBack;
        int64_t m = static_cast<int64_t>(list.size());
        for (int c : list) {
            // No more entries than the kind's HR slots; winners are in combination order, so the
            // later ones drop out.
            if (static_cast<int>(out[k].size()) >= kPayoutSlots[k]) break;
            Payout pay;
            pay.combo = Combos(static_cast<Kind>(k))[c];
            // One winner: exactly its published odds (the same division).
            int64_t odds10 = m == 1 && k != kPlace && k != kWide
                                 ? std::max<int64_t>(10, pool.net10000 / (pool.votes[c] * 1000))
                                 : ShareOdds10(pool.votes[c], m, rest);
            // odds10 x 10 is yen per 100-yen stake: odds10 35 pays 350 yen.
            pay.yen = odds10 * 10;
            pay.popularity = pool.popularity[c];
            out[k].push_back(pay);
        }
    }
    return out;
}

RacePools BlendPools(const RaceField& f, const RacePools& early, const RacePools& final,
                     double weight) {
    // Starting from final makes the states, places and sold flags final's; early supplies votes
    // only where final's combination is sold.
    RacePools p = final;
    for (int k = 0; k < kKindCount; ++k) {
        KindPool& pool = p.kind[k];
        if (!pool.sold) continue;
        const KindPool& from = early.kind[k];
        for (size_t c = 0; c < pool.votes.size(); ++c) {
            if (pool.state[c] != ComboState::Sold) continue;
            // A combination beyond early's votes counts as 0 early votes.
            double e = c < from.votes.size() ? static_cast<double>(from.votes[c]) : 0.0;
            // Early 400, final 800 and weight 0.25 give 500 votes; weight 0 keeps early and weight
            // 1 gives final.
            double x = e + (static_cast<double>(pool.votes[c]) - e) * weight;
            pool.votes[c] = std::max<int64_t>(1, RoundVotes(x));
        }
        pool.total = std::accumulate(pool.votes.begin(), pool.votes.end(), int64_t{0});
        // Total and net10000 are recomputed because the blended votes no longer sum to final's
        // total.
        pool.net10000 = pool.total * (10000 - kTakeoutBp[k]);
        Price(f, p.places, static_cast<Kind>(k), pool);
    }
    return p;
}

}  // namespace sorvane::feedgen
