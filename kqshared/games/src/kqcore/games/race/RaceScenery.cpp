// The race's scenery: a fixed sky, land and water strips that scroll at their own speeds and
// recycle their tiles, clouds at a depth given by their transparency, jet puffs and splashes, two
// reused flashes, and the ludicrous-speed streaks. Everything is made once and then moved.
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/games/race/RaceWorld.h"
#include "kqcore/games/utils/MingameUtils.h"
#include "kqcore/games/utils/StepScale.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/WorldObject.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kqcore::games::race {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {

// The index and range sums below count on a value from 0 up to but not including 1.
double sceneryRandom() { return qorkit::Random::current().next(); }
// Callers multiply by the tile scale themselves. An object without a visual counts as 0 wide.
double widthOf(const QORObject& o) { return o.visual ? o.visual->get_width() : 0; }

// The element after `current`, cyclically; the first when `current` is not in the list.
Ref<QORObject> nextOf(const RaceWorld::Objects& list, const Ref<QORObject>& current) {
    // With two entries the result alternates: after the second comes the first again.
    if (list.empty()) return nullptr;
    auto at = std::find(list.begin(), list.end(), current);
    return at == list.end() || at + 1 == list.end() ? list.front() : *(at + 1);
}

}  // namespace

// Needs the viewport size and _gfxLibrary, so init sets both before calling it. A missing library
// gives a sky without a graphic.
void RaceWorld::createScenery(int32_t backgroundColor) {
    const double w = camera->viewportWidth, h = camera->viewportHeight, cx = w * 0.5, cy = h * 0.5;
    auto sky = qorkit::make<QORObject>(_gfxLibrary ? _gfxLibrary->getGraphic(SKY) : nullptr);
    add(sky.get());
    sky->set_scrollRatio(0);
    if (sky->visual) sky->visual->setAnchor(0, 0);
    sky->setPosition(0, 0);
    sky->setScale(6, 2.2);
    set_backgroundColor(backgroundColor);

    const Ref<qorkit::RefCounted> land[] = {QORAssets::getGraphic(std::string(LAND_1), "level_cache"),
                                            QORAssets::getGraphic(std::string(LAND_2), "level_cache")};
    for (int i = 0; i < 4; ++i) {
        auto tile = qorkit::make<QORObject>(land[i % 2]);
        // Tiles stand edge to edge from left to right in list order, and the recycling in
        // updateBackground relies on that order. At a scaled width of 1000 they start at cx -
        // 2000, cx - 1000, cx and cx + 1000. The two land graphics alternate, so they need equal
        // widths for the strip to have no gaps.
        tile->setPosition(widthOf(*tile) * i * landScale.x + cx - 2000, cy + 130);
        tile->setScale(landScale.x, landScale.y);
        add(tile.get());
        landTiles.push_back(tile);
    }
    const Ref<qorkit::RefCounted> water[] = {QORAssets::getGraphic(std::string(WATER), "level_cache"),
                                             QORAssets::getGraphic(std::string(WATER), "level_cache")};
    for (int i = 0; i < 4; ++i) {
        auto tile = qorkit::make<QORObject>(water[i % 2]);
        tile->setPosition(widthOf(*tile) * i * waterScale.x + cx - 2000, cy + 0.5 * h + 30);
        tile->setScale(waterScale.x, waterScale.y);
        add(tile.get());
        waterTiles.push_back(tile);
    }
    // Parks both flashes out of sight until magicFlashOnObject gives them a real position.
    const double far = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < 2; ++i) {
        auto flash = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(FLASH), "level_cache"));
        _flashFx.push_back(flash);
        add(flash.get());
        flash->setPosition(far, far);
    }
    _currentFlash = _flashFx.front();
    // The first tile is the leftmost one, hence the first to be recycled.
    currentlandTile = landTiles.front();
    currentWaterTile = waterTiles.front();

    for (int i = 0; i < 40; ++i) {
        auto draw = qorkit::make<qorkit::sys::flash::Draw>(0);
        // The sum runs from 0xAAAAEE to just under 0xFFFFFF, so the red part is never below 0xAA.
        draw->fillColor(static_cast<uint32_t>(std::floor(sceneryRandom() * 5592337 + 11184878)));
        // One to three points wide and one high; updateLudicrousSpeed stretches it.
        draw->rectangle(0, 0, std::floor(sceneryRandom() * 3 + 1), 1);
        auto streak = qorkit::make<QORObject>(draw);
        if (streak->visual) streak->visual->set_anchor(5);
        // Invisible until updateLudicrousSpeed raises the alpha; STATE_REPLAY in update sets it
        // back to 0.
        streak->set_alpha(0);
        add(streak.get());
        streak->setPosition(sceneryRandom() * w, sceneryRandom() * h);
        _streaks.push_back(streak);
        // With ratio 0 the camera does not shift the streaks, so their positions are viewport
        // coordinates from 0 to w and 0 to h.
        streak->set_scrollRatio(0);
    }
}

