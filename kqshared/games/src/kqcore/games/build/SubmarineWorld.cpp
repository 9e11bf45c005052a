/*
 * Gives the building game its undersea look: it registers a class whose parent is BuildWorld and
 * fills in the art, narration and highlight colour, while the play itself is inherited.
 */
#include "kqcore/games/build/SubmarineWorld.h"

#include "kqcore/Narr.h"
#include "kqcore/minigame/GameData.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::build {

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SubmarineWorld>(SubmarineWorld::kClassName, BuildWorld::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(SubmarineWorld::DATA());
                          }));

}  // namespace

const qorkit::Ref<minigame::GameData>& SubmarineWorld::DATA() {
    static const qorkit::Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("submarine", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

void SubmarineWorld::setupAssetPaths() {
    // These fields are declared in BuildWorld. _musicAssetPath is not among those set here, so the
    // music keeps the path BuildWorld gives it.
    _backgroundAssetPath = "kqgames/assets/submarine/background-tile.png";
    _groundAssetPath = "kqgames/assets/submarine/ground-tile.png";
    _foregroundAssetPath = "kqgames/assets/submarine/foreground-tile.png";
    _shipAssetPath = "kq.games.build.submarine.ImgSubmarine";
    _crateAssetPath = "kqgames/assets/submarine/crate.png";
    _rocketAssetPaths = {"kqgames/assets/submarine/submarine.png"};
    _alienAssetPath = "kqgames/assets/submarine/jellyfish.png";
    _introNarrAssetPath = Narr::getPath("kqgames/assets/submarine/narr_SubmarineIntro.mp3");
    // Red and green at 0 with blue at 1, in place of BuildWorld's 1, 1, 1, which is white.
    _highlightRGB = {0, 0, 1};
}

}  // namespace kqcore::games::build
