/*
 * Tests Tricky, a character put together from a record: the word is written on a text layer of its
 * rig, and the named parts replace the contents of the rig's containers. The tests build records
 * with record() and look into _rig to see what ended up where. Opening and closing switch the
 * rig's animation, and a steady bob moves the visual up and down. Those two need time to pass, so
 * their tests put the character in the world.
 */
#include "ViewsFixture.h"

#include "kqcore/trickys/Tricky.h"
#include "kqcore/trickys/TrickyData.h"

#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Node.h"

#include <gtest/gtest.h>

using kqcore::trickys::Tricky;
using kqcore::trickys::TrickyData;
using qorkit::Dynamic;
using qorkit::Ref;

namespace views_test {
namespace {

class TrickyTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        kqcore::Content::primaryFont() =
            qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/trickys/trickys.json"});
    }
    // Fills in an upper part, a lower part and wings where the caller gave none. A field that is
    // present is kept even if its name is unknown, which the test of "no.such.Part" relies on.
    // Only the first pair spells out its type, and the loop takes the element type from it.
    static Ref<TrickyData> record(Dynamic fields) {
        for (auto [key, value] : {std::pair{"upper", "kqcore.trickys.Upper2"}, {"lower", "kqcore.trickys.Lower3"},
                                  {"wings", "kqcore.trickys.Wings2"}})
            if (!fields.has(key)) fields.set(key, value);
        return qorkit::make<TrickyData>(fields);
    }
    static qorkit::display::QORClip* container(Tricky& t, const std::string& name) { return t._rig->getChildClip(name); }
};

TEST_F(TrickyTest, TextSizeShrinksWithTheWord) {
    // The sizes match 44 less 3.5 for each letter, but never below 10: "there" gives 44 - 17.5 =
    // 26.5, and "caterpillar" would give 5.5 and so gets 10. "different" stands apart at 20, where
    // nine letters give 12.5 for "something".
    struct Case {
        const char* word;
        double size;
    } cases[] = {{"said", 30}, {"there", 26.5}, {"something", 12.5}, {"different", 20}, {"a", 40.5},
                 {"crocodile", 12.5}, {"caterpillar", 10}, {"hippopotamuses", 10}, {"", 44}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Tricky::textSizeFor(c.word), c.size) << c.word;
}

TEST_F(TrickyTest, RigCarriesTheWordAndTheRecordsParts) {
    auto tricky = qorkit::make<Tricky>(record(Dynamic::object({{"word", "the"}, {"wings", "no.such.Part"}})));
    ASSERT_TRUE(tricky->_rig);
    EXPECT_EQ(tricky->visual->asset, tricky->_rig);
    EXPECT_EQ(tricky->word, word("the"));
    ASSERT_TRUE(tricky->_textLayer);
    EXPECT_EQ(tricky->_textLayer->content, tricky->_textMesh);
    // The text is raised by 1.1 times its size; three letters give 44 - 10.5 = 33.5, so y is
    // -36.85.
    EXPECT_DOUBLE_EQ(tricky->_textMesh->get_y(), -1.1 * 33.5);
    auto* upper = container(*tricky, "kqcore.trickys.ContainerUpper");
    ASSERT_TRUE(upper);
    EXPECT_TRUE(upper->getLayer(0)->content);
    EXPECT_NE(upper->getLayer(0)->cid, -1);
    // An unknown part name leaves the rig's own part in place.
    auto* wings = container(*tricky, "kqcore.trickys.ContainerWings");
    auto before = wings->getLayer(0)->content;
    EXPECT_TRUE(before);
    // This record gets known wings from record(), so its container must hold something other than
    // the rig's own part seen above.
    auto plain = qorkit::make<Tricky>(record(Dynamic::object({{"word", "the"}})));
    EXPECT_NE(container(*plain, "kqcore.trickys.ContainerWings")->getLayer(0)->content, before);

    // Kept to show that a new word is written into the same mesh. The text layer holds that mesh
    // as its content, so a new one would have to be attached again.
    auto mesh = tricky->_textMesh;
    tricky->set_word(word("cat"));
    EXPECT_EQ(tricky->word, word("cat"));
    EXPECT_EQ(tricky->_textMesh, mesh);
}

TEST_F(TrickyTest, OpensOnlyOnAChange) {
    auto tricky = qorkit::make<Tricky>(record(Dynamic::object({{"word", "the"}})));
    world->addObject(tricky.get());
    // A new character is closed, so this is no change: no animation starts and the rig stays at
    // frame 0.
    EXPECT_FALSE(tricky->set_open(false));
    run(0.2);
    EXPECT_EQ(tricky->_rig->get_frame(), 0);
    tricky->set_open(true);
    EXPECT_EQ(tricky->_rig->get_currentAnimation(), "open");
    run(0.2);
    // By now the opening has been running for 0.2 s; a restart would throw the rig back from this
    // frame.
    const int frame = tricky->_rig->get_frame();
    tricky->set_open(true);  // already open: the animation is not restarted
    EXPECT_EQ(tricky->_rig->get_frame(), frame);
    tricky->set_open(false);
    EXPECT_EQ(tricky->_rig->get_currentAnimation(), "idle");
}

TEST_F(TrickyTest, BobsAndLooksRight) {
    auto tricky = qorkit::make<Tricky>(record(Dynamic::object({{"word", "the"}})));
    tricky->setPosition(200, 330);
    tricky->setScale(1.5);
    world->addObject(tricky.get());
    // A record marked "sighty" takes its parts from another set and also names eyes, a mouth, a
    // hat and an under part, so one image covers both kinds.
    auto sight = qorkit::make<Tricky>(record(Dynamic::object(
        {{"word", "said"}, {"sighty", true}, {"upper", "kqcore.sightwords.Upper2"}, {"lower", "kqcore.sightwords.Lower2"},
         {"wings", "kqcore.sightwords.Wings3"}, {"eyes", "kqcore.sightwords.Eyes2"}, {"mouth", "kqcore.sightwords.Mouth3"},
         {"hat", "kqcore.sightwords.Hat1"}, {"under", "kqcore.sightwords.Under2"}})));
    sight->setPosition(550, 330);
    sight->setScale(1.5);
    world->addObject(sight.get());
    // The stamp is set by hand so that the image catches the same moment of the bob each time. The
    // offset is 10 * sin(2 * pi * stamp), which is 10 at 0.25. The check reads the stamp again
    // after the frame, since the frame may move it on.
    stepper->clock.stamp = 0.25;  // the bob follows the timer stamp: near its top here
    stepper->frame();
    EXPECT_NEAR(tricky->visual->_transform->get_position().y, 10 * std::sin(2 * 3.141592653589793 * stepper->clock.stamp), 1e-6);
    EXPECT_TRUE(looksLike("tricky"));
}

}  // namespace
}  // namespace views_test
