#include "PhonicsFixture.h"

#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/SentenceWord.h"
#include "kqcore/trickys/TrickyData.h"

#include "kqtest/ErrorText.h"

#include <gtest/gtest.h>

using kqcore::Content;
using kqcore::Phonics;
using kqcore::phonics::GPCData;
using kqcore::phonics::SentenceData;
using kqcore::phonics::WordData;
using kqcore::trickys::TrickyData;
using kqtest::errorOf;
using qorkit::Ref;

namespace phonics_test {
namespace {

std::vector<std::string> avoided(const GPCData& g) {
    std::vector<std::string> out;
    for (const auto& a : g.avoidCombiningWith) out.push_back(a.get()->token);
    return out;
}

TEST_F(PhonicsTest, GPCRecords) {
    loadFixture();
    auto sh = gpc("sh1");
    EXPECT_EQ(sh->grapheme, "sh");
    EXPECT_FALSE(sh->isSplitDigraph);
    EXPECT_FALSE(sh->long_);
    EXPECT_FALSE(sh->demoWord.get());
    EXPECT_FALSE(sh->get_image());
    EXPECT_EQ(sh->get_text(), "sh");
    EXPECT_EQ(sh->soundPath(), "kqcore/assets/phonics/phonemes/phoneme-vostel-sh.wav");
    EXPECT_EQ(gpc("a1")->demoWord.get(), Phonics::getWord("cat").get());
    // Same grapheme: a1 and a2 avoid each other once each. "b, d" is a list; d lists p back.
    EXPECT_EQ(avoided(*gpc("a1")), std::vector<std::string>{"a2"});
    EXPECT_EQ(avoided(*gpc("a2")), std::vector<std::string>{"a1"});
    EXPECT_EQ(avoided(*gpc("p")), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(avoided(*gpc("d")), std::vector<std::string>{"p"});
    EXPECT_FALSE(gpc("c")->canCombineWith(gpc("c").get()));
    EXPECT_FALSE(gpc("c")->canCombineWithSet({gpc("t"), gpc("c")}));
    EXPECT_TRUE(gpc("c")->canCombineWithSet({}));
    EXPECT_TRUE(gpc("c")->canCombineWith(gpc("t").get()));
}

TEST_F(PhonicsTest, GPCFieldAndLinkErrors) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"gpcs": [{"grapheme": "a", "phoneme": "a"}, {"grapheme": "b"}]})",
         "Error: 'phoneme' either doesn't exist or is not a string.\nIn record gpcs[1]\nIn file g.json"},
        {R"({"gpcs": [{"grapheme": 4, "phoneme": "a"}]})",
         "Error: 'grapheme' either doesn't exist or is not a string.\nIn record gpcs[0]\nIn file g.json"},
        {R"({"gpcs": [7]})", "Error: 'grapheme' either doesn't exist or is not a string.\nIn record gpcs[0]\nIn file g.json"},
        {R"({"gpcs": [{"grapheme": "a", "phoneme": "a", "avoid": "q"}]})",
         "Grapheme a says that it shouldn't be combined with unknown grapheme q\nIn record {GPCData:gpc_a}\nIn file g.json"},
        {R"({"gpcs": [{"grapheme": "a", "phoneme": "a", "demo_word": "ant"}]})",
         "Cannot find demo word 'ant' for GPC 'a'\nIn record {GPCData:gpc_a}\nIn file g.json"},
        {R"({"words": [{"word": "ant", "demo_sentences": [{"text": "no"}]}]})",
         "Error: 'sentence' either doesn't exist or is not a string.\nIn record {WordData:word_ant}\nIn file g.json"},
        {R"({"words": [{"formatted": "x"}]})", "Error: 'word' either doesn't exist or is not a string.\nIn record words[0]\nIn file g.json"},
    };
    for (const auto& c : cases) {
        platform.put("g.json", c.json);
        EXPECT_EQ(errorOf([] { Content::loadJSON({"g.json"}); }), c.error) << c.json;
        // Nothing of the failed load stays behind.
        EXPECT_TRUE(Content::data().list().empty()) << c.json;
    }
}

