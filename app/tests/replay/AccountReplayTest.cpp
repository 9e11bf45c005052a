// Account flows through the real program: a home login and its synchronisation, then signing out;
// the adults' settings behind the year-of-birth check with the music volume and class mode.
#include "ReplayFixture.h"

namespace replaytest {

namespace {

using qorkit::Dynamic;

}  // namespace

TEST_F(ReplayFixture, HomeLoginSyncsThePlayersThenSignsOut) {
    Dynamic account = service.addUser("mum@kq.io", "secret123");
    service.addPlayer(account.get("guid").asString(), "Ava");
    service.addPlayer(account.get("guid").asString(), "Ben");
    Outcome outcome = run("login_signout.txt", 2000);
    expectCleanExit(outcome);
}

}  // namespace replaytest
