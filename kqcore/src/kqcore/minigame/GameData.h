// A minigame's registry record: id "game_" + the game's name, the world class to create (its
// registered dotted name), the class of its optional property record, and its icon. Each minigame
// world class makes its record once and keeps it as its DATA; chapters register the records they use.
#pragma once

#include "kqcore/data/BaseData.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <optional>
#include <string>

namespace kqcore::minigame {

class GameData : public data::BaseData {
public:
    static constexpr const char* ID_PREFIX = "game_";

    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(const std::string& name, std::string gameClass, std::optional<std::string> propertiesClass,
              std::optional<std::string> iconPath);
    QORKIT_HIDES_BASE_OVERLOADS_END
    // The icon's folder + "/planet.png", computed on first read; null without an icon.
    const std::optional<std::string>& get_planetPath();

    std::optional<std::string> iconPath;
    // Registered dotted names: the world class (an AdventureWorldBase) and the property record class
    // (an AdventureProperties), or none.
    std::string gameClass;
    std::optional<std::string> propertiesClass;
    std::optional<std::string> planetPath;
};

}  // namespace kqcore::minigame
