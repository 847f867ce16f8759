// Construction of the main window's areas, menu and grids, and its general commands.
#include "main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "all_print_form.h"
#include "all_race_controls.h"
#include "amount_form.h"
#include "app/kaime_actions.h"
#include "app/print_chain.h"
#include "app/vote_chain.h"
#include "appraisal_controls.h"
#include "backtest_form.h"
#include "data_span_form.h"
#include "entry_grid_hooks.h"
#include "get_data_form.h"
#include "grid_view.h"
#include "hit_list_controls.h"
#include "kaime_window.h"
#include "live_controls.h"
#include "qt_text.h"
#include "tally_controls.h"
#include "two_horse_bar.h"
#include "unprocessed_days_form.h"
#include "user_kaime_form.h"
#include "zandaka_form.h"

namespace {

// Every caption in this file is a UTF-8 literal in the source and goes through this conversion.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The object name matters: other controls find buttons by it, as LiveControls does with
// "SokuhoOddsBtn". The hint serves as both tooltip and status tip, so it also appears in the
// status line.
QPushButton* Button(QWidget* parent, const char* name, const char* caption,
                    const char* hint = nullptr) {
    auto* b = new QPushButton(U(caption), parent);
    if (name) b->setObjectName(U(name));
    if (hint) {
        b->setToolTip(U(hint));
        b->setStatusTip(U(hint));
    }
    return b;
}

QToolButton* SpeedButton(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QToolButton(parent);
    b->setText(U(caption));
    if (name) b->setObjectName(U(name));
    return b;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption = "") {
    auto* l = new QLabel(U(caption), parent);
    if (name) l->setObjectName(U(name));
    return l;
}

// Entries created here without a connect, such as "N1O1", "T2" and "O1", are connected by name in
// LiveControls.
QAction* Item(QMenu* menu, const char* name, const char* caption, const char* hint = nullptr) {
    QAction* a = menu->addAction(U(caption));
    if (name) a->setObjectName(U(name));
    if (hint) a->setStatusTip(U(hint));
    return a;
}

// Converts each Shift JIS item to a QString; syncFromState compares these lists with the ones last
// shown.
QStringList QtList(const std::vector<std::string>& sjisItems) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(sjisItems.size()));
    for (const std::string& s : sjisItems) list << QtFromSjis(s);
    return list;
}

}  // namespace

// The menu, top bar, day panel and pages are built first, because the controls created afterwards
// look up their widgets by object name.
MainWindow::MainWindow(sorvane::AppShell& shell, QWidget* parent)
    : QMainWindow(parent), shell_(shell) {
    setObjectName(QStringLiteral("MainForm"));
    BuildMenu();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    column->addWidget(BuildTopBar());
    auto* body = new QHBoxLayout;
    body->setSpacing(2);
    body->addWidget(BuildDayPanel());
    // Stretch 1 gives the pages all the width the fixed 200-pixel day panel leaves over.
    body->addWidget(BuildPages(), 1);
    body->addStretch(0);
    column->addLayout(body, 1);
    // The window takes any stored size, as the original form did; what does not fit is cut.
    central->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setCentralWidget(central);
    statusBar();  // the status line; hints of buttons and menu entries show there

    // Runs after BuildPages, once the entry grids exist.
    HookEntryGrids(*this, shell_);
    BuildRaceDayControls();
    // allRace_ and tally_ are kept as members because syncFromState calls them; the two unnamed
    // controls are reached only through window ownership.
    allRace_ = new AllRaceControls(*this, shell_);
    tally_ = new TallyControls(*this, shell_);
    new HitListControls(*this, shell_);  // owned by the window
    new LiveControls(*this, shell_);     // owned by the window
    // Created before the final syncFromState, so the first sync already reaches the bet window.
    kaimeWindow_ = new KaimeWindow(shell_, this);
    if (auto* kaime = findChild<QPushButton*>(QStringLiteral("KaimeGamenBtn")))
        connect(kaime, &QPushButton::clicked, this, [this] {
            // The core command runs first; the bet window then shows the new state and is brought
            // to the front.
            sorvane::KaimeGamenBtn(shell_);
            kaimeWindow_->syncFromState();
            kaimeWindow_->raise();
        });
    // The stored place is applied before the first sync of the state.
    placeFrom(shell_.main().place);
    syncFromState();
}

