// The asteroid hunt: three asteroids round the ship; ramming one breaks it into two spinning
// fragments that wrap round the view, and ramming a fragment bursts three stars round the ship.
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Runs one round in two parts: initialiseAsteroidHunter fills _gameObjects and returns the intro
// script, and updateAsteroidHunter moves, wraps and hit-tests the rocks that are in the world.
// _gameObjects and _gameObjectVelocities are matched by index, and a rock without a world is a
// free slot, so play itself creates no new rocks. A rock's state is its generation, 0 for a whole
// asteroid and 1 for a fragment, until a hit sets it to kHit. Once no rock is left in the world,
// the remaining stars are gathered and the round ends.
constexpr int kHit = 100;
// Every asteroid can split into its fragments at once: however quickly they are rammed, the pool
// holds a free object for each fragment.
constexpr int kPoolSize = VuvevidovWorld::INITIAL_ASTERIODS * (1 + VuvevidovWorld::ASTEROIDS_SPAWNED_PER_COLLISION);
}  // namespace

VuvevidovWorld::ScriptRef VuvevidovWorld::initialiseAsteroidHunter() {
    cameraController->setPosition(_ship->get_position(), 1);
    _gameObjects = generateCircleOfMeteors(INITIAL_ASTERIODS, _ship->get_position().x, _ship->get_position().y, 175, true);
    // The spares, 9 - 3 = 6 of them, are not added to the world here; that is what marks them as
    // free for a split.
    for (int i = static_cast<int>(_gameObjects.size()); i < kPoolSize; ++i) {
        auto spare = qorkit::make<QORObject>(getMeteorGraphic(i));
        if (!spare->visual) spare->addVisual(nullptr);
        _gameObjects.push_back(spare);
    }
    _gameObjectVelocities.clear();
    // A zero velocity has a meaning of its own: updateAsteroidHunter bobs such a rock in place
    // instead of moving and spinning it.
    for (std::size_t i = 0; i < _gameObjects.size(); ++i) _gameObjectVelocities.push_back(qorkit::make<Vector>());
    setStarsToCollect({});
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(robotArrives(*_robot, *_ship).get())
        .runScript(robotTalk(*_robot, narration("robot_asteroids.mp3")).get())
        .exec([this] { run(robotGoesAway(*_robot, *_ship)); });
    return script;
}

