// Fuzz target: the settings file sorvane.ini, read as an INI document and through the settings
// file, written back value by value, and read by the shell's start-up. The input is the file's
// content.
//
// Invariants: a document's text read again gives the same document; a value set is read back
// (trimmed, its line breaks blanked) and no other value changes; the settings file reads what
// the document holds and writes by the atomic replace only; nothing outside the program folder
// changes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/app_shell.h"
#include "base/collate.h"
#include "fuzz_shell.h"
#include "fuzz_support.h"
#include "shell/ini_file.h"
#include "shell/settings_file.h"

namespace sorvane::fuzz {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Section and key pairs named in the text, as a reader would spell them, and a few fixed ones.
std::vector<std::pair<std::string, std::string>> Probes(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> probes = {
        {"Link", "Kind"}, {"DataSpan", "period"}, {"KaimeSet", "DefaultAmount"}};
    std::string section;
    for (const std::string& line : SplitLines(text)) {
        std::string_view t = Trim(line);
        if (t.size() >= 2 && t.front() == '[') {
            size_t close = t.find(']');
            if (close != std::string_view::npos) section = Trim(t.substr(1, close - 1));
            continue;
        }
        size_t eq = t.find('=');
        if (eq == std::string_view::npos || t.front() == ';') continue;
        std::string key(Trim(t.substr(0, eq)));
        if (key.empty() || key[0] == '[' || key[0] == ';') continue;
        if (probes.size() < 64) probes.push_back({section, key});
    }
    return probes;
}

void Run(std::string_view data) {
    const IniDocument doc(data);
    const std::string text = doc.Text();
    FUZZ_CHECK(IniDocument(text).Text() == text);
    const auto probes = Probes(data);
    std::vector<std::optional<std::string>> values;
    for (const auto& [s, k] : probes) values.push_back(doc.Get(s, k));

    // A value set is read back, and only that value changes.
    const std::string value = "  a=b\r\nc\"  ";
    for (size_t i = 0; i < probes.size() && i < 8; ++i) {
        IniDocument changed(data);
        changed.Set(probes[i].first, probes[i].second, value);
        FUZZ_CHECK(changed.Get(probes[i].first, probes[i].second) == std::string("a=b  c\""));
        for (size_t j = 0; j < probes.size(); ++j) {
            const bool same = SameText(probes[j].first, probes[i].first) &&
                              SameText(probes[j].second, probes[i].second);
            if (!same) FUZZ_CHECK(changed.Get(probes[j].first, probes[j].second) == values[j]);
        }
    }

    // The settings file over the same bytes, and the shell's start-up reading it.
    Sandbox box;
    if (!PlantFile(box.Home(), "sorvane.ini", data)) __builtin_trap();
    SettingsFile settings(box.Home() / "sorvane.ini");
    for (size_t j = 0; j < probes.size(); ++j) {
        const auto& [s, k] = probes[j];
        FUZZ_CHECK(settings.HasKey(s, k) == values[j].has_value());
        if (values[j]) FUZZ_CHECK(settings.ReadString(s, k, "") == StripSettingQuotes(*values[j]));
        settings.ReadInteger(s, k, 7);
    }
    if (!probes.empty()) {
        settings.WriteInteger(probes.back().first, probes.back().second, -12);
        FUZZ_CHECK(settings.ReadInteger(probes.back().first, probes.back().second, 0) == -12);
    }
    FuzzShell::Started();
    box.Check();
}

}  // namespace
}  // namespace sorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
