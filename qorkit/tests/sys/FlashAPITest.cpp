// The platform adapter over a real headless stage: stage events in, signals out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <string>
#include <vector>

#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "nme/app/Application.h"
#include "nme/assets/Assets.h"
#include "nme/external/ExternalInterface.h"
#include "nme/media/Sound.h"
#include "nme/ui/Mouse.h"
#include "nme/ui/Multitouch.h"
#include "platform/AppLinkSocket.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/FlashAPI.h"

using namespace qorkit;
using qorkit::sys::flash::FlashAPI;

namespace {

// Runs the adapter on a real stage: input is injected at one end, and each connected signal
// appends a short text to the log that the tests compare. The reset hooks run before and after
// each test because some of the state involved is static.
class FlashAPITest : public ::testing::Test {
protected:
    void SetUp() override { ResetHooks::resetAll(); }
    void TearDown() override { ResetHooks::resetAll(); }

    // The adapter over a fresh stage of the given size, with a log of what it emits.
    void start(int width = 1024, int height = 768) {
        // The stage comes first, since the injector is built on it and the adapter reads it in
        // init().
        stepper = std::make_unique<kqtest::GameStepper>(width, height);
        input = std::make_unique<kqtest::InputInjector>(stepper->stage(), &stepper->host());
        api = Ref<FlashAPI>(new FlashAPI());
        api->onReady.connect([this] { log.push_back("ready"); });
        api->onResize.connect([this](int w, int h) { log.push_back("resize " + std::to_string(w) + "x" + std::to_string(h)); });
        api->onActivate.connect([this] { log.push_back("activate"); });
        api->onDeactivate.connect([this] { log.push_back("deactivate"); });
        api->onTick.connect([this] { log.push_back("tick"); });
        api->onMouseEnter.connect([this] { log.push_back("enter"); });
        api->onMouseLeave.connect([this] { log.push_back("leave"); });
        api->onMouseMove.connect([this](double x, double y) { log.push_back("move " + std::to_string(int(x)) + "," + std::to_string(int(y))); });
        // Coordinates are cut to whole numbers, and for buttons and touches only x is written, so
        // the log comparisons do not cover y there.
        api->onMouseDown.connect([this](int b, double x, double) { log.push_back("down " + std::to_string(b) + " " + std::to_string(int(x))); });
        api->onMouseUp.connect([this](int b, double x, double) { log.push_back("up " + std::to_string(b) + " " + std::to_string(int(x))); });
        api->onTouchBegin.connect([this](int id, double x, double) { log.push_back("touch+ " + std::to_string(id) + " " + std::to_string(int(x))); });
        api->onTouchMove.connect([this](int id, double x, double) { log.push_back("touch~ " + std::to_string(id) + " " + std::to_string(int(x))); });
        api->onTouchEnd.connect([this](int id, double x, double) { log.push_back("touch- " + std::to_string(id) + " " + std::to_string(int(x))); });
        api->onKeyDown.connect([this](int k, int c, int m) { log.push_back("key+ " + std::to_string(k) + " " + std::to_string(c) + " " + std::to_string(m)); });
        api->onKeyUp.connect([this](int k, int m) { log.push_back("key- " + std::to_string(k) + " " + std::to_string(m)); });
        // The handlers are connected before init(), so anything it emits is logged too. Clearing
        // the log afterwards leaves a test with only what it causes itself.
        api->init();
        log.clear();
    }

