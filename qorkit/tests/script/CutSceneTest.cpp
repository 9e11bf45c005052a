/*
 * Plays one long generated scene several times and compares the final object states without any
 * tolerance, so that the slightest dependence on clock time or leftover state shows. The scene is
 * built from a seeded number sequence, run on a new world and advanced by a fixed time step.
 */
#include "ScriptFixture.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace qorkit;

namespace {

// A fixed pseudo-random sequence, so the scene is the same on every run and machine.
struct Lcg {
    std::uint32_t s = 12345;
    double next() {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence does not depend on
        // overflow behaviour.
        s = s * 1664525u + 1013904223u;
        // Dropping 8 bits leaves 24, and dividing by 2^24 keeps the result below 1. The index
        // next() * 50 can therefore not reach 50.
        return (s >> 8) / double(1 << 24);
    }
};

struct SceneResult {
    std::vector<double> state;
    int completions = 0;
};

// 200 steps over 50 objects: placements, animation blocks with waits, sounds, relative moves and a loop.
SceneResult playScene(int updates) {
    // Animator state is shared between runs, so it is reset before the scene is built.
    QORAnimator::_reset();
    auto world = make<QORWorld>();
    std::vector<Ref<QORObject>> actors;
    for (int i = 0; i < 50; ++i) {
        actors.push_back(make<QORObject>());
        world->add(actors.back().get());
    }
    auto chime = scripttest::soundOfLength(250);
    Lcg rng;
    auto scene = QORScript::_new();
    for (int step = 0; step < 200; ++step) {
        Ref<QORObject>& actor = actors[static_cast<std::size_t>(rng.next() * 50)];
        scene->targetObject(actor);
        switch (step % 5) {
        case 0: scene->position(rng.next() * 800, rng.next() * 600); break;
        case 1:
            scene->animate(0.2 + rng.next(), rng.next() * 0.3)
                .position(rng.next() * 800, rng.next() * 600)
                .alpha(rng.next())
                .easeOut()
                .rotation(rng.next() * 6)
                .wait();
            break;
        case 2: scene->playSound(chime).wait().moveBy(rng.next() * 20 - 10, 5); break;
        case 3: scene->animate(0.5).scaleBy(rng.next(), rng.next()).bounceOut().end().wait(0.1); break;
        case 4:
            // The step number keeps the labels distinct, because repeat() finds its target by
            // name.
            scene->label("loop" + std::to_string(step)).rotateBy(0.1).wait(1.0 / 60).repeat(2, "loop" + std::to_string(step));
            break;
        }
    }
    SceneResult result;
    world->run(scene, [&] { ++result.completions; });
    for (int i = 0; i < updates; ++i) world->update(1.0 / 60);
    for (const auto& a : actors) {
        result.state.insert(result.state.end(), {a->get_position().x, a->get_position().y, a->get_scale().x,
                                                 a->get_scale().y, a->get_rotation(), a->get_alpha()});
    }
    world->dispose();
    return result;
}

TEST(CutScene, SameStateAfterTheSameStepsOnEveryRun) {
    SceneResult first = playScene(600);
    SceneResult second = playScene(600);
    EXPECT_EQ(first.state, second.state);
    EXPECT_EQ(first.completions, 0) << "600 steps end in the middle of the scene";

    // 7200 updates of 1/60 s give 120 seconds, long enough for the callback to fire, against 10
    // seconds above.
    SceneResult whole = playScene(60 * 120);
    EXPECT_EQ(whole.completions, 1);
    EXPECT_EQ(whole.state, playScene(60 * 120).state);
    EXPECT_NE(whole.state, first.state);
}

}  // namespace
