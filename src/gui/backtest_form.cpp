/*
 * Shows the shell's BacktestFormState as widgets and runs the backtest off the window's thread.
 * TakeFields copies the widgets into the state, the core's button functions check or change it,
 * and syncFromState repaints every widget from it, so the state is the only record between calls.
 * start hands RunBacktest to a QThread together with options_, which carry an atomic cancel flag
 * and a progress callback. Days begun and the thread's end come back as queued calls to OnDay and
 * OnRunEnded. A non-null thread_ means a run is going, and StopAndWait must join it before the
 * form is closed or destroyed.
 */
#include "backtest_form.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QThread>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "grid_view.h"
#include "qt_text.h"

namespace {

// The number holds the year above 10000, the month in the next two digits and the day in the last
// two. NumberOf packs a QDate back into the same form.
QDate DateOf(int yyyymmdd) { return QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100); }
int NumberOf(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// The text is converted from Shift-JIS; the label is parented, so Qt deletes it with the form.
QLabel* Caption(const std::string& sjis, QWidget* parent) {
    return new QLabel(QtFromSjis(sjis), parent);
}

// The view as large as its cells, so the whole table shows without scrolling.
void FitToCells(QTableView* v) {
    // The header lengths are the sums of the section sizes, plus the frame on both sides. A
    // header's own size counts only when it is shown. The scroll bars are switched off in the
    // constructor, so this fixed size must hold every cell.
    int width = 2 * v->frameWidth() + v->horizontalHeader()->length();
    int height = 2 * v->frameWidth() + v->verticalHeader()->length();
    if (v->verticalHeader()->isVisible()) width += v->verticalHeader()->width();
    if (v->horizontalHeader()->isVisible()) height += v->horizontalHeader()->height();
    v->setFixedSize(width, height);
}

}  // namespace

