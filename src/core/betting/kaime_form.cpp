/*
 * Keeps the bet window's state and runs its operations against the day's settings, race data and
 * main form. Creation restores the mode, the multi options and the page from the KaimeSet section,
 * and activation and deactivation move the window place through Kaimelocate. MakeCurrentKaime
 * builds every kind's table for the current race and records that race in form.race. KaimeCalcAll
 * then sizes the stakes and reads the results for each kind before refreshing the grids. Mode,
 * amount and cancel edits recompute stakes and results. A multi change only stores the flag and
 * leaves the tables as they are.
 */
#include "betting/kaime_form.h"

#include <algorithm>

#include "base/sjis.h"
#include "betting/kaime_kekka.h"
#include "betting/kaime_marks.h"
#include "raceday/day_context.h"

namespace sorvane {

namespace {

// KaimeSet holds the mode, the multi flags and the page; kPlaceSection holds the window place.
const std::string kSection = "KaimeSet";
const std::string kPlaceSection = "Kaimelocate";
constexpr int64_t kMinStake = 100;  // yen; below it no bet can be bought
// Eight digits cap the amount at 99,999,999, so the digit-by-digit sum in KaimeAmountOf cannot
// overflow int64_t.
constexpr size_t kAmountDigits = 8;

// Settings key of each multi option; a value outside the enum falls back to the plain multi key.
const char* MultiKey(KaimeMultiOption option) {
    switch (option) {
        case KaimeMultiOption::Multi:
            return "CheckMulti";
        case KaimeMultiOption::Multi12:
            return "CheckMulti12";
        case KaimeMultiOption::Multi23:
            return "CheckMulti23";
        case KaimeMultiOption::Multi13:
            return "CheckMulti13";
    }
    return "CheckMulti";
}

// Returns a reference so a caller can write the flag in place; Multi and any value outside the
// enum map to multi.multi.
bool& MultiFlag(KaimeMulti& multi, KaimeMultiOption option) {
    switch (option) {
        case KaimeMultiOption::Multi12:
            return multi.multi12;
        case KaimeMultiOption::Multi23:
            return multi.multi23;
        case KaimeMultiOption::Multi13:
            return multi.multi13;
        case KaimeMultiOption::Multi:
            break;
    }
    return multi.multi;
}

// The table's slot is the kind's BetKindNumber, the same index pages and RefreshKaimeGrids use.
KaimeTable& TableOf(KaimeFormState& form, BetKind kind) {
    return form.tables[static_cast<size_t>(BetKindNumber(kind))];
}

}  // namespace

const std::string& KaimeMultiCaption(KaimeMultiOption option) {
    static const std::array<std::string, kKaimeMultiOptions> captions{
        Sj("マルチ"), Sj("1,2着マルチ"), Sj("2,3着マルチ"), Sj("1,3着マルチ")};
    // The modulo keeps a value outside the enum inside the array; for example, value 5 gives index
    // 1.
    return captions[static_cast<size_t>(option) % captions.size()];
}

// Every table starts with one blank row whose number is 0, so each page has a data row before any
// combination is made.
KaimeFormState::KaimeFormState() {
    for (int k = 0; k < kBetKinds; ++k) {
        tables[static_cast<size_t>(k)].kind = static_cast<BetKind>(k);
        tables[static_cast<size_t>(k)].rows.assign(1, KaimeRow{});
        pages[static_cast<size_t>(k)] = Grid("KaimeGrid" + std::to_string(k + 1), 0, 0);
    }
}

bool KaimeFormState::MultiOption(KaimeMultiOption option) const {
    // MultiFlag needs a mutable reference, so a copy lets this method stay const.
    KaimeMulti copy = multi;
    return MultiFlag(copy, option);
}

void CreateKaimeForm(DayContext& shell, KaimeFormState& form) {
    const SettingsFile& s = shell.settings();
    form.caption = Sj("買い目表");
    // A stored mode outside 0..3 falls back to Kinto, and an unknown page number falls back to
    // Tan.
    form.mode =
        HaibunModeFromNumber(s.ReadInteger(kSection, "HaibunSet", 0)).value_or(HaibunMode::Kinto);
    form.multi.multi = s.ReadBool(kSection, "CheckMulti", true);
    form.multi.multi12 = s.ReadBool(kSection, "CheckMulti12", false);
    form.multi.multi23 = s.ReadBool(kSection, "CheckMulti23", false);
    form.multi.multi13 = s.ReadBool(kSection, "CheckMulti13", false);
    form.page = BetKindFromNumber(s.ReadInteger(kSection, "Bakenshu", 0)).value_or(BetKind::Tan);
    for (int k = 0; k < kBetKinds; ++k)
        FillKaimePageGrid(form.tables[static_cast<size_t>(k)], form.pages[static_cast<size_t>(k)]);
    RefreshKaimeGrids(form);
}

void ActivateKaimeForm(DayContext& shell, KaimeFormState& form) {
    const SettingsFile& s = shell.settings();
    // Defaults come from a freshly built state, so the initializer of place is their single
    // source.
    const WindowPlace def = KaimeFormState{}.place;
    form.place.top = s.ReadInteger(kPlaceSection, "top", def.top);
    form.place.left = s.ReadInteger(kPlaceSection, "left", def.left);
    form.place.width = s.ReadInteger(kPlaceSection, "width", def.width);
    form.place.height = s.ReadInteger(kPlaceSection, "height", def.height);
}

void DeactivateKaimeForm(DayContext& shell, KaimeFormState& form, const WindowPlace& place) {
    // The place is kept in form as well as written, so the state matches the settings.
    form.place = place;
    SettingsFile& s = shell.settings();
    s.WriteInteger(kPlaceSection, "top", place.top);
    s.WriteInteger(kPlaceSection, "left", place.left);
    s.WriteInteger(kPlaceSection, "width", place.width);
    s.WriteInteger(kPlaceSection, "height", place.height);
}

void MakeCurrentKaime(DayContext& shell, KaimeFormState& form) {
    RaceDay& day = shell.day();
    // The race is fixed at call time and stored in form.race, so later recalculations read the
    // results of the race the tables were made for.
    const int race = day.currentRace;
    const KaimeMarks marks =
        KaimeMarksFromEntryGrid(shell.main().stringGrid4, day.RegisteredRunners(race));
    KaimeMake(day, race, marks, form.multi, form.bounds, form.tables);
    form.race = race;
    KaimeCalcAll(shell, form);
}

int64_t KaimeAmountOf(const std::string& text) {
    // Example: "1500" gives 1500, while "", "15a0" or the nine digits "123456789" give 0.
    if (text.empty() || text.size() > kAmountDigits) return 0;
    int64_t amount = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        amount = amount * 10 + (c - '0');
    }
    return amount;
}

