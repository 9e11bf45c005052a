// SVG files of the supported subset drawn through the engine: the asset manager reads each into a
// display node, a visual shows it in a render list, and the display-list context draws the frame.
#include "kqtest/GoldenImage.h"
#include "kqtest/HeadlessStage.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/DisplayListContext.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace qorkit;

namespace {

std::filesystem::path dir() { return std::filesystem::path(KQ_TEST_DIR) / "golden"; }

// Each test runs on its own stage, context and empty render list, built in SetUp and taken down in
// TearDown. The asset manager's state is static and outlives a fixture, so it is reset at both
// ends.
class SvgGolden : public kqtest::HeadlessStage {
protected:
    void SetUp() override {
        kqtest::HeadlessStage::SetUp();
        assets::QORAssets::_resetForTests();
        assets::QORAssets::setByteReader([](const std::string& path) -> std::optional<std::vector<uint8_t>> {
            std::ifstream in(dir() / path, std::ios::binary);
            // A file that cannot be opened is reported as nullopt, which keeps it apart from a
            // file that exists but holds no bytes.
            if (!in) return std::nullopt;
            return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        });
        context = make<sys::flash::DisplayListContext>(&root());
        context->resize(stageWidth, stageHeight);
        list = make<display::rendering::QORRenderList>();
    }
    void TearDown() override {
        // The list was given the visual as a raw pointer, so it is disposed while the fixture
        // still holds the visual.
        list->dispose();
        visual = nullptr;
        context = nullptr;
        assets::QORAssets::_resetForTests();
        kqtest::HeadlessStage::TearDown();
    }

    ::testing::AssertionResult drawsAsGolden(const std::string& svg) {
        Ref<RefCounted> node = assets::QORAssets::getGraphic(svg);
        if (!node) return ::testing::AssertionFailure() << svg << " gave no graphic";
        // Kept in a member rather than a local, so the visual is still alive when TearDown
        // disposes the list.
        visual = make<display::QORVisual>(node);
        visual->setAnchorDefault();
        list->add(visual.get());
        list->sort();
        Ref<QORCamera> camera = make<QORCamera>(160, 120);
        context->draw(*list, *camera, 0xFFFFFFFF);
        // The expected image lies beside the source under the same stem: "shapes.svg" is compared
        // with "golden/shapes.png".
        return kqtest::matchesGolden(*frame(), dir() / (std::filesystem::path(svg).stem().string() + ".png"));
    }

    Ref<sys::flash::DisplayListContext> context;
    Ref<display::rendering::QORRenderList> list;
    Ref<display::QORVisual> visual;
};

TEST_F(SvgGolden, BasicShapesWithStrokes) { EXPECT_TRUE(drawsAsGolden("shapes.svg")); }
TEST_F(SvgGolden, NestedTransforms) { EXPECT_TRUE(drawsAsGolden("transforms.svg")); }
TEST_F(SvgGolden, CubicAndSmoothCurves) { EXPECT_TRUE(drawsAsGolden("curves.svg")); }
TEST_F(SvgGolden, DefsSymbolsAndUse) { EXPECT_TRUE(drawsAsGolden("defs_use.svg")); }
TEST_F(SvgGolden, StylesAndOpacity) { EXPECT_TRUE(drawsAsGolden("styles.svg")); }

}  // namespace
