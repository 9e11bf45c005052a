/*
 * Checks loading, length, looping, volume, pan, completion and reset of sounds built in memory.
 * Some tests pause the device and call the mixer's render themselves, so frames and levels can be
 * compared with computed numbers. Others leave the device running and pump the main thread queue
 * until the completion event comes or ten seconds pass. The mixer and the queue are singletons
 * shared by these tests, so a voice left playing would be mixed into the next test too.
 */
#include "SoundFixtures.h"

#include "nme/media/Sound.h"
#include "nme/media/SoundChannel.h"
#include "nme/media/SoundMixer.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace nme::media;
using qorkit::Ref;

namespace {

// Mixes by hand with the device held still, so output and positions are exact.
struct ManualMix {
    // The device stays paused for the object's lifetime, so voices move only when a test renders.
    // Resuming in the destructor also covers a test that leaves early through a failed ASSERT.
    ManualMix() { SoundMixer::instance().setDevicePaused(true); }
    ~ManualMix() { SoundMixer::instance().setDevicePaused(false); }
    // Frames mixed until `channel` finished, or `limit`; the last frame's left sample in `last`.
    int framesUntilDone(const Ref<SoundChannel>& channel, int limit, float* last = nullptr) {
        // Holds 441 interleaved stereo frames, which is 10 ms at 44100 Hz. The finished flag is
        // looked at only between blocks, so the count is a multiple of 441 and callers allow one
        // block of error.
        float buf[2 * 441];
        int total = 0;
        while (total < limit && !channel->_voice->finished) {
            SoundMixer::instance().render(buf, 441);
            total += 441;
            if (last) *last = buf[0];
        }
        return total;
    }
    // Not a pure reading: it mixes 64 frames, so playing voices move on by about 1.5 ms with each
    // call.
    float level() {
        float buf[2 * 64];
        SoundMixer::instance().render(buf, 64);
        return buf[0];
    }
};

}  // namespace

TEST(Sound, LengthIsKnownAtLoad) {
    struct Case { const char* name; std::vector<std::uint8_t> bytes; double ms; double tolerance; };
    Case cases[] = {
        {"ogg 1.0 s mono", fixtures::oggTone(1.0), 1000, 0},
        {"ogg 0.5 s stereo 22.05 kHz", fixtures::oggTone(0.5, 22050, 2), 500, 0},
        {"wav 0.5 s stereo 22.05 kHz", fixtures::wavConstant(11025, 22050, 2, 0.1f), 500, 0},
        {"tracker module of 7.68 s, in whole seconds", fixtures::trackerModule(), 8000, 0},
    };
    for (auto& c : cases) {
        auto s = Sound::fromBytes(c.bytes);
        ASSERT_TRUE(s) << c.name;
        // With a tolerance of 0 the length must match exactly: 11025 frames at 22050 Hz must give
        // 500 ms.
        EXPECT_NEAR(s->get_length(), c.ms, c.tolerance) << c.name;
    }
}

