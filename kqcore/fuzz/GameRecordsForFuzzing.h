// The records a save names, made once for the record fuzzers: a few GPCs ("qu" among them), two
// monster parts for every core slot and two inventory items, so archives from outside bytes can
// name real records as well as unknown ones.
#pragma once

#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/data/BaseData.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/runtime/Dynamic.h"

#include <string>
#include <vector>

namespace kqfuzz {

inline void useGameRecords() {
    static const bool made = [] {
        std::vector<qorkit::Ref<kqcore::phonics::GPCData>> gpcs;
        for (const char* token : {"s", "a", "t", "qu", "sh", "igh"}) {
            auto gpc = qorkit::make<kqcore::phonics::GPCData>();
            gpc->token = token;
            gpc->id = std::string("gpc_") + token;
            gpcs.push_back(gpc);
        }
        kqcore::Phonics::init(gpcs, std::nullopt);
        for (const std::string& slot : kqcore::monster::MonsterData::CORE_BODY_PARTS())
            for (const char* n : {"1", "2"})
                kqcore::Content::data().add(qorkit::make<kqcore::monster::MonsterPartData>(
                    qorkit::Dynamic::object({{"id", slot + n}, {"part", slot}, {"assets", slot + n}})));
        for (const char* id : {"hat", "ball"}) {
            auto item = qorkit::make<kqcore::data::BaseData>();
            item->id = id;
            kqcore::Content::data().add(item);
        }
        return true;
    }();
    (void)made;
}

}  // namespace kqfuzz