void VuvevidovWorld::updateAsteroidHunter(double dt) {
    const double h = _ship->getBounds(_tempRect1).height;
    const Rect& view = camera->get_worldViewportBounds();
    int inWorld = 0;
    for (std::size_t j = 0; j < _gameObjects.size(); ++j) {
        QORObject& rock = *_gameObjects[j];
        if (!rock.world) continue;
        ++inWorld;
        Vector& v = *_gameObjectVelocities[j];
        if (v.x != 0 || v.y != 0) {
            rock.move(v.x * dt, v.y * dt);
            // For a moving rock, index is its spin in degrees per second: 60 turns it by one
            // degree in a step of 1/60 s.
            rock.set_rotation(rock.get_rotation() + std::numbers::pi / 180 * rock.index * dt);
        } else {
            objectBob(rock, static_cast<int>(j));
        }
        const Vector& p = rock.get_position();
        if (p.x < view.x || p.x >= view.get_right() || p.y < view.y || p.y >= view.get_bottom()) {
            Rect b;
            rock.getBounds(b);
            // A rock wraps only when its whole bounds have left the view. With a view from 0 to
            // 1000, a rock 80 wide whose right edge is at -1 moves by 1080, so its left edge lands
            // at 999 and it slides in from the other side.
            const int hx = b.get_right() < view.x ? 1 : (b.x > view.get_right() ? -1 : 0);
            const int vy = b.get_bottom() < view.y ? 1 : (b.y > view.get_bottom() ? -1 : 0);
            if (hx != 0 || vy != 0) rock.move(hx * (b.width + view.width), vy * (b.height + view.height));
        }
        // Skips rocks already hit, and gives a new fragment half a second to get away from the
        // ship it appears beside; without that it could be rammed at once.
        if (rock.state > 99 || rock.get_timeInCurrentState() <= 0.5) continue;
        // For a ship 100 high and a rock 120 wide at scale 1, reach is 42.5 + 60 = 102.5; a
        // fragment at scale 0.65 gives 42.5 + 39 = 81.5.
        const double reach = 0.425 * h + 0.5 * (rock.visual ? rock.visual->assetBounds.width : 0) * rock.get_scale().x;
        if (_ship->distanceTo(rock) >= reach) continue;
        // Both are read before they are overwritten: g decides between splitting and stars, and z
        // goes to the fragments, so the fading rock stays one layer above them.
        const int g = rock.state, z = rock.get_zIndex();
        rock.set_zIndex(z + 1);
        if (g <= 1) cameraController->shake(0.01, 0.2);
        rock.set_state(kHit);
        Ref<QORObject> held(&rock);
        qorkit::QORObjectAnim(rock.animate(0.15))
            .easeLinear()
            .scale(rock.get_scale().x + 1, rock.get_scale().y + 1)
            .alpha(0)
            .end([held] { held->kill(); });
        qorkit::audio::QORAudio::play(Audio::boomSFX(), 0.2);
        if (g < ASTEROID_SUB_DIVISIONS) {
            _tempVec1->set(rock.get_position().x - _ship->get_position().x, rock.get_position().y - _ship->get_position().y).normalize();
            // The push starts at right angles to the line from ship to rock and turns 60 degrees
            // before each fragment, so the two part 60 degrees from each other, at 100 units per
            // second for g = 0.
            Vector push(-_tempVec1->y, _tempVec1->x);
            push.mult(CHILD_BASE_SPAWN_VELOCITY / (g + 1));
            int made = 0;
            for (std::size_t k = 0; k < _gameObjects.size() && made < ASTEROIDS_SPAWNED_PER_COLLISION; ++k) {
                QORObject& fragment = *_gameObjects[k];
                if (fragment.world) continue;
                push.rotate(-std::numbers::pi / 3);
                fragment.set_state(g + 1);
                fragment.setScale(0.65 * rock.get_scale().x, 0.65 * rock.get_scale().y);
                fragment.set_alpha(1);
                fragment.set_zIndex(z);
                fragment.setPosition(rock.get_position().x, rock.get_position().y);
                fragment.index = static_cast<int>(140 * nextRandom() - 70);
                _gameObjectVelocities[k]->setFrom(push);
                add(&fragment);
                ++made;
            }
        } else {
            // The stars start at the ship's own position, so collection is off until the third one
            // finishes its flight.
            _shipCollectsStars = false;
            for (int k = 0; k < 3; ++k) {
                const double a = k * 2 * std::numbers::pi / 3;
                const double tx = std::clamp(_ship->get_position().x + std::cos(a) * 60, view.x, view.get_right());
                const double ty = std::clamp(_ship->get_position().y + std::sin(a) * 60, view.y, view.get_bottom());
                Star* star = getStar();
                _starsToCollect.emplace_back(star);
                star->setPosition(_ship->get_position().x, _ship->get_position().y);
                qorkit::QORObjectAnim anim(star->animate(0.3));
                anim.position(tx, ty);
                if (k == 2) anim.end([this] { enableStarCollection(); });
                else anim.end();
            }
        }
    }
    // A rock hit in this update was counted before the hit, so the round can end only in a later
    // one, after the rock's fade has killed it.
    if (inWorld > 0) return;
    int counted = 0;
    for (const Ref<Star>& star : _starsToCollect) {
        const Vector& p = star->get_position();
        if (!star->get_isSpawned() || p.x < view.x || p.x >= view.get_right() || p.y < view.y || p.y >= view.get_bottom()) continue;
        Ref<Star> held = star;
        qorkit::QORObjectAnim(star->animate(0.3)).alpha(0).end([held] {
            held->despawn();
            // Alpha is restored after the fade because the star may be used again and must then be
            // visible.
            held->set_alpha(1);
        });
        ++counted;
    }
    if (counted > 0) incrementStarCount(counted);
    Audio::collect();
    disposeOfMinigame();
}

}  // namespace kqcore::vuvevidov