TEST(Sound, BadBytesGiveNullAndThrowOnLoad) {
    auto ogg = fixtures::oggTone(0.2);
    auto wav = fixtures::wavConstant(100, 8000, 1, 0.5f);
    std::vector<std::uint8_t> random(4000);
    // Computed from the index, so the noise is the same on each run and a failure can be repeated.
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
    auto badFormat = wav;
    // Offset 20 follows the RIFF tag (4), its size (4), "WAVEfmt " (8) and the chunk size (4).
    badFormat[20] = 7;  // unknown sample format tag
    // The first 36 bytes end just before the "data" tag, leaving a whole format chunk and no
    // samples.
    auto noData = std::vector<std::uint8_t>(wav.begin(), wav.begin() + 36);
    struct Case { const char* name; std::vector<std::uint8_t> bytes; };
    Case cases[] = {
        {"empty", {}},
        {"random", random},
        {"ogg cut inside its headers", {ogg.begin(), ogg.begin() + 60}},
        {"ogg signature then noise", [&] { auto b = random; std::memcpy(b.data(), "OggS", 4); return b; }()},
        {"wav with an unknown format", badFormat},
        {"wav without data", noData},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (auto& c : cases) {
        EXPECT_FALSE(Sound::fromBytes(c.bytes)) << c.name;
        // The same bytes go through both ways of loading: fromBytes reports failure as null, the
        // load method throws. A sound whose load threw must then refuse to play.
        auto s = qorkit::make<Sound>();
        auto bytes = qorkit::make<nme::utils::ByteArray>(c.bytes);
        EXPECT_THROW(s->loadCompressedDataFromByteArray(bytes, bytes->length()), qorkit::Error) << c.name;
        EXPECT_FALSE(s->play()) << c.name;
    }
}

TEST(Sound, OggToneCompletesOnTheDeviceOnTheMainThread) {
    auto s = Sound::fromBytes(fixtures::oggTone(1.0));
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->get_length(), 1000);
    auto channel = s->play();
    ASSERT_TRUE(channel);
    int completions = 0;
    std::thread::id deliveredOn;
    channel->addEventListener(nme::events::Event::SOUND_COMPLETE, [&](nme::events::Event&) {
        ++completions;
        deliveredOn = std::this_thread::get_id();
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    double midway = -1;
    while (completions == 0 && std::chrono::steady_clock::now() < deadline) {
        qorkit::MainThreadQueue::instance().runFrame();
        // Keeps the first position above zero, to show that the position moves during playback.
        if (midway < 0 && channel->get_position() > 0) midway = channel->get_position();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_GT(midway, 0);
    EXPECT_DOUBLE_EQ(channel->get_position(), 1000);
}

TEST(Sound, LoopsPlayTheSoundThatManyTimes) {
    ManualMix mix;
    auto s = Sound::fromBytes(fixtures::wavConstant(4410, 44100, 1, 0.5f));  // 0.1 s
    struct Case { int loops; int passes; };
    // Loop counts 0 and 1 both mean a single pass, while 3 means three: 3 x 4410 = 13230 frames,
    // or 30 blocks.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        auto channel = s->play(0, c.loops);
        int frames = mix.framesUntilDone(channel, 44100 * 5);
        EXPECT_NEAR(frames, 4410 * c.passes, 441) << "loops " << c.loops;
    }
    // Other sample rates are resampled: 0.1 s is 0.1 s at the device rate too.
    for (int rate : {22050, 48000}) {
        auto other = Sound::fromBytes(fixtures::wavConstant(rate / 10, rate, 2, 0.5f));
        // Two passes of 0.1 s must take 8820 device frames, whether the source holds 2205 frames
        // per pass or 4800.
        EXPECT_NEAR(mix.framesUntilDone(other->play(0, 2), 44100 * 5), 2 * 4410, 441) << rate;
    }
    auto forever = s->play(0, 0xFFFFFF);
    // The limit of 44100 frames is ten passes of this sound, and the voice must still be
    // unfinished there.
    EXPECT_EQ(mix.framesUntilDone(forever, 44100), 44100);
    EXPECT_LT(forever->get_position(), 100);  // the position is within one pass of the sound
    forever->stop();
    // Stopping does not take the voice out of the mixer at once; the next render drops it, so the
    // count is 1 before that call and 0 after it.
    EXPECT_EQ(SoundMixer::instance().voiceCount(), 1u);
    mix.level();
    EXPECT_EQ(SoundMixer::instance().voiceCount(), 0u);
}

TEST(Sound, VolumeSurvivesPauseAndResume) {
    ManualMix mix;
    auto s = Sound::fromBytes(fixtures::wavConstant(44100, 44100, 1, 0.5f));
    auto channel = s->play();
    EXPECT_NEAR(mix.level(), 0.5f, 1e-3);

    SoundTransform t = channel->get_soundTransform();
    t.volume = 0.25;
    channel->set_soundTransform(t);
    EXPECT_DOUBLE_EQ(channel->get_soundTransform().volume, 0.25);
    // The constant sample 0.5 times volume 0.25 gives 0.125.
    EXPECT_NEAR(mix.level(), 0.125f, 1e-3);

    // Pausing the way the engine does it: remember volume and position, stop, start again there.
    double at = channel->get_position();
    // Volume and position are both taken before the stop, then handed to a new channel, because
    // playing again starts a separate voice.
    double volume = channel->get_soundTransform().volume;
    channel->stop();
    EXPECT_DOUBLE_EQ(channel->get_position(), at);
    // Rendering here shows that the stopped voice adds nothing, so the level measured after
    // resuming comes from the new voice alone.
    EXPECT_NEAR(mix.level(), 0.0f, 1e-6);
    auto resumed = s->play(at, 0, SoundTransform(volume));
    EXPECT_NEAR(resumed->get_position(), at, 0.1);
    EXPECT_NEAR(mix.level(), 0.125f, 1e-3);
    EXPECT_DOUBLE_EQ(resumed->get_soundTransform().volume, 0.25);
    resumed->stop();
}

TEST(Sound, PanAndStartBeyondTheEnd) {
    ManualMix mix;
    auto s = Sound::fromBytes(fixtures::wavConstant(44100, 44100, 1, 0.5f));
    // The second transform argument pans fully right: the mono 0.5 must vanish from the left
    // sample and stay whole in the right one.
    auto channel = s->play(0, 0, SoundTransform(1.0, 1.0));
    float buf[2 * 16];
    SoundMixer::instance().render(buf, 16);
    EXPECT_NEAR(buf[0], 0.0f, 1e-6);
    EXPECT_NEAR(buf[1], 0.5f, 1e-3);
    channel->stop();

    int completions = 0;
    // Starting at 5000 ms in a 1000 ms sound still returns a channel. One render and one frame
    // must then be enough to deliver its completion.
    auto late = s->play(5000);
    late->addEventListener(nme::events::Event::SOUND_COMPLETE, [&](nme::events::Event&) { ++completions; });
    mix.level();
    qorkit::MainThreadQueue::instance().runFrame();
    EXPECT_EQ(completions, 1);
}

TEST(Sound, TestResetSilencesEverythingAndLaterSoundsStillComplete) {
    auto s = Sound::fromBytes(fixtures::wavConstant(441, 44100, 1, 0.5f));  // 10 ms
    // Gives the reset a voice that would not end by itself during the test.
    auto forever = s->play(0, 0xFFFFFF);
    qorkit::ResetHooks::resetAll();  // also clears the frame pumps
    EXPECT_EQ(SoundMixer::instance().voiceCount(), 0u);
    int completions = 0;
    // The reset cleared the frame pumps, so this completion can arrive only if playing gets the
    // mixer pumped again.
    auto channel = s->play();
    channel->addEventListener(nme::events::Event::SOUND_COMPLETE, [&](nme::events::Event&) { ++completions; });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (completions == 0 && std::chrono::steady_clock::now() < end) {
        qorkit::MainThreadQueue::instance().runFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(completions, 1);
}
