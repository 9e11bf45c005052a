/*
 * Gives the shared dash game its flower look. init hands the theme name to the base set-up, then
 * sets the pad delay and the background colour, while the overrides supply the backdrop, the
 * clouds and the pad motion. The base round flow starts successive pads _themePadDelay apart and
 * works out its waits from that value and the pad count.
 */
#include "kqcore/games/dash/DashWorldFlower.h"

#include "kqcore/minigame/GameData.h"
#include "kqcore/games/dash/DashProperties.h"
#include "kqcore/games/dash/Pad.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "nme/media/Sound.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::dash {

using qorkit::Ref;

namespace {
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<DashWorldFlower>(DashWorldFlower::kClassName, DashWorld::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(DashWorldFlower::DATA());
                          }));
}  // namespace

const Ref<minigame::GameData>& DashWorldFlower::DATA() {
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("dash", kClassName, std::nullopt, std::optional<std::string>(ICON_FLOWER));
    return data;
}

void DashWorldFlower::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                           const Ref<minigame::AdventureProperties>& properties) {
    DashWorld::init(save, goals, properties, "flower");
    _themePadDelay = PAD_DELAY;
    // Only a record that was passed sets the colour, even to black.
    auto dash = qorkit::cast<DashProperties>(properties);
    set_backgroundColor(dash ? dash->backgroundColor : DEFAULT_BACKGROUND_COLOR);
}

Ref<qorkit::QORObject> DashWorldFlower::createBackground() {
    return qorkit::make<qorkit::QORObject>(
        qorkit::assets::QORAssets::getGraphic(std::string(BACKGROUND_FLOWER), "level_cache"));
}

std::vector<std::string> DashWorldFlower::getbgDetailfiles() { return {"cloud01", "cloud02", "cloud03"}; }

// An appearing pad must already stand at its final place: it drops by SLIDE and rises by the same
// amount, so a pad placed at y 1000 starts at 1400 and ends at 1000. A vanishing pad stays 400
// lower, so it has to be placed again before it next appears.
void DashWorldFlower::padThemeEffect(Pad& pad, bool appear, double delay) {
    pad.set_autoZIndex(appear);
    if (appear) pad.move(0, SLIDE);
    qorkit::QORObjectAnim(pad.animate(1, delay)).moveBy(0, appear ? -SLIDE : SLIDE).alpha(appear ? 1 : 0).end();
}

}  // namespace kqcore::games::dash
