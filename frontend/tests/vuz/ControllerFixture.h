// A running world showing a front-end controller of the app's design size, and a wait long enough
// for its transitions to finish.
#pragma once

#include "kqtest/RunningWorld.h"
#include "vuz/FrontEndController.h"

namespace controllertest {

class ControllerWorld : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        ui = qorkit::make<vuz::FrontEndController>(1500.0, 1125.0, qorkit::Dynamic());
        world->add(ui.get());
    }
    void TearDown() override {
        ui.reset();
        RunningWorld::TearDown();
    }
    void settle() { stepper->frames(45); }

    qorkit::Ref<vuz::FrontEndController> ui;
};

}  // namespace controllertest
