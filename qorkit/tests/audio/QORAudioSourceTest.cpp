// Audio sources, the mixer and the facade, over real framework sounds on the dummy device.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSound.h"
#include "nme/media/SoundChannel.h"
#include "nme/media/SoundMixer.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/audio/QORAudioMixer.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Sound.h"
#include "qorkit/sys/flash/SoundChannel.h"

using namespace qorkit;
using qorkit::audio::ActiveSound;
using qorkit::audio::QORAudio;
using qorkit::audio::QORAudioHandle;
using qorkit::audio::QORAudioMixer;
using qorkit::audio::QORAudioSource;
using ChannelOps = qorkit::sys::flash::SoundChannel;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { ResetHooks::resetAll(); }
    void TearDown() override { ResetHooks::resetAll(); }

    Ref<nme::media::Sound> threeSeconds = audiotest::makeSound(3.0);
    Ref<QORAudioSource> source = make<QORAudioSource>();
};

double channelPositionMs(ActiveSound* s) { return s->channel ? s->channel->get_position() : -1; }

TEST_F(AudioTest, HandlesCountFromOneAndANullSoundTakesNone) {
    ASSERT_TRUE(threeSeconds);
    EXPECT_EQ(source->play(nullptr), 0);
    EXPECT_EQ(source->playSection(nullptr, 1.0), 0);
    EXPECT_EQ(source->play(threeSeconds), 1);
    EXPECT_EQ(source->play(threeSeconds), 2);
    EXPECT_EQ(source->activeSounds, 2);
}

TEST_F(AudioTest, LifecycleOfOneSoundThroughTheFacade) {
    int h = QORAudio::play(threeSeconds);
    EXPECT_TRUE(QORAudio::playing(h));  // pending counts as playing
    QORAudio::update(1.0 / 60);
    ActiveSound* s = QORAudio::defaultSource()->getSoundForHandle(h);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->state, ActiveSound::STATE_PLAYING);
    EXPECT_DOUBLE_EQ(s->duration, 3.0);
    EXPECT_GE(nme::media::SoundMixer::instance().voiceCount(), 1u);  // a real voice in the device's mix
    EXPECT_FALSE(QORAudio::complete(h));

    QORAudio::update(3.0);  // reaches the end: complete, still known
    EXPECT_TRUE(QORAudio::complete(h));
    EXPECT_FALSE(QORAudio::playing(h));
    QORAudio::update(1.0 / 60);  // recycled: no source knows it, so it reads complete
    EXPECT_FALSE(QORAudio::defaultSource()->exists(h));
    EXPECT_TRUE(QORAudio::complete(h));
    EXPECT_FALSE(QORAudio::playing(h));
    EXPECT_FALSE(QORAudio::complete(0));
    EXPECT_FALSE(QORAudio::playing(0));

    // The recycled record serves the next sound: steady play makes no new records.
    int h2 = QORAudio::play(threeSeconds);
    EXPECT_EQ(QORAudio::defaultSource()->getSoundForHandle(h2), s);
}

TEST_F(AudioTest, StopForgetsTheHandleAtOnce) {
    QORAudio::setDefaultSource(source);
    int h = QORAudio::play(threeSeconds);
    QORAudio::update(0.1);
    QORAudioHandle handle{h};
    EXPECT_TRUE(handle.get_playing());
    EXPECT_TRUE(handle.stop());
    EXPECT_FALSE(source->exists(h));
    EXPECT_FALSE(source->getComplete(h));
    EXPECT_FALSE(source->getPlaying(h));
    EXPECT_TRUE(handle.get_complete());
    EXPECT_FALSE(handle.stop());
    EXPECT_FALSE(handle.setVolume(0.5));
    EXPECT_EQ(source->activeSounds, 1);  // recycled at the next update
    QORAudio::update(0.1);
    EXPECT_EQ(source->activeSounds, 0);
}

TEST_F(AudioTest, PauseAndResume) {
    QORAudio::mixer().add(source);
    int once = source->play(threeSeconds);
    int looped = source->play(threeSeconds, 1.0, true);
    source->update(0);
    source->setVolume(once, 0.25);
    source->update(1.5);

    source->set_paused(true);
    ActiveSound* a = source->getSoundForHandle(once);
    ActiveSound* b = source->getSoundForHandle(looped);
    EXPECT_TRUE(source->getPaused(once));
    EXPECT_TRUE(QORAudio::paused(looped));
    EXPECT_FALSE(a->channel);
    source->update(5);  // a paused source does not advance
    EXPECT_DOUBLE_EQ(a->elapsed, 1.5);

    source->set_paused(false);
    ASSERT_TRUE(a->channel && b->channel);
    EXPECT_NEAR(channelPositionMs(a), 1500, 100);  // resumes where it was
    EXPECT_NEAR(channelPositionMs(b), 0, 100);     // a loop restarts from the beginning
    EXPECT_DOUBLE_EQ(ChannelOps::get_volume(a->channel), 0.25);
    EXPECT_DOUBLE_EQ(ChannelOps::get_volume(b->channel), 1.0);
}