void MainWindow::BuildMenu() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(U("ﾌｧｲﾙ(&F)"));
    connect(Item(file, "N21", "未処理データの読込(&R)"), &QAction::triggered, this,
            &MainWindow::openUnprocessedDays);
    Item(file, "T4", "時系列オッズより取得(&T)");
    Item(file, "N1O1", "1日分の全オッズを一括取得(&O)");
    connect(Item(file, "BacktestItem", "バックテスト(&B)...",
                 "過去の開催日で買い目設定の成績を検証します"),
            &QAction::triggered, this, &MainWindow::openBacktest);
    connect(Item(file, "PrintItem", "印刷(&P)..."), &QAction::triggered, this,
            &MainWindow::openPrintPreview);
    // The core writes the PDF, and the window then shows any state the export changed.
    connect(Item(file, "PdfItem", "PDF出力(&F)..."), &QAction::triggered, this, [this] {
        sorvane::ExportDayPdf(shell_);
        syncFromState();
    });
    file->addSeparator();
    connect(Item(file, "FileExitItem", "終了(&X)"), &QAction::triggered, this, &QWidget::close);

    QMenu* user = bar->addMenu(U("ﾕｰｻﾞｰ指定(&U)"));
    connect(Item(user, "UserKaimeItem", "買い目候補馬設定(&K)",
                 "買い目を構築するための軸馬・ヒモ馬を設定します"),
            &QAction::triggered, this, &MainWindow::openUserKaimeForm);
    Item(user, "O1", "オッズシキイ値設定(&O)",
         "人気上位馬の逆順位を付ける際ｵｯｽﾞでの足切り値を指定します");
    connect(Item(user, "DataSpanItem", "過去走データ利用範囲指定(&S)"), &QAction::triggered, this,
            [this] {
                DataSpanSetForm form(shell_, this);
                form.exec();
            });
    Item(user, "T2", "データ自動取得時刻設定(&T)");
    connect(Item(user, "AmountItem", "投資金額設定"), &QAction::triggered, this,
            &MainWindow::openAmountForm);

    QMenu* options = bar->addMenu(U("ｵﾌﾟｼｮﾝ(&O)"));
    // Kept as members so syncFromState can set the check mark from the core's flag, overriding the
    // check that Qt toggled by itself.
    n9_ = Item(options, "N9", "データ読込時過去走の日付を無視する(&I)");
    n9_->setCheckable(true);
    connect(n9_, &QAction::triggered, this, [this] {
        shell_.ToggleIgnoreDates();
        syncFromState();
    });
    n19_ = Item(options, "N19", "データ読込後直ちに全レース比較を行う(&C)");
    n19_->setCheckable(true);
    connect(n19_, &QAction::triggered, this, [this] {
        shell_.ToggleCompareAll();
        syncFromState();
    });
    options->addSeparator();
    connect(Item(options, "ZandakaItem", "楽天競馬残高情報"), &QAction::triggered, this,
            &MainWindow::showBalance);
    connect(Item(options, "DepositItem", "楽天競馬入金"), &QAction::triggered, this,
            [this] { sorvane::RakutenDepositCmd(shell_); });
    connect(Item(options, "SwitchAccountItem", "楽天口座切替"), &QAction::triggered, this,
            [this] { sorvane::RakutenSwitchAccount(shell_); });
    connect(Item(options, "MyPageItem", "楽天競馬マイページ"), &QAction::triggered, this,
            [this] { sorvane::OpenMemberPage(shell_); });

    QMenu* folders = bar->addMenu(U("ﾌｫﾙﾀﾞ指定(&D)"));
    Item(folders, "T3", "時系列ｵｯｽﾞﾌｫﾙﾀﾞ指定(&T)");

    QMenu* help = bar->addMenu(U("ﾍﾙﾌﾟ(&H)"));
    connect(Item(help, "HelpContentsItem", "使用解説書"), &QAction::triggered, this,
            [this] { shell_.OpenManual(); });
}

