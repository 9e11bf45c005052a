// The backend-independent half of drawing: fits the camera's fixed design viewport onto the surface
// (uniform scale and centring offset chosen by the viewport scale mode), composes that display
// transform with the camera, builds each visual's screen matrix with parallax by scroll ratio,
// decides whether a visual is on screen, and converts points between surface and viewport.
#pragma once

#include "nme/geom/Matrix.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>

namespace qorkit {
class QORCamera;
}
namespace qorkit::display {
class QORVisual;
}

namespace qorkit::display::rendering {

class QORRenderList;

// The camera viewport the display transforms were last built for.
class QORViewportState {
public:
    bool matchesCamera(const QORCamera& camera) const;
    void setFromCamera(const QORCamera& camera);

    double width = 0;
    double height = 0;
    int scaleMode = 1;
};

class QORContext : public RefCounted {
public:
    using Matrix = nme::geom::Matrix;

    // The base brings the matrices up to date; a backend draws.
    virtual void draw(QORRenderList& list, QORCamera& camera, uint32_t clearColor);
    virtual void flush() { _dirty = true; }
    // Called in scale mode 2 with the vertical margin first.
    virtual void updateLetterBoxing(double offsetY, double offsetX);

    void resize(int width_, int height_);
    void updateDisplayMatrix(const QORCamera& camera);
    void updateMatrices(QORCamera& camera);
    // A shared scratch matrix, valid until the next call.
    const Matrix& getScreenTransform(const Matrix& displayTransform_, const Matrix& displayAndCameraTransform,
                                     const Matrix& worldTransform, const geom::QORVector2D& anchor, double scrollRatio,
                                     double halfWidth, double halfHeight);
    bool visualIsOnScreen(const QORVisual& visual, const geom::QORRect& cameraBounds, const geom::QORRect& screenRect);

    // Cameras default to the main camera; out to a new vector.
    geom::QORVector2D& convertPoint(const geom::QORVector2D& point, const Matrix& matrix, const QORCamera* camera,
                                    geom::QORVector2D& out);
    geom::QORVector2D& contextToViewport(const geom::QORVector2D& point, geom::QORVector2D& out,
                                         const QORCamera* camera = nullptr);
    Ref<geom::QORVector2D> contextToViewport(const geom::QORVector2D& point, const QORCamera* camera = nullptr);
    geom::QORVector2D& viewportToContext(const geom::QORVector2D& point, geom::QORVector2D& out,
                                         const QORCamera* camera = nullptr);
    Ref<geom::QORVector2D> viewportToContext(const geom::QORVector2D& point, const QORCamera* camera = nullptr);

    Matrix _tempMatrix1;
    Matrix _tempMatrix2;
    QORViewportState _lastViewportState;
    Matrix _displayAndCameraTransform;
    Matrix displayTransform;
    Matrix inverseDisplayTransform;
    bool culling = false;
    int frameVisualCount = 0;
    int frameNodeCount = 0;
    int width = 0;
    int height = 0;
    bool _dirty = true;
    geom::QORRect _tempVisualBoundsRect;
};

}  // namespace qorkit::display::rendering