TEST_F(AudioTest, SoundsAddedWhilePausedWaitAndPausingTwiceIsOnce) {
    source->set_paused(true);
    source->set_paused(true);
    int h = source->play(threeSeconds);
    source->update(1);
    EXPECT_EQ(source->getSoundForHandle(h)->state, ActiveSound::STATE_PENDING);
    source->set_paused(false);
    source->update(0);
    EXPECT_EQ(source->getSoundForHandle(h)->state, ActiveSound::STATE_PLAYING);
}

TEST_F(AudioTest, VolumeIsClamped) {
    struct Case {
        double given, stored;
    };
    for (Case c : {Case{1.7, 1.0}, Case{-0.2, 0.0}, Case{0.4, 0.4}}) {
        int h = source->play(threeSeconds);
        source->update(0);
        EXPECT_TRUE(source->setVolume(h, c.given));
        EXPECT_DOUBLE_EQ(ChannelOps::get_volume(source->getSoundForHandle(h)->channel), c.stored) << c.given;
    }
    EXPECT_FALSE(source->setVolume(999, 0.5));
}

TEST_F(AudioTest, SectionsPlayTheirRegion) {
    struct Case {
        double start, end, length;
    };
    const Case cases[] = {
        {2.0, 3.5, 1.5},  // from 2.0 s to 3.5 s of the sound
        {1.0, -1, 2.0},   // to the end of the sound
        {1.0, 0, 2.0},    // an end of 0 is the full length
        {2.0, 1.0, 0.0},  // an end before the start ends at the first update
    };
    for (const auto& c : cases) {
        int h = source->playSection(threeSeconds, c.start, c.end);
        ActiveSound* s = source->getSoundForHandle(h);
        source->update(0);
        ASSERT_TRUE(s->channel) << c.start << "-" << c.end;
        EXPECT_NEAR(channelPositionMs(s), c.start * 1000, 100);
        if (c.length > 0) {
            source->update(c.length - 0.01);
            EXPECT_FALSE(source->getComplete(h)) << c.start << "-" << c.end;
            source->update(0.02);
        }
        EXPECT_TRUE(source->getComplete(h)) << c.start << "-" << c.end;
        source->stop();
        source->update(0);
    }
}

TEST_F(AudioTest, MixerMembershipAndDefaultSource) {
    QORAudio::setDefaultSource(source);
    EXPECT_EQ(QORAudio::defaultSource(), source);
    EXPECT_EQ(source->mixer, &QORAudio::mixer());

    // Leaving the mixer pauses the source and gives the default back to the core source.
    QORAudio::mixer().remove(source.get());
    EXPECT_TRUE(source->paused);
    EXPECT_EQ(source->mixer, nullptr);
    EXPECT_EQ(QORAudio::defaultSource(), QORAudio::_coreSource());

    // Adding a source held by another mixer moves it and resumes it.
    QORAudioMixer other;
    other.add(source);
    QORAudio::mixer().add(source);
    EXPECT_EQ(source->mixer, &QORAudio::mixer());
    EXPECT_TRUE(other.sources().empty());
    EXPECT_FALSE(source->paused);

    // Setting the default twice keeps it (re-adding takes it out of the mixer for a moment).
    QORAudio::setDefaultSource(source);
    QORAudio::setDefaultSource(source);
    EXPECT_EQ(QORAudio::defaultSource(), source);
    EXPECT_EQ(QORAudio::mixer().sources().size(), 2u);

    // Disposing a source takes it out of its mixer and ends its sounds.
    int h = source->play(threeSeconds);
    source->dispose();
    EXPECT_EQ(source->activeSounds, 0);
    EXPECT_FALSE(source->exists(h));
    EXPECT_EQ(QORAudio::mixer().sources().size(), 1u);
    EXPECT_EQ(QORAudio::defaultSource(), QORAudio::_coreSource());
}

TEST_F(AudioTest, HandlesFromAnySourceAnswerThroughTheMixer) {
    QORAudio::mixer().add(source);
    int h = source->play(threeSeconds);
    QORAudio::update(0.5);
    EXPECT_TRUE(QORAudio::playing(h));
    EXPECT_TRUE(QORAudio::setVolume(h, 0.5));
    EXPECT_TRUE(QORAudio::stop(h));
    EXPECT_FALSE(QORAudio::stop(std::nullopt));
}

TEST_F(AudioTest, SoundWrapper) {
    // A looping start always begins at the start of the sound.
    auto looped = sys::flash::Sound::play(threeSeconds, 500, 3);
    auto once = sys::flash::Sound::play(threeSeconds, 500, 0);
    ASSERT_TRUE(looped && once);
    EXPECT_NEAR(looped->get_position(), 0, 100);
    EXPECT_NEAR(once->get_position(), 500, 100);
    looped->stop();
    once->stop();

    int completes = 0, errors = 0;
    auto good = sys::flash::Sound::_new(nullptr, [&](auto&) { ++completes; }, [&] { ++errors; });
    EXPECT_TRUE(good);
    auto junk = nme::utils::ByteArray::fromString("not a sound at all");
    auto bad = sys::flash::Sound::_new(junk, [&](auto&) { ++completes; }, [&] { ++errors; });
    ASSERT_TRUE(bad);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(bad->get_length(), 0);

    try {
        QORAudio never;
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Static class, don't instantiate");
    }
}

}  // namespace
