/*
 * Each run is a child process made by fork and execv: start launches it and returns its pid, and
 * finish blocks until it ends, then reads back what it printed. SetUp empties the test's folder
 * once, and the runs of one test share its documents, so a later run starts from what an earlier
 * one saved. Tests change those documents between runs by rewriting settings.json or user.json.
 * The run counter and the pid map tie each process to its own pair of output files.
 */
#include "ReplayFixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace replaytest {

namespace {

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string ReplayFixture::fileText(const fs::path& path) { return readText(path); }

void ReplayFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(KQ_BUILD_DIR) / "replay" / info->name();
    // Leftovers of an earlier execution go first, or shotWritten could find an old screenshot and
    // pass.
    fs::remove_all(dir);
    docs = dir / "docs";
    fs::create_directories(docs);
    std::ofstream(docs / "settings.json") << qorkit::Dynamic::object({{"server_address", service.baseUrl()}}).toJson();
}

pid_t ReplayFixture::start(const std::string& script, long frames, int seed, const std::vector<std::string>& options) {
    const std::string scriptPath = script.front() == '/' ? script : std::string(KQ_TEST_DIR) + "/scripts/" + script;
    // Counts from 1 within a test: the first run writes run1.out and run1.err, the second run2.out
    // and run2.err.
    const std::string n = std::to_string(++runs);
    const std::string out = (dir / ("run" + n + ".out")).string(), err = (dir / ("run" + n + ".err")).string();
    const std::string frameText = std::to_string(frames), docsText = docs.string(), bundle = std::string(KQ_BUILD_DIR) + "/bundle";
    const std::string seedText = std::to_string(seed);
    std::vector<std::string> args = {"kq123",    "--headless", "--frames", frameText, "--bundle", bundle, "--docs",
                                     docsText, "--replay",   scriptPath, "--seed", seedText};
    args.insert(args.end(), options.begin(), options.end());
    // These pointers refer into the strings of args, so args must not change from here on; execv
    // needs the closing null.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // Relative screenshot names land in the test's folder.
        if (chdir(dir.c_str()) != 0) _exit(126);
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0) _exit(126);
        dup2(o, 1);
        dup2(e, 2);
        execv(KQ123_PATH, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process; finish reports 127 here, or 126 when the folder or output files
        // could not be set up.
        _exit(127);
    }
    runOf[pid] = runs;
    return pid;
}

fs::path ReplayFixture::endless(const std::string& script) const {
    const fs::path path = dir / ("endless_" + script);
    std::ifstream in(std::string(KQ_TEST_DIR) + "/scripts/" + script);
    std::ofstream out(path);
    // Drops each line holding "quit" after a space and copies the others unchanged.
    for (std::string line; std::getline(in, line);)
        if (line.find(" quit") == std::string::npos) out << line << "\n";
    return path;
}

ReplayFixture::Outcome ReplayFixture::finish(pid_t pid) {
    Outcome outcome;
    int status = 0;
    // A failed fork gives pid -1, which skips the wait and leaves status -1 and signal 0. A run
    // killed with SIGKILL has status -1 and signal 9.
    if (pid > 0 && waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    }
    const auto run = runOf.find(pid);
    const std::string n = std::to_string(run == runOf.end() ? runs : run->second);
    outcome.out = readText(dir / ("run" + n + ".out"));
    outcome.err = readText(dir / ("run" + n + ".err"));
    return outcome;
}

void ReplayFixture::expectCleanExit(const Outcome& outcome) {
    EXPECT_EQ(outcome.status, 0) << outcome.err.substr(0, 20000);
    EXPECT_EQ(outcome.err.find("Sanitizer"), std::string::npos) << outcome.err.substr(0, 20000);
}

// Call it before the run it is meant for: it replaces settings.json whole, server address
// included.
void ReplayFixture::sendAnalyticsToService(bool verbose) {
    qorkit::Dynamic config = qorkit::Dynamic::parseJson(
        R"({"versions":{"min_version":"1.0.0","recommended_version":"5.3.4","store_link":"https://store.example/kq123"},)"
        R"("split_test_group":2,"verbose_log_proportion":0})");
    if (verbose) config.set("verbose_log_proportion", qorkit::Dynamic(1));
    config.set("analytics_url", qorkit::Dynamic::array({service.baseUrl() + "/events-log-v2"}));
    service.setConfig(config);
    // Kept in the settings too, so that the first session's events already go there.
    std::ofstream(docs / "settings.json")
        << qorkit::Dynamic::object({{"server_address", service.baseUrl()}, {"config", config}}).toJson();
}

void ReplayFixture::summitQuestPlayerAt(const std::string& gpc) {
    expectCleanExit(run("summit_quest_player.txt", 1200));
    qorkit::Dynamic user = readDocument("user.json");
    ASSERT_TRUE(user.isObject());
    ASSERT_EQ(user.get("players").size(), 1u);
    qorkit::Dynamic save = user.get("players").get(std::size_t(0)).get("saves").get(std::size_t(0));
    ASSERT_TRUE(save.get("game_id").isString() && save.get("game_id").asString() == "kq3") << user.toJson();
    // The edit must show through user, which is what gets written back: this relies on get
    // returning a handle to the same object, not a copy.
    save.set("current_gpc", qorkit::Dynamic(gpc));
    std::ofstream(docs / "user.json") << user.toJson();
}

std::vector<std::string> ReplayFixture::analyticsNames() const {
    std::vector<std::string> names;
    for (const auto& event : service.analyticsEvents())
        if (event.get("name").isString()) names.push_back(event.get("name").asString());
    return names;
}

qorkit::Dynamic ReplayFixture::readDocument(const std::string& name) const {
    if (!fs::exists(docs / name)) return qorkit::Dynamic::undefined();
    try {
        return qorkit::Dynamic::parseJson(readText(docs / name));
    } catch (const std::exception& e) {
        // Marks the test failed but lets it go on, with undefined as the document.
        ADD_FAILURE() << name << " does not parse: " << e.what();
        return qorkit::Dynamic::undefined();
    }
}

}  // namespace replaytest
