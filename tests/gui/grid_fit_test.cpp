// Every cell of the main window's grids shows its whole text: a generated season is acquired
// through the feed link, a day with a full field of 18 is loaded, and each cell's lines are
// measured with the view's fonts against the cell they are drawn in. Screenshots of the entry
// tables are saved for a look. A small grid shows that columns and rows follow the content.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <tuple>

#include "app/app_shell.h"
#include "cell_layout.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "grid_view.h"
#include "gui_season.h"
#include "gui_session.h"
#include "temp_dir.h"

namespace sorvane::testing {
namespace {

// What does not fit, one line per cell: grid, column, row, text and the sizes.
std::string Describe(const GridView* v, int col, int row, const QString& text, int need, int have,
                     const char* what) {
    char sizes[80];
    std::snprintf(sizes, sizeof sizes, " %s needs %d, has %d", what, need, have);
    return v->objectName().toStdString() + " col " + std::to_string(col) + " row " +
           std::to_string(row) + " \"" + text.toStdString() + "\"" + sizes;
}

QFont RoleFont(const QVariant& role, const QFont& base) {
    return role.isValid() ? role.value<QFont>().resolve(base) : base;
}

// Measures every cell of the view, heading included, as the delegate and the header draw it:
// one-line text inside the item margins on both sides; a tall cell's lines from 1 pixel inside
// its top-left corner, each run at its place or after the run before it, each line one text
// height below the previous plus its gap, above the bottom rule. Cells are drawn one grid line
// smaller than their sections.
std::vector<std::string> Misfits(const GridView* v) {
    std::vector<std::string> out;
    const GridModel* m = v->gridModel();
    const int grid = v->showGrid() ? 1 : 0;
    const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    const QHeaderView* header = v->horizontalHeader();
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < m->columnCount(); ++c) {
        const int width = v->columnWidth(c) - grid;
        const QString heading = m->headerData(c, Qt::Horizontal).toString();
        if (m->headerRows() > 0 && !heading.isEmpty()) {
            const QString& text = heading;
            const QFontMetrics fm(
                RoleFont(m->headerData(c, Qt::Horizontal, Qt::FontRole), header->font()));
            const int need = fm.horizontalAdvance(text) + 2 * headerMargin;
            if (need > v->columnWidth(c))
                out.push_back(Describe(v, c, 0, text, need, v->columnWidth(c), "width"));
            if (fm.height() > header->height())
                out.push_back(Describe(v, c, 0, text, fm.height(), header->height(), "height"));
        }
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, c);
            const int height = v->rowHeight(r) - grid;
            const int gridRow = m->gridRow(r);
            const std::vector<GridModel::ShownLine>* lines = m->linesAt(i);
            if (!lines) {
                const QString text = i.data().toString();
                if (text.isEmpty()) continue;
                const QFontMetrics fm(RoleFont(i.data(Qt::FontRole), v->font()));
                const int need = fm.horizontalAdvance(text) + 2 * margin;
                if (need > width)
                    out.push_back(Describe(v, c, gridRow, text, need, width, "width"));
                if (fm.lineSpacing() > height)
                    out.push_back(
                        Describe(v, c, gridRow, text, fm.lineSpacing(), height, "height"));
                continue;
            }
            const int rule = i.data(GridModel::BottomRuleRole).toBool() ? 1 : 0;
            int y = 1;
            int previous = 0;
            for (const GridModel::ShownLine& line : *lines) {
                y += previous + line.gap;
                int right = 0;
                int tallest = 0;
                QString text;
                for (const GridModel::ShownRun& run : line.runs) {
                    QFont f = v->font();
                    if (run.pointSize > 0) f.setPointSize(run.pointSize);
                    f.setBold(run.bold);
                    const QFontMetrics fm(f);
                    right = std::max(right, run.x) + fm.horizontalAdvance(run.text);
                    tallest = std::max(tallest, fm.height());
                    text += run.text;
                }
                if (tallest == 0) tallest = QFontMetrics(v->font()).height();
                if (1 + right > width)
                    out.push_back(Describe(v, c, gridRow, text, 1 + right, width, "width"));
                if (y + tallest > height - rule)
                    out.push_back(
                        Describe(v, c, gridRow, text, y + tallest, height - rule, "height"));
                previous = tallest;
            }
        }
    }
    return out;
}

QString ShotDir() {
    const QString dir = QString::fromUtf8(SORVANE_GUI_SHOT_DIR);
    QDir().mkpath(dir);
    return dir;
}

void Save(QWidget* w, const char* name) {
    const QString path = ShotDir() + QLatin1Char('/') + QString::fromUtf8(name);
    EXPECT_TRUE(w->grab().save(path, "PNG")) << path.toStdString();
    std::printf("screenshot: %s\n", path.toStdString().c_str());
}

