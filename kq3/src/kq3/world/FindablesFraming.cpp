#include "kq3/world/FindablesFraming.h"

#include "kq3/world/doors/ObjectDoor.h"
#include "kq3/world/doors/ObjectDoorProperties.h"
#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/BookBase.h"
#include "kq3/world/objects/SignPost.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGroup.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/tween/QOREasing.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kq3::world {

using qorkit::geom::QORRect;
using qorkit::geom::QORVector2D;

namespace {

constexpr double TOLERANCE = 0.5;  // screen points a rectangle may stick out and still count as inside
constexpr double BOB = 5;  // screen points a balloon bobs up and down (at most: the view is not zoomed in)
constexpr double SAME_SHARE = 1e-3;  // of a picture: two framings miss as much of what is needed
// Of a picture: a framing that misses this much less of what is needed moves the view (not a balloon
// bobbing, nor one drifting a point further in).
constexpr double WORSE = 0.1;

// What is drawn at full strength: a book flying open, a balloon fading in or rising away is not
// something to frame.
bool shown(const qorkit::QORObject& o) { return o.get_alpha() >= 0.99; }

// Within SETTLED of each other: the view would not visibly move from one to the other.
bool sameFraming(const FindablesFraming::Framing& a, const FindablesFraming::Framing& b) {
    return std::abs(a.centre.x - b.centre.x) <= FindablesFraming::SETTLED && std::abs(a.centre.y - b.centre.y) <= FindablesFraming::SETTLED &&
           std::abs(a.zoomFactor - b.zoomFactor) <= FindablesFraming::SETTLED / 500;
}

// How far a span must move to lie within [from, to]; 0 when it does or cannot.
double shiftInto(double start, double length, double from, double to) {
    if (length > to - from + TOLERANCE) return 0;
    if (start < from) return from - start;
    if (start + length > to) return to - (start + length);
    return 0;
}

}  // namespace

void FindablesFraming::init(kqcore::world::missions::MissionWorld* planet) {
    QORComponent::init();
    priority = -1;
    _planet = planet;
}

void FindablesFraming::update(double dt) {
    QORComponent::update(dt);
    kqcore::world::CameraController* camera = _planet->cameraController.get();
    if (!camera) return;
    qorkit::QORObject* followed = camera->get_target();
    if (!followed) {
        // Moved by a mission to a point of its own: the framing only lets its zoom go.
        _followed = nullptr;
        current.centre.setFrom(camera->get_position());
        current.zoomFactor += (1 - current.zoomFactor) * (1 - std::exp(-dt / (REFRAME_SECONDS / 3)));
        camera->framingZoom = current.zoomFactor;
        return;
    }
    _gatherFindables();
    const std::vector<QORRect>& needed = _neededAround();
    if (followed != _followed) {
        // Newly followed: the view as it is now is taken over, and framed again below only when
        // what is needed leaves the clear part.
        _followed = followed;
        _takeOver(*camera);
        camera->setTarget(followed);
        // It is kept by the rule of a framing that holds all that is needed when it does.
        const QORRect band = clearPart();
        current.fitsAll = std::all_of(needed.begin(), needed.end(),
                                      [&](const QORRect& n) { return _inside(n, current.centre, _zoom(current.zoomFactor), band); });
        _reframe(current);
    }
    const bool pressed = qorkit::input::QORInput::pointer()->get_down();
    if (!_planet->ui->get_modal()) {
        const QORRect clear = clearPart();
        const double z = _zoom(held.zoomFactor);
        QORRect r;
        kqcore::monster::Monster* monster = _planet->get_monster();
        const QORRect followedRect = followed == monster ? monster->getBoundsWorld(r, true)
                                                         : QORRect(followed->get_position().x, followed->get_position().y, 0, 0);
        // What is needed may drift a little past the clear part (a balloon bobbing) before the view
        // follows it: framed strictly, it would be framed again on every frame it drifts.
        const bool followedOut = !_kept(followedRect, false, held.centre, z, 0);
        // The balloon she carries goes where she goes: out of the clear part, it is brought back with her.
        bool carriedOut = !_kept(needed.front(), true, held.centre, z, DRIFT);
        bool neededOut = carriedOut;
        for (size_t i = 1; i < needed.size(); ++i) neededOut = neededOut || !_kept(needed[i], false, held.centre, z, DRIFT);
        // A press holds the view, unless the monster it steers comes to the screen's edge or its middle
        // out of the clear part: a hold at the screen's edge walks on (the framing it starts then plays
        // to its end under the press), one inside it stops there.
        if (!pressed) _framedUnderPress = false;
        bool mayMove = !pressed || _framedUnderPress, atEdge = false;
        if (pressed && monster && monster->get_alpha() > 0) {
            const QORRect seen = _onScreen(monster->getBoundsWorld(r, true), current.centre, _zoom(current.zoomFactor));
            const double mx = seen.x + seen.width / 2, my = seen.y + seen.height / 2;
            // Once a re-framing begun under this press has played out, the next starts when she is
            // at the edge again; one paused by the press gives way at once.
            atEdge = (_easedFor >= REFRAME_SECONDS || !_framedUnderPress) && (seen.x < EDGE_REACH || seen.y < EDGE_REACH || seen.x + seen.width > camera->camera->viewportWidth - EDGE_REACH ||
                     seen.y + seen.height > camera->camera->viewportHeight - EDGE_REACH);
            // The balloon she carries floats 100 points over her: led up, it leaves the clear part first.
            const QORRect carried = _withCarried(*monster);
            mayMove = mayMove || atEdge || mx < clear.x || my < clear.y || mx > clear.x + clear.width || my > clear.y + clear.height ||
                      !_kept(carried, true, current.centre, _zoom(current.zoomFactor), DRIFT);
        }
        if (mayMove) {
            // A framing under way plays out before what is needed moves it again (a balloon still
            // rising into place), or the view would start again on every frame.
            if (neededOut && !followedOut && !atEdge && _easedFor < REFRAME_SECONDS) neededOut = carriedOut = false;
            if (followedOut || neededOut || atEdge) {
                const Framing g = goal(needed);
                // A framing that cannot hold everything is taken to bring the followed thing back, or
                // to take what is needed out from under the HUD, or to show more of it.
                if (!sameFraming(g, held) && (followedOut || carriedOut || atEdge || g.fitsAll || _mends(g, needed))) {
                    _reframe(g);
                    _framedUnderPress = pressed;
                }
            }
            _ease(dt);
        }
    }
    camera->framingZoom = current.zoomFactor;
    const QORVector2D& at = followed->get_position();
    camera->targetOffset->set(current.centre.x - at.x, current.centre.y - at.y);
}

