// The bundle shown by the engine, headless: its fonts with text in each, images (PNG and SVG),
// effect clips at a frame and the monster rig in every drawn facing (one mirrored), dressed with
// the green starter parts the way a monster visual dresses it, drawn as one sheet against a golden
// picture. One picture per facing of the rig goes to <build>/bundle-shots/ for people to look at.
#include "BundleFiles.h"

#include "kqtest/GoldenImage.h"
#include "kqtest/HeadlessStage.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/DisplayListContext.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextVisual.h"

#include <array>

using namespace qorkit;
using display::QORClip;
using display::QORVisual;

namespace {

const char* kMonsterLibrary = "kqcore/assets/monster/monster.json";
const char* kPartRecords = "kqcore/data/other/monster_parts.json";
// The rig stands about 70 points tall, its size in the game; the sheet shows it enlarged.
constexpr double kRigEnlargement = 1 / 0.27;

// Rig containers and markers per part slot; the second of a pair shows a mirrored copy.
struct SlotLayers {
    const char* slot;
    std::vector<const char*> layers;
};
const SlotLayers kSlotLayers[] = {
    {"face", {"ContainerFace"}},
    {"bodyupper", {"ContainerBodyUpper"}},
    {"bodylower", {"ContainerBodyLower"}},
    {"arm", {"ContainerArmL", "ContainerArmR"}},
    {"leg", {"ContainerLegL", "ContainerLegR"}},
    {"topsides", {"placementMarkerLeftTop", "placementMarkerRightTop"}},
};

// Facing 0 to 7 clockwise from north; the right-hand facings show their left-hand mirror's clip.
struct Facing {
    const char* direction;
    const char* clip;
    bool mirrored;
    int assetFrame;
};
const std::array<Facing, 8> kFacings = {{
    {"north", "kq.monster.gfx.MCMonsterN", false, 0},
    {"northwest", "kq.monster.gfx.MCMonsterNW", false, 1},
    {"west", "kq.monster.gfx.MCMonsterW", false, 2},
    {"southwest", "kq.monster.gfx.MCMonsterSW", false, 3},
    {"south", "kq.monster.gfx.MCMonsterS", false, 4},
    {"southeast", "kq.monster.gfx.MCMonsterSW", true, 3},
    {"east", "kq.monster.gfx.MCMonsterW", true, 2},
    {"northeast", "kq.monster.gfx.MCMonsterNW", true, 1},
}};
const char* mirrorDirection(const std::string& d) {
    if (d == "east") return "west";
    if (d == "southeast") return "southwest";
    if (d == "northeast") return "northwest";
    return nullptr;
}

class Sheet : public kqtest::HeadlessStage {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(sheet::bundleDir()))
            << "no bundle at " << sheet::bundleDir() << " (build the 'bundle' target)";
        kqtest::HeadlessStage::SetUp();
        assets::QORAssets::_resetForTests();
        sheet::serveBundle();
        assets::QORAssets::preloadDefinitions({kMonsterLibrary, "kqcore/assets/objects/effects.json",
                                               "kqcore/assets/objects/fireworks.json"});
        context = make<sys::flash::DisplayListContext>(&root());
        context->resize(stageWidth, stageHeight);
        list = make<display::rendering::QORRenderList>();
    }
    void TearDown() override {
        if (list) list->dispose();
        visuals.clear();
        context = nullptr;
        assets::QORAssets::_resetForTests();
        kqtest::HeadlessStage::TearDown();
    }

    QORVisual& show(const Ref<RefCounted>& asset, double x, double y, int anchor = 0) {
        Ref<QORVisual> v = make<QORVisual>(asset);
        v->set_anchor(anchor);
        v->setPosition(x, y);
        list->add(v.get());
        visuals.push_back(v);
        return *v;
    }

    Ref<nme::display::BitmapData> render(uint32_t clearColor) {
        Ref<QORCamera> camera = make<QORCamera>(stageWidth, stageHeight);
        list->sort();
        context->draw(*list, *camera, clearColor);
        return frame();
    }

    // The green starter parts: each record's slot and its "assets" value (one graphic name for
    // every direction, or one name per direction).
    struct Part {
        std::string slot;
        Dynamic assets;
    };
    std::vector<Part> starterParts() {
        std::vector<Part> parts;
        Dynamic json = assets::QORAssets::getJSON(kPartRecords);
        if (!json.isObject() || !json.has("monster_parts")) return parts;
        for (const Dynamic& record : json.get("monster_parts").asArray()) {
            const std::string id = record.get("id").asString();
            if (id.size() > 6 && id.compare(id.size() - 6, 6, "_green") == 0)
                parts.push_back({record.get("part").asString(), record.get("assets")});
        }
        return parts;
    }
    static std::optional<std::string> graphicFor(const Part& part, const std::string& direction) {
        if (part.assets.isString()) return "kq.images." + part.assets.asString();
        if (!part.assets.isObject()) return std::nullopt;
        std::string d = direction;
        if (!part.assets.has(d) && mirrorDirection(d)) d = mirrorDirection(d);
        if (!part.assets.has(d)) return std::nullopt;
        return "kq.images." + part.assets.get(d).asString();
    }

    // The rig for a facing with every starter part placed into the first layer of its containers,
    // playing "standing" with its first frame built. Null when the library has no rig clip.
    Ref<QORClip> dressedRig(int facing) {
        const Facing& f = kFacings[std::size_t(facing)];
        Ref<QORClip> rig = cast<QORClip>(assets::QORAssets::getGraphic(std::string(f.clip), std::string("MONSTER")));
        if (!rig) return nullptr;
        if (f.mirrored) rig->set_scaleX(-1);
        for (const Part& part : starterParts()) {
            for (const SlotLayers& s : kSlotLayers) {
                if (part.slot != s.slot) continue;
                for (std::size_t i = 0; i < s.layers.size(); ++i) {
                    QORClip* container = rig->getChildClip(s.layers[i]);
                    if (!container || !container->getLayer(0)) continue;
                    const std::optional<std::string> name = graphicFor(part, f.direction);
                    Ref<sys::flash::Node> graphic = cast<sys::flash::Node>(assets::QORAssets::getGraphic(name));
                    if (!graphic) {
                        ADD_FAILURE() << f.clip << ": no part graphic " << name.value_or("(none)");
                        continue;
                    }
                    // One graphic name for all directions holds a frame per direction.
                    Ref<QORClip> partClip = cast<QORClip>(graphic);
                    if (partClip && part.assets.isString() && f.assetFrame > 0) partClip->set_frame(f.assetFrame);
                    graphic->set_scaleX(i % 2 ? -1 : 1);
                    container->getLayer(0)->setContent(graphic);
                }
            }
        }
        rig->play(std::string("standing"));
        rig->update(1);
        return rig;
    }

    // A holder node, so the visual's own transform leaves the rig's mirroring alone.
    QORVisual& showRig(const Ref<QORClip>& rig, double x, double y, double scale) {
        Ref<sys::flash::Node> holder = make<sys::flash::Node>();
        holder->addChild(rig);
        QORVisual& v = show(holder, x, y);
        v.setScale(scale, scale);
        return v;
    }

    // Names of containers in the rig whose first layer shows nothing.
    static std::vector<std::string> emptyContainers(const QORClip& rig) {
        std::vector<std::string> empty;
        for (const char* name : {"ContainerFace", "ContainerBodyUpper", "ContainerBodyLower", "ContainerArmL",
                                 "ContainerArmR", "ContainerLegL", "ContainerLegR"}) {
            QORClip* c = rig.getChildClip(name);
            if (!c || !c->getLayer(0) || !c->getLayer(0)->content) empty.push_back(name);
        }
        return empty;
    }

    Ref<sys::flash::DisplayListContext> context;
    Ref<display::rendering::QORRenderList> list;
    std::vector<Ref<QORVisual>> visuals;
    std::vector<Ref<text::QORTextVisual>> texts;
};

