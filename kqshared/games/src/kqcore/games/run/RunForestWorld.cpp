/*
 * Sets up the forest version of the running game: it registers the class by name, supplies its
 * game data, and hands pictures, scenery layers, track graphics and narration paths to the base
 * world. The flower graphics loaded in init are kept as members, and createInstructor builds its
 * flowers from them.
 */
#include "kqcore/games/run/RunForestWorld.h"

#include "kqcore/Narr.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/run/Flower.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::run {

using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {

// Names the base class as well, and exposes DATA as a static method that ignores its arguments and
// returns the game data wrapped in a Dynamic.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RunForestWorld>(RunForestWorld::kClassName,
                                                                    RunWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(RunForestWorld::DATA());
                          }));

}  // namespace

const Ref<minigame::GameData>& RunForestWorld::DATA() {
    // Built on the first call and then kept, so callers share one object.
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("run", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

void RunForestWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                          const Ref<minigame::AdventureProperties>& properties) {
    RunWorldBase::init(save, goals, properties);
    // createInstructor passes these three to the Flower it makes, so they must be loaded before
    // the first instructor is created.
    _flowerClosed = QORAssets::getGraphic(std::string(FLOWER_CLOSED_PATH));
    _flowerOpen = QORAssets::getGraphic(std::string(FLOWER_OPEN_PATH));
    _flowerStalk = QORAssets::getGraphic(std::string(FLOWER_STALK_PATH));
    _introSign = addIntroPicture(INTRO_SIGN_PATH);
    _introObject = addIntroPicture(INTRO_OBJECT_PATH);
    addSceneryLayer(BACKGROUND_TREE_PATH, 7, 1200, 1500, 0.3, 0.5, -10, 3);
    addSceneryLayer(MIDGROUND_TREE_PATH, 3, 700, 900, 1, 1, 0, 3);
    addSceneryLayer(FOREGROUND_TREE_PATH, 3, 1000, 2000, 3.5, 4.5, 10000, 4);
    build(BACKGROUND_COLOUR, QORAssets::getGraphic(std::string(TRACK_GRAPHIC_PATH)),
          QORAssets::getGraphic(std::string(POST_GRAPHIC_PATH)), QORAssets::getGraphic(std::string(ARROW_GRAPHIC_PATH)),
          Narr::getPath(INTRO_AUDIO_PATH), Narr::getPath(MISTAKE_AUDIO_PATH));
}

// Makes a new Flower per call, so each has its own activated flag.
Ref<Instructor> RunForestWorld::createInstructor() {
    return qorkit::make<Flower>(_flowerClosed, _flowerOpen, _flowerStalk);
}

}  // namespace kqcore::games::run
