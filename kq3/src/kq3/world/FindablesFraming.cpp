#include "kq3/world/FindablesFraming.h"

#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/BookBase.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGroup.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"

#include <algorithm>
#include <cmath>

namespace kq3::world {

using qorkit::geom::QORRect;

void FindablesFraming::init(kqcore::world::missions::MissionWorld* planet) {
    QORComponent::init();
    priority = -1;
    _planet = planet;
}

void FindablesFraming::update(double dt) {
    QORComponent::update(dt);
    kqcore::world::CameraController* camera = _planet->cameraController.get();
    if (!camera) return;
    const bool following = camera->get_target() != nullptr;
    // A view that moved under a held pointer would turn the monster it steers.
    if (!_planet->ui->get_modal() && !qorkit::input::QORInput::pointer()->get_down()) {
        const Framing want = following ? goal() : Framing{};
        const double k = 1 - std::exp(-dt / EASING_SECONDS);
        current.lift += (want.lift - current.lift) * k;
        current.zoomFactor += (want.zoomFactor - current.zoomFactor) * k;
    }
    camera->framingZoom = current.zoomFactor;
    if (following) camera->targetOffset->y = current.lift / (camera->get_destinationZoom() * current.zoomFactor);
}

FindablesFraming::Framing FindablesFraming::goal() {
    kqcore::world::UIController& hud = *_planet->ui;
    kqcore::world::CameraController& camera = *_planet->cameraController;
    const double w = camera.camera->viewportWidth, h = camera.camera->viewportHeight;
    if (hud.clearBottomAbovePieces(QORRect(0, 0, w, h), 0) >= h) return {};  // no notification on the screen
    _findables.clear();
    QORRect r;
    for (const qorkit::Ref<qorkit::QORObject>& o : *_planet->_worldObjects) {
        if (o->get_alpha() <= 0) continue;
        if (auto* book = dynamic_cast<objects::BookBase*>(o.get())) _findables.push_back(book->getBoundsWorld(r));
        else if (auto* balloon = dynamic_cast<objects::Balloon*>(o.get()); balloon && balloon->view)
            _findables.push_back(balloon->view->getBoundsWorld(r, true));
    }
    if (_findables.empty()) return {};
    QORRect monster;
    _planet->get_monster()->getBoundsWorld(monster, true);
    // The point the camera settles on, without the framing.
    const qorkit::geom::QORVector2D& settled = camera.get_destinationPosition();
    const double cx = settled.x - camera.targetOffset->x, cy = settled.y - camera.targetOffset->y;
    double need = 0, room = 0;
    for (double factor = 1; factor > MIN_ZOOM_FACTOR - ZOOM_STEP / 2; factor -= ZOOM_STEP) {
        const double z = camera.get_destinationZoom() * factor;
        auto onScreen = [&](const QORRect& world) {
            return QORRect((world.x - cx) * z + w / 2, (world.y - cy) * z + h / 2, world.width * z, world.height * z);
        };
        // How far a screen rectangle may rise before it meets a top piece or the screen's edge.
        auto clearance = [&](const QORRect& s) {
            return s.y - hud.clearTopBelowPieces(QORRect(s.x, 0, s.width, s.y + s.height), HUD_GAP);
        };
        need = 0;
        room = std::max(0.0, clearance(onScreen(monster)));
        for (const QORRect& findable : _findables) {
            const QORRect s = onScreen(findable);
            if (s.x < 0 || s.x + s.width > w || s.y >= h || s.y + s.height <= 0) continue;  // not across the view
            need = std::max(need, s.y + s.height - hud.clearBottomAbovePieces(s, HUD_GAP));
            if (const double c = clearance(s); c >= 0) room = std::min(room, c);
        }
        if (need <= room) return {need, factor};
    }
    return {std::min(need, room), MIN_ZOOM_FACTOR};
}

}  // namespace kq3::world
