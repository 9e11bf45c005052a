#include "kq1/world/IslandWorld.h"

#include "kq1/world/IslandData.h"
#include "kq1/world/IslandScripts.h"
#include "kq1/world/King.h"
#include "kqcore/Content.h"
#include "kqcore/Log.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/objects/Food.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/Tube.h"
#include "kqcore/world/TubeEntrance.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <algorithm>

namespace kq1::world {

using kqcore::world::TubeEntrance;
using qorkit::Ref;

// Made by name with the save and the island.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<IslandWorld>(IslandWorld::kClassName,
                                                                 kqcore::world::map::MapWorld::kClassName)
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              auto save = a.size() > 0 ? a[0].asRef<kqcore::session::Save>() : nullptr;
                              auto island = a.size() > 1 ? a[1].asRef<IslandData>() : nullptr;
                              return Ref<qorkit::RefCounted>(qorkit::make<IslandWorld>(save, island));
                          }));

namespace {

int indexOf(const std::vector<IslandWorld::GPC>& list, const IslandWorld::GPC& gpc) {
    if (!gpc) return -1;
    auto at = std::find(list.begin(), list.end(), gpc);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

bool hasToken(const IslandWorld::GPC& gpc, const char* token) { return gpc && gpc->token == token; }

bool isLastButOne(const IslandWorld::GPC& gpc) {
    static const char* const kLastButOne[] = {"t", "m", "c", "u", "f", "ll", "v", "z"};
    for (const char* g : kLastButOne)
        if (gpc && gpc->grapheme == g) return true;
    return false;
}

IslandWorld::Prize randomFood() {
    const std::vector<std::string>& ids = kqcore::objects::Food::foodIDs();
    if (ids.empty()) return nullptr;
    auto i = static_cast<std::size_t>(qorkit::Random::current().next() * static_cast<double>(ids.size()));
    return kqcore::Content::get(ids[std::min(i, ids.size() - 1)]);
}

}  // namespace

int IslandWorld::shipPartFor(const GPC& gpc) {
    static const char* const kLastOfIsland[] = {"p", "d", "k", "r", "ff", "ss", "w", "zz"};
    for (int i = 0; i < 8; ++i)
        if (gpc && gpc->grapheme == kLastOfIsland[i]) return i;
    return 0;
}

IslandWorld::IslandWorld() = default;
IslandWorld::~IslandWorld() = default;

void IslandWorld::init(const Ref<kqcore::session::Save>& save, const Ref<IslandData>& island) {
    MapWorld::init(save);
    useQORCollision = true;
    setViewportToFitScreen();
    _tube = qorkit::make<kqcore::world::Tube>();
    if (!island) {
        kqcore::Log::error("[ISLAND] An island world needs its island");
        return;
    }
    _gpcs = island->gpcs;
    _words = island->words;
    _trickyWord = island->trickyWord;
    if (!island->map) kqcore::Log::error("[ISLAND] No map for " + island->id);
    setData(island->map, IMAGES);
}

int IslandWorld::_currentGPCIndex() const { return _save ? indexOf(_gpcs, _save->currentGPC) : -1; }

void IslandWorld::addWorldObject(kqcore::world::WorldObject* object) {
    MapWorld::addWorldObject(object);
    if (!_king) {
        if (auto* king = dynamic_cast<King*>(object)) {
            _king = king;
            // The letters already learnt on the island.
            for (std::size_t i = 0; i < _gpcs.size(); ++i) {
                if (_save && _gpcs[i] == _save->currentGPC) break;
                _king->setGPC(i, _gpcs[i]);
            }
        }
    }
    if (auto* tube = dynamic_cast<TubeEntrance*>(object)) {
        tube->onEnterGame = [this](const Ref<kqcore::minigame::GameInstanceProperties>& p) { enteredTube(p); };
        // The very first lesson offers one tube only.
        if (!_tubeEntrances.empty() && _save && hasToken(_save->currentGPC, "s")) tube->setOffered(false);
        _tubeEntrances.emplace_back(tube);
    }
}

void IslandWorld::ready() {
    MapWorld::ready();
    playMusic(MUSIC);
    if (!_king) return;
    _king->lookTargets.emplace_back(get_monster());
    for (const Ref<TubeEntrance>& tube : _tubeEntrances) _king->lookTargets.emplace_back(tube);
}

void IslandWorld::update(double dt) {
    MapWorld::update(dt);
    if (_king) _king->updateEye(dt);
    if (!_clouds.empty()) updateClouds(dt);
}

void IslandWorld::dispose() {
    // The king's look targets hold the monster and the tubes, which hold the world.
    if (_king) _king->lookTargets.clear();
    _tubeEntrances.clear();
    _king.reset();
    MapWorld::dispose();
}

void IslandWorld::enteredTube(const Ref<kqcore::minigame::GameInstanceProperties>& properties) {
    if (!properties) return;
    const int i = _currentGPCIndex();
    properties->tricky = i == 2 ? _trickyWord : nullptr;
    if (i < 0 && !_words.empty()) {
        properties->words.reset();
    } else if (i >= 0 && static_cast<std::size_t>(i) < _words.size()) {
        properties->words = _words[static_cast<std::size_t>(i)];
    }
    if (onEnterTube) onEnterTube(properties);
}

IslandWorld::Prizes IslandWorld::getPrizeChoices(std::size_t count) const {
    std::vector<Ref<kqcore::monster::MonsterPartData>> parts;
    for (const auto& part : kqcore::Content::getAll<kqcore::monster::MonsterPartData>().value_or(
             std::vector<Ref<kqcore::monster::MonsterPartData>>()))
        if (part && part->cost > 0 && !(_save && _save->getNumberInInventory(part) > 0)) parts.push_back(part);
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a->cost < b->cost; });
    if (parts.size() > count) parts.resize(count);
    return Prizes(parts.begin(), parts.end());
}