QWidget* MainWindow::BuildTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    dateCombo_ = new QComboBox(bar);
    dateCombo_->setObjectName(QStringLiteral("DateCombo"));
    // Keeps room for at least 14 characters of a date entry.
    dateCombo_->setMinimumContentsLength(14);
    row->addWidget(dateCombo_);

    QPushButton* jv = Button(bar, "JVBtn", "データ取得");
    connect(jv, &QPushButton::clicked, this, &MainWindow::openAcquisitionWindow);
    row->addWidget(jv);
    row->addWidget(Button(bar, "CompareAllRaceBtn", "全ﾚｰｽ比較", "全レースにわたって比較します"));
    row->addWidget(Button(bar, "SokuhoOddsBtn", "速報ｵｯｽﾞ", "速報オッズを取得します"));
    row->addWidget(Button(bar, "KekkaGetBtn", "結果情報", "レース結果データを取得します"));
    row->addWidget(Button(bar, "NextRaceBtn", "直前ﾚｰｽ"));

    QToolButton* f = SpeedButton(bar, "SpeedButton8", "F");
    // The panel is not hidden here: the core flips panel4Visible, and syncFromState applies it.
    connect(f, &QToolButton::clicked, this, [this] {
        shell_.ToggleDayPanel();
        syncFromState();
    });
    row->addWidget(f);

    bashoLabel_ = Label(bar, "BashoLabel");
    raceLabel_ = Label(bar, "RaceLabel");
    restTimeLabel_ = Label(bar, "RestTimeLabel");
    // Room for the whole countdown, which the row would otherwise squeeze.
    restTimeLabel_->setMinimumWidth(
        restTimeLabel_->fontMetrics().horizontalAdvance(U("発走までの残り時間：00:00:00")) + 8);
    row->addWidget(bashoLabel_);
    row->addWidget(raceLabel_);
    row->addWidget(restTimeLabel_);
    row->addStretch(1);

    // Both are shown or hidden by the core's flags in syncFromState.
    tekiAnaBtn_ = Button(bar, "TekiAnaBtn", "的中");
    tekiAnaBtn2_ = Button(bar, "TekiAnaBtn2", "穴的中");
    row->addWidget(tekiAnaBtn_);
    row->addWidget(tekiAnaBtn2_);
    return bar;
}

QWidget* MainWindow::BuildDayPanel() {
    panel4_ = new QWidget(this);
    panel4_->setObjectName(QStringLiteral("Panel4"));
    panel4_->setFixedWidth(200);
    auto* col = new QVBoxLayout(panel4_);
    col->setContentsMargins(0, 0, 0, 0);
    datList_ = new QListWidget(panel4_);
    datList_->setObjectName(QStringLiteral("DatList"));
    col->addWidget(datList_, 1);
    dlLabel_ = Label(panel4_, "DLlabel");
    dlLabel_->setWordWrap(true);
    col->addWidget(dlLabel_);
    return panel4_;
}

// Each view is registered in grids_, so every grid is refreshed on each sync; it has no parent
// until a tab or layout takes it.
GridView* MainWindow::AddGrid(sorvane::Grid& grid) {
    auto* view = new GridView(grid);
    grids_.push_back(view);
    return view;
}

QWidget* MainWindow::BuildPages() {
    pageControl5_ = new QTabWidget(this);
    pageControl5_->setObjectName(QStringLiteral("PageControl5"));
    sorvane::MainFormState& m = shell_.main();

    pageControl5_->addTab(BuildAnalysisTab(), U("分析表"));
    pageControl5_->addTab(AddGrid(m.stringGrid5), U("出馬表(詳細)"));

    // The payouts of the selected race, filled by the race selection.
    pageControl5_->addTab(AddGrid(m.resultGrid), U("レース結果"));

    pageControl5_->addTab(BuildTallyTab(), U("検証資料"));
    return pageControl5_;
}

