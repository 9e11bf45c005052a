/*
 * Gives the shared dash game its lava look. init hands the theme name to the base set-up, then
 * sets the pad delay and the background colour, while the overrides supply the backdrop, its
 * details and the pad effect. With a delay of zero the pads change together, and the base's
 * themeWait comes to one second however many there are.
 */
#include "kqcore/games/dash/DashWorldLava.h"

#include "kqcore/minigame/GameData.h"
#include "kqcore/games/dash/DashProperties.h"
#include "kqcore/games/dash/Pad.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "nme/media/Sound.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::dash {

using qorkit::Ref;

namespace {
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<DashWorldLava>(DashWorldLava::kClassName, DashWorld::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(DashWorldLava::DATA());
                          }));
}  // namespace

const Ref<minigame::GameData>& DashWorldLava::DATA() {
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("dashlava", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

void DashWorldLava::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                         const Ref<minigame::AdventureProperties>& properties) {
    DashWorld::init(save, goals, properties, "lava");
    _themePadDelay = 0;
    // Only a record that was passed sets the colour, even to black.
    auto dash = qorkit::cast<DashProperties>(properties);
    set_backgroundColor(dash ? dash->backgroundColor : DEFAULT_BACKGROUND_COLOR);
}

Ref<qorkit::QORObject> DashWorldLava::createBackground() {
    return qorkit::make<qorkit::QORObject>(
        qorkit::assets::QORAssets::getGraphic(std::string(BACKGROUND), "level_cache"));
}

std::vector<std::string> DashWorldLava::getbgDetailfiles() {
    return {"rock1", "rock2", "rock3", "bubbles1", "lavaRedDots", "yellowSquiggle"};
}

// The delay is ignored and the alpha switches at once. The flash is silent because roundSetupStep
// and layPath play the magic sound once for the whole set of pads. Flashes are reused in turn,
// seven in all, so an eighth pad in the same frame would take over the first one's.
void DashWorldLava::padThemeEffect(Pad& pad, bool appear, double) {
    pad.set_alpha(appear ? 1 : 0);
    magicFlashOnObject(pad, false);
}

}  // namespace kqcore::games::dash
