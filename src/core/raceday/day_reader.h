// The files of one race day as its readers take them: each whole, and each track's runner file,
// which the races of the track share, read the first time one of them asks.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "store/day_files.h"

namespace sorvane {

class DayReader {
  public:
    // The day of dayStamp (yyyy年mm月dd日) under folder, which must outlive the reader.
    DayReader(const ProgramFolder& folder, std::string dayStamp)
        : folder_(folder), stamp_(std::move(dayStamp)) {}

    // The whole file of kind (and of the track code, for a runner file); false when it does not
    // exist. A file that exists but cannot be read is a FileError.
    bool Read(DayFileKind kind, std::string& out, std::string_view track = {}) const;
    // The runner file of a track code; null when it does not exist or the code could not name
    // a file.
    const std::string* Runners(std::string_view track);

  private:
    const ProgramFolder& folder_;
    std::string stamp_;
    std::map<std::string, std::optional<std::string>> runners_;
};

}  // namespace sorvane