void FindablesFraming::_takeOver(kqcore::world::CameraController& camera) {
    current.centre.setFrom(camera.get_position());
    // The zoom seen (a mission's own, still easing or not) becomes the framing's: the camera's zoom
    // is brought to its end at once, so nothing the mission left zooms on past the framing.
    const double seen = camera.get_zoom() * current.zoomFactor;
    camera.setZoom(camera.get_destinationZoom());
    current.zoomFactor = seen / camera.get_destinationZoom();
}

void FindablesFraming::_reframe(const Framing& to) {
    _from = current;
    held = to;
    // Framed where it is already: nothing to ease, so nothing waits on it.
    _easedFor = sameFraming(to, current) ? REFRAME_SECONDS : 0;
}

void FindablesFraming::_ease(double dt) {
    _easedFor = std::min(REFRAME_SECONDS, _easedFor + dt);
    const double e = qorkit::tween::QOREasing::quadraticEaseInOut(_easedFor / REFRAME_SECONDS);
    current.centre.set(_from.centre.x + (held.centre.x - _from.centre.x) * e, _from.centre.y + (held.centre.y - _from.centre.y) * e);
    current.zoomFactor = _from.zoomFactor + (held.zoomFactor - _from.zoomFactor) * e;
}

QORRect FindablesFraming::clearPart() {
    _planet->ui->topPiecesBounds(_hudTop);
    _hudPanel = _planet->ui->notificationRestBounds();
    const qorkit::QORCamera& camera = *_planet->cameraController->camera;
    return _clearOver(QORRect(0, 0, camera.viewportWidth, camera.viewportHeight), 0);
}

FindablesFraming::Framing FindablesFraming::goal(const std::vector<QORRect>& needed) {
    qorkit::QORObject* followed = _planet->cameraController->get_target();
    if (!followed) return current;
    if (const std::optional<Framing> whole = _fittingAll(needed)) return *whole;
    if (const std::optional<Framing> some = _asMuchAsFits(needed)) return *some;
    // Even the followed thing alone leaves something needed under the HUD (or the map's edge holds
    // the view off): the followed thing in the clear part.
    const QORRect clear = clearPart();
    const QORVector2D& at = followed->get_position();
    const double z = _zoom(1);
    QORVector2D centre(at.x, at.y);
    const QORRect s = _onScreen(needed.front(), centre, z);
    centre.x -= shiftInto(s.x, s.width, clear.x, clear.x + clear.width) / z;
    centre.y -= shiftInto(s.y, s.height, clear.y, clear.y + clear.height) / z;
    _keepInBounds(centre, z);
    return {centre, 1, false, _missed(needed, centre, z, 0)};
}

