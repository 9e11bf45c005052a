/*
 * Reads the list of offered games from the archived record and later links each one to the data
 * library; unarchive has to run first, since link only reaches games already in the list.
 */
#include "kq3/world/missions/AdventureEntranceProperties.h"

#include "kqcore/minigame/GameInstanceProperties.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<AdventureEntranceProperties>(
                          AdventureEntranceProperties::kClassName, kqcore::world::missions::SimpleMissionProperties::kClassName)
                          .factory());

AdventureEntranceProperties::AdventureEntranceProperties() = default;
AdventureEntranceProperties::~AdventureEntranceProperties() = default;

void AdventureEntranceProperties::unarchive(const qorkit::Dynamic& data) {
    SimpleMissionProperties::unarchive(data);
    qorkit::Dynamic list = qorkit::helpers::QORParseUtils::field(data, "adventures");
    // A record without a list is accepted and leaves the entrance with no games.
    if (!list.isArray()) return;
    for (const qorkit::Dynamic& element : list.asArray()) {
        qorkit::Ref<kqcore::minigame::GameInstanceProperties> game = qorkit::make<kqcore::minigame::GameInstanceProperties>(element);
        // Skipping an entry closes the gap: if the second of three is dropped, the third gets
        // index 1, and trampoline indexes follow this shortened list.
        if (game->game) games.push_back(game);
    }
}

void AdventureEntranceProperties::link(kqcore::data::DataLibrary& library) {
    SimpleMissionProperties::link(library);
    for (const auto& game : games) game->link(library);
}

}  // namespace kq3::world::missions
