// Input replay scripts from outside bytes: parse, then play the whole script out frame by frame.
#include "nme/app/InputReplay.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        nme::app::InputReplay replay =
            nme::app::InputReplay::parse(std::string(reinterpret_cast<const char*>(data), size));
        std::vector<nme::app::InputEvent> events;
        std::vector<std::string> shots;
        for (long frame = 1; frame <= 200 && !replay.finished(); ++frame) replay.takeDue(frame, frame / 30.0, events, shots);
        // Whatever is still waiting (far frames or times) comes due at the end.
        replay.takeDue(1L << 40, 1e300, events, shots);
    } catch (const qorkit::Error&) {
    }
    return 0;
}
