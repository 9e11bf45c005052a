/*
 * Builds a space scene from two scrolling star layers, planets that sweep across the screen and a
 * ship carrying the save's monster. The stars are made during init, while planets and ship appear
 * when their create methods are called. Each frame updates the base world and the camera
 * controller, then shifts the star layers at different speeds and moves a layer back once it
 * passes the wrap position. The planets need no such step, as each one runs its own looping
 * script.
 */
#include "kqcore/world/IntroWorldBase.h"

#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/IBitmap.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/tween/QOREasing.h"

#include <numbers>

namespace kqcore::world {

// Made by name with the save as the one argument.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<IntroWorldBase>(IntroWorldBase::kClassName, GameWorldBase::kClassName)
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              auto save = a.empty() ? qorkit::Ref<session::Save>() : a[0].asRef<session::Save>();
                              return qorkit::Ref<qorkit::RefCounted>(qorkit::make<IntroWorldBase>(save));
                          }));

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;

IntroWorldBase::IntroWorldBase() = default;
IntroWorldBase::~IntroWorldBase() = default;

void IntroWorldBase::init(const Ref<session::Save>& save) {
    GameWorldBase::init(save);
    // Not added to the world as an entity, so update has to advance it by hand.
    cameraController = qorkit::make<CameraController>(camera.get());
    // Has to come before createStars, which lays out its tiles from the viewport's size.
    setViewportToFitScreen();
    camera->viewportScaleMode = 0;
    set_backgroundColor(0);
    createStars();
}

void IntroWorldBase::update(double dt) {
    GameWorldBase::update(dt);
    cameraController->update(dt);
    if (!scrollingStars) return;
    const double n = static_cast<double>(_starLayers.size());
    for (std::size_t i = 0; i < _starLayers.size(); ++i) {
        QORObject& layer = *_starLayers[i];
        const qorkit::geom::QORVector2D& at = layer.get_position();
        // Dividing by the layer's index gives depth: with two layers the front one moves at twice
        // _speed and the back one at _speed.
        layer.setPosition(at.x - _speed * dt * n / static_cast<double>(i + 1), at.y);
        // The jump back also restores the layer's own height, so the second layer keeps its
        // vertical offset.
        if (layer.get_position().x < _starWrapX) layer.setPosition(0, i == 1 ? BACKGROUND_STARS_Y_OFFSET : 0);
    }
}

void IntroWorldBase::createStars() {
    Ref<qorkit::RefCounted> graphic = QORAssets::getGraphic(std::string(STARS));
    // Twice the viewport's width leaves stars to show on the right while a layer slides left. An
    // 800 wide viewport gets 1600 units of tiles.
    const double w = 2 * camera->viewportWidth, h = camera->viewportHeight;
    Ref<QORObject> front = createStarsLayer(graphic, w, h);
    front->setPosition(0, 0);
    front->set_zIndex(-5);
    Ref<QORObject> back = createStarsLayer(graphic, w, h);
    back->setPosition(0, BACKGROUND_STARS_Y_OFFSET);
    back->set_alpha(0.5);
    back->set_zIndex(-5);
    for (const Ref<QORObject>& layer : {front, back}) {
        _starLayers.push_back(layer);
        add(layer.get());
    }
}

Ref<QORObject> IntroWorldBase::createStarsLayer(const Ref<qorkit::RefCounted>& graphic, double width, double height) {
    auto layer = qorkit::make<QORObject>();
    const auto* bitmap = dynamic_cast<const qorkit::display::IBitmap*>(graphic.get());
    // A missing or empty picture would never advance the tiling.
    if (!bitmap || bitmap->get_width() <= 0 || bitmap->get_height() <= 0) return layer;
    // The last tile may stick out past the edge so that no gap is left: a picture 500 wide covers
    // 1600 with tiles at 0, 500, 1000 and 1500.
    for (double x = 0; x < width; x += bitmap->get_width())
        for (double y = 0; y < height; y += bitmap->get_height())
            if (qorkit::display::QORVisual* tile = layer->addVisual(graphic)) {
                tile->set_anchor(1);
                tile->setPosition(x, y);
            }
    return layer;
}

void IntroWorldBase::createPlanets(const std::vector<Ref<QORObject>>& list) {
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    qorkit::Random& random = qorkit::Random::current();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Ref<QORObject>& planet = list[i];
        // A random turn between -4 pi and 4 pi, so planets spin either way. A random value of 0.75
        // gives 2 pi.
        const double turn = (random.next() * 2 - 1) * 4 * std::numbers::pi;
        planet->get_metadata().set("rotation", qorkit::Dynamic(turn));
        planets.push_back(planet);
        add(planet.get());
        // Later planets in the list are slower: the first crosses in 2 seconds, the second in 3.
        const double seconds = static_cast<double>(i) + 2;
        auto script = qorkit::make<qorkit::QORScript>();
        // Each pass starts off the right edge at a new random height, then moves five widths left.
        // For a width of 800 that is from 1200 to -2800, well out of view before the next pass.
        // The size is captured by value, so later viewport changes do not affect a running script.
        script->label("loop")
            .run([w, h](QORObject& o) { o.setPosition(1.5 * w, qorkit::Random::current().next() * h); })
            .animate(seconds, 0, qorkit::tween::QOREasing::quadraticEaseInOut)
            .moveBy(-5 * w, 0)
            .rotateBy(turn)
            .end()
            .wait(seconds)
            .repeat(3, std::string("loop"));
        planet->run(script);
    }
}

void IntroWorldBase::createShip() {
    spaceshipSide = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(SHIP)));
    add(spaceshipSide.get());
    // Each step down to the monster's container may come up empty. The seat is then left as it is,
    // and the ship is still placed and shown.
    auto* ship = spaceshipSide->visual ? dynamic_cast<qorkit::display::QORClip*>(spaceshipSide->visual->asset.get()) : nullptr;
    qorkit::display::QORClip* side = ship ? ship->getChildClip(SHIP_SIDE) : nullptr;
    qorkit::display::QORClip* container = side ? side->getChildClip(MONSTER_CONTAINER) : nullptr;
    if (spaceshipSide->visual) spaceshipSide->visual->stop();
    if (container && _save && _save->monster)
        if (qorkit::display::QORClipLayer* seat = container->getLayer(0))
            seat->setContent(qorkit::make<monster::MonsterVisual>(_save->monster, 6));
    // Placed as a share of the viewport, because its width depends on the window: 800 x 600 gives
    // (200, 240).
    spaceshipSide->setPosition(0.25 * camera->viewportWidth, 0.4 * camera->viewportHeight);
    spaceshipSide->setScale(0.8, 0.8);
}

}  // namespace kqcore::world
