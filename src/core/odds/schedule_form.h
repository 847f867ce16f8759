// The schedule settings window "データ自動取得時刻指定" (T2): the leads of the odds fetch, the
// result interval and the hours in which the live day's automatic requests act.
#pragma once

#include <string>

namespace sorvane {

class SettingsFile;
class Ui;

// The window's texts, as UTF-8 source text (the core's Sj() makes Shift-JIS of them).
inline constexpr const char* kScheduleFormCaption = "データﾞ自動取得時刻指定";
inline constexpr const char* kScheduleOddsTitle = "オッズ自動取得時刻指定";
inline constexpr const char* kScheduleOddsText =
    "ｵｯｽﾞを自動取得する際に各ﾚｰｽ発走何分前に取得機能を起動するかを指定します。";
inline constexpr const char* kScheduleResultTitle = "結果情報自動取得時刻指定";
inline constexpr const char* kScheduleResultText =
    "随時更新されるﾚｰｽ結果情報を何分おきに自動取得するか指定します。";
inline constexpr const char* kScheduleHoursTitle = "自動取得する時間帯";
inline constexpr const char* kScheduleHoursText =
    "ｵｯｽﾞ・結果情報・変更情報を自動取得する時間帯を4桁の時刻(hhmm)で指定します。";

// A field of the window and its range (the spin field's limits).
struct ScheduleField {
    int value;
    int min;
    int max;
};

struct ScheduleFormState {
    ScheduleField autoOzGet{10, 1, 59};         // "発走" .. "分"
    ScheduleField autoOzGetSec{0, 0, 59};       // .. "秒前"
    ScheduleField autoTohyoInterval{5, 2, 60};  // not shown
    ScheduleField autoBataijuGet{37, 2, 59};    // not shown; nothing reads it
    ScheduleField autoRdataGet{10, 5, 59};      // "分間隔"
    std::string autoStart = "0900";             // hhnn
    std::string autoEnd = "1800";
};

// The window's fields from the settings, each number brought into its field's range.
ScheduleFormState OpenScheduleForm(const SettingsFile& settings);

// OK: refuses (after a message) a number out of its range or an hour that is not hhnn from
// 0000 to 2359 or an end before the start; else writes AutoOzGet, AutoOzGetSec,
// AutoTohyoInterval, AutoBataijuGet, AutoRdataGet, AutoStart and AutoEnd of section Time and
// answers true (the window closes). The leads take effect at the next day load.
bool ScheduleFormOk(const ScheduleFormState& form, SettingsFile& settings, Ui& ui);

}  // namespace sorvane
