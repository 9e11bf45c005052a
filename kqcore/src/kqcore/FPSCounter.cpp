/*
 * Counts its own update calls and, whenever more than the slice length of real time has gone by,
 * turns the count into a rate, shows it and starts a new slice; init must run first, since update
 * writes through _text.
 */
#include "kqcore/FPSCounter.h"

#include "kqcore/Content.h"
#include "qorkit/QORGame.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextVisual.h"

#include <cmath>
#include <string>

namespace kqcore {

void FPSCounter::init() {
    QORObject::init(qorkit::Ref<qorkit::RefCounted>());
    auto text = qorkit::make<qorkit::text::QORTextVisual>(qorkit::Ref<qorkit::RefCounted>());
    text->setContents(std::string("test"), Content::primaryFont(), text->textWidth);
    text->set_anchor(1);  // top-left
    _text = text.get();
    add(text);
    set_zIndex(999999);
    set_scrollRatio(0);
}

void FPSCounter::update(double dt) {
    QORObject::update(dt);
    ++_fpsCount;
    double now = qorkit::QORGame::get_realTime();
    double elapsed = now - _fpsSliceStartTime;
    if (elapsed <= _fpsInterval) return;
    // Adding 0.5 before the floor rounds to the nearest whole: 31 steps in 0.52 seconds give 59.6,
    // shown as 60.
    _fps = static_cast<int>(std::floor(_fpsCount / elapsed + 0.5));
    _text->set_text(std::to_string(_fps));
    _fpsSliceStartTime = now;
    _fpsCount = 0;
}

}  // namespace kqcore
