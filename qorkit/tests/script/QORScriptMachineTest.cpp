/*
 * Runs scripts on an object and checks at which update each instruction takes effect. A run is
 * evaluated inside run() as far as its first wait, and world updates carry it on from there. The
 * tests watch two counters: calls grows when a counted instruction is executed, completions when a
 * run reports its end. Loops, stops, animation blocks and spawned objects are checked through the
 * same pair of counters or through the objects' state.
 */
#include "ScriptFixture.h"

#include "qorkit/runtime/Error.h"

#include <string>

using namespace qorkit;
using scripttest::ScriptTest;
using scripttest::soundOfLength;

namespace {

TEST_F(ScriptTest, EmptyScriptCompletesInsideRunAndNoScriptDoesNothing) {
    runOnHero();
    EXPECT_EQ(completions, 1);
    // Running no script is ignored altogether, so its callback is not called either.
    hero->run(nullptr, [this] { ++completions; });
    EXPECT_EQ(completions, 1);

    // Out of any world the run waits for the first update in one.
    auto loose = make<QORObject>();
    loose->run(script, [this] { ++completions; });
    EXPECT_EQ(completions, 1);
    world->add(loose.get());
    step();
    EXPECT_EQ(completions, 2);
}

TEST_F(ScriptTest, WaitCountsUpdateTime) {
    script->wait(1).exec(count());
    runOnHero();
    // One step short of the second must not trigger the call, and rounding in the sum of sixty
    // steps must not cost an extra one.
    step(59);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1) << "sixty 1/60 s steps reach one second";
    EXPECT_EQ(completions, 1);

