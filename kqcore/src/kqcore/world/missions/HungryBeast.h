// The feed-the-beast word mission: a hungry beast appears beside the mission and is fed the right
// word over several rounds. A half ring of cookies lies before it, each with a word; the monster
// picks one up by walking onto it and feeds it by carrying it to the beast. Look rounds speak the
// word and show the cookies' words; listen rounds show the word in the beast's bubble and say each
// cookie's word when it is picked up. A mission without any round is ended at once with a warning.
#pragma once

#include "kqcore/world/missions/Mission.h"

#include <vector>

namespace kqcore::phonics {
class BaseView;
class WordData;
}
namespace qorkit {
class QORScript;
}

namespace kqcore::world::missions {

class HungryBeast : public Mission {
public:
    static constexpr const char* kClassName = "kqcore.world.missions.HungryBeast";
    static constexpr const char* TYPE_NAME = "hungry_beast";
    static constexpr int ROUND_TYPE_LOOK = 0;
    static constexpr int ROUND_TYPE_LISTEN = 1;
    using Words = std::vector<qorkit::Ref<phonics::WordData>>;

    std::vector<Words> _words;
    std::vector<qorkit::Ref<WorldObject>> _wordObjects;
    std::vector<Words> _correctWords;
    int _roundIndex = 0;
    int _roundType = ROUND_TYPE_LOOK;
    int _numberOfRounds = 0;
    qorkit::Ref<WorldObject> _beast;
    qorkit::Ref<phonics::BaseView> _beastText;
    qorkit::Ref<qorkit::QORScript> _listenScript;
    qorkit::Ref<qorkit::QORScript> _lookScript;
    qorkit::Ref<qorkit::QORScript> _lookReminderScript;
    qorkit::Ref<qorkit::QORScript> _listenReminderScript;

    HungryBeast();
    ~HungryBeast() override;
    using Mission::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void setProperties(const qorkit::Dynamic& properties) override;
    WorldObject* spawnBeast();
    void playIntro(bool skip, qorkit::Func<void()> callback);
    void start() override;
    void startRound(int roundType);
    void nextRound();
    void playRoundIndexWordSound();
    static std::vector<qorkit::Ref<WorldObject>> createObjectsForWords(const qorkit::Ref<qorkit::RefCounted>& graphic,
                                                                       const Words& words);
    static phonics::BaseView* getViewForWordObject(const WorldObject* object);
    void randomisePositionsOfWordObjects();
    void update(double dt) override;
    void playCorrect(WorldObject* object, qorkit::Func<void()> callback);
    void playIncorrect(WorldObject* object, qorkit::Func<void()> callback);
    void returnWordObjectToOrigin(WorldObject* object);
    void playComplete(qorkit::Func<void()> callback);
    void completed() override;

private:
    void _buildScripts();
    int _indexOf(const WorldObject* object) const;
    bool _isCookie(const qorkit::QORObject* object) const;
};

}  // namespace kqcore::world::missions
