// Object groups: membership, indexed access, selections, random picks and walks that survive kills.
#include <gtest/gtest.h>

#include <vector>

#include "CoreFixtures.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Node.h"

using namespace qorkit;

namespace {
std::vector<Ref<QORObject>> objects(int n) {
    std::vector<Ref<QORObject>> v;
    for (int i = 0; i < n; ++i) v.push_back(make<QORObject>());
    return v;
}
}  // namespace

TEST(QORGroup, AddRemoveAndGet) {
    auto g = QORGroup::_new();
    auto o = objects(2);
    g->add(nullptr);
    EXPECT_EQ(g->get_length(), 0);
    EXPECT_EQ(g->get(0), nullptr);
    g->add(o[0].get());
    g->add(o[0].get());
    g->add(o[1].get());
    EXPECT_EQ(g->get_length(), 3);
    EXPECT_EQ(g->get(0), o[0].get());
    EXPECT_EQ(g->get(-3), o[0].get());
    EXPECT_EQ(g->get(2), o[1].get());
    EXPECT_EQ(g->get(3), nullptr);
    EXPECT_TRUE(g->remove(o[0].get()));
    EXPECT_EQ(g->get_length(), 1);
    EXPECT_EQ(g->get_first(), o[1].get());
    EXPECT_FALSE(g->remove(nullptr));
}

TEST(QORGroup, FindAndFindByTags) {
    auto g = QORGroup::_new();
    auto o = objects(3);
    o[0]->addTag("red");
    o[1]->addTag(std::vector<std::string>{"red", "big"});
    for (auto& x : o) g->add(x.get());
    EXPECT_EQ(g->findByTags(Dynamic("red"))->get_length(), 2);
    EXPECT_EQ(g->findByTags(Dynamic::array({"red", "big"}))->get_first(), o[1].get());
    EXPECT_EQ(g->findByTags(Dynamic("unregistered-tag"))->get_length(), 0);
    EXPECT_EQ(g->findByTags(Dynamic::array())->get_length(), 3);
    EXPECT_THROW(
        {
            try {
                g->findByTags(Dynamic(5));
            } catch (const Error& e) {
                EXPECT_EQ(e.message(), "Tags must be either a string or an array");
                throw;
            }
        },
        Error);
    auto out = QORGroup::_new();
    out->add(o[2].get());
    g->find([&](QORObject* x) { return x == o[0].get(); }, *out);
    EXPECT_EQ(out->get_length(), 2);
    EXPECT_EQ(out->get(1), o[0].get());
}

TEST(QORGroup, RandomUsesTheRuntimeSource) {
    auto g = QORGroup::_new();
    EXPECT_EQ(g->random(), nullptr);
    auto o = objects(4);
    for (auto& x : o) g->add(x.get());
    ScriptedRandom r({0.0, 0.49, 0.999});
    Random::setCurrent(&r);
    EXPECT_EQ(g->random(), o[0].get());
    EXPECT_EQ(g->random(), o[1].get());
    EXPECT_EQ(g->random(), o[3].get());
    Random::setCurrent(nullptr);
}

TEST(QORGroup, KillDuringAWalkReachesEveryObjectOnce) {
    auto world = make<QORWorld>();
    std::vector<Ref<coretest::CountingObject>> o;
    for (int i = 0; i < 4; ++i) {
        o.push_back(make<coretest::CountingObject>());
        world->add(o.back().get());
    }
    world->objects->kill();
    EXPECT_EQ(world->objects->get_length(), 0);
    for (auto& x : o) {
        EXPECT_EQ(x->removedCalls, 1);
        EXPECT_EQ(x->world, nullptr);
    }
}

TEST(QORGroup, TopMostUnderPoint) {
    auto g = QORGroup::_new();
    auto make_box = [] {
        auto n = make<sys::flash::Node>();
        n->get_graphics().beginFill(0xff0000);
        n->get_graphics().drawRect(0, 0, 10, 10);
        auto o = make<QORObject>(Ref<RefCounted>(n));
        return o;
    };
    auto a = make_box(), b = make_box(), child = make_box();
    g->add(a.get());
    g->add(b.get());
    geom::QORVector2D p(0, 0);
    EXPECT_EQ(g->getTopMostUnderPoint(p), a.get());  // tie: nearer the head
    a->addObject(child.get());
    child->set_zIndex(1);
    EXPECT_EQ(g->getTopMostUnderPoint(p), a.get());
    EXPECT_EQ(g->getTopMostUnderPoint(p, true), child.get());
    EXPECT_EQ(g->getTopMostUnderPoint(geom::QORVector2D(100, 100), true), nullptr);
}
