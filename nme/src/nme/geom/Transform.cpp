/*
 * Passes reads and writes on to the owning display object and keeps no values itself. The
 * concatenated forms are worked out anew at each request by walking up the parents.
 */
#include "nme/geom/Transform.h"

#include "nme/display/DisplayObject.h"
#include "nme/display/DisplayObjectContainer.h"

namespace nme::geom {

Matrix Transform::get_matrix() const { return _owner._matrix(); }

void Transform::set_matrix(const Matrix& m) { _owner._setMatrix(m); }

ColorTransform Transform::get_colorTransform() const { return _owner._colorTransform(); }

void Transform::set_colorTransform(const ColorTransform& ct) { _owner._setColorTransform(ct); }

Matrix Transform::get_concatenatedMatrix() const {
    Matrix m = _owner._matrix();
    // Nearest parent first, as the order matters: x = 5 in a parent scaled by 2 and moved by 10
    // lands at 20.
    for (auto* p = _owner.get_parent(); p; p = p->get_parent()) m.concat(p->_matrix());
    return m;
}

ColorTransform Transform::get_concatenatedColorTransform() const {
    ColorTransform ct = _owner._colorTransform();
    for (auto* p = _owner.get_parent(); p; p = p->get_parent()) ct.concat(p->_colorTransform());
    return ct;
}

}  // namespace nme::geom