QWidget* MainWindow::BuildAnalysisTab() {
    sorvane::MainFormState& m = shell_.main();
    auto* tab = new QWidget;
    auto* col = new QVBoxLayout(tab);
    col->setContentsMargins(0, 0, 0, 0);

    pageControl6_ = new QTabWidget(tab);
    pageControl6_->setObjectName(QStringLiteral("PageControl6"));
    pageControl6_->addTab(BuildEntryTab(), U("出馬表"));
    GridView* stringGrid6 = AddGrid(m.stringGrid6);
    pageControl6_->addTab(stringGrid6, U("２頭比較"));
    pageControl6_->addTab(AddGrid(m.stringGrid7), U("比較詳細表"));
    pageControl6_->addTab(AddGrid(m.stringGrid8), U("比較勝敗表"));
    pageControl6_->addTab(BuildVerificationTab(), U("検証"));
    col->addWidget(pageControl6_, 1);
    // The tab shown follows activeTab when the core changes it; the user's choice goes back.
    connect(pageControl6_, &QTabWidget::currentChanged, this, [this](int i) {
        shell_.main().activeTab = SjisFromQt(pageControl6_->tabText(i));
        shownTab_ = shell_.main().activeTab;
    });

    // The two-horse comparison bar: the picked horses, their carried weights and points.
    twoHorseBar_ = new TwoHorseBar(
        shell_, [this] { syncFromState(); }, tab);
    // The context menu is attached to the two-horse comparison grid created just above.
    twoHorseBar_->attachGridMenu(stringGrid6);
    col->addWidget(twoHorseBar_);
    return tab;
}

QWidget* MainWindow::BuildEntryTab() {
    auto* tab = new QWidget;
    auto* col = new QVBoxLayout(tab);
    col->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QWidget(tab);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 0, 2, 0);
    row->addWidget(Button(bar, "KaimeGamenBtn", "買い目画面"));
    // One "全"/"CL" pair for each of the three mark columns (◎ 〇 ▲).
    static const char* const kAll[] = {"AllCkBtn1", "AllCkBtn2", "AllCkBtn3"};
    static const char* const kClear[] = {"AllDlBtn1", "AllDlBtn2", "AllDlBtn3"};
    for (int i = 0; i < 3; ++i) {
        row->addWidget(SpeedButton(bar, kAll[i], "全"));
        row->addWidget(SpeedButton(bar, kClear[i], "CL"));
    }

    auto* sort = new QGroupBox(U("並べ替え"), bar);
    auto* sortRow = new QHBoxLayout(sort);
    sortRow->setContentsMargins(2, 0, 2, 0);
    // Exclusive, so checking one sort button unchecks the previous one.
    auto* sortGroup = new QButtonGroup(sort);
    sortGroup->setExclusive(true);
    static const char* const kSort[][2] = {
        {"SpeedButton14", "馬番"},    {"SpeedButton15", "勝数"},   {"SpeedButton16", "着順"},
        {"SpeedButton17", "負数"},    {"SpeedButton18", "勝率"},   {"SpeedButton20", "勝ﾎﾟｲﾝﾄ"},
        {"SpeedButton31", "負ﾎﾟｲﾝﾄ"}, {"SpeedButton32", "Pt勝率"}, {"SpeedButton33", "ｵｯｽﾞ順位"}};
    for (const auto& s : kSort) {
        QToolButton* b = SpeedButton(sort, s[0], s[1]);
        b->setCheckable(true);
        sortGroup->addButton(b);
        sortRow->addWidget(b);
    }
    row->addWidget(sort);
    row->addStretch(1);
    row->addWidget(Label(bar, "TFWtimeLabel"));
    col->addWidget(bar);

    col->addWidget(AddGrid(shell_.main().stringGrid4), 1);
    return tab;
}

