#include "PhonicsFixture.h"

#include "kqtest/ErrorText.h"

#include <gtest/gtest.h>

using kqcore::Phonics;
using kqtest::errorOf;

namespace phonics_test {
namespace {

TEST_F(PhonicsTest, SubstrIgnoresDigits) {
    struct Case {
        const char* text;
        int position;
        std::optional<int> length;
        const char* expected;
    } cases[] = {
        {"c1at", 0, 1, "c1"}, {"ca2t", 1, 1, "a2"}, {"ca2t", 0, 2, "ca2"}, {"sh1ip", 0, std::nullopt, "sh1ip"},
        {"ca2t", -1, std::nullopt, "t"}, {"ca2t", -2, 1, "a2"}, {"a2", -1, std::nullopt, "a2"},
        {"12", -1, std::nullopt, "12"}, {"cat", -5, 1, "c"}, {"cat", 9, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Phonics::substrIgnoringNumbers(c.text, c.position, c.length), c.expected)
            << c.text << " " << c.position;
}

TEST_F(PhonicsTest, SplitsWordsLongestTokenFirstWithSplitDigraphs) {
    platform.put("kqcore/data/phonics/g.json", R"({"gpcs": [
      {"grapheme": "c", "phoneme": "k"}, {"grapheme": "a", "phoneme": "a"}, {"grapheme": "t", "phoneme": "t"},
      {"grapheme": "ch", "phoneme": "ch"}, {"grapheme": "a", "phoneme": "a1", "token": "a1"},
      {"grapheme": "a", "phoneme": "a2", "token": "a2"}, {"grapheme": "m", "phoneme": "m"},
      {"grapheme": "k", "phoneme": "k2"}, {"grapheme": "e", "phoneme": "e"},
      {"grapheme": "a_e", "phoneme": "ae", "token": "a_e"}, {"grapheme": "i_e", "phoneme": "ie", "token": "i_e"},
      {"grapheme": "i", "phoneme": "i"}, {"grapheme": "l", "phoneme": "l"}]})");
    kqcore::Content::loadJSON({"kqcore/data/phonics/g.json"});
    EXPECT_EQ(Phonics::LONGEST_GRAPHEME(), 3);
    Phonics::init(kqcore::Content::getAll<kqcore::phonics::GPCData>(), std::nullopt);
    struct Case {
        const char* word;
        const char* tokens;
    } cases[] = {{"cat", "c a t"}, {"chat", "ch a t"}, {"ca2t", "c a2 t"}, {"make", "m a_e k"},
                 {"lime", "l i_e m"}, {"cake", "c a_e k"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(tokens(Phonics::getGPCsForString(c.word)), c.tokens) << c.word;
    EXPECT_EQ(errorOf([] { Phonics::getGPCsForString("caxt"); }),
              "Word 'caxt' contains an unrecognised grapheme. [{GPCData:gpc_c},{GPCData:gpc_a}]");
    EXPECT_EQ(errorOf([] { Phonics::getGPCsForString("x"); }), "Word 'x' contains an unrecognised grapheme. []");
}

TEST_F(PhonicsTest, LongestGraphemeFollowsTheLongestToken) {
    platform.put("kqcore/data/phonics/g.json", R"({"gpcs": [{"grapheme": "shrd", "phoneme": "x"}]})");
    kqcore::Content::loadJSON({"kqcore/data/phonics/g.json"});
    Phonics::init(kqcore::Content::getAll<kqcore::phonics::GPCData>(), std::nullopt);
    EXPECT_EQ(Phonics::LONGEST_GRAPHEME(), 4);
    EXPECT_EQ(tokens(Phonics::getGPCsForString("shrd")), "shrd");
}

TEST_F(PhonicsTest, LookupsSkipUnknownEntries) {
    loadFixture();
    EXPECT_EQ(gpc("sh1")->id, "gpc_sh1");
    EXPECT_FALSE(gpc("sh"));
    EXPECT_FALSE(Phonics::getGPC(std::nullopt));
    EXPECT_EQ(tokens(Phonics::getGPCs({"c", "zz", "t"})), "c t");
    EXPECT_EQ(Phonics::getWord("ship")->id, "word_ship");
    EXPECT_FALSE(Phonics::getWord("Sh1ip"));
    EXPECT_FALSE(Phonics::getWords(std::nullopt));
    EXPECT_EQ(words(*Phonics::getWords(std::vector<std::string>{"cat", "dog", "sat"})), "cat sat");
    EXPECT_EQ(words(Phonics::words()), "cat sat mat tap ship at pit");
}

TEST_F(PhonicsTest, GPCSetSelection) {
    loadFixture();
    const Phonics::GPCList abc{gpc("p"), gpc("b"), gpc("c")};
    const Phonics::GPCList b{gpc("b")};
    const Phonics::GPCList c{gpc("c")};
    const Phonics::GPCList pd{gpc("p"), gpc("d")};
    EXPECT_EQ(tokens(Phonics::getGPCSetFromSet(&abc, 2)), "p b");
    EXPECT_EQ(tokens(Phonics::getGPCSetFromSet(&abc)), "p b c");
    // p avoids b, and b never combines with itself.
    EXPECT_EQ(tokens(Phonics::getGPCSetFromSet(&abc, 0, true, &b)), "c");
    // Mutual: d avoids p, which is already in the result.
    EXPECT_EQ(tokens(Phonics::getGPCSetFromSet(&pd, 0, true, &c)), "p");
    EXPECT_EQ(tokens(Phonics::getGPCSetFromSet(&pd, 0, false, &c)), "p d");
    // Extending scans every GPC after the set; without a combine-with set repeats are possible.
    EXPECT_EQ(tokens(Phonics::getGPCSetFromSet(&b, 3, true, nullptr, true)), "b c a1");
    // c never combines with itself, a2 avoids a1 (both are written a).
    EXPECT_EQ(tokens(Phonics::getGPCSetFromSet(&b, 3, true, &c, true)), "b a1 t");
    // The full list is not scanned twice.
    EXPECT_EQ(Phonics::getGPCSetFromSet(&Phonics::gpcs(), 20, true, nullptr, true).size(), 11u);
    EXPECT_TRUE(Phonics::getGPCSetFromSet(nullptr, 2).empty());
}

TEST_F(PhonicsTest, WordsForGPCs) {
    loadFixture();
    const Phonics::GPCList cats{gpc("c"), gpc("a1"), gpc("t"), gpc("s"), gpc("m")};
    // at is tricky, so it is never offered.
    EXPECT_EQ(words(Phonics::getWordsForGPCs(cats, 0, 1, 5)), "cat sat mat");
    EXPECT_EQ(words(Phonics::getWordsForGPCs(cats, 2, 1, 5)), "cat sat");
    EXPECT_EQ(words(Phonics::getWordsForGPCs(cats, 0, 4, 5)), "");
    EXPECT_EQ(words(Phonics::getWordsForGPCs({}, 0, 0, 5)), "");
}

TEST_F(PhonicsTest, PriorityWordsPreferTargetsFirstAndRepeatThem) {
    loadFixture();
    qorkit::ScriptedRandom zero({0.0});
    qorkit::Random::setCurrent(&zero);
    const Phonics::GPCList targets{gpc("c")};
    const Phonics::GPCList others{gpc("a1"), gpc("t"), gpc("s"), gpc("p")};
    // cat starts with the target; the other eligible words (sat, tap) hold none, so cat repeats.
    EXPECT_EQ(words(Phonics::getPriorityWordsForGPCs(targets, &others, 2, 3, 1, 5)), "cat cat cat");
    // A target found in no eligible word: the words without one come last, and only once. With
    // priority 3 (a1, t, s) sat is near and comes before tap; with none both share the last bucket,
    // whose shuffle puts tap first.
    const Phonics::GPCList none{gpc("sh1")};
    EXPECT_EQ(words(Phonics::getPriorityWordsForGPCs(none, &others, 3, 5, 1, 5)), "sat tap");
    EXPECT_EQ(words(Phonics::getPriorityWordsForGPCs(none, &others, 3, 0, 1, 5)), "sat");
    EXPECT_EQ(words(Phonics::getPriorityWordsForGPCs(none, &others, 0, 5, 1, 5)), "tap sat");
}

TEST_F(PhonicsTest, RandomPicksAndSequences) {
    qorkit::ScriptedRandom zero({0.0});
    qorkit::Random::setCurrent(&zero);
    const std::vector<std::string> one{"a"}, two{"a", "b"}, three{"a", "b", "c"}, none;
    EXPECT_EQ(Phonics::getRandomFromSet(one, std::optional<std::string>("a")), "a");
    EXPECT_EQ(Phonics::getRandomFromSet(three, std::optional<std::string>("a")), "b");
    EXPECT_EQ(Phonics::getRandomFromSet(three, std::optional<std::string>("c")), "a");
    EXPECT_EQ(Phonics::getRandomFromSet(three, std::optional<std::string>("z")), "a");
    EXPECT_EQ(Phonics::getRandomFromSet(none), "");
    EXPECT_EQ(Phonics::getSequenceFromSet(two, 3), (std::vector<std::string>{"a", "b", "a"}));
    // Each pass gives n - 1 different elements.
    auto seq = Phonics::getSequenceFromSet(three, 4);
    ASSERT_EQ(seq.size(), 4u);
    EXPECT_NE(seq[0], seq[1]);
    // Sets too small for a pass still return.
    EXPECT_EQ(Phonics::getSequenceFromSet(one, 3), (std::vector<std::string>{"a", "a", "a"}));
    EXPECT_TRUE(Phonics::getSequenceFromSet(none, 3).empty());
    EXPECT_TRUE(Phonics::getSequenceFromSet(three, 0).empty());
    EXPECT_EQ(Phonics::getSetCopyWithElementsFromOtherSetRemoved(std::vector<std::string>{"a", "b", "a", "c"}, two),
              std::vector<std::string>{"c"});
}

}  // namespace
}  // namespace phonics_test
