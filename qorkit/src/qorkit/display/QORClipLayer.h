// One depth of a timeline clip: a display node holding at most one content node at a time.
#pragma once

#include "qorkit/display/QORBaseAnimatable.h"
#include "qorkit/sys/flash/Node.h"

namespace qorkit::display {

class QORClipLayer : public sys::flash::Node {
public:
    void setContent(const Ref<nme::display::DisplayObject>& content, int cid = 0);
    void clear();
    void update(double dt) {
        if (_animatable) _animatable->update(dt);
    }

    int cid = -1;
    QORBaseAnimatable* _animatable = nullptr;  // `content` when it is animatable
    Ref<nme::display::DisplayObject> content;
};

}  // namespace qorkit::display
