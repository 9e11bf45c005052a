// A launch pad of a planet's map. Two pads name each other ("to") and form a pair; the monster
// stepping onto one is carried to the other by its "type": "teleporter" (vanishes and reappears with
// a magic flash), "balloon_ride" (a balloon lifts it across) or "walk" (the pad only disappears).
// Each pad works once; a teleporter or balloon ride also uses up its partner.
#pragma once

#include "kqcore/world/WorldObject.h"

#include <string>
#include <vector>

namespace kqcore::world {
class IMonsterControlDelegate;
}

namespace kq3::world::objects {

class TransportNode : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.objects.TransportNode";
    static constexpr const char* PAD = "kq3/assets/images/objects/launchpad.png";
    static constexpr const char* BALLOON = "kq3/assets/images/world/cast/balloon.png";

    qorkit::Weak<TransportNode> linkedTo;  // sideways link: either pad may go first
    kqcore::world::IMonsterControlDelegate* _delegate = nullptr;
    bool enabled = true;
    std::string transportType = "walk";
    std::vector<std::string> transportTypes{"walk", "teleporter", "balloon_ride"};

    TransportNode();
    ~TransportNode() override;
    using WorldObject::init;
    // Always the pad's own picture, however it is made.
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void added() override;
    void removed() override;
    void monsterEnteredRadius(kqcore::monster::Monster* monster) override;
    void monsterLeftRadius(kqcore::monster::Monster* monster) override;
    void balloonRide(kqcore::monster::Monster* monster);

    TransportNode* partner() const { return linkedTo.get(); }

private:
    std::string _property(const std::string& key) const;
    void _link();
    void _teleport(kqcore::monster::Monster* monster);
    void _setUserControlled(bool on);
    void _hidePad();
};

}  // namespace kq3::world::objects