std::optional<FindablesFraming::Framing> FindablesFraming::_fittingAll(const std::vector<QORRect>& needed) {
    const QORRect clear = clearPart();
    const QORVector2D& at = _planet->cameraController->get_target()->get_position();
    QORVector2D centre;
    QORRect all = needed.front();
    for (const QORRect& n : needed) all.union_(n);
    for (double factor = 1; factor > MIN_ZOOM_FACTOR - ZOOM_STEP / 2; factor -= ZOOM_STEP) {
        const double z = _zoom(factor);
        centre.set(at.x, at.y);
        _keepInBounds(centre, z);
        const QORRect s = _onScreen(all, centre, z);
        if (s.width > clear.width + TOLERANCE || s.height > clear.height + TOLERANCE) continue;
        centre.x -= shiftInto(s.x, s.width, clear.x, clear.x + clear.width) / z;
        centre.y -= shiftInto(s.y, s.height, clear.y, clear.y + clear.height) / z;
        _keepInBounds(centre, z);
        bool fits = true;
        for (const QORRect& n : needed) fits = fits && _inside(n, centre, z, clear);
        if (fits) return Framing{centre, factor, true};
    }
    return std::nullopt;
}

std::optional<FindablesFraming::Framing> FindablesFraming::_asMuchAsFits(const std::vector<QORRect>& needed) {
    const qorkit::QORCamera& camera = *_planet->cameraController->camera;
    const double width = camera.viewportWidth, height = camera.viewportHeight;
    const QORVector2D& at = _planet->cameraController->get_target()->get_position();
    std::optional<Framing> best;
    double moved = 0;
    auto shifted = [](const QORRect& s, double dx) { return QORRect(s.x + dx, s.y, s.width, s.height); };
    const QORRect front = _ahead(needed.front());
    for (double factor = 1; factor > MIN_ZOOM_FACTOR - ZOOM_STEP / 2; factor -= ZOOM_STEP) {
        const double z = _zoom(factor);
        QORVector2D base(at.x, at.y);
        _keepInBounds(base, z);
        // What is missed changes evenly between the shifts (screen points) that bring an edge of one
        // of them to an edge of its clear part or of the screen, or its middle just over one: the
        // least lies at one of them on each axis. The clear part spans the screen's width; its top
        // and bottom over each one follow from where the horizontal shift puts it.
        const QORRect f = _onScreen(front, base, z);
        const QORRect fRoom = _roomFor(f);
        _shiftsX.assign({0, fRoom.x - f.x, fRoom.x + fRoom.width - f.x - f.width});
        for (const QORRect& n : needed) {
            const QORRect s = _onScreen(n, base, z);
            const double mx = s.x + s.width / 2;
            for (double edge : {0.0, width})
                _shiftsX.insert(_shiftsX.end(), {edge - s.x, edge - s.x - s.width, edge - mx - BOB - 1, edge - mx + BOB + 1});
        }
        for (double dx : _shiftsX) {
            const QORRect room = _roomFor(shifted(f, dx));
            _shiftsY.assign({0, room.y - f.y, room.y + room.height - f.y - f.height});
            for (const QORRect& n : needed) {
                const QORRect s = _onScreen(n, base, z), clear = _clearOver(shifted(s, dx), 0);
                const double my = s.y + s.height / 2;
                for (double edge : {clear.y, clear.y + clear.height, 0.0, height})
                    _shiftsY.insert(_shiftsY.end(), {edge - s.y, edge - s.y - s.height, edge - my - BOB - 1, edge - my + BOB + 1});
            }
            for (double dy : _shiftsY) {
                QORVector2D centre(base.x - dx / z, base.y - dy / z);
                _keepInBounds(centre, z);
                if (!_inside(front, centre, z, _roomFor(_onScreen(front, centre, z)))) continue;
                const double missed = _missed(needed, centre, z, 0), by = std::abs(dx) + std::abs(dy);
                // Less missed, then zoomed out less, then moved less.
                if (best && (missed > best->missed - SAME_SHARE && (missed > best->missed + SAME_SHARE || factor < best->zoomFactor || by >= moved)))
                    continue;
                best = Framing{centre, factor, false, missed};
                moved = by;
            }
        }
    }
    return best;
}

bool FindablesFraming::_mends(const Framing& to, const std::vector<QORRect>& needed) const {
    return to.missed < _missed(needed, held.centre, _zoom(held.zoomFactor), DRIFT) - WORSE;
}

