// A document of the page model on paper, in a PDF file or as PNG images.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "ports/page_model.h"

class QPagedPaintDevice;

// Draws the pages (indices into doc) on a paged device, each page laid out as its own page
// model says (A4, portrait or landscape), a new sheet before every page but the first. The
// device prints from the paper's corner (no margins). False when the device refused to paint.
bool PaintDocument(QPagedPaintDevice& device, const sorvane::PageSource& doc,
                   const std::vector<int>& pages, double dotsPerInch);

// Every page of doc into a PDF file, text as text, the document's title in its properties.
bool WritePdf(const sorvane::PageSource& doc, const QString& path);

// One page as a PNG image at dotsPerInch, on white.
bool WritePng(const sorvane::PageSource& doc, int page, const QString& path, int dotsPerInch);

// The page as an image at dotsPerInch (for the preview and for WritePng).
QImage RenderPageImage(const sorvane::Page& page, double dotsPerInch);
