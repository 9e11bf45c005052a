// A display object's placement and tint as the framework exposes them (`transform.matrix`,
// `transform.colorTransform`). Owned by its display object and valid for that object's life.
#pragma once

#include "nme/geom/ColorTransform.h"
#include "nme/geom/Matrix.h"

namespace nme::display {
class DisplayObject;
}

namespace nme::geom {

class Transform {
public:
    explicit Transform(display::DisplayObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Copies in and out: changing a returned value changes nothing until it is set back.
    Matrix get_matrix() const;
    void set_matrix(const Matrix& m);
    ColorTransform get_colorTransform() const;
    void set_colorTransform(const ColorTransform& ct);
    // The object's matrix followed by every ancestor's: local to root coordinates.
    Matrix get_concatenatedMatrix() const;
    ColorTransform get_concatenatedColorTransform() const;

private:
    display::DisplayObject& _owner;
};

}  // namespace nme::geom
