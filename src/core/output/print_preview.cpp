#include "output/print_preview.h"

#include <iterator>

namespace sorvane {

// An index outside the choices, for example from a stored setting, falls back to 50%.
int PrintPreviewState::ZoomPercent() const {
    if (zoomIndex < 0 || zoomIndex >= static_cast<int>(std::size(kPrintZooms)))
        return kPrintZooms[kDefaultPrintZoom];
    return kPrintZooms[zoomIndex];
}

}  // namespace sorvane