void RaceWorld::createClouds() {
    const double cx = camera->viewportWidth * 0.5, cy = camera->viewportHeight * 0.5;
    static const char* const names[] = {"cloud01", "cloud02"};
    for (int i = 0; i < 10; ++i) {
        const char* name = names[static_cast<int>(std::floor(sceneryRandom() * 2))];
        auto cloud = qorkit::make<world::WorldObject>(
            _gfxLibrary ? _gfxLibrary->getGraphic(std::string(CLOUD_PREFIX) + name) : nullptr);
        add(cloud.get());
        cloud->set_alpha(sceneryRandom() * 0.5 + 0.25);
        // Alpha lies between 0.25 and 0.75 and doubles as the scroll ratio: a fainter cloud
        // follows the camera's movement less and so looks further away.
        cloud->set_scrollRatio(cloud->get_alpha());
        _travelAreaDetails.push_back(cloud);
    }
    placeInArea(_travelAreaDetails, {cx - 1000, cy - 300}, {cx + 4000, cy - 200});
}

void RaceWorld::placeInArea(const Objects& objects, const Point& min, const Point& max) {
    utils::MingameUtils::placeInArea(objects, min, max);
}

void RaceWorld::updateBackground(double dt) {
    const double camX = cameraX(), w = camera->viewportWidth;
    // A cloud is reused once its right edge is more than 1000 left of the view. With w 1000 and
    // camX 5000 the view starts at 4500, so a cloud 200 wide goes at x below 3300 and returns at
    // 9000 with a new height from 0 to 299.
    for (const Ref<QORObject>& cloud : _travelAreaDetails)
        if (cloud->get_position().x + widthOf(*cloud) + 1000 < camX - 0.5 * w)
            cloud->setPosition(camX + 4000, std::floor(sceneryRandom() * 300));
    // A swing toward the top speed by 100 every 1/60 s.
    const double step = utils::StepScale::amount(100, dt);
    // The speed never settles on the target but steps across it: with a top speed of 2000, 1950
    // becomes 2050 and then 1950 again.
    currentSpeed += topSpeed - currentSpeed >= 0 ? step : -step;
    // The factors give depth: water passes fastest, clouds at half its speed and land at a fifth.
    for (const Ref<QORObject>& tile : waterTiles) tile->move(currentSpeed * dt * -0.5, 0);
    for (const Ref<QORObject>& tile : landTiles) tile->move(currentSpeed * dt * -0.1, 0);
    for (const Ref<QORObject>& cloud : _travelAreaDetails) cloud->move(currentSpeed * dt * -0.25, 0);
    const double waterWidth = widthOf(*currentWaterTile) * waterScale.x;
    if (camX > currentWaterTile->get_position().x + 1.5 * waterWidth) {
        // Moving by the whole strip's length puts the tile right behind the last one. With four
        // tiles of 1000 at 0 to 3000, the first jumps to 4000 once camX passes 1500. At most one
        // tile per strip moves in an update.
        currentWaterTile->move(waterWidth * static_cast<double>(waterTiles.size()), 0);
        currentWaterTile = getNextWaterTile();
    }
    const double landWidth = widthOf(*currentlandTile) * landScale.x;
    if (camX > currentlandTile->get_position().x + 2 * landWidth) {
        currentlandTile->move(landWidth * static_cast<double>(landTiles.size()), 0);
        // The jumped tile is now the rightmost, so its successor in the list is the new leftmost
        // one.
        currentlandTile = getNextlandTile();
    }
}

