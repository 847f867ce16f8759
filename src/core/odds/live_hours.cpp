/*
 * Reads the live hours from the settings, keeping the default for either value that is not a valid
 * hhnn time.
 */
#include "odds/live_hours.h"

#include "shell/settings_file.h"

namespace sorvane {

bool IsHhnn(const std::string& text) {
    if (text.size() != 4) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // Hours must be at most 23 and the minutes' tens digit at most 5, so "2359" passes and "2360"
    // fails.
    return (text[0] - '0') * 10 + (text[1] - '0') <= 23 && text[2] <= '5';
}

LiveHours ReadLiveHours(const SettingsFile& settings) {
    LiveHours hours;
    std::string start = settings.ReadString("Time", "AutoStart", hours.start);
    std::string end = settings.ReadString("Time", "AutoEnd", hours.end);
    if (IsHhnn(start)) hours.start = start;
    if (IsHhnn(end)) hours.end = end;
    return hours;
}

}  // namespace sorvane
