/*
 * Paints PageSource pages either onto a Qt paged device, here a PDF writer, or onto a white raster
 * image saved as PNG. PaintDocument sets each page's A4 layout before that page begins and uses
 * PaintPage for the drawing; WritePdf and WritePng choose the pages and the resolution.
 */
#include "page_export.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "page_painter.h"
#include "qt_text.h"

namespace {

// Every page is put on A4 with no margins; only the orientation follows the page, landscape when
// it is wider than tall.
QPageLayout LayoutOf(const sorvane::Page& page) {
    const bool landscape = page.width > page.height;
    return QPageLayout(QPageSize(QPageSize::A4),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

bool PaintDocument(QPagedPaintDevice& device, const sorvane::PageSource& doc,
                   const std::vector<int>& pages, double dotsPerInch) {
    // An empty list succeeds without touching the device, whereas WritePdf treats zero pages as
    // failure.
    if (pages.empty()) return true;
    // The first page's layout must be set before painting begins.
    device.setPageLayout(LayoutOf(doc.MakePage(pages.front())));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    bool first = true;
    for (int index : pages) {
        const sorvane::Page page = doc.MakePage(index);
        if (!first) {
            device.setPageLayout(LayoutOf(page));
            if (!device.newPage()) return false;
        }
        first = false;
        PaintPage(painter, page, dotsPerInch);
    }
    return painter.end();
}

bool WritePdf(const sorvane::PageSource& doc, const QString& path) {
    constexpr int kResolution = 1200;
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setTitle(QtFromSjis(doc.Title()));
    writer.setCreator(QStringLiteral("Sorvane"));
    std::vector<int> pages(static_cast<size_t>(doc.PageCount()));
    for (size_t i = 0; i < pages.size(); ++i) pages[i] = static_cast<int>(i);
    if (pages.empty()) return false;
    return PaintDocument(writer, doc, pages, kResolution);
}

QImage RenderPageImage(const sorvane::Page& page, double dotsPerInch) {
    // Page sizes are in units of 254 per inch: a width of 2100 at 96 dpi gives 2100 × 96 / 254 ≈
    // 794 pixels.
    const int w = qRound(page.width * dotsPerInch / 254.0);
    const int h = qRound(page.height * dotsPerInch / 254.0);
    QImage image(w, h, QImage::Format_RGB32);
    // At 96 dpi this gives 3780 dots per metre.
    const int perMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    // A newly constructed QImage holds undefined pixels, so it is filled white before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page, dotsPerInch);
    painter.end();
    return image;
}

bool WritePng(const sorvane::PageSource& doc, int page, const QString& path, int dotsPerInch) {
    if (page < 0 || page >= doc.PageCount()) return false;
    return RenderPageImage(doc.MakePage(page), dotsPerInch).save(path, "PNG");
}
