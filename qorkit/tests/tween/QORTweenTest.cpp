#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/tween/QORTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace qorkit;
using namespace qorkit::tween;

namespace {

// A target with two tweenable fields; `writes` counts setter calls.
struct Target : RefCounted {
    double x = 0;
    double alpha = 1;
    int writes = 0;
    std::function<void()> onWrite;
    double get_x() const { return x; }
    void set_x(double v) {
        x = v;
        ++writes;
        if (onWrite) onWrite();
    }
    static const PropertyTable& properties() {
        static const PropertyTable table = [] {
            PropertyTable t;
            t.add("x", &Target::get_x, &Target::set_x).field("alpha", &Target::alpha);
            return t;
        }();
        return table;
    }
};
QORKIT_REGISTER_CLASS(ClassRegistry::define<Target>("test.tween.Target").properties(Target::properties()));

constexpr double kFromCurrent = -std::numeric_limits<double>::infinity();

struct TweenTest : ::testing::Test {
    Ref<QORTween> tween = make<QORTween>();
    Ref<Target> a = make<Target>();
    Ref<Target> b = make<Target>();
    std::vector<std::string> log;

    PropertyTweenHandle linear(Target& t, const char* prop, double from, double to, double duration,
                               double delay = 0, const char* name = "", int count = 0,
                               std::optional<TweenRepeat> repeat = std::nullopt) {
        std::string n = name;
        return tween->tweenProperty(&t, prop, from, to, duration, delay, QOREasing::linearEaseNone, repeat, count, n,
                                    [this, n] { log.push_back(n); });
    }
    int running() const {
        int n = 0;
        for (auto* t = tween->_firstTween; t; t = t->nextTween) ++n;
        return n;
    }
};

TEST_F(TweenTest, RunsToTheEndAndRecyclesWithItsCallback) {
    auto h = linear(*a, "x", 0, 10, 1, 0, "done");
    tween->update(0.5);
    EXPECT_DOUBLE_EQ(a->x, 5);
    tween->update(0.5);
    EXPECT_DOUBLE_EQ(a->x, 10);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_EQ(running(), 0);
    EXPECT_TRUE(h.stale()) << "a handle to a recycled tween must read as empty";
    EXPECT_EQ(tween->_propertyTweenPool.available, 50);
}

TEST_F(TweenTest, RepeatModes) {
    struct Step {
        double dt;
        double value;
        bool complete;
    };
    struct Case {
        const char* what;
        std::optional<TweenRepeat> repeat;
        int count;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"yoyo runs its second cycle backwards", TweenRepeat::YoYo, 2,
         {{0.5, 5, false}, {0.75, 7.5, false}, {0.75, 0, true}}},
        {"yoyo jumping past the end takes the cycle below", TweenRepeat::YoYo, 2, {{1.5, 5, false}, {2, 10, true}}},
        {"loop restarts each cycle from the start", TweenRepeat::Loop, 3,
         {{0.5, 5, false}, {1, 5, false}, {1, 5, false}, {0.5, 10, true}}},
        {"none behaves as loop", TweenRepeat::None, 3, {{1.25, 2.5, false}, {1.75, 10, true}}},
        {"no repeat type and count 0 run once", std::nullopt, 0, {{0.5, 5, false}, {0.5, 10, true}}},
    };
    for (const auto& c : cases) {
        linear(*a, "x", 0, 10, 1, 0, "", c.count, c.repeat);
        for (const auto& s : c.steps) {
            bool wasRunning = running() == 1;
            tween->update(s.dt);
            EXPECT_TRUE(wasRunning) << c.what;
            EXPECT_DOUBLE_EQ(a->x, s.value) << c.what;
            EXPECT_EQ(running() == 0, s.complete) << c.what;
        }
        tween->dispose();
    }
}

TEST_F(TweenTest, FullDurationCountsTheGivenRepeatPlusOne) {
    auto h = linear(*a, "x", 0, 10, 1, 0.5, "", 2, TweenRepeat::YoYo);
    EXPECT_DOUBLE_EQ(h.get()->fullDuration, 3.5);
    EXPECT_DOUBLE_EQ(h.get()->get_timeUntilStart(), 0.5);
    tween->update(1);
    EXPECT_DOUBLE_EQ(h.get()->get_timeUntilStart(), 0);
    EXPECT_DOUBLE_EQ(h.get()->get_timeUntilComplete(), 2.5);
}

TEST_F(TweenTest, DeferredStartValueIsReadWhenTheDelayHasPassed) {
    a->x = 3;
    linear(*a, "x", kFromCurrent, 10, 1, 1);
    tween->update(0.5);
    EXPECT_EQ(a->writes, 0);
    a->x = 6;
    tween->update(0.5);
    EXPECT_DOUBLE_EQ(a->x, 6);
    tween->update(0.5);
    EXPECT_DOUBLE_EQ(a->x, 8);
}

TEST_F(TweenTest, ZeroDurationEndsAtTheLastCycleEnd) {
    linear(*a, "x", 2, 10, 0, 0.25);
    linear(*b, "x", 2, 10, 0, 0, "", 2, TweenRepeat::YoYo);
    tween->update(0.1);
    EXPECT_DOUBLE_EQ(a->x, 0);
    EXPECT_DOUBLE_EQ(b->x, 2) << "a yoyo with an even count ends where it started";
    tween->update(0.2);
    EXPECT_DOUBLE_EQ(a->x, 10);
    EXPECT_EQ(running(), 0);
}