QWidget* MainWindow::BuildVerificationTab() {
    tabSheet6_ = new QWidget;
    tabSheet6_->setObjectName(QStringLiteral("TabSheet6"));
    auto* col = new QVBoxLayout(tabSheet6_);
    col->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QTabWidget(tabSheet6_);
    GridView* adopted = AddGrid(shell_.main().stringGrid9);
    pages->addTab(adopted, U("採用データ"));

    auto* matrix = new QWidget;
    auto* matrixCol = new QVBoxLayout(matrix);
    matrixCol->setContentsMargins(0, 0, 0, 0);
    auto* matrixBar = new QHBoxLayout;
    QPushButton* kante = Button(matrix, "KanteBtn", "集計");
    matrixBar->addWidget(kante);
    matrixBar->addStretch(1);
    matrixCol->addLayout(matrixBar);
    GridView* matrixGrid = AddGrid(shell_.main().stringGrid10);
    matrixCol->addWidget(matrixGrid, 1);
    pages->addTab(matrix, U("マトリクス表"));
    // AppraisalControls gets the "集計" button and both grids of this tab, plus a callback that
    // refreshes the window.
    appraisal_ = new AppraisalControls(
        shell_, kante, adopted, matrixGrid, [this] { syncFromState(); }, this);

    col->addWidget(pages);
    return tabSheet6_;
}

