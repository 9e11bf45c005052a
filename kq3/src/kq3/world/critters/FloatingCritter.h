// A jellyfish drifting in the foreground: it turns towards the view's centre when it has drifted
// away (else wanders), then swims a stroke, for ever at its own rhythm. It never reacts to the monster.
// It is drawn among what stands in the world by where it shows on the screen: in front of what stands
// above its lowest point there, behind what stands below it, and always behind what a child reads or
// taps that it passes over (a balloon, a sign showing its text, anything tappable).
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
    void update(double dt) override;
    void activate(kqcore::monster::Monster*) override {}
    void monsterEnteredRadius(kqcore::monster::Monster*) override {}
    void monsterLeftRadius(kqcore::monster::Monster*) override {}
    void turn();
    void swim();

private:
    // The depth of where it shows: its parallax moves it on the screen away from the view's centre.
    int depthWhereShown();
};

}  // namespace kq3::world::critters
