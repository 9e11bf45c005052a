// Package data, orientation and launch options as class-level state; run and exit go to the stage host.
#include "nme/app/Application.h"

#include "nme/app/StageHost.h"

namespace nme::app {

namespace {

// Holds the process-wide application state in one struct and passes run, exit and idle drawing on
// to the current stage host. The host is a borrowed pointer that _setHost stores and nothing here
// frees; while it is null, those calls have no effect.
struct State {
    std::string company;
    std::string file;
    std::string identifier;
    std::string version;
    int orientation = -1;
    LaunchOptions options;
    StageHost* host = nullptr;
};

// Built on first use, so a call during another file's static initialisation still finds it ready.
State& state() {
    static State s;
    return s;
}

}  // namespace

void Application::setPackage(const std::string& company, const std::string& file, const std::string& identifier,
                             const std::string& version) {
    state().company = company;
    state().file = file;
    state().identifier = identifier;
    state().version = version;
}

const std::string& Application::company() { return state().company; }
const std::string& Application::packageFile() { return state().file; }
const std::string& Application::identifier() { return state().identifier; }
const std::string& Application::version() { return state().version; }

void Application::setFixedOrientation(int orientation) { state().orientation = orientation; }
int Application::getFixedOrientation() { return state().orientation; }

void Application::setOptions(const LaunchOptions& options) { state().options = options; }
const LaunchOptions& Application::options() { return state().options; }

// Without a host the exit code is 0.
int Application::run() { return state().host ? state().host->run() : 0; }

void Application::exit() {
    if (state().host) state().host->requestQuit();
}

void Application::setIdleDrawingAllowed(bool allowed) {
    if (state().host) state().host->setIdleDrawingAllowed(allowed);
}

StageHost* Application::host() { return state().host; }
void Application::_setHost(StageHost* host) { state().host = host; }

void Application::resetForTests() {
    // The stage may still be running, so its host is carried across the reset; the rest returns to
    // its defaults, with the orientation at -1 again.
    StageHost* host = state().host;
    state() = State{};
    state().host = host;
}

}  // namespace nme::app
