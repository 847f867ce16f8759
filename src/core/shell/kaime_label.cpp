// Combination labels and numbers, and frame numbers.
#include "shell/kaime_label.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/fields.h"
#include "base/text_format.h"
#include "shell/code_tables.h"

namespace sorvane {

namespace {

constexpr int kMaxHorse = 18;
constexpr int kMaxFrame = 8;

// One number of a label in "%2d" form: " 1" .. " 9", "10" .. "99"; 0 for anything else
// (" 0", "03", "  ", "1 ").
int LabelNumber(std::string_view two) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (two.size() != 2 || !digit(two[1])) return 0;
    if (two[0] == ' ') return two[1] - '0';
    if (digit(two[0]) && two[0] != '0') return (two[0] - '0') * 10 + (two[1] - '0');
    return 0;
}

// The count numbers of a label of exactly 3 * count - 1 bytes; false unless every number is
// in "%2d" form, at least 1, and the separators are "-".
bool ParseLabel(std::string_view label, int count, std::array<int, 3>& n) {
    // Two numbers need exactly 5 bytes, as in "12- 3"; an extra trailing blank fails here.
    if (label.size() != static_cast<size_t>(3 * count - 1)) return false;
    for (int i = 0; i < count; ++i) {
        n[i] = LabelNumber(label.substr(3 * i, 2));
        if (n[i] < 1) return false;
        if (i + 1 < count && label[3 * i + 2] != '-') return false;
    }
    return true;
}

// The 1-based place of i < j < k among all ascending triples: the first loop skips the (18 - a)(17
// - a)/2 triples led by each smaller a, the second the 18 - b triples led by i, b. So (1, 2, 3) is
// 1 and (16, 17, 18) is 816.
int TrioIndex(int i, int j, int k) {
    int index = 0;
    for (int a = 1; a < i; ++a) index += (kMaxHorse - a) * (kMaxHorse - a - 1) / 2;
    for (int b = i + 1; b < j; ++b) index += kMaxHorse - b;
    return index + (k - j);
}

// j2 is j's rank among the 17 numbers other than i, and k2 is k's rank among the 16 other than i
// and j; 272 = 17 × 16 orders per leader. (1, 2, 3) gives 1 and (18, 17, 16) gives 272 × 17 + 16 ×
// 16 + 16 = 4896.
int TrifectaIndex(int i, int j, int k) {
    int j2 = j > i ? j - 1 : j;
    int k2 = k - (i < k ? 1 : 0) - (j < k ? 1 : 0);
    return 272 * (i - 1) + 16 * (j2 - 1) + k2;
}

// Labels come in the order KumiIndex counts, so the label at position index - 1 has that index; 枠連
// includes each frame paired with itself, giving 36.
std::vector<std::string> CanonicalLabels(BetKind kind) {
    std::vector<std::string> labels;
    switch (kind) {
        case BetKind::Tan:
        case BetKind::Fuku:
            for (int i = 1; i <= kMaxHorse; ++i) labels.push_back(KaimeLabel(i));
            break;
        case BetKind::Waku:
            for (int i = 1; i <= kMaxFrame; ++i)
                for (int j = i; j <= kMaxFrame; ++j) labels.push_back(KaimeLabel(i, j));
            break;
        case BetKind::Umaren:
        case BetKind::Wide:
            for (int i = 1; i <= kMaxHorse; ++i)
                for (int j = i + 1; j <= kMaxHorse; ++j) labels.push_back(KaimeLabel(i, j));
            break;
        case BetKind::Umatan:
            for (int i = 1; i <= kMaxHorse; ++i)
                for (int j = 1; j <= kMaxHorse; ++j)
                    if (j != i) labels.push_back(KaimeLabel(i, j));
            break;
        case BetKind::Sanpuku:
            for (int i = 1; i <= kMaxHorse; ++i)
                for (int j = i + 1; j <= kMaxHorse; ++j)
                    for (int k = j + 1; k <= kMaxHorse; ++k) labels.push_back(KaimeLabel(i, j, k));
            break;
        case BetKind::Santan:
            for (int i = 1; i <= kMaxHorse; ++i)
                for (int j = 1; j <= kMaxHorse; ++j)
                    for (int k = 1; k <= kMaxHorse; ++k)
                        if (i != j && j != k && i != k) labels.push_back(KaimeLabel(i, j, k));
            break;
    }
    return labels;
}

}  // namespace

