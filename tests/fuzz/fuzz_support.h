// What every fuzz target of a file reader shares: the check that traps on a broken invariant,
// the splitting of an input into the files and records it describes, and a scratch program
// folder whose surroundings must stay exactly as they were.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/files.h"
#include "store/records.h"

namespace sorvane::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "broken invariant: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    __builtin_trap();
}

#define FUZZ_CHECK(cond)                                               \
    do {                                                               \
        if (!(cond)) ::sorvane::fuzz::Fail(#cond, __FILE__, __LINE__); \
    } while (0)

// The input as lines split at LF, a CR before the LF dropped (the last line may lack its LF).
inline std::vector<std::string_view> InputLines(std::string_view data) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < data.size()) {
        size_t nl = data.find('\n', start);
        size_t end = nl == std::string_view::npos ? data.size() : nl;
        std::string_view line = data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// A line of an input, as the record or file line it stands for. "+TEXT" is TEXT brought to
// the line length of its record type, or to `width` when TEXT is of no NV type (blanks added
// or the rest cut), so that a few bytes of input make a well-formed line; any other line is
// taken as it is, of whatever length.
inline std::string ExpandLine(std::string_view line, size_t width = 0) {
    if (line.empty() || line[0] != '+') return std::string(line);
    std::string rec(line.substr(1));
    size_t need = LineLength(RecordTypeOf(rec));
    if (need == 0) need = width;
    if (need != 0) rec.resize(need, ' ');
    return rec;
}

// One file an input asks for: "@NAME" on a line of its own, then its lines up to the next
// "@" line. NAME is a tag the target understands (a kind of day file, a blood number, ...).
struct InputFile {
    std::string name;
    std::vector<std::string> lines;  // expanded
};

// The "@" blocks of the input, and the lines before the first one.
struct InputBlocks {
    std::vector<std::string> head;
    std::vector<InputFile> files;
};

// widthOf(NAME) is the width of "+" lines of no NV type in that block ("" for the head).
template <typename WidthOf>
InputBlocks SplitBlocks(std::string_view data, WidthOf widthOf) {
    InputBlocks out;
    size_t width = widthOf(std::string());
    for (std::string_view line : InputLines(data)) {
        if (!line.empty() && line[0] == '@') {
            out.files.push_back({std::string(line.substr(1)), {}});
            width = widthOf(out.files.back().name);
            continue;
        }
        if (out.files.empty())
            out.head.push_back(ExpandLine(line, width));
        else
            out.files.back().lines.push_back(ExpandLine(line, width));
    }
    return out;
}

inline InputBlocks SplitBlocks(std::string_view data) {
    return SplitBlocks(data, [](const std::string&) { return size_t{0}; });
}

// Every regular file and folder under dir with its content (folders: empty), by relative
// path; folders end in "/". A symbolic link is never followed: it is listed as its path and
// a NUL (which no file name holds), with no content.
inline std::map<std::string, std::string> TreeOf(const fs::path& dir) {
    std::map<std::string, std::string> tree;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path rel = it->path().lexically_relative(dir);
        std::error_code sec;
        const fs::file_status st = it->symlink_status(sec);
        if (fs::is_symlink(st)) {
            tree[rel.string() + '\0'] = "";
        } else if (fs::is_regular_file(st)) {
            std::string content;
            ReadWholeFile(it->path(), content);
            tree[rel.string()] = content;
        } else {
            tree[rel.string() + "/"] = "";
        }
    }
    return tree;
}

// True for a temporary file that an atomic replace leaves only when it is interrupted.
inline bool IsReplaceTemp(const std::string& rel) {
    size_t slash = rel.find_last_of('/');
    std::string name = slash == std::string::npos ? rel : rel.substr(slash + 1);
    size_t at = name.rfind(".tmp");
    return at != std::string::npos && name.size() == at + 10;
}

// A scratch folder for one run of a target: root/home is the program folder, root/outside a
// folder beside it that the target may fill and the code only read. The process works in root,
// so that a relative path the code might use lands where the checks see it. Check() traps when
// anything other than home and outside is in root, when outside changed, or when a temporary
// of the atomic replace was left in home.
class Sandbox {
  public:
    Sandbox() {
        std::error_code ec;
        fs::remove_all(Root() / "home", ec);
        fs::remove_all(Root() / "outside", ec);
        fs::create_directory(Root() / "home");
        fs::create_directory(Root() / "outside");
    }
    ~Sandbox() {
        std::error_code ec;
        fs::remove_all(Root() / "home", ec);
        fs::remove_all(Root() / "outside", ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    fs::path Home() const { return Root() / "home"; }
    fs::path Outside() const { return Root() / "outside"; }

    // Takes the state of outside that Check() compares with (call after filling it).
    void FreezeOutside() { outside_ = TreeOf(Outside()); }
    // Files the target itself wrote into home: allowed to look like leftover temporaries.
    void Planted(const std::string& rel) { planted_.insert(rel); }

    void Check() const {
        std::error_code ec;
        for (fs::directory_iterator it(Root(), ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            FUZZ_CHECK(name == "home" || name == "outside");
        }
        FUZZ_CHECK(TreeOf(Outside()) == outside_);
        for (const auto& [rel, content] : TreeOf(Home())) {
            FUZZ_CHECK(rel.find('\0') == std::string::npos);
            FUZZ_CHECK(!IsReplaceTemp(rel) || planted_.count(rel) != 0);
        }
    }

    // The process's scratch root (made once, under TMPDIR), where it also works.
    static const fs::path& Root() {
        static const fs::path root = [] {
            std::string tmpl = (fs::temp_directory_path() / "sorvane-fuzz-XXXXXX").string();
            if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
            fs::path r(tmpl);
            if (::chdir(r.c_str()) != 0) std::abort();
            std::atexit([] {
                std::error_code ec;
                fs::remove_all(Root(), ec);
            });
            return r;
        }();
        return root;
    }

  private:
    std::map<std::string, std::string> outside_;
    std::set<std::string> planted_;
};

// Writes a file the target plants under base: rel is split at '/', and a component that is
// empty, "." or ".." or holds a NUL drops the file (the harness never writes outside base).
inline bool PlantFile(const fs::path& base, const std::string& rel, std::string_view content) {
    fs::path p = base;
    size_t start = 0;
    int depth = 0;
    while (start <= rel.size()) {
        size_t slash = rel.find('/', start);
        std::string comp =
            rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (comp.empty() || comp == "." || comp == ".." || comp.find('\0') != std::string::npos ||
            comp.size() > 200 || ++depth > 4)
            return false;
        p /= comp;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    if (ec || fs::is_directory(p, ec)) return false;
    try {
        WriteFileAtomic(p, content);
    } catch (const FileError&) {
        return false;
    }
    return true;
}

// Lines joined with CR LF, as every file of the program is written.
inline std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out.append(l).append("\r\n");
    return out;
}

}  // namespace sorvane::fuzz
