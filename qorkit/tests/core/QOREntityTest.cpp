// Entities: shared id counter, state timing and lazy metadata.
#include <gtest/gtest.h>

#include "qorkit/QORCamera.h"
#include "qorkit/QOREntity.h"

using qorkit::make;
using qorkit::QORCamera;
using qorkit::QOREntity;

TEST(QOREntity, IdsFollowConstructionAcrossKinds) {
    QOREntity::_nextId() = 1;
    auto a = make<QOREntity>();
    auto cam = make<QORCamera>(10.0, 10.0);
    auto b = make<QOREntity>();
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(cam->id, 2);
    EXPECT_EQ(b->id, 3);
}

TEST(QOREntity, StateRestartsItsClockAndInitState) {
    auto e = make<QOREntity>();
    EXPECT_TRUE(e->initState());
    EXPECT_FALSE(e->initState());
    e->update(1.5);
    e->set_state(0);  // the current state: still a restart
    EXPECT_EQ(e->get_timeInCurrentState(), 0);
    EXPECT_TRUE(e->initState());
    e->update(0.25);
    EXPECT_EQ(e->get_timeInCurrentState(), 0.25);
    EXPECT_EQ(e->timeAlive, 1.75);
}

TEST(QOREntity, MetadataIsMadeOnceOnFirstRead) {
    auto e = make<QOREntity>();
    EXPECT_TRUE(e->_metadata.isNull());
    auto m = e->get_metadata();
    m.set("k", 1);
    EXPECT_TRUE(e->get_metadata().sameAs(m));
    EXPECT_EQ(e->get_metadata()["k"].asInt(), 1);
}
