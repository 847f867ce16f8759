/*
 * Exports the day tally grid as CSV. ExportTallyCsv needs a chosen day, proposes CSV\<day>.csv,
 * asks for the save path, then writes through WriteTallyCsv. The text itself comes from
 * TallyCsvText.
 */
#include "output/tally_csv.h"

#include <optional>

#include "base/sjis.h"
#include "shell/shell_context.h"

namespace sorvane {

std::string TallyCsvText(const Grid& tally) {
    std::string out;
    // Row 0, the grid's heading row, is left out.
    for (int r = 1; r < tally.RowCount(); ++r) {
        for (int c = 0; c < tally.ColCount(); ++c) {
            if (c > 0) out += ',';
            out += '"';
            for (char ch : tally.Text(c, r)) {
                // 0x22 is never the second byte of a Shift-JIS character, so every one found
                // is a real quote.
                if (ch == '"') out += '"';
                out += ch;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

void WriteTallyCsv(const Grid& tally, const fs::path& path) {
    WriteFileAtomic(path, TallyCsvText(tally));
}

fs::path ProposedTallyCsvPath(const ProgramFolder& folder, const std::string& dayStamp) {
    return folder.Path("CSV") / NativeName(dayStamp + ".csv");
}

void ExportTallyCsv(ShellContext& shell) {
    static const std::string kFilter = Sj("CSVファイル|.csv");
    const MainFormState& m = shell.main();
    const std::string stamp = ChosenDay(m);
    // Without a chosen day there is no name to propose, so nothing happens.
    if (stamp.empty()) return;
    const std::string proposed = SjisFromPath(ProposedTallyCsvPath(shell.folder(), stamp));
    std::optional<std::string> chosen = shell.ui().ChooseSaveFile(proposed, kFilter, ".csv");
    // A cancelled dialog or an empty name writes nothing.
    if (!chosen || chosen->empty()) return;
    // A name typed without an extension takes the proposed one.
    fs::path native = NativeName(*chosen);
    // "tally" becomes "tally.csv", while "tally.txt" keeps its own extension.
    if (!native.has_extension()) native += ".csv";
    try {
        WriteTallyCsv(m.stringGrid3, native);
    } catch (const FileError& e) {
        shell.ui().ShowError(SjisFromUtf8(e.what()));
    }
}

}  // namespace sorvane
