// A front-end world on a headless stage with a recording delegate, an account client pointed at
// the fake account service and a settings record in a scratch directory.
#pragma once

#include "FakeAccountService.h"
#include "MainThreadPump.h"
#include "kqcore/BuildInfo.h"
#include "kqcore/Log.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/session/Http.h"
#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "platform/NativeBridge.h"
#include "platform/NativeHttp.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"
#include "kqui/Button.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORTextField.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "vuz/FrontEndController.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"
#include "vuz/VuzWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vuztest {

// A device app id of the real shape: its first part is all the log may show.
inline constexpr const char* kAppId = "3f0c2a9e-5b1d-4c6e-9a7f-2d8e1b4c6a30";

class RecordingDelegate : public qorkit::RefCounted, public vuz::VuzDelegate {
public:
    bool vuzSetUserAndSave(const qorkit::Dynamic& user) override {
        saved.push_back(user);
        return true;
    }
    void vuzLoadGame(const qorkit::Dynamic& player, const qorkit::Dynamic& user, const qorkit::Dynamic& options) override {
        loads.push_back({player, user, options});
    }
    void vuzSignOut() override { ++signOuts; }
    qorkit::Ref<kqcore::monster::MonsterData> vuzGetMonsterForSave(const qorkit::Dynamic&) override { return nullptr; }
    void vuzChangeAppId(const std::string& id) override { appIds.push_back(id); }

