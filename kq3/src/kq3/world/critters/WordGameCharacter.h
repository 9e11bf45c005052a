// A character of a match game: the monster walking up to it with a carried phonics carrier hands the
// carrier over to the check its mission installed, which says whether it was wanted.
#pragma once

#include "kqcore/world/WorldObject.h"
#include "qorkit/runtime/Func.h"

#include <string>

namespace kq3::world::objects {
class PhonicsCarrier;
}

namespace kq3::world::critters {

class WordGameCharacter : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.critters.WordGameCharacter";
    static constexpr const char* MS_JUMBLE = "kq3.characters.msjumble";
    static constexpr const char* MS_JANGLE = "kq3.characters.msjangle";
    static constexpr double DETECTION_RADIUS = 85;

    // Null until a mission sets it; a character without one takes nothing.
    qorkit::Func<bool(objects::PhonicsCarrier*)> missionCheck;

    WordGameCharacter();
    ~WordGameCharacter() override;
    using WorldObject::init;
    void init() override { init(std::string(MS_JUMBLE)); }
    // (x, y): the point of the graphic that stands on the character's position.
    virtual void init(const std::string& graphicId, double x = 0, double y = 0);

    void monsterEnteredRadius(kqcore::monster::Monster* monster) override;

protected:
    void _show(const std::string& graphicId);
};

}  // namespace kq3::world::critters