double FindablesFraming::_missed(const std::vector<QORRect>& needed, const QORVector2D& centre, double z, double slack) const {
    const qorkit::QORCamera& camera = *_planet->cameraController->camera;
    double missed = 0;
    for (const QORRect& n : needed) {
        const QORRect s = _onScreen(n, centre, z), area = _clearOver(s, slack);
        const double mx = s.x + s.width / 2, my = s.y + s.height / 2;
        // A balloon bobs: its middle counts as in the clear part, or off the screen, BOB past the edge.
        if (mx >= area.x + BOB && mx <= area.x + area.width - BOB && my >= area.y + BOB && my <= area.y + area.height - BOB) {
            const double w = std::max(0.0, std::min(s.x + s.width, area.x + area.width) - std::max(s.x, area.x));
            const double h = std::max(0.0, std::min(s.y + s.height, area.y + area.height) - std::max(s.y, area.y));
            missed += s.width * s.height > 0 ? 1 - w * h / (s.width * s.height) : 0;
        } else {
            const bool offScreen = mx < -BOB || mx > camera.viewportWidth + BOB || my < -BOB || my > camera.viewportHeight + BOB;
            missed += offScreen ? 1 : 1.5;
        }
    }
    return missed;
}

QORRect FindablesFraming::_clearOver(const QORRect& s, double slack) const {
    const qorkit::QORCamera& camera = *_planet->cameraController->camera;
    double top = HUD_GAP, bottom = camera.viewportHeight;
    auto over = [&](const QORRect& piece) { return piece.x < s.x + s.width && s.x < piece.x + piece.width; };
    for (const QORRect& piece : _hudTop)
        if (over(piece)) top = std::max(top, piece.y + piece.height + HUD_GAP);
    if (_hudPanel.width > 0 && over(_hudPanel)) bottom = std::min(bottom, _hudPanel.y - HUD_GAP);
    // Between the top row's pieces the slack stops at the screen's top: past it the child sees nothing.
    const double from = std::max(0.0, top - slack);
    return QORRect(-slack, from, camera.viewportWidth + 2 * slack, std::max(0.0, bottom + slack - from));
}

QORRect FindablesFraming::_roomFor(const QORRect& s) const {
    const QORRect clear = _clearOver(s, 0);
    const double x = std::clamp((clear.width - s.width) / 2, 0.0, DRIFT), y = std::clamp((clear.height - s.height) / 2, 0.0, DRIFT);
    return QORRect(clear.x + x, clear.y + y, clear.width - 2 * x, clear.height - 2 * y);
}

QORRect FindablesFraming::_ahead(const QORRect& world) const {
    kqcore::monster::Monster* monster = _planet->get_monster();
    if (!monster || _planet->cameraController->get_target() != monster || !monster->motor) return world;
    const QORVector2D& v = monster->motor->get_velocity();
    QORRect then(world.x + v.x * REFRAME_SECONDS, world.y + v.y * REFRAME_SECONDS, world.width, world.height);
    return then.union_(world);
}

bool FindablesFraming::_kept(const QORRect& world, bool followedThing, const QORVector2D& centre, double z, double slack) const {
    if (held.fitsAll) {
        const QORRect band = _clearOver(QORRect(0, 0, _planet->cameraController->camera->viewportWidth, 0), slack);
        return _inside(world, centre, z, band);
    }
    const QORRect seen = followedThing ? _ahead(world) : world;
    return _inside(seen, centre, z, _clearOver(_onScreen(seen, centre, z), slack));
}

bool FindablesFraming::canFrameWith(const std::vector<qorkit::Ref<objects::Balloon>>& balloons) {
    if (!_planet->cameraController || !_planet->cameraController->get_target()) return false;
    _gatherFindables();
    _withBalloons = _neededAround();
    QORRect r;
    for (const qorkit::Ref<objects::Balloon>& b : balloons)
        if (b->view) _withBalloons.push_back(b->view->getBoundsWorld(r, true));
    return _fittingAll(_withBalloons).has_value();
}

bool FindablesFraming::_askedFor(const objects::Balloon& balloon, const std::optional<std::string>& hint) {
    const auto* gate = dynamic_cast<const doors::ObjectDoor*>(balloon.delegate);
    return hint && gate && !gate->open && gate->_doorProperties && gate->_doorProperties->text == hint;
}

