// The odds threshold window "ｵｯｽﾞｼｷｲ値設定" (O1): the upper win-odds limit OddsSpan/ceil that
// the reverse popularity ranks of the bet calculation cut at.
#pragma once

#include <string>

namespace sorvane {

class SettingsFile;
class Ui;

// The window's texts, as UTF-8 source text (the core's Sj() makes Shift-JIS of them).
inline constexpr const char* kOddsCeilFormCaption = "ｵｯｽﾞｼｷｲ値設定";
inline constexpr const char* kOddsCeilFormText =
    "ﾃﾞｰﾀ量が少ないのに強い馬もいます。これを考慮するためにｵｯｽﾞで人気化している馬を勝数または"
    "勝ﾎﾟｲﾝﾄを逆順で並べ替えた順位を利用するのも有効となります。ここではそのｵｯｽﾞの上限値を"
    "指定します。";
inline constexpr const char* kOddsCeilFormLabel = "ｵｯｽﾞの上限値：";

// The field's text when the window opens: OddsSpan/ceil, default "10.0".
std::string OpenOddsCeilForm(const SettingsFile& settings);

// OK with the field's text: an empty (or unreadable) field, a value below 1 and a value above
// 20 are refused with their messages (false, the window stays); else Format("%4.1f") of the
// value is written and announced (true).
bool OddsCeilFormOk(const std::string& text, SettingsFile& settings, Ui& ui);

}  // namespace sorvane