    // Members are destroyed in reverse order, so the adapter reference is released before the
    // injector, and the stepper that owns the stage goes last.
    std::unique_ptr<kqtest::GameStepper> stepper;
    std::unique_ptr<kqtest::InputInjector> input;
    Ref<FlashAPI> api;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(FlashAPITest, InitReadsTheStage) {
    start(800, 600);
    EXPECT_TRUE(api->isReady);
    ASSERT_TRUE(api->context);
    EXPECT_DOUBLE_EQ(api->windowSize->x, 800);
    EXPECT_DOUBLE_EQ(api->windowSize->y, 600);
    EXPECT_EQ(api->info.get("screenWidth").asInt(), 800);
    EXPECT_EQ(api->info.get("platform").asString(), "flash");
    EXPECT_TRUE(api->isTouch);
    EXPECT_TRUE(api->cursorHidden);
    EXPECT_FALSE(api->docsDirectory.empty());
    EXPECT_TRUE(api->errors.empty());
}

TEST_F(FlashAPITest, AMouseIsAFingerThatStillHoversWhereThereIsNoTouchScreen) {
    start();
    EXPECT_TRUE(api->isTouch) << "a headless stage stands in for a tablet";
    EXPECT_FALSE(api->mouseHovers);
    // The setting is static and init() takes account of it, so it is off only while the second
    // adapter is made and initialised, then put back.
    nme::ui::Multitouch::_setSupportsTouchEvents(false);  // as a desktop window with a mouse finds
    Ref<FlashAPI> desktop(new FlashAPI());
    desktop->init();
    nme::ui::Multitouch::_setSupportsTouchEvents(true);
    EXPECT_TRUE(desktop->isTouch) << "the mouse plays as a finger";
    EXPECT_TRUE(desktop->mouseHovers);
    // Asking for a hidden cursor leaves the system pointer visible on this adapter.
    desktop->set_cursorHidden(true);
    EXPECT_FALSE(nme::ui::Mouse::isHidden()) << "no game cursor stands in for the system's";
}

TEST_F(FlashAPITest, LanguageCodeIsTheFirstPartInLowerCase) {
    // The setting is cut at the first "-" or "_" and put in lower case, so "zh_Hant_TW" gives
    // "zh". Without a separator the whole text is used, and an empty setting stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"en-GB", "en"}, {"pt_BR", "pt"}, {"zh_Hant_TW", "zh"}, {"DE", "de"}, {"fr", "fr"}, {"", ""},
    };
    for (auto [setting, code] : cases) EXPECT_EQ(FlashAPI::_languageCode(setting), code) << setting;
}

TEST_F(FlashAPITest, StageEventsBecomeSignals) {
    start();
    stepper->frame();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "tick");  // the window's own first events may come before it
    log.clear();
    // Focus changes arrive as the same two signals as activation: losing focus logs "deactivate"
    // and gaining it logs "activate".
    input->activate();
    input->deactivate();
    input->focusOut();
    input->focusIn();
    // The three flags are packed into one number worth 1, 2 and 4. The first and third set give 1
    // + 4 = 5 here, and the second alone gives 2 for the key-up below.
    input->keyDown(65, 97, true, false, true);
    input->keyUp(65, false, true);
    input->touchBegin(3, 10, 20);
    input->touchMove(3, 11, 20);
    input->touchEnd(3, 12, 20);
    EXPECT_EQ(log, (Log{"activate", "deactivate", "deactivate", "activate", "key+ 65 97 5", "key- 65 2",
                        "touch+ 3 10", "touch~ 3 11", "touch- 3 12"}));
}

TEST_F(FlashAPITest, TouchDevicePointerIsBracketedByEnterAndLeave) {
    start();
    input->mouseDown(100, 50);
    input->mouseUp(100, 50);
    // With touch on, a press is preceded by "enter" and a release followed by "leave", though the
    // injector sent neither.
    EXPECT_EQ(log, (Log{"enter", "down 0 100", "up 0 100", "leave"}));
}

TEST_F(FlashAPITest, AMoveEntersTheStageOnlyInsideIt) {
    start(400, 300);
    struct Case {
        double x, y;
        bool enters;
    };
    // The lower edge is excluded and the upper one included: x = 0 is outside a 400-wide stage, x
    // = 400 inside and x = 401 outside. The same holds for y against 300.
    const Case cases[] = {
        {0, 10, false}, {10, 0, false}, {401, 10, false}, {10, 301, false}, {400, 300, true}, {1, 1, true},
    };
    for (const auto& c : cases) {
        // Puts the pointer outside again, so every case starts as a possible entry. Whatever the
        // leave itself logs is then cleared.
        input->mouseLeave();
        log.clear();
        input->mouseMove(c.x, c.y);
        Log expected;
        // Outside the stage the move is swallowed too, so the expected log stays empty.
        if (c.enters) expected = {"enter", "move " + std::to_string(int(c.x)) + "," + std::to_string(int(c.y))};
        EXPECT_EQ(log, expected) << c.x << "," << c.y;
    }
}

