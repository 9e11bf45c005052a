// Command-line parsing; screenshot names are built here, never through printf.
#include "nme/app/LaunchOptions.h"

#include "nme/utils/OneLine.h"
#include "qorkit/runtime/Error.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace nme::app {

namespace {

// Reads a whole decimal number of zero or more. strtol stops at the first character it cannot use,
// so "12x" leaves `end` on the x and is refused. The empty text needs its own test: there `end`
// stands on the terminator and the value would pass for 0.
long number(const std::string& text, const std::string& what) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0) throw qorkit::Error("bad number for " + what + ": " + text);
    return value;
}

// The frame number's place in a pattern: one "%d" with an optional zero-padded width ("%04d").
// The pattern is never handed to printf, so a file name cannot smuggle in other conversions.
struct Slot {
    std::size_t start = std::string::npos;
    std::size_t length = 0;
    int width = 0;
};

// Returns a Slot whose start is npos when the pattern has no usable place: no "%d", more than one,
// or a percent sign followed by anything but digits and a d, so "%%" is refused too.
// "shot-%03d.png" gives start 5, length 4 and width 3.
Slot findSlot(const std::string& p) {
    Slot slot;
    int count = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '%') continue;
        std::size_t j = i + 1;
        int width = 0;
        while (j < p.size() && p[j] >= '0' && p[j] <= '9' && width < 100) width = width * 10 + (p[j++] - '0');
        // The digit loop stops once the width reaches 100, which keeps the int from overflowing.
        // "%1000d" therefore stops at its last 0, which is not a d, and the pattern is refused,
        // while "%999d" still passes.
        if (j >= p.size() || p[j] != 'd') return {};
        slot = {i, j - i + 1, width};
        ++count;
        i = j;
    }
    // Two places would leave it open which of them takes the frame number, so exactly one is
    // accepted.
    return count == 1 ? slot : Slot{};
}

}  // namespace

// Goes through the arguments from left to right, so a repeated --frames or --docs keeps its last
// value. What depends on several options, or on the display, is settled after the loop, when their
// order no longer matters. Malformed values throw, while an unknown option is only noted for
// answerUsage.
LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args, bool displayAvailable) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Bound to the option's own element, so `a` still names the option in error messages after
        // value() has moved `i` on.
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw qorkit::Error("missing value for " + a);
            // Moving `i` here makes the loop step over the value. The next argument is taken
            // whatever it looks like, even when it begins with dashes.
            return args[++i];
        };
        // An empty name would leave the option unset without a word: the default folder or bundle
        // used, no screenshot taken (and a headless run with no end).
        auto path = [&]() -> const std::string& {
            const std::string& v = value();
            if (v.empty()) throw qorkit::Error("empty value for " + a);
            return v;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--windowed") {
            o.windowed = true;
        } else if (a == "--frames") {
            o.frames = number(value(), a);
        } else if (a == "--screenshot") {
            o.screenshot = path();
        } else if (a == "--screenshots") {
            // FIRST:LAST:PATTERN, e.g. 1:60:shot-%03d.png
            const std::string& v = value();
            auto c1 = v.find(':');
            // A missing first colon is passed on as npos, so the one test below covers both. Only
            // the first two colons separate: "1:9:a:%d.png" has the pattern "a:%d.png".
            auto c2 = c1 == std::string::npos ? c1 : v.find(':', c1 + 1);
            if (c2 == std::string::npos) throw qorkit::Error("--screenshots wants FIRST:LAST:PATTERN, got " + v);
            o.shotsFirst = number(v.substr(0, c1), a);
            o.shotsLast = number(v.substr(c1 + 1, c2 - c1 - 1), a);
            o.shotsPattern = v.substr(c2 + 1);
            // Frames are counted from 1, so a range from 0 is refused; a range of one frame, such
            // as 5:5, is fine.
            if (o.shotsFirst < 1 || o.shotsLast < o.shotsFirst) throw qorkit::Error("bad frame range: " + v);
            // Checked while parsing, so a bad pattern ends the start and not the run, and
            // screenshotFor can cut the pattern at its slot without testing it again.
            if (findSlot(o.shotsPattern).start == std::string::npos)
                throw qorkit::Error("bad screenshot pattern: " + utils::OneLine::quoted(o.shotsPattern));
        } else if (a == "--replay") {
            o.replay = path();
        } else if (a == "--bundle") {
            o.bundle = path();
        } else if (a == "--docs") {
            o.docs = path();
        } else if (a == "--seed") {
            o.seed = number(value(), a);
        } else if (a == "--probe") {
            o.probe = path();
        } else if (a == "--plain-render") {
            o.plainRender = true;
        } else if (a == "--open-url") {
            // The desktop entry's link field is dropped when the menu starts the game: a last
            // --open-url without a link is a plain start.
            if (i + 1 < args.size()) o.openUrl = args[++i];
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (o.unknown.empty()) {
            // Only the first unknown argument is kept, and parsing goes on. It is reported later
            // by answerUsage, not thrown here.
            o.unknown = a;
        }
    }
    // Comes after the loop so that it holds whatever was asked for, --windowed included.
    if (!displayAvailable) o.headless = true;
    // A single screenshot without a frame count photographs the first frame.
    if (!o.screenshot.empty() && !o.frames) o.frames = 1;
    return o;
}

LaunchOptions LaunchOptions::parse(int argc, char** argv, bool displayAvailable) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name, not an option.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args, displayAvailable);
}

