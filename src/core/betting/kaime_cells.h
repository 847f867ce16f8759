// The texts of the bet window's tables: the headings of a kind's page and each cell of a row as
// the page shows it, and the summary's captions and figures.
#pragma once

#include <string>

#include "betting/kaime_haibun.h"

namespace sorvane {

// The columns of a kind's page.
enum class KaimeColumn {
    Cancel = 0,    // "消"
    No,            // "No." ("No" on the 枠連 page)
    Label,         // "買い目"
    Odds,          // "オッズ"
    Stake,         // "購入額"
    Payback,       // "回収額"
    PaybackShare,  // "回収率"
    ResultPay,     // "結果配当"
    ResultReturn,  // "結果回収"
    ResultNinki,   // "結果人気"
};
inline constexpr int kKaimeColumns = 10;

// The heading of column col of the kind's page (Shift-JIS); "" outside the columns.
const std::string& KaimeHeading(BetKind kind, int col);
// The cell of column col of a row: blank for absent values. The row number is "%2d" for 単勝
// and 複勝, "%3d" for 枠連 .. ３連複, "%4d" for ３連単, as are the odds "%6.1f", "%7.1f",
// "%8.1f"; then stake "%6d", 回収額 "%7.0f", 回収率 "%7.1f", 結果配当 "%7d", 結果回収 "%7d",
// 結果人気 "%3d"; the cancel mark "消".
std::string KaimeCellText(BetKind kind, const KaimeRow& row, int col);
// The popularity the tables carry but do not show: the row number's width; blank without odds.
std::string KaimeNinkiText(BetKind kind, const KaimeRow& row);

// The summary's figures, in its four rows.
enum class KaimeFigure { BetCount = 0, TotalStake, ExpectedRate, ResultReturn };
inline constexpr int kKaimeFigures = 4;
// "買い点数", "投票金額", "予想回収率", "回収金額".
const std::string& KaimeFigureCaption(KaimeFigure figure);
// "%3d", "%6d", "%7.1f", "%8d"; blank when absent.
std::string KaimeFigureText(const KaimeSummary& summary, KaimeFigure figure);

}  // namespace sorvane
