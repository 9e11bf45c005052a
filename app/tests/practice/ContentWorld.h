// A running world with the bundle's content loaded, dropped again after each test.
#pragma once

#include "kqcore/Content.h"
#include "kqtest/RunningWorld.h"

namespace practicetest {

class ContentWorld : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::init();
    }
    void TearDown() override {
        RunningWorld::TearDown();
        kqcore::Content::resetForTests();
    }
};

}  // namespace practicetest