class TestSheet : public Sheet {
public:
    TestSheet() {
        stageWidth = 800;
        stageHeight = 600;
    }
};

class FacingShots : public Sheet {
public:
    FacingShots() {
        stageWidth = 300;
        stageHeight = 300;
    }
};

TEST_F(TestSheet, FontsImagesEffectsAndTheDressedRigDrawAsTheGolden) {
    // Fonts: the two bitmap fonts and the two outline fonts, each with the keyboard's extra letters.
    struct FontCase {
        const char* path;
        bool bitmap;
        const char* text;
    };
    const FontCase fonts[] = {
        {"kqcore/assets/fonts/rounded.fnt", true, "Rounded: a cat sat! £5 Ēē Īī"},
        {"kqcore/assets/fonts/readable.fnt", true, "Readable: dog & fish Ōō Ūū Œœ"},
        {"kqcore/assets/fonts/ArialRounded.ottf", false, "Outline rounded: ship 123"},
        {"kqcore/assets/fonts/MaianInfantRom.ottf", false, "Outline readable: a g y ñ é"},
    };
    double y = 8;
    for (const FontCase& f : fonts) {
        Ref<text::IFont> font = f.bitmap ? Ref<text::IFont>(make<text::QORBitmapFont>(std::string(f.path)))
                                         : cast<text::IFont>(assets::QORAssets::getFont(std::string(f.path)));
        ASSERT_TRUE(font) << f.path;
        ASSERT_GT(font->get_lineHeight(), 0) << f.path;
        Ref<text::QORTextVisual> t = make<text::QORTextVisual>();
        t->set_textSize(30);
        t->setContents(std::string(f.text), font, 0);
        t->set_textColor(0x2D3142);
        ASSERT_TRUE(t->asset) << f.path;
        EXPECT_GT(t->bounds.width, 200) << f.path << " drew too few glyphs";
        t->setAnchorDefault();
        t->setPosition(16, y);
        list->add(t.get());
        texts.push_back(t);
        y += 38;
    }

    // Images: PNGs rasterised from the sources and SVGs the engine draws itself, each fitted in a cell.
    const char* images[] = {
        "kqcore/assets/objects/star.png",
        "kqcore/assets/customisation/images/icon-face.png",
        "kqcore/assets/customisation/images/icon-arms.png",
        "kqcore/assets/customisation/images/icon-legs.png",
        "kqcore/assets/ui/images/icon-back.svg",
        "kqcore/assets/ui/images/icon-map.svg",
        "kqcore/assets/ui/images/icon-monster.svg",
        "kqcore/assets/ui/images/icon-rocket.svg",
        "kqcore/assets/customisation/images/part-none.svg",
    };
    double x = 56;
    for (const char* path : images) {
        Ref<RefCounted> graphic = assets::QORAssets::getGraphic(std::string(path));
        ASSERT_TRUE(graphic) << path;
        QORVisual& v = show(graphic, x, 222, 9);
        ASSERT_GT(v.assetBounds.width, 0) << path;
        v.setSize(72, 72, true);
        v.set_anchor(9);
        x += 86;
    }

    // Effects at a frame inside their animations.
    // A firework flies 300 units along its x axis before it bursts, so its origin sits that far left
    // of the burst shown.
    struct EffectCase {
        const char* clip;
        const char* label;
        int steps;
        double x;
        double scale;
    };
    const EffectCase effects[] = {
        {"kqcore.objects.MagicEffect", nullptr, 6, 80, 1},
        {"kqcore.objects.MagicPuff", "flash", 4, 220, 1},
        {"kq.objects.firework1", "launch", 17, 360 - 300 * 0.5, 0.5},
        {"kq.objects.firework2", "launch", 20, 520 - 300 * 0.5, 0.5},
        {"kq.objects.firework3", "launch", 26, 680 - 300 * 0.5, 0.5},
    };
    for (const EffectCase& e : effects) {
        Ref<QORClip> clip = cast<QORClip>(assets::QORAssets::getGraphic(std::string(e.clip)));
        ASSERT_TRUE(clip) << e.clip;
        if (e.label) clip->play(std::string(e.label));
        for (int i = 0; i < e.steps; ++i) clip->update(1.0 / 30);
        show(clip, e.x, 330).setScale(e.scale, e.scale);
    }

    // The rig in the five drawn facings, then east (the west clip mirrored).
    x = 70;
    for (int facing : {0, 1, 2, 3, 4, 6}) {
        Ref<QORClip> rig = dressedRig(facing);
        ASSERT_TRUE(rig) << kFacings[std::size_t(facing)].clip;
        EXPECT_EQ(emptyContainers(*rig), std::vector<std::string>()) << kFacings[std::size_t(facing)].clip;
        showRig(rig, x, 590, 0.7 * kRigEnlargement);
        x += 132;
    }

    // Tight enough that one icon losing a shape fails.
    const std::filesystem::path golden = std::filesystem::path(KQ_TEST_DIR) / "golden" / "sheet.png";
    EXPECT_TRUE(kqtest::matchesGolden(*render(0xFFF7F1E3), golden, 12, 0.0004));
}

