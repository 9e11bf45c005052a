// GPC records with the given tokens indexed by Phonics (in the order given), and plain content
// records for inventory items, for the save and player record tests.
#pragma once

#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/data/BaseData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class GameRecordsTest : public ::testing::Test {
protected:
    using GPC = qorkit::Ref<kqcore::phonics::GPCData>;

    void SetUp() override {
        qorkit::Clock::setCurrent(&clock);
        kqcore::Phonics::reset();
        kqcore::Content::resetForTests();
    }
    void TearDown() override {
        kqcore::Phonics::reset();
        kqcore::Content::resetForTests();
        qorkit::Clock::setCurrent(nullptr);
        qorkit::ResetHooks::resetAll();
    }

    std::vector<GPC> useGPCs(const std::vector<std::string>& tokens) {
        std::vector<GPC> gpcs;
        for (const std::string& token : tokens) {
            GPC g = qorkit::make<kqcore::phonics::GPCData>();
            g->token = token;
            g->id = "gpc_" + token;
            gpcs.push_back(g);
        }
        kqcore::Phonics::init(gpcs, std::nullopt);
        return gpcs;
    }

    // Content records that the inventory can name.
    void useItems(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            auto record = qorkit::make<kqcore::data::BaseData>();
            record->id = id;
            kqcore::Content::data().add(record);
        }
    }

    qorkit::FakeClock clock;
};
