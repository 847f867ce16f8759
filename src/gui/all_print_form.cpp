/*
 * Shows a print preview dialog. PagePreview renders one page of a PageSource into an image sized
 * from the screen's logical DPI and the zoom, then paints it on a grey ground with a black outline
 * and a dotted inset for the unprintable margin. AllPrintForm builds the zoom box, the page
 * spinner and four command buttons. It reads and writes its zoom and page in the shell's
 * print-preview state and calls ShowPage after each change, so the preview re-renders from that
 * state. On closing, done hands the window geometry to the core before the dialog finishes.
 */
#include "all_print_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/print_chain.h"
#include "page_export.h"
#include "qt_text.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The margin printers cannot print on, dotted in the preview, in millimetres.
constexpr double kUnprintableMm = 4.0;
constexpr int kPaperGap = 8;  // pixels around the paper

}  // namespace

PagePreview::PagePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PagePreview"));
}

void PagePreview::showPage(const sorvane::PageSource* doc, int page, int zoomPercent) {
    // Skips re-rendering when the same document, page and zoom are asked for again and an image
    // already exists. A null image (nothing drawn yet, or a page out of range) always tries again.
    if (doc == doc_ && page == page_ && zoomPercent == zoom_ && !image_.isNull()) return;
    doc_ = doc;
    page_ = page;
    zoom_ = zoomPercent;
    // Cleared first so that an out-of-range page or a null document leaves an empty preview
    // instead of the previous page.
    image_ = QImage();
    if (doc_ && page_ >= 0 && page_ < doc_->PageCount()) {
        const sorvane::Page p = doc_->MakePage(page_);
        // The page size divided by ten is kept in millimetres; paintEvent uses it to scale the
        // dotted margin.
        paperMm_ = QSizeF(p.width / 10.0, p.height / 10.0);
        // Paper size on this screen at the zoom: the screen's inches, not its pixels.
        const double dpi = logicalDpiX() * zoom_ / 100.0;
        // For example, a logical DPI of 96 at zoom 150 renders the page at 144 dots per inch.
        image_ = RenderPageImage(p, dpi);
        // Counts each fresh render, which drawnPages() reports.
        ++drawn_;
    }
    // With no image the widget shrinks to the two gaps alone, 16 by 16 pixels; otherwise the
    // scroll area gets the page plus 8 pixels on each side.
    setFixedSize(image_.width() + 2 * kPaperGap, image_.height() + 2 * kPaperGap);
    update();
}

void PagePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (image_.isNull()) return;
    painter.drawImage(kPaperGap, kPaperGap, image_);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRect(kPaperGap, kPaperGap, image_.width(), image_.height()));
    // Pixels per millimetre, from the image width and the paper width. A 210 mm page rendered 794
    // pixels wide gives about 3.78, so the 4 mm margin sits about 15 pixels inside the outline.
    const double perMm = image_.width() / paperMm_.width();
    QPen dotted(Qt::gray, 1, Qt::DotLine);
    painter.setPen(dotted);
    const double inset = kUnprintableMm * perMm;
    painter.drawRect(QRectF(kPaperGap + inset, kPaperGap + inset, image_.width() - 2 * inset,
                            image_.height() - 2 * inset));
}

AllPrintForm::AllPrintForm(sorvane::AppShell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell) {
    const sorvane::PrintPreviewState& state = shell_.printPreview();
    setObjectName(QStringLiteral("AllPrintForm"));
    setWindowTitle(QtFromSjis(state.caption));
    auto* column = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(U("倍率"), this));
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("ZoomBox"));
    for (int z : sorvane::kPrintZooms) zoom_->addItem(QStringLiteral("%1%").arg(z));
    // The zoom and page controls start from the preview state kept in the shell.
    zoom_->setCurrentIndex(state.zoomIndex);
    bar->addWidget(zoom_);
    bar->addWidget(new QLabel(U("ﾍﾟｰｼﾞ選択"), this));
    pageSelect_ = new QSpinBox(this);
    pageSelect_->setObjectName(QStringLiteral("PageSelect"));
    // The spinner counts pages from 1 while the state holds a 0-based index. The range keeps at
    // least 1 even when the document has no pages.
    pageSelect_->setRange(1, std::max(1, state.PageCount()));
    pageSelect_->setValue(state.pageIndex + 1);
    bar->addWidget(pageSelect_);
    const auto button = [this, bar](const char* name, const char* caption) {
        auto* b = new QPushButton(U(caption), this);
        b->setObjectName(U(name));
        // With autoDefault off, a focused button does not become the dialog's default, so Enter
        // does not press it.
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    connect(button("PrintPageBtn", "表示ﾍﾟｰｼﾞ印刷(&P)"), &QPushButton::clicked, this,
            [this] { sorvane::PrintShownPage(shell_); });
    connect(button("PrintAllBtn", "全ﾍﾟｰｼﾞ印刷(&P)"), &QPushButton::clicked, this,
            [this] { sorvane::PrintAllPages(shell_); });
    connect(button("PrinterSetupBtn", "ﾌﾟﾘﾝﾀ設定(&S)"), &QPushButton::clicked, this,
            [this] { sorvane::SetupPrinter(shell_); });
    connect(button("PdfBtn", "PDF出力(&F)..."), &QPushButton::clicked, this,
            [this] { sorvane::ExportPreviewPdf(shell_); });
    bar->addStretch(1);
    column->addLayout(bar);

    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Mid);
    // Created without a parent; setWidget makes the scroll area its owner.
    preview_ = new PagePreview;
    scroll_->setWidget(preview_);
    column->addWidget(scroll_, 1);

    // Connected only after the initial values are set, so setting them above neither writes back
    // to the state nor renders. The first render is the ShowPage call at the end of the
    // constructor.
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this](int i) {
        shell_.printPreview().zoomIndex = i;
        ShowPage();
    });
    connect(pageSelect_, &QSpinBox::valueChanged, this, [this](int v) {
        shell_.printPreview().pageIndex = v - 1;
        ShowPage();
    });
    const sorvane::WindowPlace& place = state.place;
    setGeometry(place.left, place.top, place.width, place.height);
    ShowPage();
}

void AllPrintForm::ShowPage() {
    const sorvane::PrintPreviewState& state = shell_.printPreview();
    // The shell's state is the only source of zoom and page; showPage itself decides whether a new
    // render is needed.
    preview_->showPage(state.document.get(), state.pageIndex, state.ZoomPercent());
}

// Closing through accept or reject passes here, so the core gets the window's geometry before the
// dialog ends.
void AllPrintForm::done(int result) {
    const QRect g = geometry();
    sorvane::ClosePrintPreview(shell_,
                               sorvane::WindowPlace{g.top(), g.left(), g.width(), g.height()});
    QDialog::done(result);
}
