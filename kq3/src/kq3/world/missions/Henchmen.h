// The mission in which goblin henchmen block the monster's way. Each holds a picture; the HUD shows a
// message naming one of them. Tapping the named henchman banishes it; a wrong one lunges at the
// monster and the narrator asks the child to read the message again. There is a round for each of
// the record's correct words; after the last the others leave and the end ceremony follows.
#pragma once

#include "kqcore/world/missions/Mission.h"

#include <vector>

namespace kqcore::world {
class UIController;
}

namespace kq3::world {
namespace critters {
class Henchman;
}
namespace missions {

class Henchmen : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.Henchmen";
    static constexpr const char* TYPE_NAME = "henchmen";
    static constexpr int OBJECT_RADIUS_FROM_PLAYER = 220;
    static const std::string NARR_TO_STOP_YOUR_MONSTER, NARR_READ_MESSAGE, NARR_NOT_FRIGHTENED, NARR_REMINDER;
    static constexpr const char* POKE = "kq3/assets/audio/sfx/sfx_poke.wav";
    static constexpr const char* WHIMPER = "kq3/assets/audio/sfx/sfx_whimper.wav";

    // True once the intro has played: later henchmen missions of the run skip it.
    static bool& INTRO_DISABLED();

    std::vector<qorkit::Ref<critters::Henchman>> _objects;
    qorkit::Ref<critters::Henchman> _correctObject;
    int _roundsRequired = 1;
    int _roundsCompleted = 0;

    Henchmen();
    ~Henchmen() override;
    using Mission::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void added() override;
    void update(double dt) override;
    void activate(kqcore::monster::Monster* monster) override;
    void completed() override;
    void win(qorkit::QORObject* henchman) override;
    void fail(qorkit::QORObject* henchman) override;
    // The henchman showing the current round's word; one already banished is never chosen again.
    void selectCorrectObject();

private:
    kqcore::world::UIController* _hud() const;
    void _finish();
};

}  // namespace missions
}  // namespace kq3::world