QWidget* MainWindow::BuildTallyTab() {
    auto* tab = new QWidget;
    auto* col = new QVBoxLayout(tab);
    col->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->addWidget(Button(tab, "ShukeiDayBtn", "集計"));
    bar->addWidget(Button(tab, "ClipBtn2", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ"));
    bar->addWidget(Button(tab, "TallyCsvBtn", "CSVファイル"));
    bar->addStretch(1);
    col->addLayout(bar);
    col->addWidget(AddGrid(shell_.main().stringGrid3), 1);
    return tab;
}

void MainWindow::syncFromState() {
    const sorvane::MainFormState& m = shell_.main();
    setWindowTitle(QtFromSjis(m.caption));
    n9_->setChecked(m.n9Checked);
    n19_->setChecked(m.n19Checked);
    panel4_->setVisible(m.panel4Visible);
    pageControl5_->setVisible(m.pageControl5Visible);
    tekiAnaBtn_->setVisible(m.tekiAnaBtnVisible);
    tekiAnaBtn2_->setVisible(m.tekiAnaBtn2Visible);
    // Looks up the tab's current index, because tab indices can differ from build order.
    pageControl6_->setTabVisible(pageControl6_->indexOf(tabSheet6_), m.tabSheet6Visible);

    bashoLabel_->setText(QtFromSjis(m.bashoLabel));
    raceLabel_->setText(QtFromSjis(m.raceLabel));
    restTimeLabel_->setText(QtFromSjis(m.restTimeLabel));
    dlLabel_->setText(QtFromSjis(m.dlLabel));
    const QString hint = QtFromSjis(m.statusHint);
    // The message is shown only when the hint text changed, so a hover hint from a button or menu
    // entry is not overwritten on every sync.
    if (hint != shownHint_) {
        shownHint_ = hint;
        statusBar()->showMessage(hint);
    }

    // Lists are rebuilt only when their items changed, so a selection the user is making is
    // not disturbed; the selection follows the state.
    const QStringList dates = QtList(m.dateComboItems);
    {
        // Signals are blocked so that clearing, refilling and selecting here are not reported as
        // the user's choice.
        QSignalBlocker block(dateCombo_);
        if (dates != shownDates_) {
            dateCombo_->clear();
            dateCombo_->addItems(dates);
            shownDates_ = dates;
        }
        // An index past the end clears the selection; for example, index 5 with 3 dates selects
        // nothing (-1).
        dateCombo_->setCurrentIndex(m.dateComboIndex < dates.size() ? m.dateComboIndex : -1);
    }
    const QStringList races = QtList(m.datListItems);
    {
        QSignalBlocker block(datList_);
        if (races != shownRaces_) {
            datList_->clear();
            datList_->addItems(races);
            shownRaces_ = races;
        }
        datList_->setCurrentRow(m.datListIndex < races.size() ? m.datListIndex : -1);
    }

    SyncRaceDay();
    if (allRace_) allRace_->syncFromState();
    if (tally_) tally_->syncFromState();
    // Tabs are matched by text, and if several match, the last one wins; the currentChanged slot
    // then writes the same text back.
    if (m.activeTab != shownTab_) {
        shownTab_ = m.activeTab;
        for (int i = 0; i < pageControl6_->count(); ++i)
            if (SjisFromQt(pageControl6_->tabText(i)) == m.activeTab)
                pageControl6_->setCurrentIndex(i);
    }
    twoHorseBar_->sync();
    if (appraisal_) appraisal_->sync();

    // Grids are redrawn last, after the controls above have synced.
    for (GridView* g : grids_) g->refresh();
    if (kaimeWindow_) kaimeWindow_->syncFromState();
}

sorvane::WindowPlace MainWindow::currentPlace() const {
    // When the window is maximized, minimized or full screen, the normal geometry is stored, so
    // the restored size is what is kept.
    const QRect r =
        (isMaximized() || isMinimized() || isFullScreen()) ? normalGeometry() : geometry();
    sorvane::WindowPlace p;
    p.top = r.y();
    p.left = r.x();
    p.width = r.width();
    p.height = r.height();
    return p;
}

void MainWindow::placeFrom(const sorvane::WindowPlace& place) {
    setGeometry(place.left, place.top, place.width, place.height);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The place is read while the window still has its geometry, before the close is accepted.
    shell_.Close(currentPlace());
    event->accept();
}

void MainWindow::openAcquisitionWindow() {
    {
        // exec() returns only once the window has closed, which it does only while no loop
        // of the acquisition runs; closing it rebuilds the date list in the shell.
        // The acquisition holds the link: the live day's timers leave it alone meanwhile.
        sorvane::LinkHold hold(shell_);
        // The hold lasts until the inner block ends, so the link is released before the window
        // syncs.
        GetDataForm form(shell_, shell_.runState(), this);
        form.exec();
    }
    syncFromState();
}

void MainWindow::showBalance() {
    sorvane::RakutenBalanceCmd(shell_, shell_.zandakaForm());
    // The core decides whether to show the balance; the form is created on first use and reused
    // after that.
    if (!shell_.zandakaForm().visible) return;
    if (!zandaka_) zandaka_ = new ZandakaForm(shell_, this);
    zandaka_->syncFromState();
    zandaka_->show();
    zandaka_->raise();
}

void MainWindow::openPrintPreview() {
    // When PrintAnalysis returns false, no preview opens and nothing is refreshed.
    if (!sorvane::PrintAnalysis(shell_)) return;
    AllPrintForm form(shell_, this);
    form.exec();
    syncFromState();
}

void MainWindow::openBacktest() {
    // Created once and kept, so later openings reuse the same form.
    if (!backtest_) backtest_ = new BacktestForm(shell_, this);
    backtest_->openForm();
}

void MainWindow::openUnprocessedDays() {
    // An empty optional means the core has nothing to offer, and no dialog opens.
    const std::optional<sorvane::UnprocessedDaysRequest> req = shell_.RequestUnprocessedDays();
    if (!req) return;
    // The callback lets the dialog refresh the window while it is open; one more sync follows once
    // it closes.
    UnprocessedDaysForm dialog(
        shell_, *req, [this] { syncFromState(); }, this);
    dialog.exec();
    syncFromState();
}

void MainWindow::openUserKaimeForm() {
    UserKaimeForm form(shell_, this);
    form.exec();
}

void MainWindow::openAmountForm() {
    AmountForm form(shell_, this);
    // The window is refreshed only when the dialog is accepted; cancelling leaves it as it was.
    if (form.exec() == QDialog::Accepted) syncFromState();
}

// The bet window is not part of this build yet; the button shows nothing.
