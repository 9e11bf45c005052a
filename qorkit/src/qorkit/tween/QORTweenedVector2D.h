// A vector eased from `start` to `end`. The tween owns its three vectors for life: values given to
// it are copied in, and `current` stays the same object, so callers may keep a reference to it.
#pragma once

#include "qorkit/geom/QORVector2D.h"
#include "qorkit/tween/QORTweenBase.h"

namespace qorkit::tween {

class QORTweenedVector2D : public QORTweenBase {
public:
    Ref<geom::QORVector2D> start = make<geom::QORVector2D>();
    Ref<geom::QORVector2D> end = make<geom::QORVector2D>();
    Ref<geom::QORVector2D> current = make<geom::QORVector2D>();

    QORTweenedVector2D() = default;
    // A missing start or end keeps the tween's own (0, 0).
    QORTweenedVector2D(const geom::QORVector2D* start, const geom::QORVector2D* end, double duration = 0,
                       Easing easing = {});

    virtual void init(const geom::QORVector2D* start, const geom::QORVector2D* end, double duration = 0,
                      Easing easing = {});
    void update(double dt) override;
};

}  // namespace qorkit::tween
