// A running world with the monster's content loaded (the rig library, the part records, the font
// and the sound effects) and a save whose monster wears the green parts: what the customisation,
// inventory and shop screens need.
#pragma once

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/session/Save.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/text/QORBitmapFont.h"

#include <string>

class MonsterContentWorld : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::resetForTests();
        kqcore::Content::primaryFont() =
            qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Audio::init();
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
        kqcore::Content::registerDataTypes();
        kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json"});
        save = qorkit::make<kqcore::session::Save>();
        save->monster = qorkit::make<kqcore::monster::MonsterData>(
            std::string("mp_arm_green,mp_face_green,mp_bodyupper_green,mp_bodylower_green,mp_leg_green,mp_topsides_green"));
    }
    void TearDown() override {
        save = nullptr;
        kqcore::Content::resetForTests();
        RunningWorld::TearDown();
    }

    qorkit::Ref<kqcore::session::Save> save;
};
