/*
 * Reads a race day's files whole through the program folder. Each track's runner file is cached by
 * track code, so the races of one track read it at most once per reader.
 */
#include "raceday/day_reader.h"

#include "shell/code_tables.h"
#include "store/day_stamp.h"

namespace sorvane {

bool DayReader::Read(DayFileKind kind, std::string& out, std::string_view track) const {
    std::optional<fs::path> p =
        folder_.Resolve(DayFilePath(DayFileName(kind, stamp_, TrackName(track))));
    return p && ReadWholeFile(*p, out);
}

const std::string* DayReader::Runners(std::string_view track) {
    std::string key(track);
    auto it = runners_.find(key);
    if (it == runners_.end()) {
        std::optional<std::string> data;
        std::string text;
        // A miss is cached as an empty entry too, so a missing file or a code that names no track
        // is not looked up again.
        if (IsNameTrack(track) && Read(DayFileKind::SEr, text, track)) data = std::move(text);
        it = runners_.emplace(key, std::move(data)).first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace sorvane