TEST_F(FlashAPITest, OrientationDecidesTheReportedSize) {
    struct Case {
        int mode, width, height;
        const char* reported;
        int fixedOrientation;
    };
    // Mode 2 reports the longer side as the width, turning 768x1024 into 1024x768, and mode 1 does
    // the opposite. Modes 0 and 3 report these sizes unchanged. Each mode also sets its own fixed
    // orientation value on the application, -1 for mode 0.
    const Case cases[] = {
        {2, 768, 1024, "resize 1024x768", 8}, {1, 1024, 768, "resize 768x1024", 7},
        {0, 768, 1024, "resize 768x1024", -1}, {3, 1024, 768, "resize 1024x768", 9},
    };
    for (const auto& c : cases) {
        start(c.width, c.height);
        api->setAllowedOrientations(c.mode);
        EXPECT_EQ(log, Log{c.reported}) << c.mode;
        EXPECT_EQ(nme::app::Application::getFixedOrientation(), c.fixedOrientation);
        // The adapter is released before its stage, and both before the next start(), which would
        // otherwise replace the stage under a living adapter.
        api.reset();
        stepper.reset();
        log.clear();
    }
}

TEST_F(FlashAPITest, ResizeReportsAndBecomesReadyOnce) {
    start();
    // init() has already made the adapter ready, so the flag is lowered by hand. The first resize
    // then reports the size before "ready", and the second reports only the size.
    api->isReady = false;
    input->resize(640, 480);
    input->resize(800, 480);
    EXPECT_EQ(log, (Log{"resize 640x480", "ready", "resize 800x480"}));
}

TEST_F(FlashAPITest, CursorOnATouchDeviceStaysHidden) {
    start();
    // The setter returns the state that took effect, not the one asked for: with touch on, a
    // request to show the cursor is answered with true.
    EXPECT_TRUE(api->set_cursorHidden(false));
    EXPECT_TRUE(api->cursorHidden);
    api->isTouch = false;
    EXPECT_FALSE(api->set_cursorHidden(false));
    EXPECT_FALSE(api->cursorHidden);
    EXPECT_TRUE(api->set_cursorHidden(true));
}

TEST_F(FlashAPITest, SoftKeyboardOpensOnTheNextFrameAndIsDismissedOnceOpened) {
    start();
    // A request only takes effect on the next frame, so a dismissal in between cancels it and the
    // frame opens nothing.
    api->requestSoftKeyboard();
    api->dismissSoftKeyboard();  // before it was ever opened: nothing opens, no native call
    stepper->frame();
    EXPECT_FALSE(stepper->stage().get_softKeyboardShown());
    EXPECT_FALSE(api->_nmeKeyboardDismiss);

    api->requestSoftKeyboard();
    EXPECT_FALSE(stepper->stage().get_softKeyboardShown());
    stepper->frame();
    EXPECT_TRUE(stepper->stage().get_softKeyboardShown());
    api->dismissSoftKeyboard();
    EXPECT_FALSE(stepper->stage().get_softKeyboardShown());
    // Dismissing hides the keyboard but leaves this flag set.
    EXPECT_TRUE(api->_keyboardHasBeenOpenedButNotManuallyClosed);
}

TEST_F(FlashAPITest, FileListIsBuiltOnFirstUseAndRebuiltAfterClearing) {
    start();
    ASSERT_FALSE(api->files);
    const auto& all = nme::assets::Assets::list();
    bool anyFile = !all.empty();
    // The test works with whatever assets the run has. With none, it uses an id that must not be
    // found, and anyFile carries the matching answer.
    std::string some = anyFile ? all.front() : "no/such/file";
    // One folder is read alone, without building the list.
    const std::string folder = some.substr(0, some.find('/'));
    std::vector<std::string> underFolder;
    // The prefix includes the slash, so folder "a" does not take in "ab/x". The result must also
    // keep the order of the full list.
    for (const std::string& id : all)
        if (id.rfind(folder + "/", 0) == 0) underFolder.push_back(id);
    EXPECT_EQ(api->getFileListUnder(folder, ""), underFolder);
    EXPECT_FALSE(api->files);
    EXPECT_EQ(api->fileExists(some), anyFile);  // builds the list
    EXPECT_TRUE(api->files);
    EXPECT_FALSE(api->fileExists("no/such/file"));
    // Clearing drops both the list and the lookup built from it, and the next getFileList() builds
    // the list anew.
    api->clearFileListCache();
    EXPECT_FALSE(api->files);
    EXPECT_FALSE(api->_fileLookup);
    EXPECT_EQ(api->getFileList().size(), all.size());
    // Asking for a file that does not exist gives an empty result, not an exception.
    EXPECT_FALSE(api->getBytes("no/such/file"));
    EXPECT_FALSE(api->getBitmap("no/such/file.png"));
    EXPECT_FALSE(api->getSound("no/such/file.ogg"));
}

