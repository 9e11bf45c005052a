// A jellyfish drifting in the foreground: it turns towards the view's centre when it has drifted
// away (else wanders), then swims a stroke, for ever at its own rhythm. It never reacts to the monster.
// It is drawn among what stands in the world by where it shows on the screen: it floats, so by its
// middle there, not by the tips of its tentacles (which also swing round as it turns): in front of
// what stands above its middle, behind what stands below it, and always behind what a child reads or
// taps that it passes over (a balloon, a sign showing its text, anything tappable).
#pragma once

#include "kqcore/world/WorldObject.h"

#include <optional>
#include <vector>

namespace kqcore::world {
class ExploringWorld;
}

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
    void removed() override;
    void update(double dt) override;
    void activate(kqcore::monster::Monster*) override {}
    void monsterEnteredRadius(kqcore::monster::Monster*) override {}
    void monsterLeftRadius(kqcore::monster::Monster*) override {}
    void turn();
    void swim();

private:
    // A world object that a child may read or tap, by the kind of test that tells when it is one.
    struct Cover {
        enum Kind { BALLOON, SIGN, TAPPABLE } kind;
        kqcore::world::WorldObject* object;  // held by the world while its objects are unchanged
        // The depth of its hindmost part while a child may read or tap it; none while not.
        std::optional<int> depthNow() const;
    };

    // The depth of where it shows: its parallax moves it on the screen away from the view's centre.
    int depthWhereShown();
    // The world's objects it may pass behind, gathered again only once they have changed.
    const std::vector<Cover>& covers();

    std::vector<Cover> _covers;
    const kqcore::world::ExploringWorld* _coversWorld = nullptr;
    unsigned long _coversChanges = 0;
};

}  // namespace kq3::world::critters
