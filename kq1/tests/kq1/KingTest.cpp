// The island king on the bundle's clips: his skin by visual name, his letter views, looking, talking
// and the eyes that follow a target.
#include "ChapterFixture.h"

#include "kqcore/phonics/BubbleView.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/display/QORClip.h"

#include <gtest/gtest.h>

namespace kq1_test {
namespace {

using kq1::world::King;

class KingOfIsland : public ChapterFixture {
protected:
    void SetUp() override {
        ChapterFixture::SetUp();
        open();  // the edition's clips
    }
    static Ref<King> king(const std::string& visual) {
        auto k = qorkit::make<King>();
        k->setData(kqcore::world::WorldObjectData::create(std::string("king_test"), visual, King::kClassName));
        return k;
    }
};

TEST_F(KingOfIsland, TheSkinFollowsTheVisualName) {
    Ref<King> sea = king("kq1.characters.kingsea");
    EXPECT_EQ(sea->islandName, "sea");
    EXPECT_DOUBLE_EQ(sea->eyeRange, 0.015);
    EXPECT_EQ(sea->letterColour, 0x000000u);
    ASSERT_EQ(sea->gpcViews.size(), 4u);
    EXPECT_DOUBLE_EQ(sea->gpcViews[1]->get_position().x, -43);
    EXPECT_DOUBLE_EQ(sea->gpcViews[1]->get_position().y, -322);
    EXPECT_EQ(sea->eyes.size(), 2u);
    EXPECT_EQ(sea->eyelids.size(), 2u);
    EXPECT_TRUE(sea->mouth && sea->rArm && sea->lArm);

    Ref<King> other = king("kq1.characters.nobody");
    EXPECT_EQ(other->islandName, "meadow");
    EXPECT_DOUBLE_EQ(other->eyeRange, 0.035);
    EXPECT_EQ(other->letterBackgroundColour, 0xFF5EA6C8u);
    EXPECT_EQ(other->letterColour, 0xFF5EA6C8u);
    EXPECT_TRUE(other->eyes.empty());
    EXPECT_FALSE(other->mouth);
    // Without eyes or a mouth he neither moves his eyes nor fails to talk.
    other->lookTargets.push_back(qorkit::make<qorkit::QORObject>());
    other->talk(qorkit::geom::QORVector2D(10, 10));
    other->updateEye(0.1);
}

TEST_F(KingOfIsland, LettersFillTheirViewsInOrder) {
    Ref<King> k = king("kq1.characters.kingmeadow");
    k->set_gpcs({gpc("s"), gpc("a")});
    k->setGPC(4, gpc("t"));
    std::vector<std::string> shown;
    for (const auto& view : k->gpcViews) shown.push_back(view->get_text().value_or(""));
    EXPECT_EQ(shown, (std::vector<std::string>{"s", "a", "", ""}));
    EXPECT_EQ(k->getGPCView(gpc("a")), k->gpcViews[1].get());
    EXPECT_EQ(k->getGPCView(gpc("t")), nullptr);
}

TEST_F(KingOfIsland, HeLooksForThreeSecondsThenHisEyesFollowTheirTarget) {
    Ref<King> k = king("kq1.characters.kingmeadow");
    k->setPosition(800, 330);
    auto target = qorkit::make<qorkit::QORObject>();
    target->setPosition(1300, 330);
    k->lookTargets.push_back(target);
    k->lookAt(qorkit::geom::QORVector2D(0, 330));
    EXPECT_DOUBLE_EQ(k->lookTime, 3);
    k->updateEye(0.5);
    ASSERT_EQ(k->eyes.size(), 2u);
    // Looking to the left of the king, both eyes sit left in their sockets.
    EXPECT_LT(k->eyes[0]->get_x(), 0);
    EXPECT_LT(k->eyes[1]->get_x(), 0);
    k->lookTime = 0;
    k->updateEye(0.1);
    EXPECT_GT(k->eyes[0]->get_x(), 0);
    EXPECT_GT(k->eyes[1]->get_x(), 0);
}

}  // namespace
}  // namespace kq1_test
