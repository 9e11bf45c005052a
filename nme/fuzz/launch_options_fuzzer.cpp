// Command lines from outside bytes (arguments split at NUL bytes): read them, answer --help or an
// unknown option as a run would, and name the screenshot files of the first frames.
#include "nme/app/LaunchOptions.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"kq123"};
    std::string arg;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char>(data[i]);
        }
    }
    args.push_back(arg);
    try {
        const nme::app::LaunchOptions options = nme::app::LaunchOptions::parse(args, size % 2 == 0);
        if (options.help || !options.unknown.empty()) return 0;  // answerUsage would print and end
        for (long frame = 1; frame <= 3; ++frame) (void)options.screenshotFor(frame);
        if (options.frames) (void)options.screenshotFor(*options.frames);
    } catch (const qorkit::Error&) {
    }
    return 0;
}
