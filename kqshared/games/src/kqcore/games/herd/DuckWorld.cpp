/*
 * Supplies the pictures, sounds, narration and sizes that turn the shared herding rules into the
 * duck game. build() fills the base's fields and then runs the base's build(), which calls back
 * createBackground() and createAnimal(); createGoal() is called later, as the base lays out the
 * goals of a round. Rounds, steering and scoring all stay in HerdWorldBase.
 */
#include "kqcore/games/herd/DuckWorld.h"

#include "kqcore/Narr.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/herd/HerdAnimal.h"
#include "nme/media/Sound.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::herd {

using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {
// Makes the class and its DATA record reachable by name through the registry.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<DuckWorld>(DuckWorld::kClassName, AdventureWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(DuckWorld::DATA());
                          }));

// The pond's water, round its centre.
const std::vector<double> kPondOutline{-120, -15, -81, -43, -31, -55, 46,  -51, 113,  -24, 121, 0,   82,
                                       30,   23,  39,  -20, 56,  -89, 50,  -108, 35,  -104, 20, -120, -15};
}  // namespace

const Ref<minigame::GameData>& DuckWorld::DATA() {
    // Built on the first call; later calls hand out the same record.
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("duck", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

void DuckWorld::build() {
    _narrEscaped = Narr::getPath(NARR_ESCAPED);
    _narrPutInGoal = Narr::getPath(NARR_PUT_IN_GOAL);
    _narrGoalType = Narr::getPath(NARR_GOAL_TYPE);
    _animalNoises = {QORAssets::getSound(std::string(QUACK))};
    _animalNoiseVolume = 0.2;
    _music = MUSIC;
    // The height of the goals' centres. spawnGoals() derives the fence line from it, at this value
    // plus half the pond's height.
    _goalSpawnY = 280;
    // makeGoal() builds each goal's picture from this one asset.
    _penAsset = QORAssets::getGraphic(std::string(POND));
    HerdWorldBase::build();
}

Ref<HerdAnimal> DuckWorld::createAnimal() {
    auto duck = qorkit::make<HerdAnimal>(QORAssets::getGraphic(std::string(DUCK), std::string("level_cache")),
                                         std::string("duck"));
    // The clip is drawn at the dash games' size: a herd of ten needs smaller ducks.
    if (duck->visual) duck->visual->setScale(DUCK_SCALE, DUCK_SCALE);
    return duck;
}

Ref<qorkit::QORObject> DuckWorld::createBackground() {
    return qorkit::make<qorkit::QORObject>(QORAssets::getGraphic(std::string(BACKGROUND)));
}

Ref<qorkit::QORObject> DuckWorld::createGoal(const Ref<phonics::GPCData>& gpc) {
    // The zeros put the label at the goal's own origin, in the middle of the pond.
    return makeGoal(gpc, qorkit::make<qorkit::geom::QORPolygon>(kPondOutline), 0, 0, LABEL_COLOR);
}

}  // namespace kqcore::games::herd
