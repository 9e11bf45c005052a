/*
 * Shows the ship's parts on a blueprint and plays the scene for the part now being fixed. init
 * stores the part, and added builds the picture with layout and then drops the whole view in from
 * above. layout itself starts one of two scripts: addPart celebrates a single part, while
 * assembleShip, for the last part, joins them all and flies the ship away. Both scripts end in
 * _finish, as does dismiss, which calls the callback before the view is removed.
 */
#include "kq1/world/ShipAssemblyView.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"

#include <algorithm>
#include <numbers>

namespace kq1::world {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {

struct PartRow {
    const char* image;
    // Offsets from the middle of the view. The blueprint pair spreads the parts out and the
    // assembled pair closes them up: the cockpit moves from x = 200 to 160.
    double blueprintX, blueprintY, assembledX, assembledY;
};

// In part order: the island that gives a part back is its index.
constexpr std::array<PartRow, ShipAssemblyView::PART_COUNT> kParts{{
    {"kq.core.ui.ImgShipCockpit", 200, -23, 160, -23},
    {"kq.core.ui.ImgShipBody", -33, -9, -33, -9},
    {"kq.core.ui.ImgShipBooster", -240, -2, -201, -2},
    {"kq.core.ui.ImgShipDish", 10, -155, 10, -115},
    {"kq.core.ui.ImgShipFuelTank", 42, 107, -18, 67},
    {"kq.core.ui.ImgShipWingBottom", -138, 172, -139, 132},
    {"kq.core.ui.ImgShipWingTop", -145, -174, -145, -133},
    {"kq.core.ui.ImgShipEngine", 145, 180, -34, -21},
}};

}  // namespace

ShipAssemblyView::ShipAssemblyView() = default;
ShipAssemblyView::~ShipAssemblyView() = default;

void ShipAssemblyView::init(int fixedPart) {
    QORObject::init(Ref<qorkit::RefCounted>());
    set_scrollRatio(0);
    set_zIndex(9990);
    // Keeps later lookups by part within range: 12 becomes 7 and -1 becomes 0.
    _fixedPart = std::clamp(fixedPart, 0, PART_COUNT - 1);
}

void ShipAssemblyView::added() {
    QORObject::added();
    // layout sets the resting position in the middle of the screen, which _dropIn needs as its end
    // point.
    layout();
    _dropIn(true);
}

void ShipAssemblyView::reveal(bool animated) { _dropIn(animated); }

void ShipAssemblyView::_dropIn(bool animated) {
    if (!world || !world->camera) return;
    const double h = world->camera->viewportHeight;
    // Jumps up by one screen height outside the animation, then moves down by the same amount
    // inside it. With a height of 768 the centre goes from 384 to -384 and bounces back to 384.
    // Without animation the two moves cancel out.
    move(0, -h);
    if (animated) QORAnimator::start(0.6, 0.0, QORAnimator::EASE_BOUNCE_OUT);
    kqcore::Audio::bounce();
    move(0, h);
    if (animated) QORAnimator::end();
}

void ShipAssemblyView::layout() {
    if (!world || !world->camera) return;
    setPosition(world->camera->viewportWidth / 2, world->camera->viewportHeight / 2);
    add(qorkit::make<QORObject>(QORAssets::getGraphic(std::string(BACKGROUND))));
    _partImages.clear();
    _partMap.clear();
    for (int i = 0; i < PART_COUNT; ++i) {
        const PartRow& row = kParts[static_cast<std::size_t>(i)];
        _partImages.emplace_back(row.image);
        // The order changes here: the table lists the blueprint pair first, the map the assembled
        // pair first.
        _partMap[i] = {row.assembledX, row.assembledY, row.blueprintX, row.blueprintY};
    }
    for (int i = 0; i < PART_COUNT; ++i) {
        auto part = qorkit::make<QORObject>(QORAssets::getGraphic(_partImages[static_cast<std::size_t>(i)]));
        part->setPosition(_partMap[i][2], _partMap[i][3]);
        add(part);
        _shipParts.push_back(part);
        // The part being fixed starts out black as well: with _fixedPart 3, parts 3 to 7 are
        // silhouettes until addPart colours part 3.
        if (i >= _fixedPart && part->visual) part->visual->setColor(0, 0, 0, 1);
    }
    if (_shipParts[1]->visual) _shipParts[1]->visual->set_zIndex(9998);
    _assembledShip = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(WHOLE_SHIP)));
    add(_assembledShip);
    // Stays hidden until the separate parts have come together.
    if (_assembledShip->visual) _assembledShip->visual->set_enabled(false);
    if (_fixedPart < PART_COUNT - 1)
        addPart();
    else
        assembleShip();
}

