#include "PlanetFixture.h"
#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/BookUI.h"
#include "kq3/world/objects/RecipeBook.h"
#include "kq3/world/objects/RecipeBookProperties.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/world/UIController.h"
#include "kqtest/ErrorText.h"

using kq3::world::objects::Balloon;
using kq3::world::objects::RecipeBook;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

struct Recipes : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        land();
    }
    Ref<RecipeBook> book(const std::string& properties) {
        Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(
            Dynamic::parseJson(R"({"class": "kq3.world.objects.RecipeBook", "properties": )" + properties + "}"));
        type->link(kqcore::Content::data());
        Ref<RecipeBook> b = qorkit::cast<RecipeBook>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(type));
        b->setPosition(600, 400);
        planet->add(b.get());
        return b;
    }
    // Opens the book and waits until its pages are shown.
    void open(RecipeBook& b) {
        b.activate(&monster());
        ASSERT_TRUE(runUntil([&] { return b._bookUI && !b._bookUI->_opening && b._bookUI->_content->get_alpha() == 1; }, 5));
    }
    void close(RecipeBook& b) {
        b.closeButtonActivated();
        ASSERT_TRUE(runUntil([&] { return b.get_alpha() == 1 && !planet->ui->get_modal(); }, 5));
    }
    // A real tap on the screen where the ingredient's button is shown, then `after` frames (by
    // default at a slow child's pace: the press feedback ends before the next tap).
    void tap(RecipeBook& b, std::size_t option, int after = 30) {
        qorkit::geom::QORVector2D at;
        (*b._buttons)[option]->convertLocalToWorld(qorkit::geom::QORVector2D(0, 0), at, true);
        input->mouseDown(at.x, at.y);
        stepper->frames(2);
        input->mouseUp(at.x, at.y);
        stepper->frames(after);
    }
    std::vector<double> alphas(RecipeBook& b) {
        std::vector<double> out;
        for (const auto& button : *b._buttons) out.push_back(button->get_alpha());
        return out;
    }
    static constexpr const char* RECIPE = R"({"text1": "A sun spell\nTap the ant,\nthen the sun.",
        "options": ["sun", "ant", "tap"], "correct": ["ant", "sun"], "summoned": "cat"})";
};

TEST_F(Recipes, ReadTheirPagesAndRejectARecipeThatCouldNeverBeCast) {
    Ref<RecipeBook> b = book(RECIPE);
    EXPECT_EQ(b->_title, std::optional<std::string>("A sun spell"));
    EXPECT_EQ(b->_instructions, std::optional<std::string>("Tap the ant,\nthen the sun."));
    ASSERT_TRUE(b->_recipeProperties);
    EXPECT_EQ(b->_recipeProperties->optionsData.size(), 3u);
    EXPECT_EQ(b->_recipeProperties->summonedData, word("cat"));
    Ref<RecipeBook> oneLine = book(R"({"text1": "Only a title", "options": ["sun"], "correct": ["sun"]})");
    EXPECT_EQ(oneLine->_title, std::optional<std::string>("Only a title"));
    EXPECT_EQ(oneLine->_instructions, std::optional<std::string>(""));
    EXPECT_FALSE(oneLine->_recipeProperties->summonedData);

    struct Case { const char* properties; const char* error; };
    for (const Case& c : {
             // Without ingredients every tap would be compared with nothing: the spell could never be cast.
             Case{R"({"options": ["sun", "ant"], "correct": []})", "A recipe book needs a \"correct\" list of ingredients"},
             Case{R"({"options": ["sun", "ant"]})", "A recipe book needs a \"correct\" list of ingredients"},
             Case{R"({"options": ["sun"], "correct": ["ant"]})", "A recipe book's ingredient ant is not among its \"options\""},
             Case{R"({"options": ["sun", "nosuchword"], "correct": ["sun"]})", "Request for unknown id nosuchword"},
             Case{R"({"options": ["sun"], "correct": ["sun"], "summoned": "nosuchword"})", "Request for unknown id nosuchword"},
         }) {
        EXPECT_EQ(kqtest::errorOf([&] { book(c.properties); }), c.error) << c.properties;
    }
}