void KaimeCalcKind(DayContext& shell, KaimeFormState& form, BetKind kind) {
    KaimeTable& table = TableOf(form, kind);
    // The summary is reset first so that figures from an earlier amount or mode never survive a
    // recalculation.
    table.summary = {};
    const int64_t amount = KaimeAmountOf(shell.main().kaimeAmount);
    // Example: an amount of 50 skips the allocation, and every row loses its stake, payback and
    // share.
    if (amount >= kMinStake) {
        KaimeHaibun(form.mode, amount, table);
    } else {
        for (KaimeRow& r : table.rows) {
            r.stake.reset();
            r.payback.reset();
            r.paybackShare.reset();
        }
    }
    // Before the first make form.race is -1, so results are skipped and the rows keep no result
    // values.
    if (form.race >= 0 && form.race < kMaxRaces)
        KaimeKekka(shell.day().raceAnalysis[static_cast<size_t>(form.race)], table);
}

void KaimeCalcAll(DayContext& shell, KaimeFormState& form) {
    for (int k = 0; k < kBetKinds; ++k) KaimeCalcKind(shell, form, static_cast<BetKind>(k));
    // The grids are refreshed once after all kinds rather than once per kind.
    RefreshKaimeGrids(form);
}

void SetKaimeMode(DayContext& shell, KaimeFormState& form, HaibunMode mode) {
    form.mode = mode;
    // Stored as the enum's number, which HaibunModeFromNumber reads back in CreateKaimeForm.
    shell.settings().WriteInteger(kSection, "HaibunSet", static_cast<int>(mode));
    KaimeCalcAll(shell, form);
}