TEST_F(FacingShots, EachDrawnFacingOfTheRigIsWrittenAsAPicture) {
    const std::filesystem::path out = std::filesystem::path(KQ_BUILD_DIR) / "bundle-shots";
    const char* names[] = {"N", "NW", "W", "SW", "S"};
    for (int facing = 0; facing < 5; ++facing) {
        SCOPED_TRACE(names[facing]);
        list->dispose();
        list = make<display::rendering::QORRenderList>();
        visuals.clear();
        context->flush();
        Ref<QORClip> rig = dressedRig(facing);
        ASSERT_TRUE(rig);
        showRig(rig, 150, 290, kRigEnlargement);
        Ref<nme::display::BitmapData> shot = render(0xFFF7F1E3);
        nme::image::Image image = shot->toImage();
        // The body fills a good part of the picture in the parts' green.
        long green = 0;
        for (std::size_t p = 0; p + 3 < image.rgba.size(); p += 4)
            green += std::abs(image.rgba[p] - 0x8B) < 24 && std::abs(image.rgba[p + 1] - 0xD3) < 24 &&
                     std::abs(image.rgba[p + 2] - 0x5F) < 24;
        EXPECT_GT(green, 300 * 300 / 12);
        const std::filesystem::path file = out / ("monster_" + std::string(names[facing]) + ".png");
        EXPECT_TRUE(kqtest::writeFile(file, nme::image::PngCodec::encode(image))) << file;
    }
}

}  // namespace