TEST_F(Recipes, LayTheirIngredientsOutInTwoCentredColumnsOfPictureButtons) {
    Ref<RecipeBook> b = book(RECIPE);
    open(*b);
    ASSERT_TRUE(b->_buttons);
    ASSERT_EQ(b->_buttons->size(), 3u);
    // Two in the first row, the third under the first; the grid as a whole is centred in 270 x 270.
    const double expected[][2] = {{85, 85}, {185, 85}, {85, 185}};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& button = *(*b->_buttons)[k];
        EXPECT_EQ(button.get_position().x, expected[k][0]) << k;
        EXPECT_EQ(button.get_position().y, expected[k][1]) << k;
        EXPECT_EQ(button.parent, b->_bookUI->rightPage.get());
        EXPECT_EQ(button.index, static_cast<int>(k));
        EXPECT_TRUE(button.get_icon()) << k;  // the option's picture
    }
}

TEST_F(Recipes, CastTheirSpellWhenTheIngredientsAreTappedInOrder) {
    Ref<RecipeBook> b = book(RECIPE);
    open(*b);
    // sun, ant, tap are options 0, 1, 2; the recipe is ant then sun.
    tap(*b, 1);
    EXPECT_EQ(b->_recipeStep, 1);
    EXPECT_EQ(alphas(*b), (std::vector<double>{1, 0.5, 1}));
    tap(*b, 1);  // a greyed ingredient takes no tap
    EXPECT_EQ(b->_recipeStep, 1);
    // The recipe survives closing and opening the book again.
    close(*b);
    open(*b);
    EXPECT_EQ(b->_recipeStep, 1);
    // A wrong ingredient starts the recipe over: every button is back.
    tap(*b, 2);
    EXPECT_EQ(b->_recipeStep, 0);
    EXPECT_EQ(alphas(*b), (std::vector<double>{1, 1, 1}));
    tap(*b, 1);
    EXPECT_EQ(b->_recipeStep, 1);
    EXPECT_FALSE(b->busy);
    tap(*b, 0);
    // Cast: the book closes, the summoned balloon flies out of it and the book vanishes.
    EXPECT_TRUE(b->busy);
    Ref<Balloon> summoned;
    ASSERT_TRUE(runUntil([&] {
        for (const auto& o : *planet->objects)
            if (auto* balloon = dynamic_cast<Balloon*>(o.get())) summoned = Ref<Balloon>(balloon);
        return summoned != nullptr;
    }, 5));
    EXPECT_TRUE(b->objectsToSummonAfterBookDropped.empty());
    EXPECT_EQ(summoned->view->data, word("cat"));
    ASSERT_TRUE(runUntil([&] { return summoned->world && !summoned->busy; }, 5));
    EXPECT_EQ(summoned->get_position().x, 600);
    EXPECT_EQ(summoned->get_position().y, 580);
    ASSERT_TRUE(runUntil([&] { return b->get_alpha() == 0 && b->get_scale().x == 0; }, 5));
    EXPECT_EQ(planet->ui->get_modal(), nullptr);
}

TEST_F(Recipes, TakeEveryTapOfAChildTappingQuickly) {
    // Taps four frames apart (two steps of the game), each one after a button that greyed out; the
    // game's steps fall on either frame.
    for (int shift : {0, 1}) {
        SCOPED_TRACE(shift);
        Ref<RecipeBook> b = book(R"({"text1": "A quick spell", "options": ["sun", "ant", "tap"],
                                     "correct": ["ant", "sun", "tap"], "summoned": "cat"})");
        open(*b);
        stepper->frames(shift);
        for (std::size_t option : {1, 0, 2}) tap(*b, option, 2);
        EXPECT_TRUE(runUntil([&] { return b->busy; }, 1)) << "a tap was lost at step " << b->_recipeStep;
        ASSERT_TRUE(runUntil([&] { return b->get_alpha() == 0 && !planet->ui->get_modal(); }, 5));  // cast and gone
    }
}

}  // namespace