TEST_F(FlashAPITest, ConversionHelpersReuseOneRectangleAndPoint) {
    // The helpers return one shared object, so a later call overwrites what an earlier caller
    // still refers to: r was made 3 wide and reads 7 after the next conversion. Copy the values if
    // they must outlast another call.
    auto& r = FlashAPI::getTempFlashRect(1, 2, 3, 4);
    geom::QORRect q(5, 6, 7, 8);
    EXPECT_EQ(FlashAPI::getTempFlashRectForRect(&q), &r);
    EXPECT_DOUBLE_EQ(r.width, 7);
    EXPECT_DOUBLE_EQ(r.height, 8);
    // A null rectangle stays null and is not turned into an empty one.
    EXPECT_EQ(FlashAPI::getTempFlashRectForRect(nullptr), nullptr);
    auto& p = FlashAPI::getTempFlashPoint(1, 2);
    EXPECT_EQ(&FlashAPI::getTempFlashPoint(3, 4), &p);
    EXPECT_DOUBLE_EQ(p.x, 3);
}

TEST_F(FlashAPITest, AppLinksFromASecondProcessBecomeTheSignal) {
    // A private runtime directory, so the socket is this test's own.
    std::string dir = (std::filesystem::temp_directory_path() / "kq-adapter-XXXXXX").string();
    // mkdtemp() writes the final name over the X characters in the string's own buffer, so dir
    // holds the real path afterwards.
    ASSERT_TRUE(mkdtemp(dir.data()));
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied because setenv() may invalidate the pointer from getenv(). After this
    // the pointer serves only to tell whether the variable was set.
    std::string saved = oldRuntime ? oldRuntime : "";
    // Set before start() and before the fork, so the adapter and the child process both see the
    // same directory.
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    start();
    std::vector<std::string> links;
    api->onAppLink.connect([&](const std::string& url) { links.push_back(url); });

    const std::string url = "https://kq123.example/open?world=2";
    pid_t child = fork();
    // The child leaves through _exit(), so it runs no further tests and none of the parent's exit
    // handlers. Its exit code carries the result of the forwarding.
    if (child == 0) _exit(platform::AppLinkSocket::forwardToRunningInstance(url) ? 0 : 1);
    int status = 0;
    // WNOHANG polls without blocking, so frames keep running while the child sends. With 2 ms of
    // sleep a round, 2000 rounds bound the wait to a little over four seconds.
    for (int i = 0; i < 2000 && waitpid(child, &status, WNOHANG) != child; ++i) {
        stepper->frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more frame picks up a link that arrived after the last frame of the loop.
    stepper->frame();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(links, std::vector<std::string>{url});

    // The adapter and stage go first, while the variable still names the private directory and
    // that directory exists.
    api.reset();
    stepper.reset();
    if (oldRuntime)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(dir);
}

TEST_F(FlashAPITest, ExternalInterfaceCallsReachTheHostAndTheHostCallsBack) {
    using nme::external::ExternalInterface;
    start();
    EXPECT_TRUE(api->externalInterfaceAvailable);
    std::vector<int> answered;
    ExternalInterface::setHostHandler("track", [&](const std::vector<Dynamic>& args) {
        answered.push_back(int(args.size()));
        return Dynamic();
    });
    const auto list = [](int n) { return std::vector<Dynamic>(std::size_t(n), Dynamic(1)); };
    api->externalInterfaceCall("track", std::nullopt);  // the name alone
    api->externalInterfaceCall("track", list(5));
    // The log of calls shows this one never left the adapter: two "track" calls and "unanswered"
    // make three entries. A call without a handler is still recorded.
    api->externalInterfaceCall("track", list(6));  // more than five: no call at all
    api->externalInterfaceCall("unanswered", list(1));
    EXPECT_EQ(answered, (std::vector<int>{0, 5}));
    ASSERT_EQ(ExternalInterface::calls().size(), 3u);
    EXPECT_EQ(ExternalInterface::calls()[2].name, "unanswered");

    std::string heard;
    api->externalInterfaceListen("pause", [&](const std::vector<Dynamic>& args) {
        heard = args.empty() ? "" : args[0].asString();
        return Dynamic(true);
    });
    // The listener's return value travels back to the host through invokeCallback(), so both
    // directions are checked at once.
    EXPECT_TRUE(ExternalInterface::invokeCallback("pause", {Dynamic(std::string("now"))}).asBool());
    EXPECT_EQ(heard, "now");
    // Invoking a name nobody listens for throws instead of returning an empty value.
    EXPECT_THROW(ExternalInterface::invokeCallback("resume"), qorkit::Error);
}

}  // namespace
