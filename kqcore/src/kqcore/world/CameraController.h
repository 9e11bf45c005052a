// Drives one world camera: follows a target with an offset, pans and zooms through eased tweens,
// keeps an optional goal point in view, confines the view to optional world bounds, steps toward a
// point each frame (chase) and shakes vertically. Added to a world as a world component (priority
// 0), or updated by its owner. Nothing is allocated per frame.
#pragma once

#include "qorkit/components/QORComponent.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <optional>

namespace qorkit {
class QORCamera;
class QORObject;
}
namespace qorkit::tween {
class QORTweenedFloat;
class QORTweenedVector2D;
}

namespace kqcore::world {

class CameraController : public qorkit::components::QORComponent {
public:
    qorkit::Ref<qorkit::geom::QORVector2D> targetOffset;
    // A factor on the zoom that a world's own framing eases (1: none); setZoom leaves it.
    double framingZoom = 1;
    qorkit::Ref<qorkit::QORCamera> camera;
    qorkit::Ref<qorkit::geom::QORRect> bounds;  // empty: no bounds
    qorkit::Ref<qorkit::QORObject> _target;
    qorkit::Ref<qorkit::geom::QORVector2D> _goalPosition;  // x = -inf: no goal
    qorkit::Ref<qorkit::tween::QORTweenedVector2D> _panTween;
    qorkit::Ref<qorkit::tween::QORTweenedFloat> _zoomTween;
    double _shakeDuration = 0;
    double _shakeIntensity = 0;
    qorkit::Ref<qorkit::geom::QORVector2D> _tempVec2;

    CameraController();
    ~CameraController() override;
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    virtual void init(qorkit::QORCamera* camera);
    QORKIT_HIDES_BASE_OVERLOADS_END

    qorkit::QORObject* get_target() const { return _target.get(); }
    qorkit::QORObject* set_target(qorkit::QORObject* object);
    double get_zoom() const;
    double set_zoom(double value);
    double get_destinationZoom() const;
    // The pan tween's current point (live).
    qorkit::geom::QORVector2D& get_position() const;
    // Drops the target and jumps there.
    void set_position(const qorkit::geom::QORVector2D& point);
    qorkit::geom::QORVector2D& get_destinationPosition() const;
    // Null clears the goal.
    void set_goalPosition(const qorkit::geom::QORVector2D* point);
    void set_targetOffset(const qorkit::geom::QORVector2D& offset) { targetOffset->setFrom(offset); }
    // Copies the rectangle (null clears it).
    void set_bounds(const qorkit::geom::QORRect* rect);

    void setTarget(qorkit::QORObject* object, std::optional<double> duration = std::nullopt);
    void setPosition(const qorkit::geom::QORVector2D& point, std::optional<double> duration = std::nullopt);
    void setZoom(double zoom, std::optional<double> duration = std::nullopt);
    void move(double dx, double dy);
    void chase(double x, double y, double factor);
    void shake(double intensity, double duration);
    void constrain();
    qorkit::geom::QORVector2D& viewportToWorld(const qorkit::geom::QORVector2D& point, qorkit::geom::QORVector2D& out);
    // Advances the shake and returns this frame's vertical offset.
    double updateShake(double dt);
    void update(double dt) override;

private:
    void _jumpTo(double x, double y);
};

}  // namespace kqcore::world
