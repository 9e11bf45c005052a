/*
 * Small SVG texts are parsed with tinyxml2, turned into SVGData and checked by the paths that
 * result. Read does both steps, and the tests look at its image through two accessors. Outlines
 * are compared as path text, which shows transforms, inherited attributes and use references
 * already applied to the coordinates. Colours are compared as 32-bit values with alpha in the top
 * byte, 0 standing for no paint. A document without an accepted root has no image, so those tests
 * examine the svg member directly.
 */
#include "qorkit/display/SVGData.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>

using namespace qorkit;
using display::StyledPath;
using display::SVGData;
using display::VectorImage;

namespace {

// doc is declared before svg, so it is built first and destroyed last.
struct Read {
    tinyxml2::XMLDocument doc;
    Ref<SVGData> svg;
    explicit Read(const char* text, bool verbose = false) {
        EXPECT_EQ(doc.Parse(text), tinyxml2::XML_SUCCESS);
        svg = make<SVGData>(doc, verbose);
    }
    // Dereferences the image, so it may be used only when the root was accepted.
    const VectorImage& image() const { return *svg->image; }
    const StyledPath& at(std::size_t i) const { return *svg->image->paths.at(i); }
};

}  // namespace

TEST(SVGDocument, TransformsComposeDownTheTree) {
    // The raw string needs the X delimiter: the markup contains a closing parenthesis followed by
    // a quote, which would end a plain raw string.
    Read r(R"X(<svg><g transform="translate(10,0)"><rect x="0" y="0" width="5" height="5" fill="red"/></g></svg>)X");
    ASSERT_EQ(r.image().paths.size(), 1u);
    EXPECT_EQ(r.at(0).path->toString(), "M 10, 0, L 15, 0, L 15, 5, L 10, 5, L 10, 0");
    EXPECT_EQ(r.at(0).fillColor, 0xFFFF0000);
    EXPECT_EQ(r.at(0).strokeWidth, 0);

    Read nested(R"X(<svg><g transform="scale(2,2)"><g transform="translate(1,0)"><line x1="0" y1="0" x2="1" y2="0"/></g></g></svg>)X");
    // The inner transform applies first: (0 + 1) x 2 is 2 and (1 + 1) x 2 is 4. The other order
    // would give 1 and 3.
    EXPECT_EQ(nested.at(0).path->toString(), "M 2, 0, L 4, 0");
}

