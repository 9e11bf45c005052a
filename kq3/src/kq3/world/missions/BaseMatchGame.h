// The match-game mission: marbles showing letter sounds or words lie on a half ring below the mission;
// the child carries them to one or two characters (A and B), each wanting the marbles of her own
// list. A wanted marble flies to its character and vanishes; an unwanted one gets the subclass's
// hint. When every marble somebody wants has been delivered, marbles and characters rise and fade
// and the mission completes. Subclasses make the characters and the spoken scripts.
#pragma once

#include "kqcore/world/missions/Mission.h"

#include <optional>
#include <string>
#include <vector>

namespace nme::media {
class Sound;
}
namespace qorkit {
class QORScript;
}

namespace kq3::world {
namespace critters {
class WordGameCharacter;
}
namespace objects {
class PhonicsCarrier;
}
namespace missions {

class BaseMatchGameProperties;

class BaseMatchGame : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.BaseMatchGame";
    static constexpr int OBJECT_RADIUS_FROM_PLAYER = 220;
    static constexpr int LOOK = 0, LISTEN = 1;
    static constexpr const char* NARRATION = "kq3/assets/audio/narration/";
    static const std::string NARR_GIVE_MS_JUMBLE, NARR_GIVE_MS_JANGLE, NARR_WRONG_ONE;
    static constexpr const char* SLURP = "kq3/assets/audio/sfx/sfx_slurp.wav";
    static constexpr unsigned MARBLE_COLOUR = 0x008888;
    static constexpr double MARBLE_RADIUS = 50, MARBLE_VIEW_HEIGHT = 80, MARBLE_DETECTION_RADIUS = 60;

    using Carriers = std::vector<qorkit::Ref<objects::PhonicsCarrier>>;

    std::optional<Carriers> _objects;
    std::optional<Carriers> _aObjects;
    std::optional<Carriers> _bObjects;
    int _roundsRequired = 1;
    int _roundsCompleted = 0;
    int _mode = LOOK;
    qorkit::Ref<critters::WordGameCharacter> _aCharacter;
    qorkit::Ref<critters::WordGameCharacter> _bCharacter;
    int _aWins = 0;
    int _bWins = 0;
    qorkit::Ref<qorkit::QORScript> _intro;
    qorkit::Ref<qorkit::QORScript> _win;
    qorkit::Ref<qorkit::QORScript> _fail;
    std::string narration = NARR_GIVE_MS_JUMBLE;
    int choice = 0;  // whom the hint is about: 0 A, 1 B
    bool finished = false;
    critters::WordGameCharacter* _deliveredTo = nullptr;  // one of the two characters above

    BaseMatchGame();
    ~BaseMatchGame() override;

    void activate(kqcore::monster::Monster* monster) override;
    void completed() override;
    void win(qorkit::QORObject* object) override;
    void fail(qorkit::QORObject* object) override;

    void selectCorrectObjects();
    void marblesBusy(bool flag);
    bool isJumblesMarble(objects::PhonicsCarrier* carrier);
    bool isJanglesMarble(objects::PhonicsCarrier* carrier);
    void finish();

protected:
    // The hint after a wrong delivery, built when it is needed: it names the `narration` just chosen.
    virtual qorkit::Ref<qorkit::QORScript> makeFailScript() = 0;
    // Installs the characters' checks (this mission's isJumblesMarble and isJanglesMarble).
    void _connectCharacters();
    // The hint's first step: the child loses the monster, which puts the marble down, and the
    // character of the delivery looks sorry.
    void _takeBack();
    // The start of both scripts' last step: the child has the monster and the marbles again.
    void _handOver();
    // The character's visual plays the animation, when there is a character.
    static void _play(critters::WordGameCharacter* character, const std::string& animation);

private:
    bool _deliver(objects::PhonicsCarrier* carrier, critters::WordGameCharacter* to, const std::optional<Carriers>& wanted,
                  int& wins);
    bool _over() const;
};

}  // namespace missions
}  // namespace kq3::world