    auto quick = QORScript::_new();
    quick->exec(count()).wait(0);
    hero->run(quick, [this] { ++completions; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(completions, 2) << "a wait for nothing completes in run";
}

TEST_F(ScriptTest, SoundsAndAnimationBlocksSetTheNextWait) {
    auto sound = soundOfLength(2500);
    ASSERT_TRUE(sound);
    ASSERT_DOUBLE_EQ(sound->get_length(), 2500);
    struct Case {
        const char* what;
        Ref<QORScript> script;
        int quarterSeconds;  // updates of 0.25 s until the exec
    };
    auto soundThenWait = QORScript::_new();
    soundThenWait->playSound(sound).wait().exec(count());
    auto soundThenFixedWait = QORScript::_new();
    soundThenFixedWait->playSound(sound).wait(1).exec(count());
    auto soundThenShorterWait = QORScript::_new();
    soundThenShorterWait->playSound(sound).wait(-0.5).exec(count());
    auto block = QORScript::_new();
    block->animate(0.5, 0.25).position(10, 0).wait().exec(count());
    // A bare wait() takes over the length set before it: 2.5 s is 10 quarter seconds. A positive
    // argument replaces that length and a negative one shortens it, 2.5 - 0.5 = 2 s. For the
    // block, duration and delay add up to 0.75 s, so 3 updates.
    const Case cases[] = {
        {"a 2.5 s sound then wait()", soundThenWait, 10},
        {"the sound then wait(1)", soundThenFixedWait, 4},
        {"the sound then wait(-0.5)", soundThenShorterWait, 8},
        {"animate(0.5, 0.25) then the block's wait()", block, 3},
    };
    for (const auto& c : cases) {
        calls = 0;
        hero->run(c.script);
        // Stopping one update early proves that the call is not made too soon. Quarter seconds are
        // exact in binary, so the sums carry no rounding.
        step(c.quarterSeconds - 1, 0.25);
        EXPECT_EQ(calls, 0) << c.what;
        step(1, 0.25);
        EXPECT_EQ(calls, 1) << c.what;
    }
}

TEST_F(ScriptTest, RepeatJumpsBackWithoutYielding) {
    struct Case {
        int count;
        int calls;
    };
    // The count gives the extra passes, so 2 leads to 3 calls, while 0 and -2 add none. The value
    // -1 is different and loops without end.
    for (const Case c : {Case{2, 3}, Case{0, 1}, Case{-2, 1}}) {
        calls = 0;
        auto s = QORScript::_new();
        s->label("L").exec(count()).repeat(c.count, std::string("L"));
        hero->run(s);
        EXPECT_EQ(calls, c.calls) << "repeat(" << c.count << ")";
    }
    // Without a label the whole script runs again; a nested loop counts afresh each time.
    calls = 0;
    auto nested = QORScript::_new();
    nested->label("outer").label("inner").exec(count()).repeat(1, std::string("inner")).repeat(2, std::string("outer"));
    hero->run(nested);
    // The inner loop runs twice for each of the three outer passes. If its counter were not reset,
    // later passes would run it once.
    EXPECT_EQ(calls, 6);
}

TEST_F(ScriptTest, EndlessLoopWithAWaitRunsOncePerSecondUntilStopped) {
    script->label("L").exec(count()).wait(1).repeat(-1, std::string("L"));
    runOnHero();
    EXPECT_EQ(calls, 1);
    // The first call came at time 0; these steps reach 1.5 s and pass the second call at 1 s.
    step(3, 0.5);
    EXPECT_EQ(calls, 2);
    step(2, 0.5);
    EXPECT_EQ(calls, 3);
    // Stopping by script reports completion, whereas stopScript() without an argument drops the
    // run silently.
    hero->stopScript(script.get());
    step(4, 0.5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScriptTest, EndlessLoopWithoutAWaitYieldsEachUpdate) {
    script->exec(count()).repeat();
    runOnHero();
    int first = calls;
    EXPECT_GT(first, 0);
    // The limit on instructions per update is what lets run() return from a loop without waits.
    EXPECT_LE(first, components::QORScriptMachine::kInstructionsPerUpdate);
    step();
    EXPECT_GT(calls, first) << "the loop goes on in the next update";
    hero->stopScript();
    int stopped = calls;
    step();
    EXPECT_EQ(calls, stopped);
    EXPECT_EQ(completions, 0) << "stop() drops runs without callbacks";
}

TEST_F(ScriptTest, UntilPollsAndJumps) {
    bool done = false;
    // Without a label a false condition goes back to the start in the next update. The exec
    // therefore runs again before the condition is looked at, and once more in the update that
    // finds it true.
    script->exec(count()).until([&](QORGroup&) { return done; });
    runOnHero();
    step(3);
    EXPECT_EQ(calls, 4);
    done = true;
    step();
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(completions, 1);

    auto missing = QORScript::_new();
    missing->until([](QORGroup&) { return false; }, std::string("nowhere")).exec(count());
    hero->run(missing, [this] { ++completions; });
    EXPECT_EQ(completions, 2) << "a missing label ends the run at once";
    EXPECT_EQ(calls, 5);
}

TEST_F(ScriptTest, StopWithAScriptEndsItsRunsAtTheNextUpdate) {
    script->wait(10);
    runOnHero();
    // The same script can run twice at once, and each run has its own callback.
    runOnHero();
    machine()->stop(script.get());
    // stop() marks the runs and leaves their callbacks to the next update.
    EXPECT_EQ(completions, 0);
    step();
    EXPECT_EQ(completions, 2);
}

TEST_F(ScriptTest, ScriptStoppingItselfEndsInsteadOfStartingOver) {
    // The closing wait(5) is longer than the 0.75 s stepped, so a completion can come from the
    // stop alone.
    script->wait(0.5).exec(count()).exec([this] { hero->stopScript(script.get()); }).wait(5);
    runOnHero();
    step(3, 0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScriptTest, RunStartedFromARunningScriptIsEvaluatedAtOnceAndAgainThatUpdate) {
    std::vector<double> waited;
    auto inner = QORScript::_new();
    inner->waitUntil([&](QORGroup&) {
        waited.push_back(1);
        return false;
    });
    script->wait(0.5).exec([&] { hero->run(inner); });
    runOnHero();
    step(1, 0.5);
    // The first evaluation happens inside run(), the second when the update in progress reaches
    // the newly added run.
    EXPECT_EQ(waited.size(), 2u);
}

TEST_F(ScriptTest, TargetsTagsAndSpawns) {
    auto a = make<QORObject>(), b = make<QORObject>();
    a->addTag("crate");
    b->addTag("crate");
    a->setPosition(10, 20);
    b->setPosition(-5, 0);
    world->add(a.get());
    world->add(b.get());
    int before = world->objects->get_length();

    auto none = QORScript::_new();
    // A tag without matches leaves an empty target group. The instructions then act on nothing and
    // do not fall back to the hero.
    none->targetTags("ghost").position(99, 99).spawn<QORObject>(3);
    hero->run(none);
    EXPECT_EQ(world->objects->get_length(), before);
    EXPECT_EQ(hero->get_position().x, 0);

    std::vector<QORObject*> spawned;
    script->targetTags("crate").spawn<QORObject>(3).run([&](QORObject& o) { spawned.push_back(&o); });
    runOnHero();
    // Two crates with three copies each give six objects, grouped by crate and placed where their
    // crate stands. The spawned objects become the new targets, which is how the callback sees
    // them.
    ASSERT_EQ(spawned.size(), 6u);
    EXPECT_EQ(world->objects->get_length(), before + 6);
    EXPECT_EQ(spawned[0]->get_position().x, 10);
    EXPECT_EQ(spawned[5]->get_position().x, -5);
    EXPECT_EQ(spawned[0]->world, world.get());
}

TEST_F(ScriptTest, BlockLeftOpenIsClosedAtTheEndOfThePass) {
    script->animate(1).position(50, 0);
    runOnHero();
    // Were the block still open, the setter below would be captured as an animation instead of
    // moving the hero.
    EXPECT_FALSE(QORAnimator::capturing());
    hero->setPosition(5, 5);
    EXPECT_EQ(hero->get_position().x, 5) << "setters after the pass assign at once";
}

TEST_F(ScriptTest, AnimationBlocksBecomeTweensOfTheWorld) {
    // Linear easing makes the values after half the time exactly half way: x 50 and alpha 0.5.
    script->animate(1, 0, tween::QOREasing::linearEaseNone).position(100, 0).alpha(0).wait().exec(count());
    runOnHero();
    EXPECT_EQ(hero->get_position().x, 0);
    step(30);
    EXPECT_NEAR(hero->get_position().x, 50, 1e-9);
    EXPECT_NEAR(hero->get_alpha(), 0.5, 1e-9);
    step(30);
    EXPECT_DOUBLE_EQ(hero->get_position().x, 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScriptTest, KillingItsOwnerDropsTheRunButThePassGoesOn) {
    script->kill().exec(count()).wait(1).exec(count());
    runOnHero();
    // The exec after kill() still belongs to the pass in progress. The wait ends that pass, and
    // with the owner out of the world nothing resumes it.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hero->world, nullptr);
    step(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScriptTest, StatesAndUnrecognizedInstruction) {
    script->state(4).worldState(7);
    runOnHero();
    EXPECT_EQ(hero->state, 4);
    EXPECT_EQ(world->state, 7);

    auto bad = QORScript::_new();
    bad->push(QORScriptInstr::start(1, 2, nullptr));
    // The exception is caught by hand because its text is checked too, including the arguments of
    // the instruction.
    try {
        hero->run(bad);
        FAIL() << "expected an error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Unrecognized script instruction 'Start(1,2,null)'");
    }
}

}  // namespace
