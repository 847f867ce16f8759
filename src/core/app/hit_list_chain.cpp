/*
 * Builds the day's hit list. Each race line is selected so that the bet window holds that race's
 * tables. Its hits are then found against the race's analysis, and each hit becomes an HTML line
 * and a text line. Files are written, opened and copied only after the size check. A FileError is
 * shown, and the list as built so far is returned.
 */
#include "app/hit_list_chain.h"

#include <string>
#include <vector>

#include "app/app_shell.h"
#include "app/race_select.h"
#include "base/sjis.h"
#include "betting/kaime_make.h"
#include "raceday/race_select.h"
#include "results/hit_list.h"
#include "results/hit_list_files.h"
#include "results/hit_text_list.h"
#include "store/records.h"

namespace sorvane {
namespace {

// Puts CR LF between lines but none after the last; an empty list gives an empty string.
std::string JoinWithCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace

std::vector<std::string> TekiAnaBtn(AppShell& shell, bool anaOnly) {
    const HitMode mode = anaOnly ? HitMode::Ana : HitMode::All;
    MainFormState& m = shell.main();
    RaceDay& day = shell.day();
    std::vector<std::string> html;
    try {
        HitTextList text = ReadHitTextList(shell);
        html.push_back(HitHtmlHeading());
        for (int line = 0; line < static_cast<int>(m.datListItems.size()); ++line) {
            // Lines that map to no race slot are skipped without being selected.
            const int slot = RaceSlotOfLine(day, line);
            if (slot < 0) continue;
            // The selection remakes the bet window's tables of the race from the current user
            // set; the result tab's entries are those of its analysis.
            SelectRace(shell, line);
            const HitRace race = HitRaceOf(day.raceTable.At(slot));
            const auto labels = KaimeLabels(shell.kaimeForm().tables);
            for (const Hit& hit :
                 FindHits(labels, day.raceAnalysis[static_cast<size_t>(slot)], mode)) {
                html.push_back(HitHtmlLine(race, hit));
                text.Add(HitTextLine(race, hit));
            }
        }
        // The heading and a single hit make no page worth keeping.
        if (html.size() <= 2) return html;
        // The date used for the file names comes from race slot 0's record.
        const RaRecord first(day.raceTable.At(0));
        const fs::path page =
            WriteHitFiles(shell, std::string(first.At(hdr::kRaceDate)), html, text);
        shell.platform().OpenDocument(SjisFromPath(page), ShowMode::Normal);
        shell.platform().SetClipboardText(JoinWithCrLf(html));
    } catch (const FileError& e) {
        shell.ui().ShowError(SjisFromUtf8(e.what()) + ": " + SjisFromPath(e.path()));
    }
    return html;
}

}  // namespace sorvane