TEST(SVGDocument, StyleRules) {
    struct Case {
        const char* element;
        uint32_t fill, stroke;
        double strokeWidth;
    };
    // Paint that is absent or none gives 0. A stroke without a width has width 0, a negative width
    // becomes 1, and a stroke of none drops its width. Opacity is limited to 1, so 7 gives alpha
    // FF, while 0.5 x 255 rounds up to 80 hex. Declarations in style win over attributes, and the
    // space after a semicolon is ignored.
    const Case cases[] = {
        {R"X(<circle cx="0" cy="0" r="1" fill="none" stroke="#000"/>)X", 0, 0xFF000000, 0},
        {R"X(<rect x="0" y="0" width="1" height="1" stroke="blue" stroke-width="-1"/>)X", 0, 0xFF0000FF, 1},
        {R"X(<rect x="0" y="0" width="1" height="1" fill="#ff0000" fill-opacity="0.5"/>)X", 0x80FF0000, 0, 0},
        {R"X(<rect x="0" y="0" width="1" height="1" fill="#ff0000" fill-opacity="7"/>)X", 0xFFFF0000, 0, 0},
        {R"X(<rect x="0" y="0" width="1" height="1" fill="none" fill-opacity="0.5" stroke="none" stroke-width="3"/>)X", 0, 0, 0},
        {R"X(<rect x="0" y="0" width="1" height="1" fill="blue" style="fill:#00ff00; stroke:red;stroke-width:2"/>)X",
         0xFF00FF00, 0xFFFF0000, 2},
    };
    for (const Case& c : cases) {
        // The joined string is a temporary that lasts until the constructor returns; that is
        // enough because tinyxml2 parses its own copy.
        Read r((std::string("<svg>") + c.element + "</svg>").c_str());
        ASSERT_EQ(r.image().paths.size(), 1u) << c.element;
        EXPECT_EQ(r.at(0).fillColor, c.fill) << c.element;
        EXPECT_EQ(r.at(0).strokeColor, c.stroke) << c.element;
        EXPECT_EQ(r.at(0).strokeWidth, c.strokeWidth) << c.element;
    }
}

TEST(SVGDocument, OutlinesByElement) {
    struct Case {
        const char* element;
        const char* outline;  // "" when nothing is drawn
    };
    // A polygon returns to its start and a polyline does not. Nothing is drawn for a path with a
    // further pair after L2,2, a path with a child element or a rect lacking its height. The px
    // suffix is accepted, and rx on a rect leaves the corners square.
    const Case cases[] = {
        {R"X(<polygon points="0,0 4,0 4,4"/>)X", "M 0, 0, L 4, 0, L 4, 4, L 0, 0"},
        {R"X(<polyline points="0,0 4,0 4,4"/>)X", "M 0, 0, L 4, 0, L 4, 4"},
        {R"X(<path d="M1,1 L2,2"/>)X", "M 1, 1, L 2, 2"},
        {R"X(<path d="M1,1 L2,2 3,3"/>)X", ""},
        {R"X(<path d="M1,1 L2,2"><title>t</title></path>)X", ""},
        {R"X(<rect x="1" y="1" width="2"/>)X", ""},
        {R"X(<rect x="1px" y="1" width="2" height="2" rx="1"/>)X", "M 1, 1, L 3, 1, L 3, 3, L 1, 3, L 1, 1"},
        {R"X(<ellipse cx="0" cy="0" rx="2" ry="1"/>)X", "ellipse"},
        {R"X(<text x="0" y="0">hi</text>)X", ""},
        {R"X(<image x="0" y="0" width="3" height="3"/>)X", ""},
    };
    for (const Case& c : cases) {
        Read r((std::string("<svg>") + c.element + "</svg>").c_str());
        if (std::string(c.outline).empty()) {
            EXPECT_TRUE(r.image().paths.empty()) << c.element;
        } else if (std::string(c.outline) == "ellipse") {
            ASSERT_EQ(r.image().paths.size(), 1u);
            EXPECT_EQ(r.at(0).path->nodeCount, 5);
        } else {
            ASSERT_EQ(r.image().paths.size(), 1u) << c.element;
            EXPECT_EQ(r.at(0).path->toString(), c.outline) << c.element;
        }
    }
}

TEST(SVGDocument, EveryAttributeIsInherited) {
    Read r(R"X(<svg width="24px" height="10"><rect x="0" y="0" height="2"/></svg>)X");
    EXPECT_EQ(r.svg->width, 24);
    EXPECT_EQ(r.svg->height, 10);
    ASSERT_EQ(r.image().paths.size(), 1u);
    // The rect has no width of its own and takes 24 from the root, but keeps its own height of 2.
    EXPECT_EQ(r.at(0).path->toString(), "M 0, 0, L 24, 0, L 24, 2, L 0, 2, L 0, 0");

    Read fill(R"X(<svg><g fill="blue" opacity="0.5"><g opacity="0.5"><circle cx="1" cy="1" r="1"/></g></g></svg>)X");
    // Unlike fill-opacity, opacity leaves the fill's alpha alone, even when two groups set it.
    EXPECT_EQ(fill.at(0).fillColor, 0xFF0000FF);
    // A missing width is NaN, which is unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(Read("<svg/>").svg->width));
}

TEST(SVGDocument, DefsSymbolsAndUse) {
    // Order matters in this text: a use finds only elements already read, so the first one, placed
    // before defs, has nothing to refer to.
    Read r(R"X(<svg>
      <use xlink:href="#a" x="100"/>
      <defs><path id="a" d="M0,0 L1,0" stroke="red" stroke-width="1"/><rect x="0" y="0" width="1" height="1"/></defs>
      <use xlink:href="#a" x="5"/>
      <symbol id="s"><circle cx="0" cy="0" r="2" fill="red"/><use xlink:href="#a" y="3"/></symbol>
      <g transform="translate(0,50)"><use xlink:href="#s"/></g>
    </svg>)X");
    const VectorImage& img = r.image();
    ASSERT_EQ(img.paths.size(), 3u);  // the early use draws nothing; defs and the symbol are not drawn in place
    // The use's x of 5 shifts the path from 0..1 to 5..6.
    EXPECT_EQ(r.at(0).path->toString(), "M 5, 0, L 6, 0");
    EXPECT_EQ(r.at(0).strokeColor, 0xFFFF0000);
    // Centre 0, moved down by 50, less the radius 2 gives 48.
    EXPECT_EQ(r.at(1).path->get_startY(), 48);  // the circle's top, under the group's translation
    // A use with no x/y keeps the inherited transform; y on the inner use replaces it.
    EXPECT_EQ(r.at(2).path->toString(), "M 0, 3, L 1, 3");

    Ref<VectorImage> a = r.svg->getImage("a");
    ASSERT_TRUE(a);
    // Fetched by id, the path has none of the offsets that the uses gave it.
    EXPECT_EQ(a->paths.at(0)->path->toString(), "M 0, 0, L 1, 0");
    Ref<VectorImage> s = r.svg->getImage("s");
    ASSERT_TRUE(s);
    // The symbol's circle and the path drawn by its inner use.
    EXPECT_EQ(s->paths.size(), 2u);
    EXPECT_FALSE(r.svg->getImage("missing"));
    EXPECT_EQ(r.svg->getImage().get(), &img);
    // Expanding references must leave the caller's document intact.
    EXPECT_STREQ(r.doc.RootElement()->FirstChildElement("g")->Name(), "g");
}

TEST(SVGDocument, RootsAndSafety) {
    EXPECT_FALSE(Read("<svg:svg><rect x='0' y='0' width='1' height='1'/></svg:svg>").svg->image);
    EXPECT_FALSE(Read("<html/>").svg->image);
    // Never parsed, so it has no root element at all.
    tinyxml2::XMLDocument empty;
    EXPECT_FALSE(make<SVGData>(empty)->image);

    // References into an element being expanded end instead of recursing forever.
    Read loop(R"X(<svg><defs><g id="g"><use xlink:href="#g"/><rect x="0" y="0" width="1" height="1"/></g></defs>
      <use xlink:href="#g"/><use xlink:href="#u"/><defs><use id="u" xlink:href="#u"/></defs></svg>)X");
    // The one path is the rect inside g: the use within g that refers back to g adds nothing, and
    // neither does the self-referring u.
    EXPECT_EQ(loop.image().paths.size(), 1u);

    std::vector<std::string> traced;
    // The hook is static and captures a local by reference, so it has to be cleared before traced
    // goes out of scope.
    SVGData::trace() = [&](const std::string& m) { traced.push_back(m); };
    Read verbose(R"X(<svg viewBox="0 0 1 1"><rect x="0" y="0" width="1" height="1" rx="3"/></svg>)X", true);
    Read("<nope/>", true);
    // Not verbose, so its unknown attribute leaves no message in the expected list.
    Read(R"X(<svg><rect viewBox="1"/></svg>)X");
    SVGData::trace() = nullptr;
    EXPECT_EQ(traced, (std::vector<std::string>{"SVG: Unknown attribute type 'viewBox' for node 'svg'",
                                                "SVG: Unknown attribute type 'rx' for node 'rect'",
                                                "Invalid SVG root element"}));
}
