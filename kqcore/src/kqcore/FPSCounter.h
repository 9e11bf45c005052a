// A corner label of the engine steps this object sees per second, measured over half-second slices
// of the game's real time; it stays fixed on the screen above everything.
#pragma once

#include "qorkit/QORObject.h"

namespace qorkit::text {
class QORTextVisual;
}

namespace kqcore {

class FPSCounter : public qorkit::QORObject {
public:
    void init() override;
    void update(double dt) override;

    int _fps = 0;
    int _fpsCount = 0;
    double _fpsInterval = 0.5;
    double _fpsSliceStartTime = 0;
    qorkit::text::QORTextVisual* _text = nullptr;  // owned as this object's visual
};

}  // namespace kqcore
