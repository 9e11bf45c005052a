// Runs the real kq123 headless from a fresh documents folder with a replay script, in a folder of
// its own under <build>/replay/<test>/ where the script's screenshots stay for a person to look
// through. The documents folder starts with only a developer server setting: the address of a fake
// account service on 127.0.0.1, so no run talks to the real service.
#pragma once

#include "FakeAccountService.h"
#include "qorkit/runtime/Dynamic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <sys/types.h>

namespace replaytest {

class ReplayFixture : public ::testing::Test {
protected:
    struct Outcome {
        int status = -1;      // exit status, or -1 when a signal ended the run
        int signal = 0;
        std::string out;
        std::string err;
    };

    void SetUp() override;

    // Starts kq123 on the script (a file of scripts/, or an absolute path) for at most `frames` frames,
    // its random numbers drawn from `seed`: a script meets the same game each time. `options` go to
    // the program too.
    pid_t start(const std::string& script, long frames, int seed = 1, const std::vector<std::string>& options = {});
    Outcome finish(pid_t pid);
    Outcome run(const std::string& script, long frames, int seed = 1) { return finish(start(script, frames, seed)); }
    // A copy of the script of scripts/ without its quit, in the test's folder: the game goes on
    // until it is killed, however fast it runs.
    std::filesystem::path endless(const std::string& script) const;

    // Status 0 and no sanitizer report.
    static void expectCleanExit(const Outcome& outcome);
    // The document's JSON (undefined when it is missing); a file that does not parse fails the test.
    qorkit::Dynamic readDocument(const std::string& name) const;
    bool shotWritten(const std::string& name) const { return std::filesystem::exists(dir / name); }
    // The file's bytes (empty when it cannot be read).
    static std::string fileText(const std::filesystem::path& path);
    // The program's analytics events go to the fake service; with `verbose`, this run's app id takes
    // part in the verbose ones too.
    void sendAnalyticsToService(bool verbose = false);
    // A Summit Quest player with a monster, left in the player list, her save moved to the planet of
    // the letter sound `gpc`. Call it inside ASSERT_NO_FATAL_FAILURE.
    void summitQuestPlayerAt(const std::string& gpc);
    // The names of the analytics events the service received, in order.
    std::vector<std::string> analyticsNames() const;

    kqtest::FakeAccountService service;
    std::filesystem::path dir;
    std::filesystem::path docs;
    int runs = 0;
    std::map<pid_t, int> runOf;  // each started process's run number, naming its output files
};

}  // namespace replaytest
