// The replay script: every event kind, delivery order and the error messages.
#include "nme/app/InputReplay.h"

#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

using nme::app::InputEvent;
using nme::app::InputReplay;
using K = InputEvent::Kind;

namespace {

// Takes the replay by value because takeDue() uses up its lines. The frame and time lie beyond
// those of the scripts passed here, so one call yields all the events; the screenshot names are
// dropped.
std::vector<InputEvent> all(InputReplay replay) {
    std::vector<InputEvent> out;
    std::vector<std::string> shots;
    replay.takeDue(1000000, 1e9, out, shots);
    return out;
}

}  // namespace

TEST(InputReplay, ReadsEveryKindOfEvent) {
    auto events = all(InputReplay::parse(R"(# a comment, then a blank line

f1 move 10 20
f2 down 11 21
f2 move 12 22
f3 up 12 22
0.5 touch-begin 3 100 50
0.5 touch-move 3 110.5 50
0.6 touch-end 3 110.5 50
1 key-down 65 shift ctrl
1 key-up 65 shift
1 leave
1 activate
1 deactivate
1 focus-in
1 focus-out
1 resize 800 600
2 quit
)"));
    // The 16 script lines give 19 events, because the pointer also acts as a touch while it is
    // pressed: `down`, the `move` after it and `up` each add a touch event behind the mouse event.
    // The first `move`, with nothing pressed, stays a mouse move alone.
    const std::vector<K> kinds = {K::MouseMove, K::MouseDown, K::TouchBegin, K::MouseMove, K::TouchMove,
                                  K::MouseUp,   K::TouchEnd,  K::TouchBegin, K::TouchMove, K::TouchEnd,
                                  K::KeyDown,   K::KeyUp,     K::MouseLeave, K::Activate,  K::Deactivate,
                                  K::FocusIn,   K::FocusOut,  K::Resize,     K::Quit};
    // Has to end the test on a mismatch, since the checks below index `events` without a bounds
    // check.
    ASSERT_EQ(events.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(events[i].kind, kinds[i]) << i;
    EXPECT_EQ(events[0].x, 10);
    EXPECT_EQ(events[2].id, 0);  // the pointer stands in for touch 0
    EXPECT_EQ(events[8].id, 3);
    EXPECT_EQ(events[8].x, 110.5);
    EXPECT_EQ(events[10].id, 65);
    // The script names only key code 65 and its modifiers; the character is worked out from them.
    EXPECT_EQ(events[10].charCode, 'A');
    EXPECT_TRUE(events[10].shift && events[10].ctrl && !events[10].alt);
    EXPECT_EQ(events[17].width, 800);
    EXPECT_EQ(events[17].height, 600);
}

TEST(InputReplay, DeliversInScriptOrderWhenDue) {
    // A time with an f in front counts frames and a bare number counts seconds, matching the first
    // two arguments of takeDue().
    auto replay = InputReplay::parse("f2 down 1 1\nf2 shot a.png\n0.5 up 1 1\nf3 move 2 2\nf4 shot b.png\n");
    std::vector<InputEvent> out;
    std::vector<std::string> shots;
    replay.takeDue(1, 0.0, out, shots);
    EXPECT_TRUE(out.empty());
    // Each call adds to `out` and `shots` without clearing them, so the sizes checked here and
    // below are running totals.
    replay.takeDue(2, 0.1, out, shots);
    EXPECT_EQ(out.size(), 2u);  // down: mouse down and touch begin
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    replay.takeDue(3, 0.2, out, shots);
    EXPECT_EQ(out.size(), 2u);  // the timed line holds back the later frame line
    // At 0.5 seconds `up` comes due and releases the lines behind it: two events for `up` and one
    // for the move, now that nothing is pressed, take the total from 2 to 5.
    replay.takeDue(4, 0.5, out, shots);
    EXPECT_EQ(out.size(), 5u);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(replay.finished());
}

TEST(InputReplay, RejectsMalformedLinesWithTheirNumber) {
    const std::pair<const char*, const char*> bad[] = {
        {"f1 jump 1 2", "replay line 1: unknown event 'jump'"},
        {"\nx1 move 1 2", "replay line 2: bad time 'x1'"},
        {"-1 move 1 2", "replay line 1: bad time '-1'"},
        {"f1 move 1", "replay line 1: expected y"},
        {"f1 move 1 nan", "replay line 1: expected y"},
        {"f1 key-down 65 meta", "replay line 1: unknown modifier 'meta'"},
        {"f1 touch-begin 1.5 2 3", "replay line 1: expected a whole number for touch id"},
        {"f1 resize 0 10", "replay line 1: the size must be positive"},
        {"f1 leave now", "replay line 1: unexpected 'now'"},
        {"f1", "replay line 1: expected a time and an event"},
        {"f1 shot", "replay line 1: expected a file name"},
        {"f1 shot a b", "replay line 1: unexpected 'b'"},
    };
    for (const auto& [script, message] : bad) {
        try {
            InputReplay::parse(script);
            // Reached only when parse() accepts the bad script, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << script;
        } catch (const qorkit::Error& e) {
            EXPECT_EQ(e.message(), message);
        }
    }
    // A file that cannot be opened is reported with the same error type as a malformed line.
    EXPECT_THROW(InputReplay::load("/nonexistent/replay.txt"), qorkit::Error);
}
