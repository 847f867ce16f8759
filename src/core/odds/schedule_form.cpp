/*
 * Moves the schedule window's fields between the settings' Time section and a ScheduleFormState.
 * OpenScheduleForm starts each field at its default, replaces it with the stored integer clamped
 * into the field's range, and takes the start and end hours from ReadLiveHours. ScheduleFormOk
 * checks the edited state and writes all seven keys back only when every check passes.
 */
#include "odds/schedule_form.h"

#include <algorithm>

#include "base/sjis.h"
#include "odds/live_hours.h"
#include "ports/ui.h"
#include "shell/settings_file.h"

namespace sorvane {
namespace {

void Load(ScheduleField& f, const SettingsFile& settings, const char* key) {
    // The field's current value is passed as the fallback for a missing key; e.g. a stored
    // AutoOzGet of 90 becomes 59, and 0 becomes 1.
    f.value = std::clamp(settings.ReadInteger("Time", key, f.value), f.min, f.max);
}

}  // namespace

ScheduleFormState OpenScheduleForm(const SettingsFile& settings) {
    ScheduleFormState form;
    Load(form.autoOzGet, settings, "AutoOzGet");
    Load(form.autoOzGetSec, settings, "AutoOzGetSec");
    Load(form.autoTohyoInterval, settings, "AutoTohyoInterval");
    Load(form.autoBataijuGet, settings, "AutoBataijuGet");
    Load(form.autoRdataGet, settings, "AutoRdataGet");
    const LiveHours hours = ReadLiveHours(settings);
    form.autoStart = hours.start;
    form.autoEnd = hours.end;
    return form;
}

bool ScheduleFormOk(const ScheduleFormState& form, SettingsFile& settings, Ui& ui) {
    // The checks stop at the first failure with a single message, so nothing is written unless
    // every number, both hours and their order pass.
    for (const ScheduleField* f : {&form.autoOzGet, &form.autoOzGetSec, &form.autoTohyoInterval,
                                   &form.autoBataijuGet, &form.autoRdataGet}) {
        if (f->value < f->min || f->value > f->max) {
            ui.Inform(std::to_string(f->min) + Sj("から") + std::to_string(f->max) +
                      Sj("の範囲で指定してください。"));
            return false;
        }
    }
    if (!IsHhnn(form.autoStart) || !IsHhnn(form.autoEnd)) {
        ui.Inform(Sj("時刻は0000から2359までの4桁で指定してください。"));
        return false;
    }
    // A text comparison orders the times, since both were checked to be four digits; an equal
    // start and end pass.
    if (form.autoEnd < form.autoStart) {
        ui.Inform(Sj("終了時刻は開始時刻より後を指定してください。"));
        return false;
    }
    settings.WriteInteger("Time", "AutoOzGet", form.autoOzGet.value);
    settings.WriteInteger("Time", "AutoOzGetSec", form.autoOzGetSec.value);
    settings.WriteInteger("Time", "AutoTohyoInterval", form.autoTohyoInterval.value);
    settings.WriteInteger("Time", "AutoBataijuGet", form.autoBataijuGet.value);
    settings.WriteInteger("Time", "AutoRdataGet", form.autoRdataGet.value);
    settings.WriteString("Time", "AutoStart", form.autoStart);
    settings.WriteString("Time", "AutoEnd", form.autoEnd);
    return true;
}

}  // namespace sorvane
