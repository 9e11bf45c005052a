// Shared by the screen tests: a running world with the front-end style and the content loaded, a
// listener that records the ids it is given, and a walk that presses every pressable element of a
// screen the way a finger would.
#pragma once

#include "kqcore/Content.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/RunningWorld.h"
#include "kqui/Button.h"
#include "kqui/Panel.h"
#include "kqui/Slider.h"
#include "qorkit/QORObject.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/ui/QORTextField.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "vuz/VuzUtils.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace screentest {

class ScreenFixture : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::init();
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
        world->set_backgroundColor(0xFF4CC4E8);
        style = vuz::VuzUtils::createDefaultStyle(std::nullopt, std::string("app/assets/vuz/logo.png"),
                                                  std::string("vuz"));
    }
    void TearDown() override {
        RunningWorld::TearDown();
        kqcore::Content::resetForTests();
    }
    std::function<void(qorkit::ui::QORUIEvent*)> recorder() {
        return [this](qorkit::ui::QORUIEvent* e) { reported.push_back(e && e->target ? e->target->index : -1); };
    }
    // Buttons are activated; any other element with a UI listener (text links, cards, checkbox
    // labels) gets a release on it. Text fields and sliders are left alone.
    static void pressAll(qorkit::QORObject& object) {
        if (!object.children) return;
        std::vector<qorkit::Ref<qorkit::QORObject>> kids;
        for (const auto& c : *object.children) kids.push_back(c);
        for (const auto& child : kids) {
            if (dynamic_cast<qorkit::ui::QORTextField*>(child.get()) || dynamic_cast<kqui::Slider*>(child.get()))
                continue;
            if (auto* button = dynamic_cast<kqui::Button*>(child.get())) {
                button->activate();
            } else if (!dynamic_cast<kqui::Panel*>(child.get())) {
                if (auto* l = child->getComponent<qorkit::ui::QORUIEventListener>()) {
                    auto e = qorkit::make<qorkit::ui::QORUIEvent>();
                    e->target = child.get();
                    l->onInputUp.emit(e.get());
                }
            }
            pressAll(*child);
        }
    }
    // Shows the panel alone, scaled to fit the 800 x 600 stage and centred, and writes the frame to
    // <build>/contact-sheet/<name>.png.
    void shoot(const std::string& name, kqui::Panel& panel) {
        // The panel's own area, grown by what stands outside it (a logo over its top edge).
        qorkit::geom::QORRect area(0, 0, panel.get_width(), std::max(panel.get_height(), 1.0));
        qorkit::geom::QORRect drawn;
        panel.getBoundsLocal(drawn, true);
        if (drawn.width > 0) area.union_(drawn);
        double s = std::min(760 / area.width, 560 / area.height);
        panel.setScale(s);
        panel.setPosition((800 - area.width * s) / 2 - area.x * s, (600 - area.height * s) / 2 - area.y * s);
        if (!panel.world) world->add(&panel);
        stepper->frames(15);
        auto frame = stepper->host().captureFrame();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(kqtest::writeFile(sheetDir() / (name + ".png"), nme::image::PngCodec::encode(frame->toImage())));
    }
    static std::filesystem::path sheetDir() {
#ifdef KQ_BUILD_DIR
        return std::filesystem::path(KQ_BUILD_DIR) / "contact-sheet";
#else
        return std::filesystem::temp_directory_path() / "contact-sheet";
#endif
    }
    std::set<int> reportedSet() const { return {reported.begin(), reported.end()}; }

    qorkit::Dynamic style;
    std::vector<int> reported;
};

}  // namespace screentest