std::string KaimeLabel(int a) { return Format("%2d", a); }
std::string KaimeLabel(int a, int b) { return PairLabel(a, b); }
std::string KaimeLabel(int a, int b, int c) { return TripleLabel(a, b, c); }

int KumiIndex(BetKind kind, std::string_view label) {
    std::array<int, 3> n{};
    if (!ParseLabel(label, KaimeNumberCount(kind), n)) return 0;
    return KumiIndex(kind, n[0], n[1], n[2]);
}

int KumiIndex(BetKind kind, int i, int j, int k) {
    const int count = KaimeNumberCount(kind);
    const int maxNumber = kind == BetKind::Waku ? kMaxFrame : kMaxHorse;
    const std::array<int, 3> n{i, j, k};
    // Only the first count numbers are range-checked, so 単勝's unused j and k may hold anything.
    for (int x = 0; x < count; ++x)
        if (n[x] < 1 || n[x] > maxNumber) return 0;
    switch (kind) {
        case BetKind::Tan:
        case BetKind::Fuku:
            return i;
        case BetKind::Waku:
            // Frames may repeat; row i starts after (i - 1)(18 - i)/2 earlier pairs, so (2, 2) is
            // 8 + 1 = 9 and (8, 8) is 35 + 1 = 36.
            return i <= j ? (i - 1) * (18 - i) / 2 + (j - i + 1) : 0;
        case BetKind::Umaren:
        case BetKind::Wide:
            // Order matters here: "3- 1" gives 0 for 馬連.
            return i < j ? PairNumber(i, j) : 0;
        case BetKind::Umatan:
            // (1, 2) gives 1 and (18, 17) gives 17 × 17 + 17 = 306.
            return i != j ? 17 * (i - 1) + j - (j > i ? 1 : 0) : 0;
        case BetKind::Sanpuku:
            return i < j && j < k ? TrioIndex(i, j, k) : 0;
        case BetKind::Santan:
            return i != j && j != k && i != k ? TrifectaIndex(i, j, k) : 0;
    }
    return 0;
}

// index is 1-based; an index outside the kind's table returns an empty string that lives for the
// whole program.
const std::string& KumiLabel(BetKind kind, int index) {
    static const std::array<std::vector<std::string>, kBetKinds> tables = [] {
        std::array<std::vector<std::string>, kBetKinds> t;
        for (int i = 0; i < kBetKinds; ++i) t[i] = CanonicalLabels(static_cast<BetKind>(i));
        return t;
    }();
    static const std::string none;
    auto k = static_cast<size_t>(kind);
    if (k >= tables.size() || index < 1 || static_cast<size_t>(index) > tables[k].size())
        return none;
    return tables[k][index - 1];
}

// Fields of at most 8 give frame h. Up to 16, the last horses pair up from the back: with n = 12,
// horse 12 gives c = 0 and frame 8, horse 5 gives c = 3 < 4 and frame 5, horse 4 gives c = 4 and
// frame 4. n above 18 counts as 18, and h outside 1..n gives 0.
int Wakuban(int n, int h) {
    n = std::min(n, kMaxHorse);
    if (h < 1 || h > n) return 0;
    if (n <= 16) {
        int c = (n - h) / 2;
        return c < n - 8 ? 8 - c : h;
    }
    int c = (16 - h) / 2;  // truncated toward zero: 0 for 17, -1 for 18
    int frame = 8 - c;
    // With n = 18, horse 18 has c = -1 and frame 9, cut to 8; horse 17 has frame 8, cut to 7 here
    // and raised back to 8 below; horse 15 has frame 8 and gets 7 from the next line. With n = 17
    // horse 15 stays in frame 8.
    if (h > 16) frame -= 1;
    if (h == 15 && n == 18) frame -= 1;
    if (h == 17) frame += 1;
    return frame;
}

// Each piece between dashes is trimmed and read by ToInt, so " 3-12" gives {3, 12}; an empty label
// still yields one number, read from empty text, since the loop runs while start is at most the
// size.
std::vector<int> KaimeLabelNumbers(std::string_view label) {
    std::vector<int> numbers;
    size_t start = 0;
    while (start <= label.size()) {
        size_t dash = label.find('-', start);
        if (dash == std::string_view::npos) dash = label.size();
        numbers.push_back(ToInt(TrimBlanks(label.substr(start, dash - start))));
        start = dash + 1;
    }
    return numbers;
}

}  // namespace sorvane
