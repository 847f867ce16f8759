/*
 * Turns each drawing operation of a page (filled or framed boxes, lines and texts) into QPainter
 * calls, converting positions and widths from tenths of a millimetre into device pixels at the
 * given resolution. The font families for the two faces are looked up from the installed fonts on
 * first use and kept in function statics. PageFont sizes a text in whole pixels from its points.
 * PaintPage walks the page's operations in order, picks each one's kind from the variant, and
 * restores the painter's state before it returns.
 */
#include "page_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "qt_text.h"

namespace {

// An inch is 254 tenths of a millimetre: 2540 tenths (10 in) at 96 dpi gives 2540 × 96 / 254 = 960
// px.
double Pixels(int tenths, double dotsPerInch) { return tenths * dotsPerInch / 254.0; }

// Unpacks 0xRRGGBB and ignores any bits above the low 24: 0xFF8000 gives (255, 128, 0).
QColor ColorOf(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Returns the first name the font database lists, compared without case, spelled as in the list.
// When none is installed it still returns the first name and leaves the choice to Qt's
// substitution. The list must not be empty, because its first element is read.
QString FirstInstalled(std::initializer_list<const char*> names) {
    const QStringList families = QFontDatabase::families();
    for (const char* n : names) {
        const QString name = QString::fromUtf8(n);
        if (families.contains(name, Qt::CaseInsensitive)) return name;
    }
    return QString::fromUtf8(*names.begin());
}

}  // namespace

QString PageFaceFamily(sorvane::PageFace face) {
    // Both statics are computed on the first call only, so fonts installed after that are not
    // seen.
    static const QString gothic =
        FirstInstalled({"ＭＳ ゴシック", "MS Gothic", "IPAGothic", "IPAゴシック",
                        "Noto Sans Mono CJK JP", "VL Gothic"});
    static const QString pGothic =
        FirstInstalled({"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPA Pゴシック",
                        "Noto Sans CJK JP", "VL PGothic"});
    // Every face other than PGothic gets the fixed-pitch family.
    return face == sorvane::PageFace::PGothic ? pGothic : gothic;
}

QFont PageFont(const sorvane::PageText& text, double dotsPerInch) {
    QFont font(PageFaceFamily(text.face));
    // Points are 1/72 inch on paper, whatever the device's own idea of a point is.
    font.setPixelSize(std::max(1, qRound(text.points * dotsPerInch / 72.0)));
    font.setBold(text.bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(false);
    return font;
}

void PaintPage(QPainter& painter, const sorvane::Page& page, double dotsPerInch) {
    // Saved here and restored at the end, so the pen, brush, font and hints set below do not leak
    // into the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const sorvane::PageOp& op : page.ops) {
        if (const auto* box = std::get_if<sorvane::PageBox>(&op)) {
            const QRectF r(
                QPointF(Pixels(box->left, dotsPerInch), Pixels(box->top, dotsPerInch)),
                QPointF(Pixels(box->right, dotsPerInch), Pixels(box->bottom, dotsPerInch)));
            // The fill is drawn first so that a frame, when there is one, lies on top of it.
            if (box->filled) painter.fillRect(r, ColorOf(box->fill));
            // A frame width of zero or less draws no frame. NoBrush stops drawRect from filling
            // again with whatever brush the painter holds.
            if (box->frameWidth > 0) {
                QPen pen(Qt::black, Pixels(box->frameWidth, dotsPerInch));
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
        } else if (const auto* line = std::get_if<sorvane::PageLine>(&op)) {
            QPen pen(Qt::black, Pixels(line->width, dotsPerInch));
            // A flat cap ends the stroke exactly at its endpoints instead of running half the
            // width past them.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(Pixels(line->x1, dotsPerInch), Pixels(line->y1, dotsPerInch)),
                             QPointF(Pixels(line->x2, dotsPerInch), Pixels(line->y2, dotsPerInch)));
        } else if (const auto* text = std::get_if<sorvane::PageText>(&op)) {
            const QFont font = PageFont(*text, dotsPerInch);
            painter.setFont(font);
            painter.setPen(ColorOf(text->color));
            // The page model places a text by the top of its ascent; Qt draws on the baseline.
            const QFontMetricsF metrics(font, painter.device());
            painter.drawText(QPointF(Pixels(text->x, dotsPerInch),
                                     Pixels(text->y, dotsPerInch) + metrics.ascent()),
                             QtFromSjis(text->text));
        }
    }
    painter.restore();
}