std::string LaunchOptions::usage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "  --headless                 run without a window (chosen anyway when there is no display);\n"
           "                             without --frames the run goes on until it is quit\n"
           "  --windowed                 stay in a window even when the game asks for full screen\n"
           "  --frames N                 stop after N frames\n"
           "  --screenshot FILE          write the last frame as PNG (frame 1 without --frames)\n"
           "  --screenshots A:B:PATTERN  write frames A to B as PNG; PATTERN holds one %d or %0Nd\n"
           "  --replay FILE              play timed pointer, touch and key events from a script\n"
           "                             (headless too, frames then keep the frame rate)\n"
           "  --bundle DIR               the asset bundle (default: $KQ_BUNDLE_DIR, else bundle/ beside\n"
           "                             the program or in the folder above it, else the installed\n"
           "                             one in share/kq123/bundle)\n"
           "  --docs DIR                 where settings and users are saved (default:\n"
           "                             $XDG_DATA_HOME/kq123)\n"
           "  --seed N                   draw random numbers from seed N (a replay then plays the same\n"
           "                             game each time)\n"
           "  --probe FILE               keep FILE listing what the screen shows (named display objects,\n"
           "                             texts as \"text ...\") with their places, ten times a second\n"
           "  --plain-render             draw every frame the plain way: each shape tessellated and\n"
           "                             smoothed anew, each bitmap whole, nothing kept in pictures or\n"
           "                             left out as hidden (the same game, to compare drawings with)\n"
           "  --open-url URL             hand a link to the running game; with none running, the\n"
           "                             game starts as usual (only a running login awaits links)\n"
           "  -h, --help                 print this text\n"
           "Keys: F11 or Alt+Enter toggle full screen; Ctrl+Q quits.\n";
}

// The result is the exit status for a run that ends here, or nullopt when the game should go on.
// An unknown option comes before --help: with both given, the usage goes to stderr and the status
// is 2.
std::optional<int> LaunchOptions::answerUsage(const std::string& program) const {
    if (!unknown.empty()) {
        std::fprintf(stderr, "%s: unknown option %s\n%s", program.c_str(), utils::OneLine::quoted(unknown).c_str(),
                     usage(program).c_str());
        return 2;
    }
    if (help) {
        // Written with fputs because the usage text itself holds "%d" and "%0Nd", which printf
        // would take for conversions.
        std::fputs(usage(program).c_str(), stdout);
        return 0;
    }
    return std::nullopt;
}

void LaunchOptions::checkPaths(const std::string& bundleRoot) const {
    namespace fs = std::filesystem;
    // With an error code, a path that cannot be looked at counts as not being a folder, and the
    // user gets the message below instead of a filesystem exception.
    std::error_code ec;
    // Every bundle has the game core's assets; a folder without them is a wrong --bundle.
    if (!fs::is_directory(fs::path(bundleRoot) / "kqcore", ec))
        throw qorkit::Error("no asset bundle in " + utils::OneLine::quoted(bundleRoot) +
                            " (build it, or name it with --bundle DIR)");
    // A --docs folder that does not exist yet passes; only something else standing at that path is
    // refused.
    if (!docs.empty() && fs::exists(docs, ec) && !fs::is_directory(docs, ec))
        throw qorkit::Error("--docs " + utils::OneLine::quoted(docs) + " is not a folder");
}

// The file name for this frame's picture, or an empty string when none is wanted. Both ends of the
// range count.
std::string LaunchOptions::screenshotFor(long frame) const {
    if (!shotsPattern.empty() && frame >= shotsFirst && frame <= shotsLast) {
        Slot slot = findSlot(shotsPattern);
        std::string digits = std::to_string(frame);
        // The width is a minimum: with "shot-%03d.png" frame 7 becomes "shot-007.png" and frame
        // 1000 stays "shot-1000.png". The test also keeps the unsigned subtraction from wrapping
        // when the number is longer than the width.
        if (int(digits.size()) < slot.width) digits.insert(0, std::size_t(slot.width) - digits.size(), '0');
        return shotsPattern.substr(0, slot.start) + digits + shotsPattern.substr(slot.start + slot.length);
    }
    // The single screenshot shows the last frame of the run, so it is tied to the frame count,
    // which parse sets to 1 when none was given.
    if (!screenshot.empty() && frames && frame == *frames) return screenshot;
    return {};
}

// Builds the message for a run that ended before its last screenshot; empty when the run got far
// enough for all of them. With 1:60 and 20 frames run it begins "frames 21 to 60 of --screenshots
// were not written".
std::string LaunchOptions::unwrittenScreenshots(long framesRun) const {
    std::string missing;
    bool several = false;
    if (!shotsPattern.empty() && framesRun < shotsLast) {
        // A range the run never reached is named from its own start: 30:60 after 20 frames is
        // missing from 30, not from 21.
        const long first = std::max(shotsFirst, framesRun + 1);
        several = first < shotsLast;
        missing = several ? "frames " + std::to_string(first) + " to " + std::to_string(shotsLast) + " of --screenshots"
                          : "frame " + std::to_string(first) + " of --screenshots";
    }
    if (!screenshot.empty() && frames && framesRun < *frames) {
        // Chooses "was" or "were" for the whole sentence: a range already named makes this the
        // second missing item, so the plural holds even if only one frame of it was left.
        several = !missing.empty();
        missing += (missing.empty() ? "--screenshot " : " and --screenshot ") + utils::OneLine::quoted(screenshot);
    }
    if (missing.empty()) return {};
    return missing + (several ? " were" : " was") + " not written: the run ended after " + std::to_string(framesRun) +
           (framesRun == 1 ? " frame" : " frames");
}

}  // namespace nme::app
