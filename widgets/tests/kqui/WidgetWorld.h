// A running world for widget tests: the build's bundle with the content fonts and the sound
// effects loaded, real pointer and key events through the stage, and readers for what the widgets
// draw and play.
#pragma once

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqtest/RunningWorld.h"
#include "nme/display/Graphics.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/QORBitmapFont.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kqtest {

// One filled shape of a drawing: its colour, opacity and the bounds of its outline.
struct DrawnShape {
    uint32_t color = 0;
    double alpha = 0;
    double x = 0, y = 0, width = 0, height = 0;
};

inline std::vector<DrawnShape> shapesOf(const qorkit::RefCounted* asset) {
    std::vector<DrawnShape> out;
    auto* node = dynamic_cast<const qorkit::sys::flash::Node*>(asset);
    if (!node) return out;
    auto bounds = [](DrawnShape& s, const std::vector<nme::geom::Point>& points) {
        double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
        for (const auto& p : points) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        s.x = x0, s.y = y0, s.width = x1 - x0, s.height = y1 - y0;
    };
    for (const nme::display::GraphicsItem& item : const_cast<qorkit::sys::flash::Node*>(node)->get_graphics().items()) {
        DrawnShape s;
        std::vector<nme::geom::Point> points;
        if (auto* fill = std::get_if<nme::display::GraphicsFill>(&item)) {
            s.color = fill->style.color, s.alpha = fill->style.alpha;
            for (const auto& sub : fill->subpaths)
                for (const auto& p : sub.flatten(0.01)) points.push_back(p);
        } else if (auto* tris = std::get_if<nme::display::GraphicsTriangles>(&item)) {
            s.color = tris->style.color, s.alpha = tris->style.alpha;
            for (std::size_t i = 0; i + 1 < tris->vertices.size(); i += 2) points.push_back({tris->vertices[i], tris->vertices[i + 1]});
        } else {
            continue;
        }
        bounds(s, points);
        out.push_back(s);
    }
    return out;
}

class WidgetWorld : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::primaryFont() = qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        kqcore::Content::readableFont() = qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Audio::init();
    }
    void TearDown() override {
        RunningWorld::TearDown();
        kqcore::Content::resetForTests();
        qorkit::assets::QORAssets::_resetForTests();
        qorkit::ResetHooks::resetAll();
    }

    // Pointer events reach the world's notifier on the next frames.
    void settle() { stepper->frames(2); }
    void press(double x, double y) {
        input->mouseMove(x, y);
        input->mouseDown(x, y);
        settle();
    }
    void moveTo(double x, double y) {
        input->mouseMove(x, y);
        settle();
    }
    // The pointer gets there first, as a finger does, then lifts.
    void release(double x, double y) {
        input->mouseMove(x, y);
        settle();
        input->mouseUp(x, y);
        settle();
    }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // A typed character as the physical keyboard sends it.
    void typeKey(int code, int charCode) {
        input->keyPress(code, charCode);
        stepper->frame();
    }
    void type(const std::string& text) {
        for (char c : text) typeKey(std::toupper(static_cast<unsigned char>(c)), c);
        stepper->frame();
    }
    void pressEnter() { typeKey(13, 13); }
    // Sounds playing on the world's own source.
    int playing() const { return world->audio->activeSounds; }
};

}  // namespace kqtest