class GridFitFullRace : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        AcquireSeason(dir_->path() / "feed", dir_->path() / "home");
    }
    static void TearDownTestSuite() { delete dir_; }

    void SetUp() override {
        s = std::make_unique<GuiSession>(dir_->path() / "home");
        ASSERT_TRUE(s->Start());
        s->window->resize(1600, 1000);
    }

    // Of the races of 18 runners, selects the one whose horses have the most past runs, so that
    // every table is as full as a day gets.
    bool SelectFullRace() {
        auto* combo = s->Widget<QComboBox>("DateCombo");
        auto load = [&](int date) {
            combo->setCurrentIndex(date);
            emit combo->activated(date);
            QCoreApplication::processEvents();
        };
        int bestDate = -1, bestRace = -1, most = -1;
        for (int d = 0; d < combo->count(); ++d) {
            load(d);
            const RaceDay& day = s->shell.day();
            for (int race = 0; race < day.raceCount; ++race) {
                if (day.RegisteredRunners(race) != 18) continue;
                int runs = 0;
                for (int h = 0; h < 18; ++h) runs += day.pastRunTable.Count(race, h);
                if (runs > most) std::tie(bestDate, bestRace, most) = std::tie(d, race, runs);
            }
        }
        if (bestDate < 0) return false;
        load(bestDate);
        s->Widget<QListWidget>("DatList")->setCurrentRow(bestRace);
        QCoreApplication::processEvents();
        std::printf("race %d of %s, %d past runs\n", bestRace + 1,
                    combo->currentText().toStdString().c_str(), most);
        return s->shell.day().currentRace == bestRace;
    }

    static TempDir* dir_;
    std::unique_ptr<GuiSession> s;
};

TempDir* GridFitFullRace::dir_ = nullptr;

TEST_F(GridFitFullRace, EveryCellOfTheMainWindowShowsItsWholeText) {
    ASSERT_TRUE(SelectFullRace());
    auto* entry = s->Widget<GridView>("StringGrid4");
    auto* detail = s->Widget<GridView>("StringGrid5");
    ASSERT_EQ(entry->gridModel()->rowCount(), 18);
    ASSERT_EQ(detail->gridModel()->rowCount(), 18);

    // Columns that the generated day is known to fill: the odds and the apprentice label.
    const GridModel* m = entry->gridModel();
    int odds = 0;
    for (int r = 0; r < m->rowCount(); ++r)
        odds += m->index(r, 19).data().toString().contains(QLatin1Char('.'));
    EXPECT_GT(odds, 0);

    s->Widget<QTabWidget>("PageControl5")->setCurrentIndex(0);
    QCoreApplication::processEvents();
    Save(entry, "entry_table.png");
    s->Widget<QTabWidget>("PageControl5")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    Save(detail, "detail_table.png");

    for (GridView* v : s->window->findChildren<GridView*>()) {
        const std::vector<std::string> misfits = Misfits(v);
        EXPECT_TRUE(misfits.empty())
            << misfits.size() << " cells do not fit, the first: " << misfits.front();
        EXPECT_EQ(v->textElideMode(), Qt::ElideNone) << v->objectName().toStdString();
    }
    // The design's widths stay the least widths; the widened columns are listed for a look.
    for (const GridView* v : {entry, detail}) {
        const Grid& g = v->gridModel()->grid();
        std::string widened;
        for (int c = 0; c < g.ColCount(); ++c) {
            EXPECT_GE(v->columnWidth(c), g.ColWidth(c)) << c;
            if (v->columnWidth(c) > g.ColWidth(c) && widened.size() < 600)
                widened += " " + std::to_string(c) + ":" + std::to_string(g.ColWidth(c)) + "->" +
                           std::to_string(v->columnWidth(c));
        }
        std::printf("%s widened:%s; rows %d..%d high\n", v->objectName().toStdString().c_str(),
                    widened.c_str(), v->rowHeight(0), v->rowHeight(17));
    }
}

// A lone grid: a column widens for a long text and goes back to its design width when the text
// is short again; a tall cell's row grows to hold its lines; a font change measures afresh.
TEST(GridFit, ColumnsAndRowsFollowTheContent) {
    Grid g("G", 3, 3);
    g.SetFixed(0, 1);
    for (int c = 0; c < 3; ++c) g.SetColWidth(c, 20);
    g.SetText(0, 0, "A");
    GridView v(g);
    EXPECT_EQ(v.columnWidth(0), 20);
    EXPECT_EQ(v.rowHeight(0), 18);

    g.SetText(1, 1, "1432.7");
    v.refresh();
    const int wide = v.columnWidth(1);
    EXPECT_GT(wide, 20);
    EXPECT_TRUE(Misfits(&v).empty());

    // A heading wider than its column widens it too.
    g.SetText(2, 0, "Heading of some length");
    v.refresh();
    EXPECT_GT(v.columnWidth(2), 100);

    g.SetText(1, 1, "1");
    g.SetLines(0, 2,
               {TextLine{{TextRun{"first", 0, 8}}}, TextLine{{TextRun{"second", 0, 8}}},
                TextLine{{TextRun{"left", 0, 8}, TextRun{"pushed right", 4, 10, true}}},
                TextLine{{TextRun{"last", 0, 8}}, 3}});
    v.refresh();
    EXPECT_EQ(v.columnWidth(1), 20);
    EXPECT_GT(v.rowHeight(1), 18);
    EXPECT_TRUE(Misfits(&v).empty()) << Misfits(&v).front();
    // The run placed at 4 pixels follows the text before it instead of covering it.
    RunFonts fonts(v.font());
    const TallCellLayout layout =
        LayOutTallCell(*v.gridModel()->linesAt(v.gridModel()->index(1, 0)), fonts);
    ASSERT_EQ(layout.runs.size(), 5u);
    const PlacedRun& left = layout.runs[2];
    EXPECT_GT(layout.runs[3].x, left.x + left.font->metrics.horizontalAdvance(left.run->text));

    QFont big = v.font();
    big.setPointSize(big.pointSize() * 2);
    v.setFont(big);
    EXPECT_GT(v.columnWidth(2), wide);
    EXPECT_TRUE(Misfits(&v).empty()) << Misfits(&v).front();
}

}  // namespace
}  // namespace sorvane::testing
