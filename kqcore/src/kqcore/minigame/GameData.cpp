/*
 * Fills a minigame's registry record in one init call and derives the planet image path from the
 * icon path when first asked.
 */
#include "kqcore/minigame/GameData.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::minigame {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GameData>("kqcore.games.GameData", data::BaseData::kClassName));

void GameData::init(const std::string& name, std::string worldClass, std::optional<std::string> propertyClass,
                    std::optional<std::string> icon) {
    // Clears the id, so it has to run before the id is set.
    BaseData::init();
    id = ID_PREFIX + name;
    gameClass = std::move(worldClass);
    propertiesClass = std::move(propertyClass);
    iconPath = std::move(icon);
}

const std::optional<std::string>& GameData::get_planetPath() {
    // A path already present is kept; "a/b/icon.png" gives "a/b/planet.png".
    if (!planetPath && iconPath) {
        std::size_t slash = iconPath->rfind('/');
        planetPath = (slash == std::string::npos ? std::string() : iconPath->substr(0, slash)) + "/planet.png";
    }
    return planetPath;
}

}  // namespace kqcore::minigame
