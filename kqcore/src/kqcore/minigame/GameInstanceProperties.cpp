/*
 * Reads one minigame instance from level data. The game is resolved first, because its record
 * names the class of the properties, which are then built from the same data object. Linking is
 * passed on to those properties, and fromString goes through the same reading with an object that
 * holds only a name.
 */
#include "kqcore/minigame/GameInstanceProperties.h"

#include "kqcore/Game.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/AdventureProperties.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/support/QORDynamicData.h"

namespace kqcore::minigame {

using qorkit::Dynamic;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GameInstanceProperties>("kqcore.games.GameInstanceProperties",
                                                                            data::BaseData::kClassName)
                          .factory()
                          .dynamicFactory());

GameInstanceProperties::GameInstanceProperties() = default;
// Defined here because the header only forward-declares the classes its Ref members point to.
GameInstanceProperties::~GameInstanceProperties() = default;

void GameInstanceProperties::unarchive(const Dynamic& data) {
    qorkit::support::QORDynamicData d(data);
    std::optional<std::string> name = d.getString("game", false);
    if (!name) name = d.getString("id", false);
    if (name) game = Game::getGameForId(*name);
    // Without a known game the remaining fields keep their defaults, and fromString uses the null
    // game to detect an unknown name.
    if (!game) return;
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    // A class that is not an AdventureProperties is ignored, leaving properties null.
    if (game->propertiesClass && classes.isInstanceOf(*game->propertiesClass, AdventureProperties::kClassName)) {
        properties = qorkit::cast<AdventureProperties>(
            classes.create(*game->propertiesClass, AdventureProperties::kClassName, data));
    }
    returnLocation = d.getVector2D("return_location", false);
    Dynamic texts = d.getDynamicArray("words", false);
    // A missing or empty list leaves words unset, whereas a list with no known word sets it to an
    // empty vector.
    if (texts.size() == 0) return;
    std::vector<Ref<phonics::WordData>> found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Dynamic text = texts.get(i);
        if (!text.isString()) continue;
        if (Ref<phonics::WordData> word = Phonics::getWord(text.asString())) found.push_back(word);
    }
    words = std::move(found);
}

void GameInstanceProperties::link(data::DataLibrary& library) {
    if (properties) properties->link(library);
}

std::string GameInstanceProperties::toString() const {
    return "{ GameInstance: " + (game && game->id ? *game->id : std::string("unknown")) + " }";
}

Ref<GameInstanceProperties> GameInstanceProperties::fromString(const std::string& name) {
    Ref<GameInstanceProperties> instance = qorkit::make<GameInstanceProperties>(Dynamic::object({{"game", name}}));
    return instance->game ? instance : Ref<GameInstanceProperties>();
}

}  // namespace kqcore::minigame
