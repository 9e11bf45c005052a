// A running game world with the bundle's readable fonts and a few GPC and word records built in
// code (indexed for the tokeniser), for the learning-item views.
#pragma once

#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"

#include "kqtest/GoldenImage.h"
#include "kqtest/RunningWorld.h"
#include "nme/app/StageHost.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORBitmapFont.h"

#include <filesystem>
#include <string>

namespace views_test {

class ViewsTest : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        kqtest::RunningWorld::SetUp();
        // As the game core sets it: the bundle holds ".ogg" for the ".wav"/".mp3" names.
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Content::readableFont() =
            qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
        kqcore::Content::readableFontVector() = qorkit::cast<qorkit::text::Font>(
            qorkit::assets::QORAssets::getFont("kqcore/assets/fonts/MaianInfantRom.ottf"));
        kqcore::Phonics::GPCList gpcs;
        for (const char* g : {"sh", "i", "p", "c", "a", "t", "s", "o", "n", "h", "e", "m", "th", "igh", "k", "a_e"}) {
            auto gpc = qorkit::make<kqcore::phonics::GPCData>(
                qorkit::Dynamic::object({{"grapheme", g}, {"phoneme", g}}));
            gpcs.push_back(gpc);
            records.push_back(gpc);
        }
        kqcore::Phonics::WordList words;
        for (const char* w : {"ship", "the", "cat", "sat", "sits", "on", "mat", "make", "said", "there", "something", "different", "chimpanzees"}) {
            auto word = qorkit::make<kqcore::phonics::WordData>(qorkit::Dynamic::object({{"word", w}}));
            words.push_back(word);
            records.push_back(word);
        }
        kqcore::Phonics::init(gpcs, words);
    }
    void TearDown() override {
        records.clear();
        kqtest::RunningWorld::TearDown();
    }
    static qorkit::Ref<kqcore::phonics::WordData> word(const std::string& w) { return kqcore::Phonics::getWord(w); }
    static qorkit::Ref<kqcore::phonics::GPCData> gpc(const std::string& t) { return kqcore::Phonics::getGPC(t); }
    // Runs the world for that long at 1/60 s a frame.
    void run(double seconds) { stepper->frames(static_cast<int>(seconds * 60 + 0.5)); }
    ::testing::AssertionResult looksLike(const std::string& golden) {
        stepper->frame();
        return kqtest::matchesGolden(*stepper->host().captureFrame(),
                                     std::filesystem::path(KQ_TEST_DIR) / "golden" / (golden + ".png"));
    }
    std::vector<qorkit::Ref<kqcore::data::BaseData>> records;
};

}  // namespace views_test
