/*
 * Exercises shared ownership, weak references and typed creation of counted objects. The helper
 * types leave traces, a log entry on destruction and the name of the override that ran, which the
 * tests then read.
 */
#include "qorkit/runtime/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qorkit;

namespace {

struct Tracked : RefCounted {
    explicit Tracked(std::vector<std::string>* log) : log(log) {}
    ~Tracked() override { log->push_back("destroyed"); }
    std::vector<std::string>* log;
};

struct Base : RefCounted {
    virtual void init(int v) { value = v; describe(); }
    virtual void describe() { who = "base"; }
    int value = 0;
    std::string who;
};

struct Derived : Base {
    void describe() override { who = "derived"; }
};

}  // namespace

TEST(Ref, CountsOwnersAndFreesWithTheLast) {
    std::vector<std::string> log;
    {
        Ref<Tracked> a = make<Tracked>(&log);
        Ref<Tracked> b = a;
        EXPECT_EQ(a->refCount(), 2);
        // A Ref made from a raw pointer joins the existing count, going from 2 to 3, instead of
        // starting its own and freeing the object twice.
        Ref<Tracked> fromThis(b.get());
        EXPECT_EQ(a->refCount(), 3);
        a.reset();
        b.reset();
        // fromThis still owns the object here; it is freed at the closing brace.
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"});
}

TEST(Ref, WeakTurnsEmptyWhenTargetDies) {
    std::vector<std::string> log;
    Weak<Tracked> w;
    {
        Ref<Tracked> a = make<Tracked>(&log);
        w = Weak<Tracked>(a);
        Weak<Tracked> copy = w;
        EXPECT_EQ(w.lock().get(), a.get());
        EXPECT_EQ(copy.get(), a.get());
    }
    EXPECT_TRUE(w.expired());
    EXPECT_FALSE(w.lock());
}

// Derived::describe is reached only because init runs once the whole object is built; a virtual
// call from Base's constructor would stop at Base::describe.
TEST(Ref, MakeRunsInitOnTheSubclass) {
    Ref<Base> d = make<Derived>(7);
    EXPECT_EQ(d->value, 7);
    EXPECT_EQ(d->who, "derived");
    EXPECT_TRUE(cast<Derived>(d));
    EXPECT_FALSE(cast<Derived>(make<Base>(1)));
}