TEST_F(PhonicsTest, WordRecords) {
    loadFixture();
    auto ship = Phonics::getWord("ship");
    EXPECT_EQ(ship->tokenisedWord, "sh1ip");
    EXPECT_EQ(ship->id, "word_ship");
    EXPECT_EQ(ship->capitalised, "Ship");
    EXPECT_EQ(ship->get_text(), "Ship!");
    EXPECT_EQ(ship->imagePath(), "kqcore/assets/phonics/words/images/Ship.png");
    EXPECT_EQ(ship->soundPath(), "kqcore/assets/phonics/words/audio/ship.wav");
    EXPECT_EQ(tokens(ship->gpcs()), "sh1 i p");
    EXPECT_EQ(&ship->gpcs(), &ship->gpcs());
    EXPECT_TRUE(ship->hasGPC(gpc("i").get()));
    EXPECT_FALSE(ship->hasGPC(gpc("a1").get()));
    EXPECT_FALSE(ship->isTricky());
    EXPECT_FALSE(ship->hasTag("fun"));
    auto at = Phonics::getWord("at");
    EXPECT_TRUE(at->isTricky());
    EXPECT_TRUE(at->hasTag("fun"));
    EXPECT_EQ(Phonics::getWord("cat")->get_text(), "cat");
}

TEST_F(PhonicsTest, SentencesWithChoiceSlots) {
    loadFixture();
    auto cat = Phonics::getWord("cat");
    ASSERT_TRUE(cat->demoSentences);
    ASSERT_EQ(cat->demoSentences->size(), 2u);
    EXPECT_EQ((*cat->demoSentences)[1]->getSentence(), "A cat.");
    const SentenceData& s = *(*cat->demoSentences)[0];
    EXPECT_EQ(s.toString(), "{The ca1t {sat|sits} on the mat.}");
    ASSERT_EQ(s.numberOfWords(), 6);
    auto choice = s.getWord(2);
    EXPECT_FALSE(choice->original());
    ASSERT_TRUE(choice->options);
    ASSERT_EQ(choice->options->size(), 2u);
    EXPECT_EQ((*choice->options)[0]->get_word(), Phonics::getWord("sat"));
    EXPECT_EQ((*choice->options)[1]->get_text(), "sits");
    EXPECT_FALSE((*choice->options)[1]->get_word());
    EXPECT_EQ(s.getWord(5)->original(), "mat.");
    EXPECT_EQ(s.getWord(5)->get_word(), Phonics::getWord("mat"));
    // Digits in a slot are part of the word's run and do not name a plain word.
    EXPECT_FALSE(s.getWord(1)->get_word());
    EXPECT_FALSE(s.getWord(6));
    EXPECT_FALSE(s.getWord(-1));

    auto spaced = qorkit::make<SentenceData>(qorkit::Dynamic("Cat,  {sat}"));
    ASSERT_EQ(spaced->numberOfWords(), 3);
    EXPECT_EQ(spaced->getWord(0)->get_word(), cat);
    EXPECT_EQ(spaced->getWord(1)->original(), "");
    EXPECT_FALSE(spaced->getWord(1)->get_word());
    EXPECT_FALSE(spaced->getWord(1)->get_image());
    ASSERT_TRUE(spaced->getWord(2)->options);
    EXPECT_EQ(spaced->getWord(2)->options->size(), 1u);
}

TEST_F(PhonicsTest, TrickyRecords) {
    loadFixture();
    platform.put("kqcore/data/other/t.json", R"({
      "trickys": [{"word": "at", "upper": "u1", "lower": "l1", "wings": "w1"}],
      "sightwords": [{"word": "at", "upper": "u2", "lower": "l2", "wings": "w2", "eyes": "e", "sighty": true}]})");
    auto records = Content::loadJSON({"kqcore/data/other/t.json"});
    ASSERT_EQ(records.size(), 2u);
    auto first = qorkit::cast<TrickyData>(records[0]);
    EXPECT_EQ(first->id, "tricky_at");
    EXPECT_EQ(first->word, Phonics::getWord("at"));
    EXPECT_FALSE(first->isSighty);
    EXPECT_FALSE(first->eyes || first->mouth || first->hat || first->under);
    // The later record takes the id.
    EXPECT_EQ(Content::get<TrickyData>("tricky_at"), records[1]);
    EXPECT_TRUE(qorkit::cast<TrickyData>(records[1])->isSighty);

    platform.put("kqcore/data/other/u.json", R"({"trickys": [{"word": "At", "upper": "u", "lower": "l", "wings": "w"}]})");
    EXPECT_EQ(errorOf([] { Content::loadJSON({"kqcore/data/other/u.json"}); }),
              "Attempt to create sight word data with undefined word At\nIn record trickys[0]\nIn file kqcore/data/other/u.json");
    platform.put("kqcore/data/other/v.json", R"({"trickys": [{"word": "at", "lower": "l", "wings": "w"}]})");
    EXPECT_EQ(errorOf([] { Content::loadJSON({"kqcore/data/other/v.json"}); }),
              "Error: 'upper' either doesn't exist or is not a string.\nIn record trickys[0]\nIn file kqcore/data/other/v.json");
}

