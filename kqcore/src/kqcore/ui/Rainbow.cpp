/*
 * Draws the bands into a single drawing 10 points wide, each 180 / 7 rounded to 26 points high,
 * which setWidth then scales; init has to run first.
 */
#include "kqcore/ui/Rainbow.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>

namespace kqcore::ui {

void Rainbow::init() {
    qorkit::Ref<qorkit::sys::flash::Draw> bands = qorkit::make<qorkit::sys::flash::Draw>();
    const double band = std::floor(180.0 / 7 + 0.5);
    for (std::size_t i = 0; i < _rainbowColors.size(); ++i) {
        bands->fillColor(_rainbowColors[i], 1);
        bands->rectangle(0, band * double(i), 10, band);
    }
    QORObject::init(bands);
}

// A width of 320 over the 10 points drawn gives a scale of 32.
void Rainbow::setWidth(double width) { visual->setScale(width / visual->assetBounds.width, 1); }

}  // namespace kqcore::ui
