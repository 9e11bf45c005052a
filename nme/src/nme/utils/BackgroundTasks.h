// Work run on its own thread (image decoding), joined before the process's static objects go away:
// a decode still running at exit would otherwise race the exit (and the leak checker's last scan).
// Tasks hand their results to the main thread through qorkit::MainThreadQueue.
#pragma once

#include <functional>

namespace nme::utils {

class BackgroundTasks {
public:
    static void run(std::function<void()> task);
    // Blocks until every task started so far has ended.
    static void waitForAll();
};

}  // namespace nme::utils
