// The print preview TAllPrintForm as plain data: the document it shows (the day's analysis
// sheets, or another print-out), the zoom, the page shown and the window's place.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ports/page_model.h"
#include "shell/main_form.h"

namespace sorvane {

// The zoom choices of "倍率", in percent; the setting PrintZoom/ratio keeps the index.
inline constexpr int kPrintZooms[] = {25, 50, 75, 100};
inline constexpr int kDefaultPrintZoom = 1;

struct PrintPreviewState {
    bool visible = false;
    std::string caption;  // "Sorvane　分析結果　印刷" while it shows the sheets
    std::shared_ptr<const PageSource> document;
    int zoomIndex = kDefaultPrintZoom;
    int pageIndex = 0;  // the page shown, 0-based; the selector shows it plus one
    WindowPlace place{10, 10, 630, 450};

    int PageCount() const { return document ? document->PageCount() : 0; }
    int ZoomPercent() const;
};

}  // namespace sorvane
