/*
 * Food runs from a shared catalogue to a short life in the world. The name lists feed a map of
 * object types that is built on first use and then reused, and the random pickers draw from that
 * map. Once spawned, a food activates by detection, hands itself to the monster for collection and
 * is removed when the collection callback runs.
 */
#include "kqcore/objects/Food.h"

#include "kqcore/Audio.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

namespace kqcore::objects {

using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Food>(Food::kClassName, world::WorldObject::kClassName).factory());

namespace {

Ref<world::WorldObjectData> pick(const std::vector<std::string>& names) {
    // Scales the random number to an index: 0.63 with five names gives 3.15, so index 3. This
    // relies on next() staying below 1. The name must also be in all(), since at() throws for an
    // unknown key.
    const auto index = static_cast<std::size_t>(qorkit::Random::current().next() * static_cast<double>(names.size()));
    return Food::allFoodData().at(names[index]);
}

}  // namespace

const std::vector<std::string>& Food::fruit() {
    static const std::vector<std::string> names{"apple.png", "banana.png", "cherry.png", "orange.png", "pear.png"};
    return names;
}

const std::vector<std::string>& Food::treats() {
    static const std::vector<std::string> names{"cake-slice.png", "chips.png", "cupcake.png", "icecream.png",
                                                "lolly.png"};
    return names;
}

const std::vector<std::string>& Food::all() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = fruit();
        n.insert(n.end(), treats().begin(), treats().end());
        return n;
    }();
    return names;
}

// The ids run in the order of all() but are not derived from the file names: "food_cake" stands
// where "cake-slice.png" does. A new food therefore needs an entry at the same place in both.
const std::vector<std::string>& Food::foodIDs() {
    static const std::vector<std::string> ids{"food_apple", "food_banana", "food_cherry", "food_orange",
                                              "food_pear",  "food_cake",   "food_chips",  "food_cupcake",
                                              "food_icecream", "food_lolly"};
    return ids;
}

const std::map<std::string, Ref<world::WorldObjectData>>& Food::allFoodData() {
    static const std::map<std::string, Ref<world::WorldObjectData>> types = [] {
        std::map<std::string, Ref<world::WorldObjectData>> t;
        for (const std::string& name : all())
            t[name] = world::WorldObjectData::create(std::nullopt, "kqcore/assets/objects/food/" + name, kClassName);
        return t;
    }();
    return types;
}

Ref<world::WorldObjectData> Food::getRandomFruitData() { return pick(fruit()); }
Ref<world::WorldObjectData> Food::getRandomTreatData() { return pick(treats()); }
Ref<world::WorldObjectData> Food::getRandomFoodData() { return pick(all()); }

void Food::init(const Ref<qorkit::RefCounted>& graphic) {
    // The base init comes first because visual is used below without a null check.
    WorldObject::init(graphic);
    set_autoActivate(true);
    set_activatable(true);
    set_detector(true);
    detectionRadius = 70;
    visual->set_anchor(9);
}

void Food::activate(monster::Monster* m) {
    WorldObject::activate(m);
    // Nothing here clears busy again; the food stays busy until eat() kills it. The callback's own
    // Ref keeps the food alive until then.
    busy = true;
    // Not holding the monster: its magnet keeps this callback (see Star).
    m->collect(this, [self = Ref<Food>(this), m](qorkit::QORObject*) { self->eat(m); });
}

void Food::eat(monster::Monster*) {
    kill();
    Audio::chomp();
}

}  // namespace kqcore::objects
