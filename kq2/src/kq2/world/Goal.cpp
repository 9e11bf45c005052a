/*
 * Turns one goal record into typed fields, resolving letter sounds and words through Phonics and
 * game names through GameInstanceProperties. A record with a type stops there; otherwise words are
 * read before games, because each game instance is handed the goal's word list.
 */
#include "kq2/world/Goal.h"

#include "kq2/world/WorldData.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq2::world {

using kqcore::minigame::GameInstanceProperties;
using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Goal>(Goal::kClassName, kqcore::data::BaseData::kClassName)
                          .factory()
                          .dynamicFactory());

Goal::Goal() = default;
Goal::~Goal() = default;

void Goal::init(const Dynamic& data, WorldData* owner) {
    BaseData::init(data);
    // Set only after BaseData::init returns, so code running inside that call cannot rely on world
    // yet.
    world = owner;
}

void Goal::unarchive(const Dynamic& data) {
    BaseData::unarchive(data);
    id = QORParseUtils::extractString(data, "id");
    std::optional<std::string> kind = QORParseUtils::extractString(data, "type", false);
    // A typed goal is a scene or a mission: it carries no letter sound, words or games.
    if (kind) {
        type = *kind;
        return;
    }
    gpc = kqcore::Phonics::getGPC(QORParseUtils::extractString(data, "gpc", false));
    Dynamic texts = QORParseUtils::extractArray_String(data, "word", false);
    // No list leaves words unset, while a list whose entries all fail to resolve leaves it set but
    // empty.
    if (texts.isArray()) {
        words.emplace();
        for (const Dynamic& text : texts.asArray())
            if (text.isString())
                if (auto word = kqcore::Phonics::getWord(text.asString())) words->push_back(word);
    }
    tricky = kqcore::Phonics::getWord(QORParseUtils::extractString(data, "tricky", false));
    Dynamic names = QORParseUtils::extractArray_String(data, "games", false);
    if (!names.isArray() || names.asArray().empty()) return;
    // Set before the names are parsed, so hasGames() means that names were listed, even if none
    // gave an instance.
    games.emplace();
    for (const Dynamic& name : names.asArray()) {
        if (!name.isString()) continue;
        qorkit::Ref<GameInstanceProperties> instance = GameInstanceProperties::fromString(name.asString());
        if (!instance) continue;
        instance->words = words;
        games->push_back(instance);
    }
}

}  // namespace kq2::world