TEST_F(PhonicsTest, ContentLoadsFilesInOrderAndTakesAFailedLoadBack) {
    loadFixture();
    const auto before = Content::data().list().size();
    platform.put("a.json", R"({"words": [{"word": "dog"}]})");
    platform.put("b.json", R"({"gpcs": [{"grapheme": "o", "phoneme": "o", "demo_word": "dog"}], "words": {"word": "cat"}})");
    platform.put("bad.json", R"({"words": [{"word": "dot"})");
    // bad.json is cut off: the whole call is taken back, and the earlier cat record is not lost.
    const std::string error = errorOf([] { Content::loadJSON({"a.json", "missing.json", "bad.json"}); });
    EXPECT_TRUE(error.starts_with("Error parsing JSON:\n")) << error;
    EXPECT_TRUE(error.ends_with("\nIn file bad.json")) << error;
    EXPECT_EQ(Content::data().list().size(), before);
    EXPECT_FALSE(Content::get("word_dog"));

    // A demo word from an earlier file of the same call links; a duplicate takes the id over.
    auto records = Content::loadJSON({"a.json", "missing.json", "b.json"});
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(Content::get<GPCData>("gpc_o")->demoWord.get(), Content::get<WordData>("word_dog").get());
    EXPECT_EQ(Content::get("word_cat"), records[2]);
    // Unloading the chapter's records hands the id back to nobody but leaves other records alone.
    for (const auto& r : records) Content::data().remove(r);
    EXPECT_FALSE(Content::get("word_cat"));
    EXPECT_TRUE(Content::get("gpc_c"));

    platform.put("list.json", R"([1, 2])");
    EXPECT_EQ(errorOf([] { Content::loadJSON({"list.json"}); }),
              "Error parsing JSON:\nThe data file is not a JSON object\nIn file list.json");
}

TEST_F(PhonicsTest, InitReadsPhonicsBeforeOther) {
    platform.put("kqcore/data/phonics/gpcs.json", kGpcs);
    platform.put("kqcore/data/phonics/words.json", kWords);
    platform.put("kqcore/data/other/trickys.json", R"({"trickys": {"word": "at", "upper": "u", "lower": "l", "wings": "w"}})");
    Content::loadTimesByFile().emplace();
    Content::init();
    EXPECT_TRUE(Content::get<TrickyData>("tricky_at"));
    EXPECT_EQ(Phonics::getWord("cat"), Content::get<WordData>("word_cat"));
    EXPECT_EQ(Content::loadTimesByFile()->size(), 3u);
    EXPECT_TRUE(Content::primaryFont());
    EXPECT_TRUE(Content::get("star"));
    EXPECT_TRUE(Content::get("obj_tube_entrance"));

    // A tricky file among the phonics files fails: the words are not indexed yet.
    qorkit::ResetHooks::resetAll();
    qorkit::assets::QORAssets::init(&platform, "/docs");
    platform.clearFileListCache();
    platform.put("kqcore/data/phonics/trickys.json", platform.files["kqcore/data/other/trickys.json"]);
    EXPECT_TRUE(errorOf([] { Content::init(); }).starts_with("Attempt to create sight word data with undefined word at"));
}

TEST_F(PhonicsTest, InitWithNoPhonicsFilesLeavesTheIndexesEmpty) {
    Content::init();
    EXPECT_TRUE(Phonics::gpcs().empty());
    EXPECT_TRUE(Phonics::words().empty());
    EXPECT_FALSE(Content::get("obj_nothing"));
}

}  // namespace
}  // namespace phonics_test
