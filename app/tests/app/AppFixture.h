// The application object started on a headless stage with the build's bundle and a documents
// folder of its own, its front end made by a factory that records the options it was given (or a
// real one), and the account client pointed at a closed port on this machine.
#pragma once

#include "kqapp/App.h"
#include "kqcore/Chapter.h"
#include "kqcore/Content.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqtest/GameStepper.h"
#include "nme/filesystem/SystemPath.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/text/QORText.h"
#include "vuz/FrontEndController.h"
#include "vuz/ModalEntry.h"
#include "vuz/VuzWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace kqapp_test {

namespace fs = std::filesystem;
using qorkit::Dynamic;
using qorkit::Ref;

class RecordingChapter : public kqcore::Chapter {
public:
    explicit RecordingChapter(const std::string& chapterId) { id = chapterId; }
    void transitionToIntro() override { notes.push_back("intro"); }
    void resumeExistingGame(const Ref<kqcore::session::Save>&) override { notes.push_back("resume"); }
    std::vector<std::string> notes;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        docs = fs::temp_directory_path() / ("kq-app-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(docs);
        fs::create_directories(docs);
        nme::filesystem::SystemPath::setDocumentsDirectory(docs.string());
        kqcore::Log::setSink([this](const std::string& line) { logLines.push_back(line); });
        kqapp::App::frontEndFactory() = [this](const Dynamic& options, const kqapp::App::GameList&,
                                               const kqapp::App::GameList&) {
            frontEnds.push_back(options);
            return qorkit::make<qorkit::QORWorld>();
        };
        stepper = std::make_unique<kqtest::GameStepper>(800, 600);
    }
    void TearDown() override {
        if (realFrontEnd) realFrontEnd->dispose();
        realFrontEnd.reset();
        if (app) app->loadChapter(nullptr, nullptr);
        app.reset();
        stepper.reset();
        kqapp::App::frontEndFactory() = nullptr;
        kqcore::Log::resetForTests();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        qorkit::ResetHooks::resetAll();
        fs::remove_all(docs);
    }
    // Starts the App; files written before stand in for an earlier run's.
    void startApp() {
        app = qorkit::make<kqapp::App>();
        app->analytics->urls = {std::string("http://127.0.0.1:9/events-log-v2")};
        app->_webApi = closedPortClient();
    }
    static Ref<kqcore::net::WebApi2> closedPortClient() {
        return qorkit::make<kqcore::net::WebApi2>(Dynamic::object({{"baseURL", "http://127.0.0.1:9"}}));
    }
    // The App's front ends are real ones from here on (the latest kept as `realFrontEnd`), their
    // account client on the closed port whatever the settings say.
    void useRealFrontEnd() {
        kqapp::App::frontEndFactory() = [this](const Dynamic& options, const kqapp::App::GameList&,
                                               const kqapp::App::GameList&) {
            if (realFrontEnd) realFrontEnd->dispose();
            options.set("api", Dynamic(closedPortClient()));
            realFrontEnd = qorkit::make<vuz::VuzWorld>(options);
            return Ref<qorkit::QORWorld>(realFrontEnd);
        };
    }
    // The texts of the real front end's message on screen once the frames have run; the message
    // is then closed.
    std::vector<std::string> takeAlert() {
        for (int i = 0; i < 30; ++i) stepper->frame();
        vuz::ModalEntry* modal = realFrontEnd ? realFrontEnd->ui()->currentModal() : nullptr;
        if (!modal) return {};
        std::vector<std::string> texts;
        std::function<void(qorkit::QORObject*)> walk = [&](qorkit::QORObject* o) {
            if (auto* t = dynamic_cast<qorkit::text::QORText*>(o)) texts.push_back(t->get_text().value_or(""));
            for (int i = 0; o->children && o->children->get(i); ++i) walk(o->children->get(i));
        };
        walk(modal->obj.get());
        realFrontEnd->ui()->dismissCurModal();
        return texts;
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(docs / name) << text; }
    // The file's bytes as they are ("" when there is none).
    std::string fileText(const std::string& name) const {
        std::ifstream in(docs / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool exists(const std::string& name) const { return fs::exists(docs / name); }
    Dynamic readJson(const std::string& name) const {
        std::ifstream in(docs / name);
        std::stringstream text;
        text << in.rdbuf();
        return Dynamic::parseJson(text.str());
    }
    int logged(const std::string& part) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // A signed-in user with one player whose edition is kq1.
    static Dynamic userWithPlayer(bool withGameId = true) {
        Dynamic player = Dynamic::object({{"id", 7}, {"guid", "p-1"}, {"name", "Ann"}, {"saves", Dynamic::array()}});
        if (withGameId) player.set("current_game_id", "kq1");
        return Dynamic::object({{"guid", "u-1"}, {"user_token", "t-1"}, {"players", Dynamic::array({player})},
                                {"groups", Dynamic::array()}});
    }

    fs::path docs;
    std::vector<std::string> logLines;
    std::vector<Dynamic> frontEnds;
    std::unique_ptr<kqtest::GameStepper> stepper;
    Ref<kqapp::App> app;
    Ref<vuz::VuzWorld> realFrontEnd;
};

}  // namespace kqapp_test
