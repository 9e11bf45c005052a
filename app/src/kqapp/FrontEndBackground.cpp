/*
 * Builds a layered outdoor scene and keeps it gently moving. init makes a background that holds
 * the sun, rays, clouds and a foreground of hills and bee, while the bushes hang directly on the
 * scene. update then drifts and sways these parts on each tick and sends clouds that have left on
 * the right back to the left. The two animation methods work on the same stored parts and bring
 * them back to their resting places, so init must have run before any of the others.
 */
#include "kqapp/FrontEndBackground.h"

#include "qorkit/QORObjectAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>

namespace kqapp {

using qorkit::QORObject;
using qorkit::Ref;

namespace {

constexpr uint32_t kSkyColour = 0xff57c5ed;

// A wave between 0 and 1 with frequency f.
double wave(double f, double x) { return (std::sin(2 * M_PI * f * x) + 1) / 2; }

double random01() { return qorkit::Random::current().next(); }

}  // namespace

void FrontEndBackground::init(double width, double height, const std::string& theme, bool lowBushes) {
    QORObject::init(Ref<qorkit::RefCounted>());
    _width = width;
    _height = height;
    themeAssetPath = theme == "xmas" ? "app/assets/ui/background/xmas/" : "app/assets/ui/background/";
    double w = width, h = height;
    auto image = [this](const std::string& name) {
        return qorkit::assets::QORAssets::getGraphic(newThemeAssetPath + name);
    };

    auto sky = qorkit::make<qorkit::sys::flash::Draw>(kSkyColour);
    sky->rectangle(0, 0, w, h);
    _background = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(sky));
    // The scenery's own size, by which the front end scales it to cover the viewport.
    shape = qorkit::make<qorkit::geom::QORRect>(-w / 2, -h / 2, w, h);
    // The foreground is a child of the background but is drawn above its siblings through the
    // z-index. Hills and bee go in here so that the intro can raise them with one move.
    _foreground = qorkit::make<QORObject>();
    _foreground->set_zIndex(1);
    _background->addObject(_foreground.get());
    if (_background->visual) _background->visual->setSize(w, h);
    addObject(_background.get());
    if (_background->visual) _background->visual->setAnchor(0, 0);
    _background->setPosition(0, 0);

    _sun = qorkit::make<QORObject>(image("sun.png"));
    _sun->setPosition(0.75 * w, 0.25 * h);
    _background->addObject(_sun.get());

    _starburst = qorkit::make<QORObject>();
    auto ray = qorkit::cast<qorkit::sys::flash::Bitmap>(
        qorkit::assets::QORAssets::getGraphic(themeAssetPath + "starburst.png"));
    if (ray) {
        // Each ray turns about its foot, the bottom centre. Sixteen steps of pi/8 make exactly one
        // full circle.
        for (int i = 0; i < 16; ++i) {
            qorkit::display::QORVisual* v = _starburst->addVisual(Ref<qorkit::RefCounted>(ray));
            v->setAnchor(0.5, 1);
            v->set_rotation(i * M_PI / 8);
        }
        double bh = ray->get_height();
        // Makes a ray as long as the scene is high: a 384 high image in a 768 high scene is scaled
        // by 2. The test above avoids dividing by zero.
        if (bh > 0) _starburst->setScale(h / bh, h / bh);
    }
    _starburst->set_alpha(0.5);
    _background->addObject(_starburst.get());
    _starburst->setPosition(0.5 * w, 0.5 * h);

    for (int i = 0; i < 4; ++i) {
        auto cloud = qorkit::make<QORObject>(image(i % 2 == 0 ? "cloud_1.png" : "cloud_2.png"));
        // Scale falls between 0.8 and 1, height between 0.2 and 0.5 of the scene.
        double s = 0.8 + 0.2 * random01();
        double y = 0.2 * h + 0.3 * h * random01();
        double vw = cloud->visual ? cloud->visual->get_width() : 0;
        cloud->setPosition(-s * vw, y);
        cloud->setScale(s, s);
        // Spreads the four clouds evenly at the start: 0, 256, 512 and 768 for a width of 1024.
        cloud->setPosition(i * w / 4, y);
        cloud->set_alpha(1);
        _clouds.push_back(cloud);
        _background->addObject(cloud.get());
    }

    _bee = qorkit::make<QORObject>(image("bee.png"));
    _foreground->addObject(_bee.get());
    // Parked far beyond the right edge, so the first update outside low distraction mode gives the
    // bee a random start, and in that mode it stays out of sight.
    _bee->setPosition(1000000, 0);

