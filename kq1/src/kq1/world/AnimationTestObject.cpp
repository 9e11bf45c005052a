/*
 * Keeps a position in a list of animation names: an activation plays the entry there and then
 * advances it, so three names run 0, 1, 2, 0.
 */
#include "kq1/world/AnimationTestObject.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"

namespace kq1::world {

AnimationTestObject::AnimationTestObject() = default;
AnimationTestObject::~AnimationTestObject() = default;

void AnimationTestObject::init(const std::string& symbol, std::optional<std::vector<std::string>> list) {
    animationIndex = 0;
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(symbol, std::string("core_cache")));
    set_activatable(true);
    animations = std::move(list);
}

void AnimationTestObject::activate(kqcore::monster::Monster*) {
    // Leaves before the modulo below, which an empty list would turn into a division by zero.
    if (!animations || animations->empty()) return;
    if (visual) visual->play((*animations)[static_cast<std::size_t>(animationIndex)]);
    animationIndex = (animationIndex + 1) % static_cast<int>(animations->size());
}

}  // namespace kq1::world
