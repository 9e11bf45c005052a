// The edition's scene data, loaded as the game loads it: every picture-choice record reads, and every
// one of its sentences has a noun with a picture; the intro's pirates hold the three monster
// containers. A fault here would otherwise show only when a child reaches the scene.
#include "kq2/world/KQ2IntroWorld.h"
#include "kq2/world/missions/ImageSelection.h"
#include "kq2/world/missions/ImageSelectionProperties.h"
#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqtest/ErrorText.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"

using kq2::world::missions::ImageSelection;
using kq2::world::missions::ImageSelectionProperties;
using qorkit::Ref;

namespace {

// Loads only the phonics files, without a chapter. Content and Phonics are reached through static
// calls and outlive a test, so both ends of the fixture reset them. The order in SetUp matters:
// record types are registered before any JSON is read, and the phonics set is built from the
// records just loaded.
struct SceneData : kqtest::RunningWorld {
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::resetForTests();
        kqcore::Content::registerDataTypes();
        kqcore::Content::loadJSON({"kqcore/data/phonics/gpcs.json", "kqcore/data/phonics/words.json"});
        kqcore::Phonics::init(kqcore::Content::getAll<kqcore::phonics::GPCData>(),
                              kqcore::Content::getAll<kqcore::phonics::WordData>());
    }
    // Undoes SetUp backwards: the phonics set, built from content records, goes before the records
    // do.
    void TearDown() override {
        kqcore::Phonics::reset();
        kqcore::Content::resetForTests();
        RunningWorld::TearDown();
    }
};

// Failures inside the sentence loop are EXPECTs, so one run reports every faulty sentence along
// with its record's id.
TEST_F(SceneData, EveryPictureChoiceHasAPictureForEachSentence) {
    kqcore::Content::loadJSON({"kq2/data/missions/image_selection.json"});
    int missions = 0;
    for (const Ref<kqcore::world::WorldObjectData>& record :
         kqcore::Content::getAll<kqcore::world::WorldObjectData>().value_or(std::vector<Ref<kqcore::world::WorldObjectData>>{})) {
        // The content holds world objects of other classes too, and some may have no class at all,
        // hence the null test before the name is read.
        if (!record->objectClass || record->objectClass->name != ImageSelection::kClassName) continue;
        ++missions;
        Ref<ImageSelectionProperties> p = record->properties.asRef<ImageSelectionProperties>();
        // The properties are dereferenced next, so a record whose properties are of another type
        // has to stop the test here.
        ASSERT_TRUE(p) << *record->id;
        // A copy, so that adding to it leaves the loaded record unchanged. With two wrong
        // sentences, a correct one and a recipient, four are checked; without a recipient, three.
        std::vector<Ref<kqcore::phonics::SentenceData>> sentences = p->incorrect;
        sentences.push_back(p->correct);
        if (p->recipient) sentences.push_back(p->recipient);
        for (const Ref<kqcore::phonics::SentenceData>& s : sentences) {
            for (const Ref<kqcore::phonics::SentenceWord>& slot : s->words)
                EXPECT_TRUE(slot->get_word()) << *record->id << ": \"" << s->getSentence() << "\" has a word the phonics set lacks";
            // A sentence that yields no object throws; errorOf turns that into text, so the loop
            // carries on.
            EXPECT_EQ(kqtest::errorOf([&] { ImageSelection::objectForSentence(*s); }), "") << *record->id;
        }
    }
    // Guards against an empty pass: if no record loaded or the class name matched none, the loop
    // would check nothing and still succeed.
    EXPECT_GE(missions, 6);
}

TEST_F(SceneData, ThePiratesHoldTheThreeMonsterContainers) {
    qorkit::assets::QORAssets::preloadDefinitions({"kq2/assets/images/intro/intro.json"});
    Ref<qorkit::display::QORClip> pirates =
        qorkit::cast<qorkit::display::QORClip>(qorkit::assets::QORAssets::getGraphic(std::string(kq2::world::KQ2IntroWorld::PIRATES)));
    ASSERT_TRUE(pirates);
    for (const char* name : kq2::world::KQ2IntroWorld::CONTAINERS) {
        qorkit::display::QORClip* container = pirates->getChildClip(name);
        // Children are found by name, so renaming one in the artwork without changing CONTAINERS
        // fails here, before the null clip is used.
        ASSERT_TRUE(container) << name;
        // Finding the clip is not enough: it must also have a first layer.
        EXPECT_TRUE(container->getLayer(0)) << name;
    }
}

}  // namespace
