// A small phonics data set served from an in-memory bundle and loaded through Content, with the
// random source scripted by each test.
#pragma once

#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"

#include "kqtest/FakeAssetPlatform.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/ResetHooks.h"

#include <string>
#include <vector>

namespace phonics_test {

// An entry without a token is found by its grapheme, and avoid may be a text list or an array. The
// tests rely on the order and on there being eleven entries: extending a set from b, for example,
// must give c and a1 next.
inline const char* kGpcs = R"({"gpcs": [
  {"grapheme": "c", "phoneme": "k"},
  {"grapheme": "a", "phoneme": "a", "token": "a1", "demo_word": "cat"},
  {"grapheme": "a", "phoneme": "ai", "token": "a2"},
  {"grapheme": "t", "phoneme": "t"},
  {"grapheme": "s", "phoneme": "s"},
  {"grapheme": "m", "phoneme": "m"},
  {"grapheme": "p", "phoneme": "p", "avoid": "b, d"},
  {"grapheme": "b", "phoneme": "b"},
  {"grapheme": "d", "phoneme": "d", "avoid": ["p"]},
  {"grapheme": "sh", "phoneme": "sh", "token": "sh1"},
  {"grapheme": "i", "phoneme": "i"}
]})";

// A digit picks the token, so ca1t is c, a1, t, yet the word is looked up as cat; Sh1ip likewise
// becomes ship. The tricky tag keeps at out of the words offered for a set.
inline const char* kWords = R"({"words": [
  {"word": "ca1t", "demo_sentences": ["The ca1t {sat|sits} on the mat.", {"sentence": "A cat."}]},
  {"word": "sa1t"},
  {"word": "ma1t"},
  {"word": "ta1p"},
  {"word": "Sh1ip", "formatted": "Ship!"},
  {"word": "a1t", "tags": "tricky, fun"},
  {"word": "pit"}
]})";

class PhonicsTest : public fake::AssetsTest {
protected:
    void SetUp() override {
        // Clears what an earlier test left behind before the data types are registered.
        qorkit::ResetHooks::resetAll();
        fake::AssetsTest::SetUp();
        kqcore::Content::registerDataTypes();
    }
    void TearDown() override {
        // A test may install a random source that lives on its own stack and is gone by now, so
        // the pointer has to be dropped first.
        qorkit::Random::setCurrent(nullptr);
        qorkit::ResetHooks::resetAll();
        fake::AssetsTest::TearDown();
    }
    // Loads the fixture's GPCs and words and indexes them, as start-up does.
    void loadFixture() {
        // The bundle must hold both files before loadJSON asks for them by the same paths.
        platform.put("kqcore/data/phonics/gpcs.json", kGpcs);
        platform.put("kqcore/data/phonics/words.json", kWords);
        kqcore::Content::loadJSON({"kqcore/data/phonics/gpcs.json", "kqcore/data/phonics/words.json"});
        kqcore::Phonics::init(kqcore::Content::getAll<kqcore::phonics::GPCData>(),
                              kqcore::Content::getAll<kqcore::phonics::WordData>());
    }
    // Gives null for an unknown token, so check the result before using it when the token may be
    // missing.
    static kqcore::Phonics::GPC gpc(const std::string& token) { return kqcore::Phonics::getGPC(token); }
    // Joins the tokens with single spaces, so one text comparison covers order, repeats and count;
    // an empty list gives "". Entries must not be null.
    static std::string tokens(const kqcore::Phonics::GPCList& list) {
        std::string out;
        for (const auto& g : list) out += (out.empty() ? "" : " ") + g->token;
        return out;
    }
    static std::string words(const kqcore::Phonics::WordList& list) {
        std::string out;
        for (const auto& w : list) out += (out.empty() ? "" : " ") + w->word;
        return out;
    }
};

}  // namespace phonics_test