Ref<QORObject> RaceWorld::getNextWaterTile() const { return nextOf(waterTiles, currentWaterTile); }
Ref<QORObject> RaceWorld::getNextlandTile() const { return nextOf(landTiles, currentlandTile); }

// Drives the bonus and winning stretches; it runs before updateBackground there, which steers
// currentSpeed toward the topSpeed set here.
void RaceWorld::updateLudicrousSpeed(double dt) {
    const double t = get_timeInCurrentState();
    // One swing takes 5 seconds: c is 1 at t 0, 2001 at t 2.5 and 1 again at t 5. It scales the
    // top speed, the streaks' movement and their length together. currentSpeed follows by only 100
    // every 1/60 s, so it lags far behind the peak.
    const double c = 1001 - 1000 * std::cos(t / 5 * 6.28318530718);
    topSpeed = 2000 * c;
    jetPuff();
    monsterJetFlame->set_alpha(1);
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    for (const Ref<QORObject>& streak : _streaks) {
        streak->set_alpha(0.7);
        streak->move(-6 * c * dt, 0);
        streak->setScale(c / 3, 1);
        if (streak->get_position().x < 0) {
            // Streaks are fixed on the screen: they come back in at the screen's right edge.
            const double sw = widthOf(*streak);
            // Lands between w + sw and w + 100, for example 1040 to 1100 with w 1000 and sw 40.
            // The spread and the new height keep streaks from returning as one column.
            const double x = w + sw + sceneryRandom() * (100 - sw);
            streak->setPosition(x, sceneryRandom() * h);
        }
    }
}

// Splashes appear only while the monster is low, at camY + 120 or below, as y grows downward. They
// start at the fixed height camY + 220, 15 to 35 points left of the monster's x, whatever its
// exact height.
void RaceWorld::updateEffects() {
    const double camY = cameraY();
    const qorkit::geom::QORVector2D& at = _monster->get_position();
    if (at.y >= camY + 220 - 100)
        Effects::emitter(*this, at.x - 25 + sceneryRandom() * 20 - 10, camY + 220, currentSpeed * -0.25,
                         sceneryRandom() * 200 - 100 - 100, 3, 0x15D2B1, 0.05);
}

// Emits one burst per call just behind the monster, from 10 above to 20 below its y; the states
// call it in each update in which the jet should show.
void RaceWorld::jetPuff() {
    const qorkit::geom::QORVector2D& at = _monster->get_position();
    Effects::emitter(*this, at.x - 12, at.y + sceneryRandom() * 30 - 10, -100, 100, 6, 0xFFFFFF, 0.25);
}

Ref<QORObject> RaceWorld::magicFlashOnObject(QORObject& object, bool playSound, double offsetX, double offsetY) {
    // Taking turns between two flashes lets both pads flash at once after a wrong answer; a third
    // call would take over the first flash.
    _currentFlash = nextOf(_flashFx, _currentFlash);
    _currentFlash->setPosition(object.get_position().x + offsetX, object.get_position().y + offsetY);
    if (_currentFlash->visual) {
        // Rewinds first, so a flash that is reused while still playing starts from the beginning.
        _currentFlash->visual->set_frame(0);
        _currentFlash->visual->play("");
    }
    _currentFlash->set_zIndex(9999);
    if (playSound) Audio::magic();
    return _currentFlash;
}

}  // namespace kqcore::games::race