    for (int side = 0; side < 2; ++side) {
        bool left = side == 0;
        auto bush = qorkit::make<QORObject>(image("bushes.png"));
        bush->set_zIndex(30);
        _bushes.push_back(bush);
        auto hill = qorkit::make<QORObject>(image("hill.png"));
        _foreground->addObject(hill.get());
        if (hill->visual) hill->visual->setAnchor(0.5, 1);
        auto tree = qorkit::make<QORObject>(image(left ? "tree_orange.png" : "tree_pink.png"));
        if (tree->visual) tree->visual->setAnchor(0.5, 1);
        // Tree and flower are placed relative to the hill, so they travel with it. The left hill
        // stands at -200, which puts its tree at -20 and its flower at 100 in the scene.
        tree->setPosition(left ? 180 : -180, -200);
        hill->addObject(tree.get());
        hill->setPosition(left ? -200 : w + 200, h + 20);
        if (bush->visual) bush->visual->setAnchor(0.5, 1);
        double out = lowBushes ? 150 : 100;
        // For a 1024 by 768 scene, low bushes stand at x -150 and 1174 with their feet at 878;
        // otherwise at -100 and 1124 with their feet at 773.
        bush->setPosition(left ? -out : w + out, lowBushes ? h + 110 : h + 5);
        addObject(bush.get());
        auto flower = qorkit::make<QORObject>(image("flower.png"));
        flower->setPosition(left ? 300 : -350, -20);
        if (flower->visual) flower->visual->setAnchor(0.5, 1);
        // The index, 0 or 1, later shifts the flower's phase in update.
        flower->index = side;
        _flowers.push_back(flower);
        hill->addObject(flower.get());
        if (!left) {
            auto far = qorkit::make<QORObject>(image("hill.png"));
            far->setPosition(-670, 80);
            hill->addObject(far.get());
        }
    }
}

void FrontEndBackground::update(double dt) {
    QORObject::update(dt);
    double t = qorkit::Clock::current().timerStamp();
    _starburst->set_rotation(_starburst->get_rotation() + 0.3 * dt);
    // wave runs from 0 to 1, so taking off half the factor centres the swing: here from -0.1 to
    // 0.1 radians. The moves below use the same form, so their steps cancel out over a cycle and
    // do not carry the object away.
    _sun->set_rotation(0.2 * wave(0.5, t) - 0.1);
    _sun->move(0.3 * wave(0.5, t) - 0.15, 0.2 * wave(1, t) - 0.1);
    for (const auto& flower : _flowers) {
        // The right flower runs 1 ahead, which is a third of a cycle in the bob and a quarter in
        // the sway, so the two do not move in step.
        double a = flower->timeAlive + flower->index;
        flower->move(0, 0.1 * wave(1.0 / 3, a) - 0.05);
        flower->set_rotation(0.06 * wave(0.25, a) - 0.03);
    }
    _bee->move(130 * dt, 4 * wave(0.8, t) - 2);
    if (!_lowDistractionMode && _bee->get_position().x > _width + 100) {
        // The new start lies 700 to 1500 to the left of the scene, so the gap before the bee
        // appears again varies.
        double x = std::trunc(800 * random01() - 1500);
        // In a scene 768 high the bee comes back between 307 and 537.
        double low = std::trunc(0.4 * _height), high = std::trunc(0.7 * _height);
        double y = std::trunc(random01() * (high - low) + low);
        _bee->setPosition(x, y);
    }
    for (const auto& cloud : _clouds) {
        // Speed follows scale, so larger clouds pass faster: 24 * dt at scale 0.8 and 30 * dt at
        // scale 1.
        cloud->move(30 * dt * cloud->get_scale().x, 0);
        if (cloud->get_position().x > _width) {
            // The position alone may pass the edge while part of the cloud still shows, so the
            // bounds decide. They are fetched only once the cheaper position test has passed.
            cloud->getBounds(_tempRect);
            if (_tempRect.x > _width) resetAndRandomiseCloud(*cloud);
        }
    }
}

void FrontEndBackground::resetAndRandomiseCloud(QORObject& cloud) {
    double s = 0.8 + 0.2 * random01();
    double vw = cloud.visual ? cloud.visual->get_width() : 0;
    // Starts the cloud left of the edge by its scaled width, so it drifts in and does not pop up:
    // 200 wide at scale 0.9 starts at -180.
    cloud.setPosition(-s * vw, 0.2 * _height + 0.3 * _height * random01());
    cloud.setScale(s, s);
}

// Parts are first displaced or hidden, then animated back by the same amount, so they end where
// init put them. The theme argument is not used.
void FrontEndBackground::playIntroAnim(double delay, const std::string&, std::function<void()> onComplete) {
    for (const auto& cloud : _clouds) {
        // Read before the alpha is zeroed, since it is the value the fade has to return to.
        double a = cloud->get_alpha();
        cloud->set_alpha(0);
        qorkit::QORObjectAnim(cloud->animate(5, delay + 0.5)).alpha(a).end();
    }
    _starburst->set_alpha(0);
    qorkit::QORObjectAnim(_starburst->animate(5, delay + 0.5)).alpha(0.5).end();
    _foreground->move(0, 830);
    qorkit::QORObjectAnim(_foreground->animate(1, delay)).moveBy(0, -830).end();
    for (const auto& bush : _bushes) {
        // The bushes are not in the foreground, so its rise does not carry them; they get their
        // own, starting 0.25 later.
        bush->move(0, 500);
        qorkit::QORObjectAnim(bush->animate(1, delay + 0.25)).moveBy(0, -500).end([onComplete] {
            if (onComplete) onComplete();
        });
    }
    _sun->move(0, 680);
    qorkit::QORObjectAnim(_sun->animate(1, delay)).moveBy(0, -680).end();
}

void FrontEndBackground::playBushBounceAnim(double delay) {
    for (const auto& bush : _bushes) {
        // The position at the time of the call is taken as the resting place: each bush dips 15
        // and bounces back to exactly there. Call this while the bushes are still, or a point
        // midway becomes their new rest.
        double x = bush->get_position().x, y = bush->get_position().y;
        qorkit::QORObjectAnim(bush->animate(0.1, delay)).position(x, y + 15).then(0.2).bounceOut().position(x, y).end();
    }
}

}  // namespace kqapp
