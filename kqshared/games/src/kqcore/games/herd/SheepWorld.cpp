/*
 * Supplies the sheep art, sounds and pen shape for the herding game; the rounds, the chase and the
 * goal rules stay in HerdWorldBase. build fills the asset fields inherited from the base and then
 * hands over to the base's build. The create overrides are factories for the herd, the field and
 * the pens, and DATA describes the game under the same class name that the registration uses.
 */
#include "kqcore/games/herd/SheepWorld.h"

#include "kqcore/Narr.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/herd/HerdAnimal.h"
#include "nme/media/Sound.h"
#include "qorkit/QORObject.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::herd {

using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {
// Ties the class name to a constructor and makes DATA callable by name, so code that holds only
// the name can reach both.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SheepWorld>(SheepWorld::kClassName, AdventureWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(SheepWorld::DATA());
                          }));
// The pen's inside leaves out 50 points of fence on either side.
constexpr double kFenceInset = 50;
}  // namespace

const Ref<minigame::GameData>& SheepWorld::DATA() {
    // Built on the first call and shared afterwards. The empty third argument is where the race
    // passes the class name of its own property record.
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("sheep", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

void SheepWorld::build() {
    _narrEscaped = Narr::getPath(NARR_ESCAPED);
    _narrPutInGoal = Narr::getPath(NARR_PUT_IN_GOAL);
    _narrGoalType = Narr::getPath(NARR_GOAL_TYPE);
    _animalNoises = {QORAssets::getSound(std::string(BAH_1)), QORAssets::getSound(std::string(BAH_2))};
    _music = MUSIC;
    _penAsset = QORAssets::getGraphic(std::string(PEN));
    // Called last, because the base makes the field, the monster and the herd from the assets set
    // above.
    HerdWorldBase::build();
}

Ref<HerdAnimal> SheepWorld::createAnimal() {
    return qorkit::make<HerdAnimal>(QORAssets::getGraphic(std::string(SHEEP), std::string("level_cache")),
                                    std::string("sheep"));
}

Ref<qorkit::QORObject> SheepWorld::createBackground() {
    return qorkit::make<qorkit::QORObject>(QORAssets::getGraphic(std::string(BACKGROUND)));
}

Ref<qorkit::QORObject> SheepWorld::createGoal(const Ref<phonics::GPCData>& gpc) {
    // No shape is passed here, since the hit area depends on the pen graphic's size, which is read
    // from the finished goal below.
    Ref<qorkit::QORObject> goal = makeGoal(gpc, nullptr, 0, 30, LABEL_COLOR);
    const double w = goal->visual ? goal->visual->get_width() : 0, h = goal->visual ? goal->visual->get_height() : 0;
    // Centred on the goal like the graphic. A pen 300 wide and 200 high gets x -100 to 100 and y
    // -100 to 100, so touching the fence at the sides does not count as being inside.
    goal->shape = qorkit::make<qorkit::geom::QORRect>(-w / 2 + kFenceInset, -h / 2, w - 2 * kFenceInset, h);
    return goal;
}

}  // namespace kqcore::games::herd
