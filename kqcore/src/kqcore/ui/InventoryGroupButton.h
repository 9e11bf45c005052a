// A fanned group of views pressed as one button: the first in front, the others fanning out
// alternately right and left behind it, opening wider while the pointer is over them.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/core/QORSignal.h"

#include <vector>

namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqcore::ui {

class InventoryGroupButton : public qorkit::QORObject {
public:
    static constexpr double EXPANDED_SEPARATION = 70;
    static constexpr double COLLAPSED_SEPARATION = 40;

    using qorkit::QORObject::init;
    virtual void init(const std::vector<qorkit::Ref<qorkit::QORObject>>& objects);

    qorkit::ui::QORUIEventListener* _listener = nullptr;  // held by the component chain

    qorkit::core::QORSignal1<qorkit::ui::QORUIEvent*>& get_onActivate() const;
    void layout(double separation);
    void enter(qorkit::ui::QORUIEvent* event);
    void exit(qorkit::ui::QORUIEvent* event);
    void setExpanded(bool expanded, bool animate = false);
    bool hitTest(const qorkit::geom::QORVector2D& point, bool pixelTest = false) override;
};

}  // namespace kqcore::ui
