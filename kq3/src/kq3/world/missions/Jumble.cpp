/*
 * Runs a match game with a single character who asks for one letter sound. added() puts her above
 * the mission's position and builds the intro, whose last step hands the game over to the player.
 * A right or wrong delivery reaches win() or fail(), and both pass the object on to attempt(),
 * which writes to the player's save. makeFailScript() builds the answer to a wrong marble. Script
 * steps hold the game weakly, lock it first and do nothing once it is gone.
 */
#include "kq3/world/missions/Jumble.h"

#include "kq3/world/critters/WordGameCharacter.h"
#include "kq3/world/missions/JumbleProperties.h"
#include "kq3/world/objects/PhonicsCarrier.h"
#include "kqcore/Phonics.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/Save.h"
#include "nme/media/Sound.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using critters::WordGameCharacter;
using qorkit::QORScript;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Jumble>(Jumble::kClassName, BaseMatchGame::kClassName)
                          .factory()
                          .propertyClass(JumbleProperties::kClassName));

const std::string Jumble::NARR_MS_JUMBLE = std::string(NARRATION) + "narr_MsJumble.wav";

Jumble::Jumble() = default;
Jumble::~Jumble() = default;

void Jumble::init(const Ref<qorkit::RefCounted>& graphic) {
    BaseMatchGame::init(graphic);
    // Set after the base init, so this name stands whatever the base does with the field.
    type = TYPE_NAME;
}

// Only the front entry of correctGPCs is voiced, even when the list holds more. The result is null
// without a record, with a missing or empty list, or when the token finds no GPC; the callers then
// leave the sound step out of their scripts.
Ref<nme::media::Sound> Jumble::_wantedSound() const {
    if (!_properties || !_properties->correctGPCs || _properties->correctGPCs->empty()) return nullptr;
    const Ref<kqcore::phonics::GPCData> gpc = kqcore::Phonics::getGPC(_properties->correctGPCs->front()->token);
    return gpc ? gpc->get_sound() : nullptr;
}

void Jumble::added() {
    BaseMatchGame::added();
    qorkit::QORCamera* camera = qorkit::QORCamera::get_main();
    // Without a camera the height falls back to 600, which puts her 0.12 * 600 = 72 units above
    // the mission; smaller y is higher up.
    const double h = camera ? camera->viewportHeight : 600;
    _aCharacter = qorkit::make<WordGameCharacter>(std::string(WordGameCharacter::MS_JUMBLE));
    _aCharacter->setPosition(get_position().x, get_position().y - HEIGHT_ABOVE * h);
    if (world) world->add(_aCharacter.get());
    _connectCharacters();

    // The mission keeps its scripts: they hold it weakly.
    const qorkit::Weak<Jumble> self(this);
    _intro = qorkit::make<QORScript>();
    _intro->playSound(NARR_MS_JUMBLE).wait().playSound(NARR_GIVE_MS_JUMBLE).wait();
    // The sound is looked up while the script is being built, so the properties must be set before
    // added() runs. No wait() follows it, so her "start" animation does not wait for the sound to
    // end.
    if (Ref<nme::media::Sound> sound = _wantedSound()) _intro->playSound(sound);
    _intro->exec([self] {
        if (Ref<Jumble> game = self.lock()) {
            _play(game->_aCharacter.get(), "start");
            game->_handOver();
        }
    });
}

// Builds the script and leaves running it to the caller. The marble is taken back first, and the
// player gets the monster back only in the last step.
Ref<QORScript> Jumble::makeFailScript() {
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->exec([self = qorkit::Weak<Jumble>(this)] {
         if (Ref<Jumble> game = self.lock()) game->_takeBack();
     })
        .playSound(NARR_WRONG_ONE)
        .wait()
        .playSound(NARR_GIVE_MS_JUMBLE)
        .wait()
        .exec([self = qorkit::Weak<Jumble>(this)] {
            // _deliveredTo is read when this step runs, not when the script is built.
            if (Ref<Jumble> game = self.lock()) _play(game->_deliveredTo, "start");
        });
    if (Ref<nme::media::Sound> sound = _wantedSound()) s->playSound(sound);
    s->exec([self = qorkit::Weak<Jumble>(this)] {
        if (Ref<Jumble> game = self.lock()) game->setMonsterUserControlled(true);
    });
    return s;
}

void Jumble::win(qorkit::QORObject* object) {
    BaseMatchGame::win(object);
    // The object is read again after the base has handled it, so it must outlive that call.
    attempt(object, true);
}

void Jumble::fail(qorkit::QORObject* object) {
    BaseMatchGame::fail(object);
    attempt(object, false);
}

// Records nothing unless the object is a carrier whose view holds a GPCData; an object or data of
// another kind makes the casts give null.
void Jumble::attempt(qorkit::QORObject* object, bool success) {
    auto* carrier = dynamic_cast<objects::PhonicsCarrier*>(object);
    Ref<kqcore::phonics::GPCData> gpc(
        carrier && carrier->view ? dynamic_cast<kqcore::phonics::GPCData*>(carrier->view->data.get()) : nullptr);
    // The save hangs off the monster's data; if any link of that chain is null, the attempt is
    // skipped.
    kqcore::session::Save* save = _monster && _monster->monsterData ? _monster->monsterData->save : nullptr;
    if (gpc && save) save->attemptedGPC(gpc, success);
}

}  // namespace kq3::world::missions
