// The bundle as the engine and the framework read it: clip libraries through the engine's library
// reader (every shown character resolves, every class instantiates), SVG drawings through the
// engine's SVG reader (no element lost to an unsupported feature), sounds through the framework's
// decoder with lengths in the range their kind allows, PNG images through the framework's decoder,
// bitmap fonts through the engine's font reader (each one usable, as the game requires).
#include "BundleFiles.h"

#include "nme/image/ImageDecoder.h"
#include "nme/media/Sound.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssetLibraryData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/SVGData.h"
#include "qorkit/display/VectorImage.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/text/QORBitmapFont.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <regex>

using namespace qorkit;

namespace {

class BundleRead : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(sheet::bundleDir()))
            << "no bundle at " << sheet::bundleDir() << " (build the 'bundle' target)";
        assets::QORAssets::_resetForTests();
        sheet::serveBundle();
    }
    void TearDown() override { assets::QORAssets::_resetForTests(); }
};

// How many texels on the border of the rectangle [x0, x1) x [y0, y1) of the image (clipped to it)
// are not as wanted.
template <class Wanted>
int borderTexelsAmiss(const nme::image::Image& image, int x0, int y0, int x1, int y1, Wanted wanted) {
    x1 = std::min(x1, image.width);
    y1 = std::min(y1, image.height);
    int amiss = 0;
    auto look = [&](int x, int y) {
        amiss += wanted(&image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4]) ? 0 : 1;
    };
    for (int x = x0; x < x1; ++x) {
        look(x, y0);
        if (y1 - 1 > y0) look(x, y1 - 1);
    }
    for (int y = y0 + 1; y < y1 - 1; ++y) {
        look(x0, y);
        if (x1 - 1 > x0) look(x1 - 1, y);
    }
    return amiss;
}

// Bundle JSON files that hold a clip library.
std::vector<std::string> libraryFiles() {
    std::vector<std::string> out;
    for (const std::string& path : sheet::bundleFiles(".json")) {
        Dynamic json = assets::QORAssets::getJSON(path);
        if (json.isObject() && json.has("library")) out.push_back(path);
    }
    return out;
}

TEST_F(BundleRead, EveryClipLibraryParsesAndEveryClassInstantiates) {
    const std::vector<std::string> files = libraryFiles();
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        Ref<assets::QORAssetLibraryData> data;
        try {
            data = assets::QORAssets::getLibraryData(path);
        } catch (const Error& e) {
            ADD_FAILURE() << "library reader refused it: " << e.what();
            continue;
        }
        ASSERT_TRUE(data);
        EXPECT_FALSE(data->assetsByClass.empty());
        for (std::size_t i = 0; i < data->atlases.size(); ++i) EXPECT_TRUE(data->atlases[i]) << "atlas " << i;
        Ref<assets::QORAssetLibrary> library = make<assets::QORAssetLibrary>(data);
        for (const auto& [className, clip] : data->assetsByClass) {
            for (const auto& [frame, keyframe] : clip->frames)
                for (const auto& update : keyframe->updates)
                    EXPECT_TRUE(update->cid <= 0 || data->getAsset(update->cid))
                        << className << " frame " << frame << " shows unknown character " << update->cid;
            EXPECT_TRUE(cast<display::QORClip>(library->getGraphic(className))) << className;
        }
        library->dispose();
    }
}

TEST_F(BundleRead, EverySoundDecodesWithALengthFitForItsKind) {
    struct Kind {
        const char* table;
        double minMs;
        double maxMs;
    };
    // Effects are short cues; narrations are whole words or sentences; letter sounds are brief;
    // music loops run longer.
    const Kind kinds[] = {{"sfx.tsv", 1, 3000},
                          {"narration.tsv", 300, 20000},
                          {"sounds.tsv", 50, 3000},
                          {"music.tsv", 1000, 180000}};
    int checked = 0;
    for (const Kind& kind : kinds) {
        for (const std::string& path : sheet::tablePaths(kind.table)) {
            SCOPED_TRACE(path);
            auto bytes = sheet::readBytes(sheet::bundleDir() / path);
            ASSERT_TRUE(bytes) << "missing";
            Ref<nme::media::Sound> sound = nme::media::Sound::fromBytes(*bytes);
            ASSERT_TRUE(sound) << "does not decode";
            EXPECT_GT(sound->get_length(), kind.minMs);
            EXPECT_LT(sound->get_length(), kind.maxMs);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    // Sounds outside the tables would escape the length check.
    EXPECT_EQ(std::size_t(checked), sheet::bundleFiles(".ogg").size());
}

TEST_F(BundleRead, EveryPngDecodes) {
    const std::vector<std::string> files = sheet::bundleFiles(".png");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        auto bytes = sheet::readBytes(sheet::bundleDir() / path);
        ASSERT_TRUE(bytes) << path;
        auto image = nme::image::ImageDecoder::decode(*bytes);
        ASSERT_TRUE(image) << path << " does not decode";
        EXPECT_GT(image->width, 0) << path;
        EXPECT_GT(image->height, 0) << path;
    }
}

TEST_F(BundleRead, EveryBitmapFontIsUsable) {
    const std::vector<std::string> files = sheet::bundleFiles(".fnt");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) EXPECT_EQ(make<text::QORBitmapFont>(path)->get_damage(), "") << path;
}

