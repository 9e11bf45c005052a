/*
 * Keeps an eye's picture turned towards the main camera by shifting its anchor. added starts an
 * endless script that calls look after every wait of 0.1 s.
 */
#include "kq3/world/objects/Eye.h"

#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <cmath>

namespace kq3::world::objects {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Eye>(Eye::kClassName, kqcore::world::WorldObject::kClassName).factory());

Eye::Eye() = default;
Eye::~Eye() = default;

// Always the eye's own picture, however it is made.
void Eye::init(const qorkit::Ref<qorkit::RefCounted>&) {
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(IMAGE), "level_cache"));
    visual->set_anchor(9);
}

void Eye::added() {
    WorldObject::added();
    Eye* self = this;
    qorkit::Ref<qorkit::QORScript> looking = qorkit::make<qorkit::QORScript>();
    looking->label("loop").wait(0.1).exec([self] { self->look(); }).repeat(-1, "loop");
    run(looking);
}

void Eye::look() {
    qorkit::QORCamera* camera = qorkit::QORCamera::get_main();
    if (!camera) return;
    const double dx = get_position().x - camera->get_position().x;
    const double dy = get_position().y - camera->get_position().y;
    // Too far off on either axis, the eye keeps its last direction.
    if (dx < -500 || dx > 500 || dy < -500 || dy > 500) return;
    const double a = std::atan2(dy, dx);
    // The anchor moves away from the camera, which pushes the picture towards it. With the camera
    // straight to the left, a is 0 and the anchor becomes (53, 23), so the picture shifts left.
    visual->setCustomAnchor(23 + 30 * std::cos(a), 23 + 30 * std::sin(a));
}

}  // namespace kq3::world::objects
