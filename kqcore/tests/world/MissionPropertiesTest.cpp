/*
 * Checks how mission properties are read from JSON into words, GPCs and rounds. The phonics
 * fixture is loaded before each test, because names are looked up in it and unknown ones are left
 * out without an error. The results are turned into short strings, so that a whole list can be
 * compared at once.
 */
#include "../phonics/PhonicsFixture.h"
#include "kqcore/world/missions/HungryBeastProperties.h"
#include "kqcore/world/missions/SimpleMissionProperties.h"
#include "kqtest/ErrorText.h"

using kqcore::world::missions::HungryBeastProperties;
using kqcore::world::missions::SimpleMissionProperties;
using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;

namespace {

struct MissionProperties : phonics_test::PhonicsTest {
    void SetUp() override {
        PhonicsTest::SetUp();
        loadFixture();
    }
    // Puts each round in brackets, so that two rounds of cat and mat read [cat mat][cat mat] and
    // no rounds give an empty string.
    static std::string rounds(const std::vector<HungryBeastProperties::Words>& r) {
        std::string out;
        for (const auto& round : r) out += "[" + words(round) + "]";
        return out;
    }
};

TEST_F(MissionProperties, SimpleFieldsAndTheLaterCorrectKey) {
    auto p = make<SimpleMissionProperties>(Dynamic::parseJson(
        R"({"text": "Hi", "words": ["cat", "nope", "mat"], "correct_words": ["cat"], "correct": ["mat"],
            "gpcs": "c, a1, zz", "correctgpcs": []})"));
    EXPECT_EQ(p->text, "Hi");
    // "nope" is not a known word and drops out, while the order of the others stays.
    EXPECT_EQ(words(*p->words), "cat mat");
    // With both keys given, "correct" wins over "correct_words".
    EXPECT_EQ(words(*p->correctWords), "mat");
    EXPECT_EQ(tokens(*p->gpcs), "c a1");
    // An empty list leaves the field null.
    EXPECT_FALSE(p->correctGPCs);
    auto kept = make<SimpleMissionProperties>(Dynamic::parseJson(R"({"correct_words": ["cat"], "correct": []})"));
    // An empty "correct" does not wipe out the words read from "correct_words".
    EXPECT_EQ(words(*kept->correctWords), "cat");
    auto empty = make<SimpleMissionProperties>(Dynamic::parseJson("{}"));
    EXPECT_FALSE(empty->words || empty->correctWords || empty->gpcs || empty->text);
}

TEST_F(MissionProperties, BeastRounds) {
    struct Case { const char* json; const char* rounds; const char* correct; };
    // Without a list of rounds, one source gives two equal rounds, the correct words first. A
    // listed round is dropped when it has no known correct word, like the second of the three, or
    // no other known word, like the one in the last case.
    for (Case c : {Case{R"({"correct_words": ["cat"], "words": ["mat", "sat"]})", "[cat mat sat][cat mat sat]",
                        "[cat][cat]"},
                   Case{R"({"rounds": [{"correct_words": ["cat"], "words": ["mat"]},
                                       {"correct_words": ["nope"], "words": ["mat"]},
                                       {"correct_words": ["pit", "sat"], "words": ["tap"]}]})",
                        "[cat mat][pit sat tap]", "[cat][pit sat]"},
                   Case{R"([{"correct_words": ["mat"], "words": ["nope"]}])", "", ""}}) {
        auto p = make<HungryBeastProperties>(Dynamic::parseJson(c.json));
        EXPECT_EQ(rounds(p->rounds), c.rounds) << c.json;
        EXPECT_EQ(rounds(p->roundsCorrect), c.correct) << c.json;
    }
    // Other words alone are not enough: a missing "correct_words" is an error, unlike an unknown
    // word in it.
    EXPECT_EQ(kqtest::errorOf([] { make<HungryBeastProperties>(Dynamic::parseJson(R"({"words": ["cat"]})")); }),
              "Error: 'correct_words' either doesn't exist or cannot be parsed into an array.");
}

}  // namespace
