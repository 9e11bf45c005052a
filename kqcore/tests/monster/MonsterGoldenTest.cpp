// Golden picture of the monster in its eight facings, dressed with one part in every slot that the
// rig shows: the upper row with paired arms, legs, horns and ears, the lower row with the one-sided
// slots in their place.
#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqtest/GameStepper.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Draw.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace qorkit;
using kqcore::Content;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterPartData;
using kqcore::monster::MonsterVisual;

namespace {

// Builds a monster that wears exactly the listed parts. Nothing is left to chance, which a
// comparison with a stored picture depends on.
Ref<MonsterData> dressed(const std::vector<std::string>& ids) {
    Ref<MonsterData> m = make<MonsterData>(std::string(""));
    // The empty archive has just produced a random monster, so its parts are taken off before the
    // chosen ones go on.
    m->parts.clear();
    for (const std::string& id : ids) {
        Ref<MonsterPartData> p = Content::get<MonsterPartData>(id);
        // EXPECT is used because ASSERT cannot return from a function that yields a value; the
        // message names the id that was not found.
        EXPECT_TRUE(p) << id;
        m->addPart(p);
    }
    return m;
}

}  // namespace

TEST(MonsterGolden, EightFacingsWithEverySlotDressed) {
    ResetHooks::resetAll();
    {
        // The stepper lives in this inner block, so it is destroyed before the last reset of the
        // hooks.
        kqtest::GameStepper stepper(1240, 640);
        auto game = make<QORGame>();
        assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
        // The data types are registered before the JSON is read, so the part records can be turned
        // into objects that dressed() finds by id.
        Content::registerDataTypes();
        Content::loadJSON({"kqcore/data/other/monster_parts.json"});
        auto world = make<QORWorld>();
        game->set_world(world);
        auto sky = make<QORObject>(Ref<RefCounted>(make<sys::flash::Draw>(0xFFDDEEF4u)));
        cast<sys::flash::Draw>(sky->visual->asset)->rectangle(0, 0, 1240, 640);
        // The bounds are taken after the rectangle has been drawn and before the anchor is set, so
        // that they describe the backdrop at its full size.
        sky->visual->updateBounds();
        sky->visual->setAnchorDefault();
        world->add(sky.get());

        // The eight visuals of a row share one MonsterData, so a row differs from left to right by
        // facing alone.
        const std::vector<Ref<MonsterData>> rows{
            dressed({"mp_arm_claw_orange", "mp_face_cyclops_blue", "mp_bodyupper_stripe_orange",
                     "mp_bodylower_spots_blue", "mp_leg_toes_orange", "mp_topsides_curl_blue", "mp_hat_crown_yellow",
                     "mp_ears_round_brown", "mp_badge_heart_red", "mp_neck_bowtie_red", "mp_ground_skateboard_orange",
                     "mp_eyes_glasses_black", "mp_back_wings_white"}),
            dressed({"mp_armleft_tentacle_pink", "mp_armright_pincer_yellow", "mp_face_green",
                     "mp_bodyupper_purple", "mp_bodylower_purple", "mp_legleft_peg_pink", "mp_legright_boot_yellow",
                     "mp_topleft_antenna_red", "mp_topright_flower_orange", "mp_earleft_pointy_orange",
                     "mp_earright_fin_red", "mp_hat_propeller_blue", "mp_badge_star_yellow", "mp_neck_scarf_blue",
                     "mp_ground_cloud_white", "mp_nose_nose_red", "mp_back_backpack_brown"}),
        };
        std::vector<Ref<QORObject>> shown;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (int facing = 0; facing < 8; ++facing) {
                Ref<MonsterVisual> v = make<MonsterVisual>(rows[row], facing);
                // Without its rig a visual would be missing from the picture, so the test stops
                // here and names the facing.
                ASSERT_TRUE(v->_rig) << facing;
                auto holder = make<QORObject>(Ref<RefCounted>(v));
                holder->visual->set_anchor(6);  // feet on the position, as the game stands it
                holder->setScale(3.5);          // the size the customisation screens show it at
                // Eight columns 152 apart run from x = 85 to 1149 and the two rows stand at y =
                // 300 and 620, which keeps the positions inside the 1240 x 640 stage.
                holder->setPosition(85 + 152.0 * facing, 300 + 320.0 * double(row));
                world->add(holder.get());
                shown.push_back(holder);
            }
        }
        stepper.frames(2);
        EXPECT_TRUE(kqtest::matchesGolden(*stepper.host().captureFrame(),
                                          std::filesystem::path(KQ_TEST_DIR) / "golden" / "monster_facings.png"));
        // The world is disposed of first, while the game, the part records and the asset
        // definitions behind its objects are still there.
        world->dispose();
        world.reset();
        game.reset();
        Content::resetForTests();
        assets::QORAssets::_resetForTests();
    }
    ResetHooks::resetAll();
}