bool SetKaimeAmount(DayContext& shell, KaimeFormState& form, const std::string& text) {
    // Empty text passes this check and is stored; KaimeAmountOf then yields 0, so every stake is
    // cleared.
    if (text.size() > kAmountDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    MainFormState& m = shell.main();
    m.kaimeAmount = text;
    const int race = shell.day().currentRace;
    // The per-race copy is written only when the current race indexes into raceAmount.
    if (race >= 0 && race < static_cast<int>(m.raceAmount.size()))
        m.raceAmount[static_cast<size_t>(race)] = text;
    KaimeCalcAll(shell, form);
    return true;
}

void SetKaimeMulti(DayContext& shell, KaimeFormState& form, KaimeMultiOption option, bool on) {
    // Nothing is recomputed here; the tables keep the combinations made with the old flags until
    // MakeCurrentKaime runs again.
    MultiFlag(form.multi, option) = on;
    shell.settings().WriteBool(kSection, MultiKey(option), on);
}

void SetKaimePage(DayContext& shell, KaimeFormState& form, BetKind kind) {
    form.page = kind;
    // No recalculation is needed, since every kind's stakes and results are already current; only
    // the grids are redrawn.
    shell.settings().WriteInteger(kSection, "Bakenshu", BetKindNumber(kind));
    RefreshKaimeGrids(form);
}

bool KaimeGridClick(DayContext& shell, KaimeFormState& form, int col, int row) {
    // Grid row 0 is the heading, and grid row r is table row r - 1; negative rows fall through to
    // false.
    if (row == 0) return SortKaimePage(form, form.page, col);
    if (col == static_cast<int>(KaimeColumn::Cancel) && row > 0)
        return ToggleKaimeCancel(shell, form, form.page, row - 1);
    return false;
}

bool ToggleKaimeCancel(DayContext& shell, KaimeFormState& form, BetKind kind, int row) {
    KaimeTable& table = TableOf(form, kind);
    if (row < 0 || row >= static_cast<int>(table.rows.size())) return false;
    KaimeRow& r = table.rows[static_cast<size_t>(row)];
    // Row number 0 marks the blank row of an empty table, which has no combination to cancel.
    if (r.no == 0) return false;
    r.cancelled = !r.cancelled;
    // Only this kind's stakes are redistributed, because a cancelled row takes no stake.
    KaimeCalcKind(shell, form, kind);
    RefreshKaimeGrids(form);
    return true;
}

bool SortKaimePage(KaimeFormState& form, BetKind kind, int col) {
    if (!SortKaimeTable(TableOf(form, kind), col, form.sortFlags)) return false;
    // Other pages are not redrawn here; SetKaimePage fills them when they are shown.
    if (kind == form.page) RefreshKaimeGrids(form);
    return true;
}

const std::vector<KaimeRow>& KaimePageRows(const KaimeFormState& form) {
    // The reference points into form.tables, so it stays valid only until the tables are remade.
    return form.tables[static_cast<size_t>(BetKindNumber(form.page))].rows;
}

void RefreshKaimeGrids(KaimeFormState& form) {
    const auto k = static_cast<size_t>(BetKindNumber(form.page));
    // Only the shown page's grid is refilled, while the summary always covers every kind.
    FillKaimePageGrid(form.tables[k], form.pages[k]);
    FillKaimeSummaryGrid(form.tables, form.page, form.summary);
}

}  // namespace sorvane
