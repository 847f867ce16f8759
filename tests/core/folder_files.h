// Every file under a folder with its size and time of last change, for tests that show that a
// run wrote nothing.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace sorvane::testing {

inline std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> FolderFiles(
    const std::filesystem::path& dir) {
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            files[std::filesystem::relative(e.path(), dir).string()] = {e.file_size(),
                                                                        e.last_write_time()};
    return files;
}

}  // namespace sorvane::testing
