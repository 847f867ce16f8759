// The hours of a race day (hhnn, both included) in which the schedule, the result requests and
// the change requests act: Time/AutoStart and Time/AutoEnd. Night meetings race until about
// 21:00, so the end is a setting.
#pragma once

#include <string>

namespace sorvane {

class SettingsFile;

struct LiveHours {
    std::string start = "0900";
    std::string end = "1800";
};

// Each of the two settings when it is four digits of a time of day 0000..2359, else its
// default.
LiveHours ReadLiveHours(const SettingsFile& settings);
bool IsHhnn(const std::string& text);

}  // namespace sorvane
