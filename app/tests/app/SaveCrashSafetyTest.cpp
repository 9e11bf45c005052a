// A process that keeps saving the user file is killed at random moments: the file left behind is
// always one whole version, old or new, never partial or empty.
#include "AppFixture.h"

#include "vuz/VuzUtils.h"

#include <csignal>
#include <random>
#include <sys/wait.h>

using namespace kqapp_test;

namespace {

Dynamic version(int n) {
    Dynamic players = Dynamic::array();
    // Big enough that one write takes many system calls.
    for (int i = 0; i < 200; ++i)
        players.push(Dynamic::object({{"guid", "p-" + std::to_string(i)}, {"name", std::string(64, 'a' + n % 26)},
                                      {"version", n}}));
    return Dynamic::object({{"user_token", "t"}, {"version", n}, {"players", players}});
}

}  // namespace

TEST(SaveCrashSafetyTest, AKilledSaverLeavesAWholeUserFile) {
    fs::path dir = fs::temp_directory_path() / ("kq-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "user.json").string();
    ASSERT_TRUE(vuz::VuzUtils::saveUser(version(0), path));
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(0, 20000);
    int last = 0;
    for (int kill = 0; kill < 200; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = last + 1;; ++n) vuz::VuzUtils::saveUser(version(n), path);
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        Dynamic stored;
        ASSERT_NO_THROW(stored = Dynamic::parseJson(text.str())) << "after kill " << kill;
        ASSERT_EQ(stored.get("players").size(), 200u) << "after kill " << kill;
        int n = stored.get("version").asInt();
        EXPECT_GE(n, last) << "after kill " << kill;
        last = n;
        EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    }
    fs::remove_all(dir);
}
