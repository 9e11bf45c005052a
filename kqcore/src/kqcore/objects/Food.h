// A piece of food the monster eats when it comes within 70 points: pulled in by the monster's
// magnet, then removed with a chomp. The class also holds the game's ten foods and random pickers.
#pragma once

#include "kqcore/world/WorldObject.h"

#include <map>
#include <string>
#include <vector>

namespace kqcore::objects {

class Food : public world::WorldObject {
public:
    static constexpr const char* kClassName = "kqcore.objects.Food";

    static const std::vector<std::string>& fruit();
    static const std::vector<std::string>& treats();
    static const std::vector<std::string>& all();
    static const std::vector<std::string>& foodIDs();
    // One type made in code per name of all(), showing "kqcore/assets/objects/food/" + name.
    static const std::map<std::string, qorkit::Ref<world::WorldObjectData>>& allFoodData();
    static qorkit::Ref<world::WorldObjectData> getRandomFruitData();
    static qorkit::Ref<world::WorldObjectData> getRandomTreatData();
    static qorkit::Ref<world::WorldObjectData> getRandomFoodData();

    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;
    void activate(monster::Monster* monster) override;
    void eat(monster::Monster* monster);
};

}  // namespace kqcore::objects