    struct Load {
        qorkit::Dynamic player, user, options;
    };
    std::vector<qorkit::Dynamic> saved;
    std::vector<Load> loads;
    int signOuts = 0;
    std::vector<std::string> appIds;
};

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        kqcore::session::Http::resetForTests();
        platform::NativeBridge::resetForTests();
        platform::NativeHttp::setTransport(nullptr);
        std::string pattern = (std::filesystem::temp_directory_path() / "vuzworldXXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        stepper = std::make_unique<kqtest::GameStepper>(400, 300);  // small frames: the world lays out in points
        game = qorkit::make<qorkit::QORGame>();
        delegate = qorkit::make<RecordingDelegate>();
        analytics = qorkit::make<kqcore::net::Analytics>();
        api = qorkit::make<kqcore::net::WebApi2>(
            qorkit::Dynamic::object({{"baseURL", service.baseUrl()}, {"appId", kAppId}, {"platformId", "ios"}}));
        settings = qorkit::Dynamic::object({{"app_id", kAppId}});
        vuz::VuzUtils::initSettingsFieldsIfNeeded(settings);
        kqcore::Log::setSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        if (world) world->dispose();
        world.reset();
        game.reset();
        stepper.reset();
        kqcore::Log::setSink(nullptr);
        kqcore::session::Http::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        qorkit::ResetHooks::resetAll();
    }

    qorkit::Dynamic options(const qorkit::Dynamic& user = qorkit::Dynamic()) {
        using O = vuz::FrontEndOptions;
        return qorkit::Dynamic::object({
            {O::API, qorkit::Dynamic(api)},
            {O::ANALYTICS, qorkit::Dynamic(analytics)},
            {O::VERSION, "5.3.4"},
            {O::GAME_IDS, qorkit::Dynamic::array({"kq1", "kq2", "kq3"})},
            {O::PRODUCT_ID, "kq123"},
            {O::DELEGATE, qorkit::Dynamic(delegate)},
            {O::SETTINGS, settings},
            {O::SETTINGS_PATH, dir + "/settings.json"},
            {O::ANON_SECRET_PATH, dir + "/anon_secret"},
            {O::LOCAL_USER_STASH_PATH, dir + "/local_user.json"},
            {O::USER, user},
            {O::LOGO_PATH, "app/assets/vuz/logo.png"},
            {O::CUSTOM_COMPARE_FUNC, customCompareFunc},
        });
    }
    // Builds the world and lets the first synchronisation and the first screen happen.
    void start(const qorkit::Dynamic& user = qorkit::Dynamic()) {
        world = qorkit::make<vuz::VuzWorld>(options(user));
        game->set_world(world);
        settle();
    }
    // A fresh start, stopped while the launch still plays: without a user the launch leaves by
    // itself as soon as it is in.
    void startDuringTheLaunch() {
        world = qorkit::make<vuz::VuzWorld>(options());
        game->set_world(world);
        settle(false);
    }
    // Waits (20 s at most, then fails saying what was still going) until no synchronisation and no
    // request to the service is under way, and the front end has then run 60 frames without
    // starting another and (unless told otherwise) with no screen change still animating: a
    // login's or a sign-up's requests and their screens have all come through, and the screen
    // shown takes input.
    void settle(bool untilScreensAreIn = true) {
        using Clock = std::chrono::steady_clock;
        auto busy = [this] { return (world && world->syncInProgress()) || kqcore::session::Http::pendingCount() > 0; };
        auto animating = [this, untilScreensAreIn] {
            return untilScreensAreIn && world && world->ui() && world->ui()->get_transitioning();
        };
        auto deadline = Clock::now() + std::chrono::seconds(20);
        for (int quiet = 0; quiet < 60 || animating();) {
            if (Clock::now() > deadline) {
                ADD_FAILURE() << "the front end did not settle within 20 s: "
                              << kqcore::session::Http::pendingCount() << " requests pending, sync "
                              << (world && world->syncInProgress() ? "in progress" : "done") << ", screen " << topId()
                              << (animating() ? ", a screen change still animating" : "");
                return;
            }
            if (busy()) {
                quiet = 0;
                qorkit::MainThreadQueue::instance().runFrame();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                stepper->frame();
                ++quiet;
            }
        }
    }
    // The record a home login to the service gives, as the login screen would receive it.
    qorkit::Dynamic logIn(const std::string& email, const std::string& password) {
        qorkit::Dynamic user;
        api->userLogin(email, password, [&](const qorkit::Dynamic& u) { user = u; }, nullptr);
        kqtest::pumpUntil([&] { return user.isObject(); });
        return user;
    }
    bool logged(const std::string& part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Every text the current modal shows, joined.
    std::string alertText() {
        auto* modal = world->ui()->currentModal();
        if (!modal) return "";
        std::string out;
        std::function<void(qorkit::QORObject*)> walk = [&](qorkit::QORObject* o) {
            if (auto* t = dynamic_cast<qorkit::text::QORText*>(o))
                if (auto text = t->get_text()) out += *text;
            for (int i = 0; o->children && o->children->get(i); ++i) walk(o->children->get(i));
        };
        walk(modal->obj.get());
        return out;
    }
    // Requests the service received whose line ("METHOD /path") contains the part.
    int requests(const std::string& part) const {
        int n = 0;
        for (const auto& r : service.requestLog()) n += r.find(part) != std::string::npos;
        return n;
    }
    // The current screen's button (or text link) with that id pressed, as a tap on it would.
    void press(int id) {
        kqui::Button* button = nullptr;
        qorkit::QORObject* link = nullptr;
        std::function<void(qorkit::QORObject*)> find = [&](qorkit::QORObject* o) {
            if (o->index == id) {
                if (auto* b = dynamic_cast<kqui::Button*>(o); b && !button) button = b;
                else if (!link && o->getComponent<qorkit::ui::QORUIEventListener>()) link = o;
            }
            for (int i = 0; o->children && o->children->get(i); ++i) find(o->children->get(i));
        };
        find(world->ui()->get_screen()->obj.get());
        ASSERT_TRUE(button || link) << "nothing to press with id " << id << " on " << topId();
        if (button) {
            button->activate();
        } else {
            auto event = qorkit::make<qorkit::ui::QORUIEvent>();
            event->target = link;
            link->getComponent<qorkit::ui::QORUIEventListener>()->onInputUp.emit(event.get());
        }
        stepper->frames(2);
    }
    // The current modal's k-th button (in the order the panel shows them) pressed.
    void pressModalButton(std::size_t k) {
        auto* modal = world->ui()->currentModal();
        ASSERT_TRUE(modal) << "no modal";
        std::vector<kqui::Button*> buttons;
        std::function<void(qorkit::QORObject*)> find = [&](qorkit::QORObject* o) {
            if (auto* b = dynamic_cast<kqui::Button*>(o)) buttons.push_back(b);
            for (int i = 0; o->children && o->children->get(i); ++i) find(o->children->get(i));
        };
        find(modal->obj.get());
        ASSERT_LT(k, buttons.size());
        buttons[k]->activate();
        stepper->frames(2);
    }
    // Types into the current screen's text field of that name.
    void type(const std::string& field, const std::string& text) {
        auto* f = dynamic_cast<qorkit::ui::QORTextField*>(world->ui()->get_screen()->obj->getChildByName(field, true));
        ASSERT_TRUE(f) << "no field " << field << " on " << topId();
        f->set_text(text);
    }
    // The adult check passed with a year of birth long ago.
    void passAdultCheck() {
        ASSERT_EQ(topId(), "adult_check");
        for (int digit : {1, 9, 7, 0}) press(digit);
        settle();
    }
    std::string topId() const {
        return world && world->ui()->get_screen() ? world->ui()->get_screen()->id : std::string();
    }

    kqtest::FakeAccountService service;
    std::string dir;
    std::unique_ptr<kqtest::GameStepper> stepper;
    qorkit::Ref<qorkit::QORGame> game;
    qorkit::Ref<RecordingDelegate> delegate;
    qorkit::Ref<kqcore::net::Analytics> analytics;
    qorkit::Ref<kqcore::net::WebApi2> api;
    qorkit::Dynamic settings;
    qorkit::Dynamic customCompareFunc;  // the application's save comparison, when a test gives one
    qorkit::Ref<vuz::VuzWorld> world;
    std::vector<std::string> log;
};

// The same world driven by real pointer and key events on the stage, as a person would.
class PointerWorldFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        input = std::make_unique<kqtest::InputInjector>(stepper->stage(), &stepper->host());
    }
    void TearDown() override {
        input.reset();
        WorldFixture::TearDown();
    }
    // The stage point that shows a world point (the stage is smaller than the viewport).
    qorkit::geom::QORVector2D stageOf(double x, double y) {
        qorkit::geom::QORVector2D out;
        world->camera->worldToViewport(qorkit::geom::QORVector2D(x, y), out);
        const double scale = 300.0 / world->camera->viewportHeight;
        return qorkit::geom::QORVector2D(out.x * scale, out.y * scale);
    }
    // The stage point at the centre of what the object shows.
    qorkit::geom::QORVector2D centreOf(qorkit::QORObject& o) {
        qorkit::geom::QORRect r;
        o.getBoundsInternal(r, true, qorkit::QORObject::SPACE_WORLD);
        return stageOf(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tapStage(const qorkit::geom::QORVector2D& p) {
        input->mouseMove(p.x, p.y);
        input->mouseDown(p.x, p.y);
        stepper->frames(2);
        input->mouseUp(p.x, p.y);
        stepper->frames(2);
    }

    std::unique_ptr<kqtest::InputInjector> input;
};

}  // namespace vuztest
