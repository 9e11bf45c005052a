// A jellyfish drifting in the foreground: it turns towards the view's centre when it has drifted
// away (else wanders), then swims a stroke, for ever at its own rhythm. It never reacts to the monster.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq3::world::critters {

class FloatingCritter : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.critters.FloatingCritter";
    static constexpr const char* CLIP = "kq3.objects.jellyfish";

    double swimFactor = 50;

    FloatingCritter();
    ~FloatingCritter() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void added() override;
    void activate(kqcore::monster::Monster*) override {}
    void monsterEnteredRadius(kqcore::monster::Monster*) override {}
    void monsterLeftRadius(kqcore::monster::Monster*) override {}
    void turn();
    void swim();
};

}  // namespace kq3::world::critters
