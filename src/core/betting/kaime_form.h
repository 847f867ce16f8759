// The bet window TKaimeForm as plain data and its operations: the eight tables of the current
// race with their summary, the allocation mode, the multi options, the amount, the page shown,
// the cancel marks and the sort by heading. The Qt window shows the grids and forwards clicks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "betting/kaime_grid.h"
#include "betting/kaime_make.h"
#include "betting/kaime_sort.h"
#include "shell/main_form.h"

namespace sorvane {

class DayContext;

enum class KaimeMultiOption { Multi = 0, Multi12, Multi23, Multi13 };
inline constexpr int kKaimeMultiOptions = 4;
// "マルチ", "1,2着マルチ", "2,3着マルチ", "1,3着マルチ" (Shift-JIS).
const std::string& KaimeMultiCaption(KaimeMultiOption option);

struct KaimeFormState {
    std::string caption;  // "買い目表"
    WindowPlace place{10, 10, 630, 450};
    bool visible = false;
    HaibunMode mode = HaibunMode::Kinto;  // "資金配分"
    KaimeMulti multi;                     // "マルチ指定"
    BetKind page = BetKind::Tan;          // the page shown
    // The ranges of the current user set; no bounds until the user sets fill them.
    KaimeOddsBounds bounds;
    int race = -1;  // slot the tables were made for; -1 before the first KaimeMake
    KaimeTables tables;
    KaimeSortFlags sortFlags;
    // The page of each kind as a grid. The page shown is kept current by every operation;
    // another page is filled when it is shown (or by FillKaimePageGrid on demand).
    std::array<Grid, kBetKinds> pages;
    Grid summary{"KaimeSummary", 0, 0};
    bool voting = false;  // a vote is running: "投票" is disabled

    KaimeFormState();
    bool MultiOption(KaimeMultiOption option) const;
};

// The window's creation: caption and empty tables, and the mode, the multi options and the page
// restored from the settings (HaibunSet, CheckMulti.., Bakenshu of KaimeSet) without making
// any combination.
void CreateKaimeForm(DayContext& shell, KaimeFormState& form);
// Activation restores the place from Kaimelocate (top, left, width, height); deactivation
// stores it.
void ActivateKaimeForm(DayContext& shell, KaimeFormState& form);
void DeactivateKaimeForm(DayContext& shell, KaimeFormState& form, const WindowPlace& place);

// KaimeMake for the current race: the tables from the marks of the entry table StringGrid4,
// then the stakes and the results of every kind.
void MakeCurrentKaime(DayContext& shell, KaimeFormState& form);

// The entered amount in yen: the decimal digits of the amount field ("入力投票金額"); 0 when it
// holds anything else.
int64_t KaimeAmountOf(const std::string& text);
// The stakes and results of one kind afresh: its summary cleared, the allocation with the
// window's mode and amount, then the results. An amount below 100 yen buys nothing, so the
// kind's stakes are cleared rather than left from an earlier amount.
void KaimeCalcKind(DayContext& shell, KaimeFormState& form, BetKind kind);
void KaimeCalcAll(DayContext& shell, KaimeFormState& form);

// "資金配分": the mode stored as HaibunSet, then stakes and results of every kind.
void SetKaimeMode(DayContext& shell, KaimeFormState& form, HaibunMode mode);
// The amount field edited: the current race's RaceAmount entry replaced, then stakes and
// results of every kind. Text of more than 8 digits or with other characters is refused.
bool SetKaimeAmount(DayContext& shell, KaimeFormState& form, const std::string& text);
// "マルチ指定": the option set and stored (CheckMulti, CheckMulti12, 23, 13); the caller remakes
// the combinations.
void SetKaimeMulti(DayContext& shell, KaimeFormState& form, KaimeMultiOption option, bool on);
// The page shown: stored as Bakenshu, its grid and the summary's colours refreshed.
void SetKaimePage(DayContext& shell, KaimeFormState& form, BetKind kind);

// A click on cell (col, row) of the page shown: the "消" cell of a data row sets or clears the
// cancel mark, then the kind's stakes and results are made afresh; a heading other than "消"
// sorts the page. False when the click does nothing.
bool KaimeGridClick(DayContext& shell, KaimeFormState& form, int col, int row);
// The cancel mark of table row `row` (0-based) of the kind; false for the blank row of an
// empty table or a row outside it.
bool ToggleKaimeCancel(DayContext& shell, KaimeFormState& form, BetKind kind, int row);
// The sort of the kind's page by column col (see SortKaimeTable).
bool SortKaimePage(KaimeFormState& form, BetKind kind, int col);

// The rows of the page shown, in the order shown: label, odds, stake and cancel mark of each
// (what a vote is made of). The blank row of an empty table has row number 0.
const std::vector<KaimeRow>& KaimePageRows(const KaimeFormState& form);

// The grids of the page shown and the summary made afresh from the tables.
void RefreshKaimeGrids(KaimeFormState& form);

}  // namespace sorvane
