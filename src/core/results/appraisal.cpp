#include "results/appraisal.h"

#include <memory>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "base/sjis.h"
#include "compare/comparison_grid.h"
#include "compare/pair_index.h"
#include "raceday/day_context.h"
#include "results/appraisal_extract.h"
#include "results/appraisal_paint.h"
#include "shell/code_tables.h"
#include "shell/code_tables_format.h"
#include "store/records.h"

namespace sorvane {
namespace {

// A runner of the selected race as the pair loop takes it.
struct Runner {
    std::string name;    // trimmed, without full-width blanks
    std::string weight;  // "54.5"
    std::string blood;
    enum class File { NotRead, Read, Missing } file = File::NotRead;
    AppraisalHorse horse;
};

// The runner's file, read the first time a pair needs it; a missing one is reported once.
bool EnsureRuns(DayContext& sh, Runner& r, const std::string& key, const RunPeriod& period,
                const AppraisalTrack& track) {
    if (r.file == Runner::File::NotRead) {
        if (r.horse.runs.Load(sh.folder(), r.blood, period)) {
            r.horse.Prepare(track);
            r.file = Runner::File::Read;
        } else {
            r.file = Runner::File::Missing;
            ReportMissingPastRuns(sh, key);
        }
    }
    return r.file == Runner::File::Read;
}

// The pick of the pair on the main window, as the comparison reads it.
void PickPair(DayContext& sh, const Runner& a, const Runner& b) {
    MainFormState& m = sh.main();
    m.edit1 = a.name;
    m.kinryoALabel = a.weight;
    sh.day().horseIdA = a.blood;
    m.edit2 = b.name;
    m.kinryoBLabel = b.weight;
    sh.day().horseIdB = b.blood;
}

// Holds the button disabled while the appraisal runs: the events let through between pairs
// must not start a second one inside it.
class ButtonHold {
  public:
    explicit ButtonHold(MainFormState& m) : m_(m) { m_.kanteBtnEnabled = false; }
    ~ButtonHold() { m_.kanteBtnEnabled = true; }
    ButtonHold(const ButtonHold&) = delete;
    ButtonHold& operator=(const ButtonHold&) = delete;

  private:
    MainFormState& m_;
};

}  // namespace

void KanteBtn(DayContext& sh) {
    static const std::string appraisalTab = Sj("検証");
    MainFormState& m = sh.main();
    if (!m.kanteBtnEnabled) return;
    ButtonHold hold(m);
    RaceDay& day = sh.day();
    const int race = day.currentRace;
    const int n = day.RegisteredRunners(race);
    RaRecord raceRecord(day.raceTable.At(race));
    AppraisalTrack track;
    track.surface = TrackSurfaceShort(raceRecord.TrackSurfaceCode()).substr(0, 2);
    track.distance = raceRecord.Distance();
    const RunPeriod period = RunPeriodOf(sh);

    std::vector<std::unique_ptr<Runner>> runners;
    for (int k = 0; k < n; ++k) {
        SeRecord se(day.runnerTable.At(race, k));
        auto r = std::make_unique<Runner>();
        r->name = std::string(TrimBlanks(StripFullWidthBlanks(se.HorseName())));
        r->weight = WeightCell(se.CarriedWeightText());
        r->blood = std::string(se.BloodNumber());
        runners.push_back(std::move(r));
    }

    std::vector<PairInstance> instances;
    // The last pair compared, shown in the comparison grid at the end.
    struct Shown {
        int a = -1, b = -1;
        PairSides sides;
    };
    std::optional<Shown> last;
    for (int a = 0; a + 1 < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            Runner& ra = *runners[static_cast<size_t>(a)];
            Runner& rb = *runners[static_cast<size_t>(b)];
            PickPair(sh, ra, rb);
            PairSides sides;
            if (ReadPairSides(sh, sides, false) && EnsureRuns(sh, ra, sides.keyA, period, track) &&
                EnsureRuns(sh, rb, sides.keyB, period, track)) {
                PairInstances(ra.horse.runs, rb.horse.runs, sides, instances);
                if (std::optional<AdoptionKey> best =
                        AdoptInstance(ra.horse, rb.horse, a + 1, b + 1, instances)) {
                    // The adopted row and pair as its key text names them.
                    const std::optional<KeyTail> tail = ReadKeyTail(AdoptionKeyText(*best));
                    if (tail && tail->row >= 1 && tail->row <= static_cast<int>(instances.size()))
                        PutAdoptedRow(m, sides, ra.horse.runs, rb.horse.runs,
                                      instances[static_cast<size_t>(tail->row - 1)], *tail);
                }
                last = Shown{a, b, sides};
            }
            sh.ui().ProcessEvents();
            // Another race selected meanwhile has emptied the grids for itself.
            if (day.currentRace != race) return;
        }
    }
    if (last) {
        const AppraisalHorse& ha = runners[static_cast<size_t>(last->a)]->horse;
        const AppraisalHorse& hb = runners[static_cast<size_t>(last->b)]->horse;
        PairInstances(ha.runs, hb.runs, last->sides, instances);
        ShowPairComparison(sh, last->sides, ha.runs, hb.runs, instances);
    }
    StyleAdoptedHeading(m.stringGrid9);
    m.activeTab = appraisalTab;
}

void CopyAdoptedData(DayContext& sh) {
    sh.platform().SetClipboardText(ClipboardText(sh.main().stringGrid9));
}

void CopyMatrix(DayContext& sh) {
    sh.platform().SetClipboardText(ClipboardText(sh.main().stringGrid10));
}

}  // namespace sorvane
