// Linked into every test program: tests never need a display or a sound device, and find the
// bundle of their own build tree, however they are started (CTest, by hand, under a debugger).
// Values already in the environment win. The software GL driver draws on the calling thread: its
// worker threads, still parked when the program ends, can crash the leak checker that runs at exit.
#include <cstdlib>

namespace {

const bool environmentReady = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("KQ_BUNDLE_DIR", KQ_BUILD_DIR "/bundle", 0);
    return true;
}();

}  // namespace
