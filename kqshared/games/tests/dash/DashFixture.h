// A dash game on the minigame rig: its clip libraries and the shared effects loaded, and helpers
// that tap a world object through the camera and step until a state is reached.
#pragma once

#include "../games/GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/dash/DashWorld.h"
#include "kqcore/games/dash/Pad.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssetLibrary.h"

namespace games_test {

using kqcore::games::dash::DashWorld;
using kqcore::games::dash::Pad;

class DashGame : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions(
            {DashWorld::LIBRARY, "kqgames/assets/beach/villager.json", "kqgames/assets/duck/duck.json",
             "kqcore/assets/objects/effects.json", "kqcore/assets/objects/fireworks.json",
             "kqcore/assets/monster/monster.json"});
        kqcore::Audio::init();
        goals->id = "game_dash";
    }
    Ref<qorkit::assets::QORAssetLibrary> library() { return qorkit::assets::QORAssets::getLibrary(DashWorld::LIBRARY); }
    // Presses on the object's position as the camera shows it for a frame of three steps (a touch
    // is read while held, and the game reads input between steps), then releases.
    void tap(DashWorld& dash, const qorkit::QORObject& target) {
        qorkit::geom::QORVector2D at;
        dash.camera->worldToViewport(target.get_position(), at);
        input->mouseDown(at.x, at.y);
        stepper->frame(3.0 / 60);
        input->mouseUp(at.x, at.y);
        stepper->frame();
    }
    // Steps until the world is in that state (at most the seconds given). Three game steps go to a
    // drawn frame: the game reads input between steps, so a press still lands within its frame.
    bool runUntil(DashWorld& dash, int state, double seconds = 20) {
        for (int i = 0; i < static_cast<int>(seconds * 20) && dash.state != state; ++i) stepper->frame(3.0 / 60);
        return dash.state == state;
    }
    Pad* pad(DashWorld& dash, bool right) {
        for (const Ref<Pad>& p : dash._pads)
            if (p->correctPad == right && p->getState() != Pad::STATE_COMPLETE) return p.get();
        return nullptr;
    }
};

}  // namespace games_test
