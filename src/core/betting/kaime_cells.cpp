/*
 * Formats the cells, headings and summary figures of the bet list as fixed-width text. Number
 * widths depend on the bet kind, and an empty optional field gives an empty cell, so a row shows
 * only what it holds. Row numbers and whole-yen amounts are padded through to_chars. Format is
 * used only for odds, fractional returns and popularity.
 */
#include "betting/kaime_cells.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/sjis.h"
#include "base/text_format.h"

namespace sorvane {

namespace {

// Width of the row number, the odds and the popularity of a kind: 2, 3 or 4 digits.
int NumberWidth(BetKind kind) {
    // Tan and Fuku use width 2, Santan uses 4, and every other kind uses 3.
    if (kind == BetKind::Tan || kind == BetKind::Fuku) return 2;
    return kind == BetKind::Santan ? 4 : 3;
}

std::string Int64Text(const char* format, int64_t value) {
    return Format(format, static_cast<long long>(value));
}

// "%*lld" without printf: a page of every ３連単 row formats some 30000 numbers.
std::string RightInt(int64_t value, int width) {
    char digits[24];
    // 24 characters hold any int64 with its sign, which needs at most 20, so the buffer is always
    // large enough.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto n = static_cast<size_t>(end - digits);
    // The number is padded on the left to the width, and a longer number is kept whole. For 42 at
    // width 4, two digits get two spaces in front, giving "  42".
    std::string text(n < static_cast<size_t>(width) ? static_cast<size_t>(width) - n : 0, ' ');
    text.append(digits, n);
    return text;
}

// "%7.0f" of a return: whole yen go the integer way, anything else through printf.
std::string PaybackText(double payback) {
    // Below 1e15 a whole double converts to int64 exactly. So 1250.0 goes the integer way to "
    // 1250", while 1250.5 goes through "%7.0f".
    if (std::abs(payback) < 1e15 && std::trunc(payback) == payback)
        return RightInt(static_cast<int64_t>(payback), 7);
    return Format("%7.0f", payback);
}

}  // namespace

const std::string& KaimeHeading(BetKind kind, int col) {
    static const std::array<std::string, kKaimeColumns> headings{
        Sj("消"),     Sj("No."),    Sj("買い目"),   Sj("オッズ"),   Sj("購入額"),
        Sj("回収額"), Sj("回収率"), Sj("結果配当"), Sj("結果回収"), Sj("結果人気")};
    static const std::string wakuNo = "No";
    static const std::string none;
    // A column out of range gets a static empty string, since a reference has to be returned.
    if (col < 0 || col >= kKaimeColumns) return none;
    // Waku is the only kind with a different heading: its No column reads "No" without the dot.
    if (kind == BetKind::Waku && col == static_cast<int>(KaimeColumn::No)) return wakuNo;
    return headings[static_cast<size_t>(col)];
}

std::string KaimeCellText(BetKind kind, const KaimeRow& row, int col) {
    const int w = NumberWidth(kind);
    switch (static_cast<KaimeColumn>(col)) {
        case KaimeColumn::Cancel: {
            static const std::string mark = Sj("消");
            return row.cancelled ? mark : std::string();
        }
        case KaimeColumn::No:
            // A row number of 0 shows as a blank cell, not as 0.
            return row.no != 0 ? RightInt(row.no, w) : std::string();
        case KaimeColumn::Label:
            return row.label;
        case KaimeColumn::Odds:
            // The odds take the kind's width plus 4 with one decimal. At width 3 this is "%7.1f",
            // so 12.3 becomes "   12.3".
            return row.odds ? Format("%*.1f", w + 4, *row.odds) : std::string();
        case KaimeColumn::Stake:
            return row.stake ? RightInt(*row.stake, 6) : std::string();
        case KaimeColumn::Payback:
            return row.payback ? PaybackText(*row.payback) : std::string();
        case KaimeColumn::PaybackShare:
            return KaimePaybackShareText(row);
        case KaimeColumn::ResultPay:
            return row.resultPay ? RightInt(*row.resultPay, 7) : std::string();
        case KaimeColumn::ResultReturn:
            return row.resultReturn ? RightInt(*row.resultReturn, 7) : std::string();
        case KaimeColumn::ResultNinki:
            return row.resultNinki ? RightInt(*row.resultNinki, 3) : std::string();
    }
    // Reached for a column value outside the enum, giving an empty cell.
    return {};
}

std::string KaimeNinkiText(BetKind kind, const KaimeRow& row) {
    // Popularity is shown only when the row has odds, padded to the kind's width.
    return row.odds ? Format("%*d", NumberWidth(kind), row.ninki) : std::string();
}

const std::string& KaimeFigureCaption(KaimeFigure figure) {
    static const std::array<std::string, kKaimeFigures> captions{Sj("買い点数"), Sj("投票金額"),
                                                                 Sj("予想回収率"), Sj("回収金額")};
    // The modulo keeps any figure value within the four captions, so a value outside the enum
    // wraps around instead of reading past the end.
    return captions[static_cast<size_t>(figure) % captions.size()];
}

std::string KaimeFigureText(const KaimeSummary& s, KaimeFigure figure) {
    switch (figure) {
        case KaimeFigure::BetCount:
            return KaimeBetCountText(s);
        case KaimeFigure::TotalStake:
            return KaimeTotalStakeText(s);
        case KaimeFigure::ExpectedRate:
            return KaimeExpectedRateText(s);
        case KaimeFigure::ResultReturn:
            // Only the result return is formatted here, right-aligned in 8 places; the other
            // figures come from their own text functions.
            return s.resultReturn ? Int64Text("%8lld", *s.resultReturn) : std::string();
    }
    return {};
}

}  // namespace sorvane