TEST_F(TweenTest, SamePropertyReplacesUnlessTheFirstEndsBeforeTheSecondStarts) {
    linear(*a, "x", 0, 10, 1, 0, "first");
    linear(*a, "alpha", 0, 1, 1, 0, "alpha");
    linear(*a, "x", 0, 20, 1, 0, "second");
    EXPECT_EQ(running(), 2);
    EXPECT_TRUE(log.empty()) << "a replaced tween gets no callback";

    tween->update(0.5);  // the second "x" has 0.5 s left
    linear(*a, "x", 0, 30, 1, 0.5, "third");
    EXPECT_EQ(running(), 3) << "a tween starting exactly when the other ends does not replace it";
}

TEST_F(TweenTest, RemoveTweensForObjectOrderCallbacksAndOwners) {
    auto owner = make<Target>();
    linear(*a, "x", 0, 1, 1, 0, "a.x");
    linear(*a, "alpha", 0, 1, 1, 0, "a.alpha");
    tween->tweenProperty(b.get(), "x", 0, 1, 1, 0, {}, std::nullopt, 0, "b.x", [this] { log.push_back("b.x"); },
                         owner.get());
    linear(*b, "alpha", 0, 1, 1, 0, "b.alpha");

    tween->removeTweensForObject(a.get(), nullptr, true);
    EXPECT_EQ(log, (std::vector<std::string>{"a.alpha", "a.x"})) << "last created first";
    tween->removeTweensForObject(owner.get(), nullptr, false, false);
    EXPECT_EQ(running(), 2) << "the owner matches only with matchOwner";
    tween->removeTweensForObject(owner.get(), nullptr, false, true);
    EXPECT_EQ(running(), 1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(tween->_propertyTweenPool.available, 49);
}

TEST_F(TweenTest, CallbackRemovingTheNextTweenDoesNotDerailThePass) {
    auto c = make<Target>();
    tween->tweenProperty(a.get(), "x", 0, 1, 0.5, 0, QOREasing::linearEaseNone, std::nullopt, 0, "", [&] {
        tween->removeTweensForObject(b.get());
        // Takes the tween just recycled and links it at the tail.
        linear(*b, "alpha", 0, 1, 10);
    });
    linear(*b, "x", 0, 10, 1);
    linear(*c, "x", 0, 10, 1);
    tween->update(0.5);
    EXPECT_EQ(b->writes, 0) << "the removed tween must not run";
    EXPECT_DOUBLE_EQ(c->x, 5) << "the pass goes on with the tween after the removed one";
    EXPECT_DOUBLE_EQ(b->alpha, 0.05) << "a tween added by a callback runs in the same pass";
    EXPECT_EQ(running(), 2);
}

TEST_F(TweenTest, SetterRemovingItsOwnTweenDoesNotDerailThePass) {
    auto c = make<Target>();
    PropertyTweenHandle own = linear(*a, "x", 0, 10, 1);
    linear(*b, "x", 0, 10, 1);
    linear(*c, "x", 0, 10, 1);
    a->onWrite = [&] { tween->removeTween(own.get()); };
    b->onWrite = [&] { tween->removeTweensForObject(b.get()); };
    tween->update(0.5);
    EXPECT_DOUBLE_EQ(c->x, 5) << "the pass goes on after tweens removed by their own setters";
    EXPECT_EQ(running(), 1);
    tween->update(0.5);
    EXPECT_EQ(a->writes, 1);
    EXPECT_EQ(b->writes, 1);
    EXPECT_DOUBLE_EQ(c->x, 10);
}

TEST_F(TweenTest, CallbackStartingTheSamePropertyIsNotAffectedByTheFinishedTween) {
    tween->tweenProperty(a.get(), "x", 0, 1, 0.5, 0, QOREasing::linearEaseNone, std::nullopt, 0, "",
                         [&] { linear(*a, "x", 1, 0, 1); });
    tween->update(0.5);
    EXPECT_EQ(running(), 1);
    tween->update(0.5);
    EXPECT_DOUBLE_EQ(a->x, 0.5);
}

TEST_F(TweenTest, UnknownPropertyThrowsAndReturnsThePooledTween) {
    int before = tween->_propertyTweenPool.available;
    try {
        linear(*a, "nope", 0, 1, 1);
        FAIL() << "expected an error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Trying to tween non-existent property nope");
    }
    EXPECT_EQ(tween->_propertyTweenPool.available, before);
    EXPECT_EQ(running(), 0);
}

TEST_F(TweenTest, PoolGrowsByTenWhenEmpty) {
    std::vector<Ref<Target>> targets;
    for (int i = 0; i < 51; ++i) {
        targets.push_back(make<Target>());
        linear(*targets.back(), "x", 0, 1, 1);
    }
    EXPECT_EQ(tween->_propertyTweenPool.size, 60);
    EXPECT_EQ(tween->_propertyTweenPool.available, 9);
}

TEST_F(TweenTest, DisposeAndRemoveTweenClearWithoutCallbacks) {
    auto first = linear(*a, "x", 0, 1, 1, 0, "a");
    linear(*b, "x", 0, 1, 1, 0, "b");
    tween->removeTween(first.get());
    EXPECT_EQ(running(), 1);
    tween->removeTween(first.get());
    EXPECT_EQ(running(), 1) << "removing twice changes nothing";
    tween->dispose();
    tween->update(1);
    EXPECT_EQ(running(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(b->writes + a->writes, 0);
}

}  // namespace
