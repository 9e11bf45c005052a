/*
 * Runs a match game with two characters standing side by side, each asking for her own sound.
 * added() places both and builds an intro that lets them speak in turn before handing the game
 * over. makeFailScript() answers a wrong delivery by repeating the narration and sound of the
 * current choice. Both scripts get their sounds from _soundOf(), where 0 is the left twin and 1
 * the right, and they hold the game weakly.
 */
#include "kq3/world/missions/JumbleAndJangle.h"

#include "kq3/world/critters/WordGameCharacter.h"
#include "kq3/world/missions/JumbleAndJangleMissionProperties.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "nme/media/Sound.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using critters::WordGameCharacter;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::Weak;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<JumbleAndJangle>(JumbleAndJangle::kClassName, BaseMatchGame::kClassName)
                          .factory()
                          .propertyClass(JumbleAndJangleMissionProperties::kClassName));

const std::string JumbleAndJangle::NARR_TWINS_INTRO = std::string(NARRATION) + "narr_TwinsIntro.wav";
const std::string JumbleAndJangle::NARR_JUMBLE_WANTS = std::string(NARRATION) + "narr_JumbleWants.wav";
const std::string JumbleAndJangle::NARR_JANGLE_WANTS = std::string(NARRATION) + "narr_JangleWants.wav";
const std::string JumbleAndJangle::NARR_SOUND = std::string(NARRATION) + "narr_Sound.wav";
const std::string JumbleAndJangle::NARR_GIVE_THEM_THE_RIGHT_WORDS =
    std::string(NARRATION) + "narr_GiveThemTheRightWords.wav";

JumbleAndJangle::JumbleAndJangle() = default;
JumbleAndJangle::~JumbleAndJangle() = default;

// A list with a single entry gives the second twin null, since size 1 <= index 1. A negative twin
// turns into a huge index in the cast and fails the same check, so it also gives null.
Ref<nme::media::Sound> JumbleAndJangle::_soundOf(int twin) const {
    const auto index = static_cast<std::size_t>(twin);
    if (!_properties || !_properties->gpcs || _properties->gpcs->size() <= index) return nullptr;
    const Ref<kqcore::phonics::GPCData> gpc = kqcore::Phonics::getGPC((*_properties->gpcs)[index]->token);
    return gpc ? gpc->get_sound() : nullptr;
}

void JumbleAndJangle::added() {
    BaseMatchGame::added();
    qorkit::QORCamera* camera = qorkit::QORCamera::get_main();
    // With the fallback height of 600 the twins stand 0.2 * 600 = 120 units above the mission.
    // They share this y and stand 140 to either side of its x, 280 apart.
    const double y = get_position().y - HEIGHT_ABOVE * (camera ? camera->viewportHeight : 600);
    _aCharacter = qorkit::make<WordGameCharacter>(std::string(WordGameCharacter::MS_JUMBLE));
    _aCharacter->setPosition(get_position().x - TWIN_DX, y);
    _bCharacter = qorkit::make<WordGameCharacter>(std::string(WordGameCharacter::MS_JANGLE));
    _bCharacter->setPosition(get_position().x + TWIN_DX, y);
    if (world) {
        world->add(_aCharacter.get());
        world->add(_bCharacter.get());
    }
    // Called once both characters exist and, if there is a world, have been added to it.
    _connectCharacters();

    // The mission keeps its scripts: they hold it weakly.
    const Weak<JumbleAndJangle> self(this);
    // Makes the step that starts one twin's animation. The flag is fixed when the script is built,
    // but the character is looked up when the step runs.
    auto start = [self](bool jangle) {
        return [self, jangle] {
            if (Ref<JumbleAndJangle> game = self.lock()) _play((jangle ? game->_bCharacter : game->_aCharacter).get(), "start");
        };
    };
    _intro = qorkit::make<QORScript>();
    _intro->playSound(NARR_TWINS_INTRO).wait().playSound(NARR_JUMBLE_WANTS).wait().exec(start(false));
    // A twin without a sound only loses this step; the narration around it still plays, so the
    // intro reaches the hand-over either way.
    if (Ref<nme::media::Sound> sound = _soundOf(0)) _intro->playSound(sound).wait();
    _intro->playSound(NARR_SOUND).wait().playSound(NARR_JANGLE_WANTS).wait().exec(start(true));
    if (Ref<nme::media::Sound> sound = _soundOf(1)) _intro->playSound(sound).wait();
    // The closing narration has no wait() after it, so the hand-over does not wait for it to end.
    _intro->playSound(NARR_SOUND).wait().playSound(NARR_GIVE_THEM_THE_RIGHT_WORDS).exec([self] {
        if (Ref<JumbleAndJangle> game = self.lock()) game->_handOver();
    });
}

// narration and choice are read here, while the script is built, so both must already stand for
// the delivery that failed. _deliveredTo is read later, when its step runs.
Ref<QORScript> JumbleAndJangle::makeFailScript() {
    const Weak<JumbleAndJangle> self(this);
    Ref<QORScript> s = qorkit::make<QORScript>();
    s->exec([self] {
         if (Ref<JumbleAndJangle> game = self.lock()) game->_takeBack();
     })
        .playSound(NARR_WRONG_ONE)
        .wait()
        .playSound(narration)
        .wait()
        .exec([self] {
            if (Ref<JumbleAndJangle> game = self.lock()) _play(game->_deliveredTo, "start");
        });
    // choice serves as the twin's index; a value outside the list gives no sound, and the script
    // goes straight on to returning control.
    if (Ref<nme::media::Sound> sound = _soundOf(choice)) s->playSound(sound);
    // The last step gives the monster back to the player, and it comes without waiting for the
    // sound before it to end.
    s->exec([self] {
        if (Ref<JumbleAndJangle> game = self.lock()) game->setMonsterUserControlled(true);
    });
    return s;
}

}  // namespace kq3::world::missions
