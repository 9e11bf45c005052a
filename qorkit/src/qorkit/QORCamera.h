// Which part of a world is shown: the camera looks at a world point (plus an offset) with a zoom and
// a rotation through a viewport of fixed size. Its own transform encodes the view (position = the
// viewport centre, anchor = the looked-at point, scale = zoom), so its local matrix maps world to
// viewport coordinates. One camera at a time is the main camera.
#pragma once

#include "nme/geom/Matrix.h"
#include "qorkit/QOREntity.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

namespace qorkit {

class QORCamera : public QOREntity {
public:
    using Matrix = nme::geom::Matrix;

    Matrix _inversed;
    Ref<geom::QORVector2D> _position{new geom::QORVector2D()};
    Ref<geom::QORVector2D> _offset{new geom::QORVector2D()};
    bool _positionExplicitlySet = false;
    Ref<geom::QORRect> _viewport{new geom::QORRect()};
    double viewportWidth = 0;
    double viewportHeight = 0;
    double _halfViewportWidth = 0;
    double _halfViewportHeight = 0;
    // How the render context fits the viewport: 0 or 2 fit it whole (2 with bars), others cover.
    int viewportScaleMode = 1;
    Ref<geom::QORRect> _worldViewportBounds{new geom::QORRect()};
    Ref<geom::QORTransform> _transform{new geom::QORTransform()};

    QORCamera() = default;
    ~QORCamera() override;
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(double viewportWidth, double viewportHeight);
    QORKIT_HIDES_BASE_OVERLOADS_END

    void setViewportSize(double width, double height);
    double get_zoom() const { return _transform->_scale->x; }
    double set_zoom(double z);
    double get_rotation() const { return _transform->rotation; }
    double set_rotation(double r) { _transform->set_rotation(r); return r; }
    // The live vector; call updateTransformPosition() after changing it in place.
    geom::QORVector2D& get_position() const { return *_position; }
    geom::QORVector2D& set_position(const geom::QORVector2D& v);
    void setPosition(double x, double y);
    void setOffset(double x, double y);
    void updateTransformPosition();

    // Brings the camera matrix (world to viewport) up to date and returns it.
    Matrix& updateTransforms();
    Matrix& get_transform() { return updateTransforms(); }
    geom::QORRect& get_worldViewportBounds();
    geom::QORVector2D& worldToViewport(const geom::QORVector2D& p, geom::QORVector2D& out);
    Ref<geom::QORVector2D> worldToViewport(const geom::QORVector2D& p);
    geom::QORVector2D& viewportToWorld(const geom::QORVector2D& p, geom::QORVector2D& out);
    Ref<geom::QORVector2D> viewportToWorld(const geom::QORVector2D& p);

    void makeMain();
    void resignMain();
    void dispose() override;

    static QORCamera* get_main() { return _main(); }
    static QORCamera*& _main();

private:
    void _anchorToPosition();
};

}  // namespace qorkit
