#include "kqcore/world/UIController.h"

#include "qorkit/ui/QORUIEventListener.h"

namespace kqcore::world {

using qorkit::QORObject;
using qorkit::Ref;

UIController::UIController() = default;
UIController::~UIController() = default;

void UIController::init(double width, double height) {
    QORObject::init(Ref<qorkit::RefCounted>());
    _notificationContainer = qorkit::make<QORObject>();
    Ref<qorkit::ui::QORUIEventListener> listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    _listener = listener.get();
    add(listener.get());
    _width = width;
    _height = height;
    set_scrollRatio(0);
    set_zIndex(10000);
}

bool UIController::get_interactionEnabled() const { return _listener->interactionEnabled; }

bool UIController::set_interactionEnabled(bool on) {
    _listener->set_interactionEnabled(on);
    return on;
}

QORObject* UIController::set_modal(QORObject* modal) {
    if (_modal) remove(_modal.get());
    _modal = Ref<QORObject>(modal);
    if (modal) {
        modal->setPosition(_width / 2, _height / 2);
        addObject(modal);
    }
    return modal;
}

void UIController::setSize(double width, double height) {
    _width = width;
    _height = height;
    layout();
}

void UIController::layout() {
    for (std::size_t i = 0; i < _topLeftButtons.size(); ++i)
        _topLeftButtons[i]->setPositionAtAnchor(10 + 90.0 * static_cast<double>(i), 10, 0, 0);
}

void UIController::addTopLeftButton(QORObject* button) {
    addObject(button);
    _topLeftButtons.emplace_back(button);
    layout();
}

bool UIController::_hitsChild(QORObject& parent, const qorkit::geom::QORVector2D& point) {
    for (const Ref<QORObject>& child : *parent.children)
        if (child->hitTest(point) || _hitsChild(*child, point)) return true;
    return false;
}

bool UIController::hasFocus(const qorkit::geom::QORVector2D& point) {
    if (_modal) return true;
    return _hitsChild(*this, point);
}

void UIController::update(double dt) {
    QORObject::update(dt);
    if (_modal && !_modal->world) {
        remove(_modal.get());
        _modal.reset();
    }
}

}  // namespace kqcore::world