void ShipAssemblyView::_starBurstAt(double x, double y) {
    if (!world) return;
    // Part positions count from the middle of the screen, but the burst is placed in the world, so
    // the camera's position is added. A camera at (2000, 300) and a part at (200, -23) give (2200,
    // 277).
    const qorkit::geom::QORVector2D& at = world->camera->get_position();
    kqcore::Effects::starBurst(*world, at.x + x, at.y + y);
}

void ShipAssemblyView::addPart() {
    const Ref<QORObject>& part = _shipParts[static_cast<std::size_t>(_fixedPart)];
    for (int i = 0; i < _fixedPart; ++i)
        if (QORObject& before = *_shipParts[static_cast<std::size_t>(i)]; before.visual) before.visual->setColor(1, 1, 1, 0);
    auto script = qorkit::make<qorkit::QORScript>();
    // The wait of 1 second outlasts the 0.6 second drop, so the fanfare starts once the blueprint
    // is at rest. The part grows by 0.2 during a full turn and then shrinks by 0.2, ending at its
    // first size.
    script->targetObject(part)
        .wait(1)
        .run([this](QORObject& p) {
            kqcore::Audio::fanfare();
            if (p.visual) p.visual->setColor(1, 1, 1, 0);
            _starBurstAt(p.get_position().x, p.get_position().y);
        })
        .animate(0.5)
        .scaleBy(0.2, 0.2)
        .rotateBy(2 * std::numbers::pi)
        .alpha(1)
        .wait(0.5)
        .animate(0.5)
        .scaleBy(-0.2, -0.2)
        .wait(0.5)
        .wait(1.5)
        .exec([this] { _finish(); });
    run(script);
}

void ShipAssemblyView::assembleShip() {
    auto script = qorkit::make<qorkit::QORScript>();
    for (int i = 0; i < PART_COUNT; ++i) {
        // The burst callback runs later from the script, so it copies these two numbers instead of
        // holding the loop's reference.
        const std::array<double, 4>& at = _partMap[i];
        script->targetObject(_shipParts[static_cast<std::size_t>(i)])
            .animate(0.5)
            .easeIn()
            .position(at[0], at[1])
            .wait(0.5)
            .exec([this, x = at[0], y = at[1]] { _starBurstAt(x, y); });
    }
    // Swaps the eight parts for the single whole-ship picture, so that one object can be moved.
    // The ship first backs off by 100 and then shoots 1800 to the right, 1700 from where it began.
    script->exec([this] {
              for (const Ref<QORObject>& part : _shipParts)
                  if (part->visual) part->visual->set_enabled(false);
              if (_assembledShip->visual) _assembledShip->visual->set_enabled(true);
          })
        .targetObject(_assembledShip)
        .animate(0.3)
        .easeOut()
        .moveBy(-100, 0)
        .wait(0.3)
        .exec([] { kqcore::Audio::boom(); })
        .animate(0.5)
        .easeIn()
        .moveBy(1800, 0)
        .wait(1)
        .exec([this] { _finish(); });
    run(script);
}

void ShipAssemblyView::_finish() {
    // Holds the view while the callback and kill run, since either may drop the last other
    // reference to it.
    Ref<ShipAssemblyView> keep(this);
    if (onComplete) onComplete();
    kill();
}

// Takes the same way out as the scripts, but at once, so onComplete is called here too.
void ShipAssemblyView::dismiss() { _finish(); }

}  // namespace kq1::world
