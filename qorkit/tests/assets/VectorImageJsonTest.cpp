#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/VectorImage.h"

#include <gtest/gtest.h>

using namespace qorkit;
using assets::QORAssets;

TEST(VectorImageJson, ColoursOpacitiesAndPaths) {
    struct Case {
        const char* element;
        uint32_t fill, stroke;
        double strokeWidth;
        const char* path;
    };
    const Case cases[] = {
        {R"({"fill": 16711680})", 0xFFFF0000, 0, 0, ""},
        {R"({"fill": 16711680, "fill_opacity": 0.5})", 0x80FF0000, 0, 0, ""},
        {R"({"fill": 16711680, "fill_opacity": 1.2})", 0xFFFF0000, 0, 0, ""},
        {R"({"fill": 16711680, "fill_opacity": -0.3})", 0x00FF0000, 0, 0, ""},
        {R"({"fill": 4294901760})", 0, 0, 0, ""},  // not a 32-bit integer: absent
        {R"({"fill": "red", "stroke": 255.5})", 0, 0, 0, ""},
        {R"({"fill": -1, "fill_opacity": 0.5})", 0, 0, 0, ""},
        {R"({"fill": 2130710527, "fill_opacity": 0.2})", 0x33000FFF, 0, 0, ""},  // high bits replaced
        {R"({"fill_opacity": 0.5, "stroke": 255, "stroke_opacity": 0.25, "stroke_width": 3})", 0, 0x400000FF, 3, ""},
        {R"({"stroke_width": "3", "path": "M,0,0,L,4,0"})", 0, 0, 0, "M 0, 0, L 4, 0"},
        {R"({"path": 12})", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Ref<display::VectorImage> img = QORAssets::parseVectorImage(Dynamic::parseJson(std::string("[") + c.element + "]"));
        ASSERT_EQ(img->paths.size(), 1u) << c.element;
        const display::StyledPath& sp = *img->paths[0];
        EXPECT_EQ(sp.fillColor, c.fill) << c.element;
        EXPECT_EQ(sp.strokeColor, c.stroke) << c.element;
        EXPECT_EQ(sp.strokeWidth, c.strokeWidth) << c.element;
        ASSERT_TRUE(sp.path) << c.element;
        EXPECT_EQ(sp.path->toString(), c.path) << c.element;
    }
    EXPECT_TRUE(QORAssets::parseVectorImage(Dynamic::array())->paths.empty());
    EXPECT_EQ(QORAssets::parseVectorImage(Dynamic::parseJson("[{}, null, 3, {}]"))->paths.size(), 4u);
}

TEST(VectorImage, BoundsAreCachedAndWidenedByStrokes) {
    display::VectorImage empty;
    EXPECT_TRUE(empty.getBounds()->equal(geom::QORRect(0, 0, 0, 0)));

    display::VectorImage stroked;
    stroked.rect(0, 2, 0, 0, 0, 10, 10);
    EXPECT_TRUE(stroked.getBounds()->equal(geom::QORRect(-1, -1, 12, 12)));

    display::VectorImage two;
    two.rect(0, 0, 0, 0, 0, 10, 10);
    two.rect(0, 0, 0, 20, 5, 5, 10);
    EXPECT_TRUE(two.getBounds()->equal(geom::QORRect(0, 0, 25, 15)));
    two.rect(0, 0, 0, 100, 100, 1, 1);
    EXPECT_TRUE(two.getBounds()->equal(geom::QORRect(0, 0, 25, 15)));  // the cache is never cleared

    Ref<geom::Path> p = two.beginPath(5, 6);
    EXPECT_EQ(p->toString(), "M 5, 6");
    EXPECT_EQ(two.paths.back()->fillColor + two.paths.back()->strokeColor, 0u);

    Ref<display::VectorImage> copy = two.copy();
    copy->paths[0]->path->transform(1, 0, 0, 1, 50, 0);
    EXPECT_EQ(two.paths[0]->path->get_startX(), 0);
    EXPECT_TRUE(copy->getBounds()->equal(geom::QORRect(0, 0, 25, 15)));
    EXPECT_NE(copy->_cachedBounds, two._cachedBounds);

    display::StyledPath bare;
    bare.path = nullptr;
    EXPECT_FALSE(bare.getBounds());
    EXPECT_FALSE(bare.copy()->path);
}
