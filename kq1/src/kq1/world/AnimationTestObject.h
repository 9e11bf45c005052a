// A scenery prop of the island scenes: one symbol of the core cache that, when activated, plays the
// next name of its animation list (none without a list). Made only by the island scenes' code, never
// by name, so no map or other outside data can place one.
#pragma once

#include "kqcore/world/WorldObject.h"

#include <optional>
#include <string>
#include <vector>

namespace kq1::world {

class AnimationTestObject : public kqcore::world::WorldObject {
public:
    std::optional<std::vector<std::string>> animations;
    int animationIndex = 0;

    AnimationTestObject();
    ~AnimationTestObject() override;
    using WorldObject::init;
    virtual void init(const std::string& symbol, std::optional<std::vector<std::string>> animations = std::nullopt);

    void activate(kqcore::monster::Monster* monster) override;
};

}  // namespace kq1::world
