// Draws a page of the core's page model with a QPainter on any paint device: positions in
// tenths of a millimetre become device pixels at the device's resolution, and the sheets'
// gothic faces become installed fonts of the same kind.
#pragma once

#include <QFont>
#include <QString>

#include "ports/page_model.h"

class QPainter;

// The installed family that stands for a face: the named gothic when it is installed, else a
// Japanese gothic of the same pitch (fixed for Gothic, proportional for PGothic).
QString PageFaceFamily(sorvane::PageFace face);

// The font of a text at `dotsPerInch`, its size in whole device pixels' worth of points.
QFont PageFont(const sorvane::PageText& text, double dotsPerInch);

// Draws the page with its top-left corner at the painter's origin; dotsPerInch is the
// device's resolution (pixels per inch of the paper).
void PaintPage(QPainter& painter, const sorvane::Page& page, double dotsPerInch);