bool IslandWorld::_canPlay(const char* scene) const {
    if (_king && get_monster()) return true;
    kqcore::Log::error(std::string("[ISLAND] No king on this island for the scene ") + scene);
    return false;
}

void IslandWorld::playIslandStart() {
    if (!_canPlay("island start")) return;
    IslandScripts::islandStart(*get_monster(), *_king, getPrizeChoices(3), onChoosePrize,
                               _gpcs.empty() ? nullptr : _gpcs.front(), _tubeEntrances);
}

IslandWorld::Prizes IslandWorld::getPrizeChoicesAfter(const GPC& completed) const {
    const bool lastButOne = isLastButOne(completed);
    Prizes choices;
    if (hasToken(completed, "z")) {
        if (Prize crown = kqcore::Content::get("crown")) choices.push_back(crown);
    } else {
        choices = getPrizeChoices(lastButOne ? 3 : 2);
    }
    if (!lastButOne)
        if (Prize food = randomFood()) choices.push_back(food);
    return choices;
}

void IslandWorld::playCompleteGPC(const GPC& gpc, const Prize& prize, bool awardBonus) {
    if (!_canPlay("letter sound completed")) return;
    const int i = indexOf(_gpcs, gpc);
    if (i + 1 < static_cast<int>(_gpcs.size())) {
        IslandScripts::completeGPC(*get_monster(), *_king, gpc, i, _gpcs[static_cast<std::size_t>(i + 1)],
                                   getPrizeChoicesAfter(gpc), onChoosePrize, awardBonus, prize, _tubeEntrances);
    } else {
        IslandScripts::completeIsland(*get_monster(), *_king, gpc, i, shipPartFor(gpc), hasToken(gpc, "zz"), prize,
                                      [this] { completed(); });
    }
}

IslandWorld::GPC IslandWorld::specialTubeEntranceCheckForMeadowIsland() const {
    const int i = _currentGPCIndex();
    return i >= 0 && static_cast<std::size_t>(i + 1) < _gpcs.size() ? _gpcs[static_cast<std::size_t>(i + 1)] : nullptr;
}

void IslandWorld::playFailedGPC() {
    if (!_canPlay("letter sound failed")) return;
    IslandScripts::failedGPC(*get_monster(), *_king, _tubeEntrances, specialTubeEntranceCheckForMeadowIsland());
}

void IslandWorld::playReturnAfterAbsense() {
    if (!_canPlay("return after absence")) return;
    IslandScripts::returnToGameAfterAbsence(*get_monster(), *_king, _tubeEntrances,
                                            specialTubeEntranceCheckForMeadowIsland());
}

void IslandWorld::setTubesAccessible(bool accessible) {
    for (const Ref<TubeEntrance>& tube : _tubeEntrances) tube->setAccessible(accessible);
}

void IslandWorld::updateClouds(double dt) {
    for (const Ref<qorkit::QORObject>& cloud : _clouds) {
        cloud->move(cloud->index * dt, 0);
        if (cloud->get_position().x > 5000)
            cloud->setPosition(-5000, -600 - 1400 * qorkit::Random::current().next());
    }
}

}  // namespace kq1::world
