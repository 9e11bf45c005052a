// A trampoline of an adventure entrance: the monster bounces on it once, spinning up into the sky,
// and the entrance starts the trampoline's minigame (its index).
#pragma once

#include "kqcore/world/WorldObject.h"

#include <functional>

namespace kq3::world::missions {

class Trampoline : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.missions._AdventureEntrance.Trampoline";
    static constexpr const char* CLIP = "kq3.objects.trampoline";

    std::function<void(Trampoline*, kqcore::monster::Monster*)> onActivate;

    Trampoline();
    ~Trampoline() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;
    void activate(kqcore::monster::Monster* monster) override;
};

}  // namespace kq3::world::missions
