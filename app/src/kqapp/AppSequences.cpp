// Application object: the editions' GPC sequences resolved to records, and the GPCs a practice
// session works on when the front end names none.
#include "kqapp/App.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"

#include <algorithm>

namespace kqapp {

// Token order is kept. A token that resolves to no GPC is dropped, and a game left with none gets
// no entry at all, so a game found in the map has at least one GPC.
App::GPCMap App::generateGPCByGameMap(const TokenMap& tokenMap) {
    GPCMap result;
    for (const auto& [gameId, tokens] : tokenMap) {
        GPCList gpcs;
        for (const std::string& token : tokens)
            if (auto gpc = kqcore::Phonics::getGPC(token)) gpcs.push_back(gpc);
        if (!gpcs.empty()) result[gameId] = std::move(gpcs);
    }
    return result;
}

// The player's current game picks the sequence only if the map has it; otherwise "kq1" is used,
// and if that is missing too the sequence is empty.
App::GPCList App::getPriortyGPCsForPlayerData(kqcore::session::PlayerData* playerData, const GPCMap& sequencesByGameId) {
    SaveRef save;
    std::string edition = "kq1";
    if (playerData) {
        save = playerData->get_currentSave();
        if (playerData->currentGameId && sequencesByGameId.count(*playerData->currentGameId))
            edition = *playerData->currentGameId;
    }
    auto found = sequencesByGameId.find(edition);
    GPCList sequence = found == sequencesByGameId.end() ? GPCList() : found->second;
    // Without a save there is no mastery to sort by, so the sequence's first four serve. The min
    // keeps the end iterator in range: a sequence of 2 gives 2.
    if (!save) return GPCList(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, sequence.size())));
    GPCList result = save->getMasteredGPCsSortedByPriority(4, &sequence);
    // The current GPC is put ahead of the sorted ones, in addition to those asked for with the
    // limit of 4.
    if (save->currentGPC) result.insert(result.begin(), save->currentGPC);
    return result;
}

}  // namespace kqapp