// The layouts go top to bottom: a two-column grid of captions and editors (row advances after each
// pair), a button row with the progress bar, then the grids beside the chart.
BacktestForm::BacktestForm(sorvane::AppShell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell) {
    setObjectName(QStringLiteral("BacktestForm"));
    const sorvane::BacktestFormTexts& t = sorvane::BacktestTexts();
    setWindowTitle(QtFromSjis(t.caption));

    auto* fields = new QGridLayout;
    int row = 0;
    fields->addWidget(Caption(t.rangeCaption, this), row, 0);
    auto* range = new QHBoxLayout;
    from_ = new QDateEdit(this);
    to_ = new QDateEdit(this);
    from_->setObjectName(QStringLiteral("FromDate"));
    to_->setObjectName(QStringLiteral("ToDate"));
    for (QDateEdit* e : {from_, to_}) {
        e->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        e->setCalendarPopup(true);
    }
    range->addWidget(from_);
    range->addWidget(Caption(t.rangeBetween, this));
    range->addWidget(to_);
    range->addStretch(1);
    fields->addLayout(range, row++, 1);

    fields->addWidget(Caption(t.setCaption, this), row, 0);
    set_ = new QComboBox(this);
    set_->setObjectName(QStringLiteral("SetCombo"));
    set_->setMinimumContentsLength(12);
    fields->addWidget(set_, row++, 1, Qt::AlignLeft);

    fields->addWidget(Caption(t.kindsCaption, this), row, 0);
    auto* kinds = new QHBoxLayout;
    // Checkbox k is kinds_[k] and matches s.kinds[k], so TakeFields and syncFromState can copy by
    // index.
    for (int k = 0; k < sorvane::kBetKinds; ++k) {
        auto* check =
            new QCheckBox(QtFromSjis(sorvane::BetKindName(static_cast<sorvane::BetKind>(k))), this);
        check->setObjectName(QStringLiteral("KindCheck%1").arg(k));
        kinds_[static_cast<size_t>(k)] = check;
        kinds->addWidget(check);
    }
    kinds->addStretch(1);
    fields->addLayout(kinds, row++, 1);

    fields->addWidget(Caption(t.modeCaption, this), row, 0);
    auto* money = new QHBoxLayout;
    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("ModeCombo"));
    // The item index is the HaibunMode value; syncFromState and TakeFields pass it as s.mode
    // unchanged.
    for (int m = 0; m < sorvane::kHaibunModes; ++m)
        mode_->addItem(QtFromSjis(sorvane::HaibunModeCaption(static_cast<sorvane::HaibunMode>(m))));
    money->addWidget(mode_);
    money->addSpacing(16);
    money->addWidget(Caption(t.amountCaption, this));
    amount_ = new QLineEdit(this);
    amount_->setObjectName(QStringLiteral("AmountEdit"));
    amount_->setMaxLength(8);
    amount_->setAlignment(Qt::AlignRight);
    // Wide enough for nine digits plus 12 pixels, so the eight characters allowed fit with room to
    // spare.
    amount_->setFixedWidth(amount_->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) +
                           12);
    money->addWidget(amount_);
    money->addWidget(Caption(t.yenUnit, this));
    money->addStretch(1);
    fields->addLayout(money, row++, 1);

    fields->addWidget(Caption(t.oddsCaption, this), row, 0);
    odds_ = new QComboBox(this);
    odds_->setObjectName(QStringLiteral("OddsCombo"));
    // syncFromState and TakeFields read index 1 as snapshots and any other index as none, so the
    // order of oddsChoices matters.
    for (const std::string& choice : t.oddsChoices) odds_->addItem(QtFromSjis(choice));
    fields->addWidget(odds_, row++, 1, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton(QtFromSjis(t.startButton), this);
    start_->setObjectName(QStringLiteral("StartBtn"));
    cancel_ = new QPushButton(QtFromSjis(t.cancelButton), this);
    cancel_->setObjectName(QStringLiteral("CancelBtn"));
    copy_ = new QPushButton(QtFromSjis(t.copyButton), this);
    copy_->setObjectName(QStringLiteral("CopyBtn"));
    auto* close = new QPushButton(QtFromSjis(t.closeButton), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    for (QPushButton* b : {start_, cancel_, copy_, close}) {
        // Without this, Enter in a field would press a dialog button such as Start.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("BacktestProgress"));
    progress_->setMinimumWidth(160);
    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("ProgressLabel"));
    buttons->addSpacing(16);
    buttons->addWidget(progress_);
    buttons->addWidget(progressText_, 1);

    auto* tables = new QWidget(this);
    auto* tableColumn = new QVBoxLayout(tables);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    // The grids show the state's figures and summary tables in place; syncFromState only refreshes
    // them.
    figures_ = new GridView(state().figures, tables);
    summary_ = new GridView(state().summary, tables);
    for (GridView* v : {figures_, summary_}) {
        v->setSelectionMode(QAbstractItemView::ContiguousSelection);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tableColumn->addWidget(v, 0, Qt::AlignLeft);
    }
    tableColumn->addStretch(1);

    // The chart has no parent; the QChartView takes ownership of it.
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chartView_ = new QChartView(chart, this);
    chartView_->setObjectName(QStringLiteral("BalanceChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(460, 320);

    auto* body = new QHBoxLayout;
    body->addWidget(tables, 0);
    body->addWidget(chartView_, 1);

    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addLayout(buttons);
    column->addLayout(body, 1);

    connect(start_, &QPushButton::clicked, this, &BacktestForm::start);
    connect(cancel_, &QPushButton::clicked, this, &BacktestForm::cancel);
    // The fields are taken first so that the copy uses what the user sees, with or without a run.
    connect(copy_, &QPushButton::clicked, this, [this] {
        TakeFields();
        sorvane::BacktestCopyBtn(shell_, state());
    });
    // Closing goes through closeEvent, which keeps the fields and stops a run.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(1180, 640);
}

// The thread's lambda writes result_ and reads options_ through this, so it must end before the
// members go.
BacktestForm::~BacktestForm() { StopAndWait(); }

// While a run goes, the core's lists are not reloaded, so the running state stays as it is. An
// open window is still raised and activated.
void BacktestForm::openForm() {
    if (!running()) sorvane::OpenBacktestForm(shell_, state());
    syncFromState();
    show();
    raise();
    activateWindow();
}

void BacktestForm::syncFromState() {
    const sorvane::BacktestFormState& s = state();
    // A first or last day of 0 counts as unknown, and a fixed wide range is used instead.
    const QDate low = s.firstDay ? DateOf(s.firstDay) : QDate(2000, 1, 1);
    const QDate high = s.lastDay ? DateOf(s.lastDay) : QDate(2099, 12, 31);
    // The lower bound also covers s.from, so a stored start before the first day is not clamped by
    // setDateRange.
    for (QDateEdit* e : {from_, to_}) e->setDateRange(std::min(low, DateOf(s.from)), high);
    from_->setDate(DateOf(s.from));
    to_->setDate(DateOf(s.to));
    // The list is rebuilt on every sync, which also drops any unsaved choice; this is why start,
    // copy and close call TakeFields first.
    set_->clear();
    for (const std::string& item : s.setItems) set_->addItem(QtFromSjis(item));
    set_->setCurrentIndex(s.setIndex);
    for (int k = 0; k < sorvane::kBetKinds; ++k)
        kinds_[static_cast<size_t>(k)]->setChecked(s.kinds[static_cast<size_t>(k)]);
    mode_->setCurrentIndex(s.mode);
    amount_->setText(QtFromSjis(s.amount));
    odds_->setCurrentIndex(s.snapshots ? 1 : 0);

    // During a run every input and the Start and Copy buttons are disabled. Cancel is enabled only
    // while running and not yet cancelling, so it can be pressed once.
    for (QWidget* w :
         std::initializer_list<QWidget*>{from_, to_, set_, mode_, amount_, odds_, start_, copy_})
        w->setEnabled(!s.running);
    for (QCheckBox* k : kinds_) k->setEnabled(!s.running);
    cancel_->setEnabled(s.running && !s.cancelling);
    // A range of 0 to 0 would make QProgressBar show its busy animation, so the maximum is at
    // least 1.
    progress_->setRange(0, std::max(1, s.progressMax));
    progress_->setValue(s.progressValue);
    progressText_->setText(QtFromSjis(s.progressText));
    for (GridView* v : {figures_, summary_}) {
        v->refresh();
        FitToCells(v);
    }
    // A redraw happens when a result appears or goes away, and on each sync while a result exists.
    // Without a result before or now, the empty chart is left alone.
    if (s.hasResult != chartShown_ || s.hasResult) ShowChart();
}

// The reverse of syncFromState. The amount is trimmed before the core checks it.
void BacktestForm::TakeFields() {
    sorvane::BacktestFormState& s = state();
    s.from = NumberOf(from_->date());
    s.to = NumberOf(to_->date());
    s.setIndex = set_->currentIndex();
    for (int k = 0; k < sorvane::kBetKinds; ++k)
        s.kinds[static_cast<size_t>(k)] = kinds_[static_cast<size_t>(k)]->isChecked();
    s.mode = mode_->currentIndex();
    s.amount = SjisFromQt(amount_->text().trimmed());
    s.snapshots = odds_->currentIndex() == 1;
}

// BacktestStartBtn checks the fields; an empty optional means they were refused, and the state
// carries what to show.
void BacktestForm::start() {
    if (running()) return;
    TakeFields();
    std::optional<sorvane::BacktestOptions> options = sorvane::BacktestStartBtn(shell_, state());
    if (!options) {
        syncFromState();
        return;
    }
    options_ = std::move(*options);
    // The flag is cleared before the thread exists, so a cancel from the last run cannot stop this
    // one at once.
    cancelFlag_.store(false);
    options_.cancel = &cancelFlag_;
    // From the run's thread: each day begun goes to the window's thread as a queued call, which
    // is dropped if the window is gone by then.
    options_.progress = [this](const std::string& stamp, int begun, int days) {
        // The text is converted on the run's thread, so the queued call captures a copied QString
        // and not the core's string.
        const QString day = QtFromSjis(stamp);
        QMetaObject::invokeMethod(
            this, [this, day, begun, days] { OnDay(day, begun, days); }, Qt::QueuedConnection);
    };
    // result_ is written only by the thread and read only in OnRunEnded after wait(), so the two
    // threads never touch it at once.
    result_.reset();
    thread_ = QThread::create([this] { result_ = sorvane::RunBacktest(shell_, options_); });
    // The end of this run only: a run already ended by a close leaves its call behind.
    QThread* run = thread_;
    connect(
        thread_, &QThread::finished, this,
        [this, run] {
            // StopAndWait may already have ended this run and cleared thread_, or started a later
            // thread; comparing with run drops the stale call.
            if (thread_ == run) OnRunEnded();
        },
        Qt::QueuedConnection);
    // thread_ is set before this sync, so running() is true and the fields are shown as disabled.
    thread_->start();
    syncFromState();
}

// The flag stops the run from beginning more days; the core records the cancelling, so Cancel is
// disabled again.
void BacktestForm::cancel() {
    if (!running()) return;
    cancelFlag_.store(true);
    sorvane::BacktestCancelBtn(state());
    syncFromState();
}

// Queued day calls can arrive after OnRunEnded has run; they are ignored then.
void BacktestForm::OnDay(const QString& stamp, int begun, int days) {
    if (!running()) return;
    sorvane::BacktestProgress(state(), SjisFromQt(stamp), begun, days);
    syncFromState();
}

// This also runs from StopAndWait, so a null thread_ means the run was already handed over. wait()
// joins the thread before it is deleted.
void BacktestForm::OnRunEnded() {
    if (!thread_) return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    // The core takes the result only when the run produced one; result_ is then cleared for the
    // next run.
    if (result_) sorvane::BacktestDone(state(), *result_, options_);
    result_.reset();
    syncFromState();
    emit finished();
}

// The flag makes the run stop after the days begun; the wait blocks the window's thread until they
// finish. The queued finished call left behind is dropped by the check in start.
void BacktestForm::StopAndWait() {
    if (!thread_) return;
    cancelFlag_.store(true);
    thread_->wait();
    OnRunEnded();
}

// While a run goes, the fields are disabled and still show what the run started with, so they are
// not taken again.
void BacktestForm::closeEvent(QCloseEvent* event) {
    // The fields as the user left them stay for the next opening.
    if (!running()) TakeFields();
    StopAndWait();
    QDialog::closeEvent(event);
}

// Series and axes are rebuilt from scratch on each call. removeAxis only detaches an axis, so it
// is deleted here.
void BacktestForm::ShowChart() {
    const sorvane::BacktestFormState& s = state();
    QChart* chart = chartView_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chartShown_ = s.hasResult;
    chart->setTitle(s.hasResult ? QtFromSjis(s.chartTitle) : QString());
    if (!s.hasResult || s.balance.empty()) return;

    auto* balance = new QLineSeries;
    balance->setName(QtFromSjis(s.balanceLegend));
    // Point markers are drawn only when there are at most 40 balances.
    balance->setPointsVisible(s.balance.size() <= 40);
    // low and high start at 0, so the yen axis always includes zero.
    int64_t low = 0;
    int64_t high = 0;
    for (const sorvane::BacktestBalancePoint& p : s.balance) {
        balance->append(p.day, static_cast<double>(p.balance));
        low = std::min(low, p.balance);
        high = std::max(high, p.balance);
    }
    balance->setPen(QPen(QColor(0x1f, 0x5f, 0xbf), 2));
    chart->addSeries(balance);

    // The largest drawdown: the balance's path from its peak down to its trough, drawn over the
    // line in red, with markers at both ends; the legend tells its amount and days.
    auto* drawdown = new QLineSeries;
    drawdown->setName(QtFromSjis(s.drawdownLegend));
    drawdown->setPen(QPen(QColor(0xd0, 0x20, 0x20), 4));
    auto* ends = new QScatterSeries;
    ends->setMarkerSize(11);
    ends->setColor(QColor(0xd0, 0x20, 0x20));
    ends->setBorderColor(Qt::white);
    // A negative peak means no drawdown. The empty series are still added, so the legend keeps its
    // drawdown entry.
    if (s.peak >= 0) {
        for (int i = s.peak; i <= s.trough; ++i) {
            const sorvane::BacktestBalancePoint& p = s.balance[static_cast<size_t>(i)];
            drawdown->append(p.day, static_cast<double>(p.balance));
        }
        for (int i : {s.peak, s.trough}) {
            const sorvane::BacktestBalancePoint& p = s.balance[static_cast<size_t>(i)];
            ends->append(p.day, static_cast<double>(p.balance));
        }
    }
    chart->addSeries(drawdown);
    chart->addSeries(ends);

    // Whole days only, at most about ten labels; half a day of room so the end markers show.
    auto* days = new QValueAxis;
    // At least 1 keeps the axis from collapsing. For a last day of 47 the interval is (47+9)/10 =
    // 5, giving labels 0, 5, …, 45: ten of them.
    const int lastDay = std::max(1, s.balance.back().day);
    days->setRange(-0.5, lastDay + 0.5);
    days->setTickType(QValueAxis::TicksDynamic);
    days->setTickAnchor(0);
    days->setTickInterval((lastDay + 9) / 10);
    days->setLabelFormat(QStringLiteral("%d"));
    days->setTitleText(QtFromSjis(s.dayAxisTitle));
    auto* yen = new QValueAxis;
    // 8% of the span, but at least 100. Low -2000 and high 10000 give a margin of 960 and a range
    // of -2960 to 10960 before the nice-number rounding.
    const double margin = std::max<double>(100.0, static_cast<double>(high - low) * 0.08);
    yen->setRange(static_cast<double>(low) - margin, static_cast<double>(high) + margin);
    yen->applyNiceNumbers();
    yen->setLabelFormat(QStringLiteral("%.0f"));
    yen->setTitleText(QtFromSjis(s.yenAxisTitle));
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(yen, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(days);
        series->attachAxis(yen);
    }
    // The end markers get no legend entry of their own; the drawdown line names them.
    for (QLegendMarker* m : chart->legend()->markers(ends)) m->setVisible(false);
}
