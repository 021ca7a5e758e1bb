/*
 * Plays clips through a SoundOutput that renders into memory, and judges volume, overlap and
 * direction by the peaks of the samples it returns. Listen runs a frame, so that changes to
 * sources, mixer or engine arrive, then renders and measures. The last test instead opens the
 * default target with no device present.
 */
#include "host/sound/SoundOutput.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetLibrary.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

/// A steady tone on the effects' channel.
const std::string kTone = "clip: {like: EffectLoop, loudness: -30, voices: [{attack: 0.03}]}";

class SoundMix : public EngineTest {
protected:
    /// The left and right peaks, once a frame's changes have settled.
    Vec2 Listen(float settling = 0.1f)
    {
        RunFrames(1);
        // These samples are dropped, since they may still hold the passage from the old volume to
        // the new.
        output.Render(settling);
        const std::vector<float> samples = output.Render(0.1f);
        Vec2 peaks{0};
        // Samples alternate left and right, so an even index belongs to x and an odd one to y.
        for (std::size_t i = 0; i < samples.size(); ++i)
            peaks[i % 2] = std::max(peaks[i % 2], std::abs(samples[i]));
        return peaks;
    }

    static AudioSource& PlaceTone(const std::string& fields = "")
    {
        return *Place("- AudioSource: {" + kTone + ", loop: true, " + fields + "}").Find<AudioSource>();
    }

    static constexpr float kSilence = 1e-4f;

    host::SoundOutput& output =
        theEngine.Make<host::SoundOutput>(theEngine, host::SoundOutput::Target::Loopback);
};

TEST_F(SoundMix, ALoopFollowsItsVolumeTheMixerAndTheBackground)
{
    AudioMixer& mixer = *Assets().Find<AudioMixer>("Mixer");
    AudioSource& source = PlaceTone("playOnEnable: true");
    const float full = Listen(2.5f).x;
    EXPECT_GT(full, 0.05f);

    source.volume = 0.5f;
    EXPECT_NEAR(Listen().x / full, 0.5f, 0.02f);
    source.volume = 1;
    // The full peak was measured at 10, so 0 is a drop of 10 decibels: 10^(-10/20) = 0.316.
    mixer.SetLevel("sfxSound", 0);
    EXPECT_NEAR(Listen().x / full, 0.316f, 0.02f);
    mixer.SetLevel("sfxSound", -80);
    EXPECT_LT(Listen().x, kSilence);
    mixer.SetLevel("sfxSound", 10);

    theEngine.SetForeground(false);
    EXPECT_LT(Listen().x, kSilence);
    theEngine.SetForeground(true);
    EXPECT_NEAR(Listen().x / full, 1, 0.02f);

    source.Play();
    EXPECT_NEAR(Listen().x / full, 1, 0.02f) << "playing again replaces the loop";
    Scenes().Destroy(source.Object());
    EXPECT_LT(Listen().x, kSilence);
}

TEST_F(SoundMix, OneShotsOverlapAndEndAndAPileOfThemDoesNotClip)
{
    AudioSource& source = PlaceTone();
    source.PlayOneShot(source.clip);
    const float one = Listen().x;
    // The source is set to loop, yet a one-shot ends by itself.
    EXPECT_LT(Listen(1).x, kSilence);

    source.PlayOneShot(source.clip);
    source.PlayOneShot(source.clip);
    EXPECT_NEAR(Listen().x / one, 2, 0.05f);

    for (int i = 0; i < 12; ++i)
        source.PlayOneShot(Assets().Find<AudioClip>("SfxBoom"));
    // Nothing is dropped here, so the start of the pile counts too.
    const float pile = Listen(0).x;
    EXPECT_GT(pile, 0.5f);
    EXPECT_LE(pile, 1);
}

TEST_F(SoundMix, ASourceWithARangeIsHeardFromTheCamera)
{
    Place("- {at: [0, 0, 100], turn: [0, 90, 0], Camera: {}}");
    AudioSource& source = PlaceTone("playOnEnable: true, range: 20");
    const auto listenAt = [&](Vec3 position) {
        source.SetPosition(position);
        return Listen();
    };

    // The camera is turned by 90 degrees to face +x, which puts -z on its right. Both spots are 4
    // away, so only direction can tell them apart.
    const Vec2 ahead = listenAt({4, 0, 100});
    EXPECT_NEAR(ahead.x / ahead.y, 1, 0.01f);
    const Vec2 toTheRight = listenAt({0, 0, 96});
    EXPECT_GT(toTheRight.y, 1.5f * toTheRight.x);
    EXPECT_NEAR(listenAt({13, 0, 100}).x / ahead.x, 0.5f, 0.05f);
    EXPECT_LT(listenAt({21, 0, 100}).x, kSilence);
}

// OpenAL reads its environment once, so this needs a process of its own.
TEST(SoundOutputDeathTest, WithNoDeviceTheGameRunsOnWithOneWarning)
{
    // This style runs the binary afresh for the child, so OpenAL has not yet read its environment
    // when setenv is called.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithoutDevice = [] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        Engine engine;
        auto& output = engine.Make<host::SoundOutput>(engine);
        const AudioClip clip;
        for (int sound = 1; sound <= 3; ++sound) {
            output.Start(sound, clip, false);
            output.CatchUp();
        }
        std::_Exit(0);
    };
    // The pattern allows a single line break, at the very end, so a second warning would fail the
    // match.
    EXPECT_EXIT(playWithoutDevice(), testing::ExitedWithCode(0), "^[^\n]*no sound device[^\n]*\n$");
}

} // namespace
