// Player and save records from outside JSON, read as the user file and the account service's
// answers are: a player (bare or wrapped as {"player": ...}) with its saves, and the same bytes
// as one save; each archive made from them reads back to itself.
#include "GameRecordsForFuzzing.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kqcore::session::PlayerData;
    using kqcore::session::Save;
    using qorkit::Dynamic;
    kqfuzz::useGameRecords();
    Dynamic json;
    try {
        json = Dynamic::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const qorkit::Error&) {
        return 0;
    }
    try {
        auto player = qorkit::make<PlayerData>(json);
        const Dynamic archive = player->archive();
        if (qorkit::make<PlayerData>(archive)->archive().toJson() != archive.toJson()) std::abort();
        (void)player->get_currentSave();
    } catch (const qorkit::Error&) {
    }
    try {
        auto save = qorkit::make<Save>();
        save->unarchive(json);
        const Dynamic archive = save->archive();
        auto again = qorkit::make<Save>();
        again->unarchive(archive);
        if (again->archive().toJson() != archive.toJson()) std::abort();
    } catch (const qorkit::Error&) {
    }
    return 0;
}
