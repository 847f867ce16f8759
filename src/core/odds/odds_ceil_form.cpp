/*
 * Opens and accepts the odds threshold window, writing OddsSpan/ceil only for a number from 1 to
 * 20.
 */
#include "odds/odds_ceil_form.h"

#include <cerrno>
#include <cstdlib>

#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "ports/ui.h"
#include "shell/settings_file.h"

namespace sorvane {

std::string OpenOddsCeilForm(const SettingsFile& settings) {
    return settings.ReadString("OddsSpan", "ceil", "10.0");
}

bool OddsCeilFormOk(const std::string& text, SettingsFile& settings, Ui& ui) {
    const std::string trimmed(TrimBlanks(text));
    char* end = nullptr;
    errno = 0;
    const double value = trimmed.empty() ? 0 : std::strtod(trimmed.c_str(), &end);
    // Trailing characters, an out-of-range value (errno) and NaN (value != value) all get the same
    // message as an empty field.
    if (trimmed.empty() || end == nullptr || *end != '\0' || errno != 0 || value != value) {
        ui.Inform(Sj("入力がありません。"));
        return false;
    }
    if (value < 1) {
        ui.Inform(Sj("１倍未満のｵｯｽﾞは指定できません。"));
        return false;
    }
    if (value > 20) {
        ui.Inform(Sj("２０倍越のｵｯｽﾞは指定できません。"));
        return false;
    }
    // The value is stored with one decimal, padded to four characters: 2 becomes " 2.0".
    const std::string stored = Format("%4.1f", value);
    settings.WriteString("OddsSpan", "ceil", stored);
    ui.Inform(Sj("ｵｯｽﾞの上限を") + stored + Sj("に指定しました。"));
    return true;
}

}  // namespace sorvane