TEST_F(BundleRead, EverySvgDrawsEachOfItsShapes) {
    // The engine's reader drops a shape it cannot read (an arc or quadratic path command, say).
    const std::regex shape("<(path|circle|rect|ellipse|line|polyline|polygon)[\\s/>]");
    const std::vector<std::string> files = sheet::bundleFiles(".svg");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        const std::string text = assets::QORAssets::getText(path).value_or("");
        const long shapes =
            long(std::distance(std::sregex_iterator(text.begin(), text.end(), shape), std::sregex_iterator()));
        std::shared_ptr<tinyxml2::XMLDocument> doc = assets::QORAssets::getXML(path);
        ASSERT_TRUE(doc) << path << " is not XML";
        Ref<display::VectorImage> image = make<display::SVGData>(*doc)->getImage();
        ASSERT_TRUE(image) << path;
        EXPECT_EQ(long(image->paths.size()), shapes) << path;
    }
}

// A journey's or a planet's scenery is drawn piece by piece from its sheet: a piece whose rectangle
// holds the edge of its neighbour (a path blob reaching past its own) shows that edge as a sliver
// beside it, and one reaching past its rectangle is cut straight there. A planet's room is the
// exception: its rim is stroked on the ellipse the walls follow and meets its rectangle's edge,
// where nothing lies beyond.
TEST_F(BundleRead, EveryJourneyAndPlanetSheetPieceIsClearAtItsBorder) {
    int sheets = 0;
    for (const std::string& path : sheet::bundleFiles(".json")) {
        const bool planet = path.rfind("kq3/assets/images/world/", 0) == 0;
        if ((!planet && path.rfind("kq2/assets/images/world/", 0) != 0) || !path.ends_with("/sheet.json")) continue;
        SCOPED_TRACE(path);
        ++sheets;
        auto text = sheet::readBytes(sheet::bundleDir() / path);
        ASSERT_TRUE(text);
        const auto json = nlohmann::json::parse(text->begin(), text->end());
        const std::filesystem::path png = (sheet::bundleDir() / path).parent_path() / json.at("file").get<std::string>();
        auto bytes = sheet::readBytes(png);
        ASSERT_TRUE(bytes);
        auto image = nme::image::ImageDecoder::decode(*bytes);
        ASSERT_TRUE(image);
        for (const auto& element : json.at("elements")) {
            if (planet && element.at("name") == "room") continue;
            const auto& rect = element.at("rect");
            const int x0 = rect[0], y0 = rect[1];
            const int shown = borderTexelsAmiss(*image, x0, y0, x0 + int(rect[2]), y0 + int(rect[3]),
                                                [](const std::uint8_t* rgba) { return rgba[3] == 0; });
            EXPECT_EQ(shown, 0) << element.at("name");
        }
    }
    EXPECT_GT(sheets, 15);  // the second edition's journeys and the third's planet themes
}

// The dash game lays its water (or lava) tile side by side along its path, and corner to corner on
// a slanted one: anything crossing the tile's edge would meet nothing on the next tile, cut by a
// straight line. Its border holds the plain ground colour alone.
TEST_F(BundleRead, TheDashGroundTilesHoldNothingAtTheirEdges) {
    for (const char* path : {"kqgames/assets/dash/background.png", "kqgames/assets/dash/backgroundflower.png"}) {
        SCOPED_TRACE(path);
        auto bytes = sheet::readBytes(sheet::bundleDir() / path);
        ASSERT_TRUE(bytes);
        auto image = nme::image::ImageDecoder::decode(*bytes);
        ASSERT_TRUE(image);
        const std::uint8_t* ground = image->rgba.data();
        const int other = borderTexelsAmiss(*image, 0, 0, image->width, image->height, [&](const std::uint8_t* rgba) {
            return std::equal(rgba, rgba + 4, ground);
        });
        EXPECT_EQ(other, 0);
    }
}

}  // namespace
