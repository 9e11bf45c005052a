// Signs on a planet: a plain sign shows its text from the start; a pop-up sign opens when the
// monster comes near, shows its text 0.8 s later and folds away when the monster leaves.
#include "PlanetFixture.h"
#include "kq3/world/objects/SignPost.h"
#include "qorkit/display/QORBaseAnimatable.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/QORText.h"

using kq3::world::objects::SignPost;
using qorkit::Ref;

namespace {

struct SignPosts : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions({"kq3/assets/images/objects/signs.json"});
        land();
        away();
    }
    Ref<SignPost> sign(const std::string& properties, double x = 600, double y = 400) {
        Ref<kqcore::world::WorldObjectData> data = qorkit::make<kqcore::world::WorldObjectData>(qorkit::Dynamic::parseJson(
            R"({"class": "kq3.world.objects.SignPost", "detection_radius": 100, "properties": )" + properties + "}"));
        data->link(kqcore::Content::data());
        Ref<SignPost> s =
            qorkit::cast<SignPost>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(data, std::string("level_cache")));
        s->setPosition(x, y);
        planet->add(s.get());
        return s;
    }
    void near(const SignPost& s) {
        monster().setPosition(s.get_position().x + 40, s.get_position().y);
        stepper->frames(2);
    }
    void away() {
        monster().setPosition(200, 900);
        stepper->frames(2);
    }
    double textAlpha(const SignPost& s) { return s.message->get_alpha(); }
    int frame(const SignPost& s) { return s.visual->_animatable ? s.visual->_animatable->get_frame() : -1; }
};

TEST_F(SignPosts, APlainSignShowsItsTextOpenAndIgnoresTheMonster) {
    Ref<SignPost> s = sign(R"({"message": "Turn left for the gate.", "size": "large"})");
    EXPECT_EQ(s->state, SignPost::DOWN);
    EXPECT_FALSE(s->canPopup);
    EXPECT_EQ(textAlpha(*s), 1);
    EXPECT_EQ(s->message->get_text(), "Turn left for the gate.");
    EXPECT_EQ(s->message->get_position().y, -180);
    EXPECT_EQ(s->message->parent, s.get());
    stepper->frames(40);
    const int open = frame(*s);
    EXPECT_GT(open, 0) << "it plays open large";
    near(*s);
    stepper->frames(40);
    away();
    EXPECT_EQ(s->state, SignPost::DOWN);
    EXPECT_EQ(textAlpha(*s), 1);
    EXPECT_EQ(frame(*s), open);
}

TEST_F(SignPosts, APopUpSignOpensNearTheMonsterAndShowsItsTextAfterABeat) {
    Ref<SignPost> s = sign(R"({"message": "Jump on the pad!", "popup": true})");
    EXPECT_EQ(s->state, SignPost::UP);
    EXPECT_EQ(textAlpha(*s), 0);
    EXPECT_EQ(frame(*s), 0) << "folded";
    near(*s);
    EXPECT_EQ(s->state, SignPost::GOING_UP);
    EXPECT_EQ(textAlpha(*s), 0);
    const int frames = framesUntil([&] { return s->state == SignPost::UP; }, 2);
    EXPECT_GE(frames, 44);  // more than 0.8 s at 1/60 s
    EXPECT_LE(frames, 54);
    EXPECT_EQ(textAlpha(*s), 1);
    away();
    EXPECT_EQ(s->state, SignPost::DOWN);
    EXPECT_EQ(textAlpha(*s), 0);
    // Left within the beat, the text never shows.
    near(*s);
    stepper->frames(20);
    away();
    stepper->frames(60);
    EXPECT_EQ(s->state, SignPost::DOWN);
    EXPECT_EQ(textAlpha(*s), 0);
}

TEST_F(SignPosts, OnlyLargeExactlyGivesALargeSignAndNoMessageNoText) {
    struct Case { const char* properties; const char* size; int width; };
    for (const Case& c : {Case{R"({"size": "large", "message": "a"})", "large", 340}, Case{R"({"size": "Large", "message": "a"})", "small", 240},
                          Case{R"({"message": "a"})", "small", 240}, Case{R"({"size": 3, "message": "a"})", "small", 240}}) {
        Ref<SignPost> s = sign(c.properties);
        EXPECT_EQ(s->size, c.size) << c.properties;
        EXPECT_EQ(s->message->get_textWidth(), c.width) << c.properties;
        EXPECT_EQ(s->message->get_textSize(), 20) << c.properties;
        s->kill();
    }
    Ref<SignPost> blank = sign(R"({"popup": true})");
    EXPECT_FALSE(blank->message->get_text());
    near(*blank);
    stepper->frames(60);
    EXPECT_EQ(blank->state, SignPost::UP);  // it still opens, with nothing written on it
}

}  // namespace