void FindablesFraming::_gatherFindables() {
    _findables.clear();
    _asked.clear();
    const kqcore::world::UIController& hud = *_planet->ui;
    const std::optional<std::string> hint = hud.get_notificationShown() ? hud.notificationText() : std::nullopt;
    QORRect r;
    for (const qorkit::Ref<qorkit::QORObject>& o : *_planet->_worldObjects) {
        if (!shown(*o)) continue;
        if (auto* book = dynamic_cast<objects::BookBase*>(o.get())) _findables.push_back(book->getBoundsWorld(r));
        else if (auto* balloon = dynamic_cast<objects::Balloon*>(o.get()); balloon && balloon->view)
            (_askedFor(*balloon, hint) ? _asked : _findables).push_back(balloon->view->getBoundsWorld(r, true));  // its picture: what is read and tapped
        else if (auto* sign = dynamic_cast<objects::SignPost*>(o.get()); sign && sign->showsText())
            _findables.push_back(sign->openBounds(r));
    }
    // Capsules laid out in the world on their own: a stepping stone to choose, a spell's sentence.
    for (const qorkit::Ref<qorkit::QORObject>& o : *_planet->objects)
        if (auto* capsule = dynamic_cast<kqcore::phonics::CapsuleView*>(o.get()); capsule && shown(*capsule))
            _findables.push_back(capsule->getBoundsWorld(r, true));
}

const std::vector<QORRect>& FindablesFraming::_neededAround() {
    const QORVector2D& at = _planet->cameraController->get_target()->get_position();
    QORVector2D centre(at.x, at.y);
    _keepInBounds(centre, _zoom(1));
    return _neededAt(centre, _zoom(1));
}

const std::vector<QORRect>& FindablesFraming::_neededAt(const QORVector2D& centre, double z) {
    _needed.clear();
    qorkit::QORObject* followed = _planet->cameraController->get_target();
    kqcore::monster::Monster* monster = _planet->get_monster();
    const qorkit::QORCamera& camera = *_planet->cameraController->camera;
    auto middleOnScreen = [&](const QORRect& world) {
        const QORRect s = _onScreen(world, centre, z);
        const double mx = s.x + s.width / 2, my = s.y + s.height / 2;
        return mx >= 0 && mx <= camera.viewportWidth && my >= 0 && my <= camera.viewportHeight;
    };
    QORRect r;
    if (followed == monster) _needed.push_back(_withCarried(*monster));
    else if (followed) _needed.emplace_back(followed->get_position().x, followed->get_position().y, 0, 0);
    if (monster && followed != monster && monster->get_alpha() > 0 && middleOnScreen(monster->getBoundsWorld(r, true)))
        _needed.push_back(_withCarried(*monster));
    for (const QORRect& f : _findables)
        if (middleOnScreen(f)) _needed.push_back(f);
    _needed.insert(_needed.end(), _asked.begin(), _asked.end());
    return _needed;
}

QORRect FindablesFraming::_withCarried(kqcore::monster::Monster& monster) const {
    QORRect r, picture;
    monster.getBoundsWorld(r, true);
    if (auto* balloon = dynamic_cast<objects::Balloon*>(monster.carrying.get()); balloon && balloon->view && shown(*balloon))
        r.union_(balloon->view->getBoundsWorld(picture, true));
    return r;
}

bool FindablesFraming::_inside(const QORRect& world, const QORVector2D& centre, double z, const QORRect& clear) const {
    const QORRect s = _onScreen(world, centre, z);
    return s.x >= clear.x - TOLERANCE && s.y >= clear.y - TOLERANCE && s.x + s.width <= clear.x + clear.width + TOLERANCE &&
           s.y + s.height <= clear.y + clear.height + TOLERANCE;
}

QORRect FindablesFraming::_onScreen(const QORRect& world, const QORVector2D& centre, double z) const {
    const qorkit::QORCamera& camera = *_planet->cameraController->camera;
    return QORRect((world.x - centre.x) * z + camera.viewportWidth / 2, (world.y - centre.y) * z + camera.viewportHeight / 2,
                   world.width * z, world.height * z);
}

void FindablesFraming::_keepInBounds(QORVector2D& centre, double z) const {
    const kqcore::world::CameraController& controller = *_planet->cameraController;
    if (!controller.bounds) return;
    const QORRect& b = *controller.bounds;
    const double halfW = controller.camera->viewportWidth / z / 2, halfH = controller.camera->viewportHeight / z / 2;
    centre.x = b.width >= 2 * halfW ? std::clamp(centre.x, b.x + halfW, b.x + b.width - halfW) : b.x + b.width / 2;
    centre.y = b.height >= 2 * halfH ? std::clamp(centre.y, b.y + halfH, b.y + b.height - halfH) : b.y + b.height / 2;
}

double FindablesFraming::_zoom(double factor) const { return _planet->cameraController->get_destinationZoom() * factor; }

}  // namespace kq3::world
