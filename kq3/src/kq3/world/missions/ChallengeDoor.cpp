/*
 * Sets out one balloon per word of the record, shows the record's text in the HUD and then
 * completes itself, with or without a spoken introduction. activate() does the building and keeps
 * the balloons busy and the interaction lock set; completed() undoes both, so both paths must end
 * there. A play count shared by all instances decides which path is taken.
 */
#include "kq3/world/missions/ChallengeDoor.h"

#include "kq3/world/objects/Balloon.h"
#include "kqcore/Audio.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ICameraControlDelegate.h"
#include "kqcore/world/INotificationControlDelegate.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "kqcore/world/missions/SimpleMissionProperties.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/ResetHooks.h"

namespace kq3::world::missions {

using kq3::world::objects::Balloon;
using kqcore::world::missions::Mission;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ChallengeDoor>(ChallengeDoor::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(kqcore::world::missions::SimpleMissionProperties::kClassName));

// The count lives in a function-local static, so it is made on first use, and the second static
// registers the reset hook just once, however often this is called. The hook puts the count back
// to 0, after which the introduction plays again.
int& ChallengeDoor::playCount() {
    static int count = 0;
    static const bool hooked = qorkit::ResetHooks::add([] { count = 0; });
    (void)hooked;
    return count;
}

ChallengeDoor::ChallengeDoor() { _monsterStartPosition = qorkit::geom::QORVector2D(0, IN_FRONT_OF_THE_KEY); }
ChallengeDoor::~ChallengeDoor() = default;

void ChallengeDoor::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    givesTreasure = false;
    interactionLock = true;
    if (auto* cameras = dynamic_cast<kqcore::world::ICameraControlDelegate*>(_delegate))
        if (kqcore::world::CameraController* camera = cameras->get_cameraController()) camera->setZoom(ZOOM, 1.0);
    _objects.emplace();
    kqcore::world::UIController* hud = nullptr;
    if (auto* notifications = dynamic_cast<kqcore::world::INotificationControlDelegate*>(_delegate)) hud = notifications->get_ui();
    if (hud) {
        hud->setNotification(_properties ? _properties->text : std::nullopt);
        // The text is set now but the panel stays hidden until the narration has ended, or until
        // the short path below shows it.
        hud->hideNotification();
    }
    if (_properties && _properties->words)
        for (const Ref<kqcore::phonics::WordData>& word : *_properties->words) {
            Ref<Balloon> balloon = qorkit::make<Balloon>(nullptr, word, 1);
            if (world) world->add(balloon.get());
            _objects->push_back(balloon);
        }
    // The slots depend on the total, so positions are given only after every balloon exists. The
    // home must be recorded after the placing, or it would be the spot where the balloon was made.
    const int n = static_cast<int>(_objects->size());
    for (int i = 0; i < n; ++i) {
        Balloon& balloon = *(*_objects)[static_cast<std::size_t>(i)];
        positionObjectInSlotWithIndex(&balloon, n, i, true);
        balloon.makeCurrentPositionHome();
        balloon.busy = true;
        balloon.delegate = this;
    }
    if (playCount() < MAXIMUM_INTRO_PLAYS) {
        Ref<qorkit::QORScript> s = qorkit::make<qorkit::QORScript>();
        const std::string narration(NARRATION);
        s->exec([self = Ref<ChallengeDoor>(this)] { self->interactionLock = true; });
        s->playSound(narration + "narr_MagicGateIntro.wav").wait();
        s->playSound(narration + "narr_ReadJessicasMessage.wav").wait();
        s->playSound(narration + "narr_SelectTheRightBalloonsToOpenTheGate.wav").wait();
        s->exec([hud] {
            kqcore::Audio::good();
            if (hud) hud->showNotification();
        });
        // The callback holds a counted reference, which keeps the mission alive until the
        // narration ends and completed() has run.
        run(s, [self = Ref<ChallengeDoor>(this)] { self->completed(); });
    } else {
        if (hud) hud->showNotification();
        completed();
    }
    // Counted after the test: the first door sees 0 < 1 and plays the introduction, the second
    // sees 1 and completes at once.
    ++playCount();
}

void ChallengeDoor::completed() {
    if (_monster && _monster->body) _monster->body->set_enabled(true);
    unlockMonster();
    interactionLock = false;
    if (_objects)
        for (const Ref<Balloon>& balloon : *_objects) balloon->busy = false;
    Mission::completed();
}

}  // namespace kq3::world::missions
