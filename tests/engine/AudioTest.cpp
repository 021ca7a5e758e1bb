/*
 * Checks that clip recipes written as YAML turn into the right samples, and that a source starts
 * and stops when it should. Apart from the playback test, a clip is synthesised straight to a
 * waveform, whose pitch, length or peak is then measured, or whose refusal is expected. Pitch is
 * read by counting upward zero crossings, so it suits plain tones alone.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Recipe.h"
#include "engine/audio/Synthesiser.h"
#include "engine/data/AssetLibrary.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using Audio = EngineTest;

Waveform SynthesiseClip(const std::string& fields)
{
    return Synthesise(
        Place("- AudioSource: {clip: {" + fields + "}}").Find<AudioSource>()->clip->MakeRecipe());
}

/// The pitch of a plain tone, or 0 for silence, over the quarter second from `start`.
double HertzAt(const Waveform& waveform, double start)
{
    // Each upward crossing is one cycle, and a quarter second of them times 4 gives hertz: 110
    // rises are 440. The result moves in steps of 4, hence the tolerance of 4 where it is
    // compared.
    int rises = 0;
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    for (std::size_t i = first; i < first + kSampleRate / 4; ++i)
        rises += waveform.samples.at(i) <= 0 && waveform.samples.at(i + 1) > 0;
    return rises * 4;
}

TEST_F(Audio, ASourcePlaysOnRealTimeWithNoDevice)
{
    SceneObject& object = Place("- AudioSource: {clip: {length: 1}, playOnEnable: true}");
    AudioSource& source = *object.Find<AudioSource>();
    // With game time stopped, only real time can carry the clip past its end, between 0.9 and 1.1
    // seconds.
    Time().SetScale(0);
    RunFor(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.PlayOneShot(source.clip);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(1.1f);
    EXPECT_FALSE(source.IsPlaying()) << "one-shots never loop";

    source.Play();
    RunFor(3);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    source.PlayOneShot(source.clip);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, AScoreIsPlayedInTuneAndInTime)
{
    const Waveform tune =
        SynthesiseClip("length: 6, tempo: 120, voices: [{step: 1, repeat: true, notes: A4 - | . Bb3 |}]");

    // At tempo 120 a beat lasts half a second, so 6 beats make 3 seconds. The four steps fill 2
    // seconds and then repeat, which puts A4 at 2.1 again.
    ASSERT_EQ(tune.samples.size(), 3 * kSampleRate);
    for (const auto& [start, hertz] : {std::pair{0.1, 440}, {0.6, 440}, {1.1, 0}, {1.6, 233}, {2.1, 440}})
        EXPECT_NEAR(HertzAt(tune, start), hertz, 4) << start;
}

TEST_F(Audio, OnlyASeamlessClipCarriesItsTailRoundToItsStart)
{
    // The voice begins at 0.75 and its tail runs on past the end at 1, so only wrapping can put
    // sound in the first quarter second.
    const std::string clip = "length: 1, voices: [{start: 0.75, release: 0.5}]";
    EXPECT_NEAR(HertzAt(SynthesiseClip(clip + ", seamless: true"), 0), 440, 4);

    const Waveform cut = SynthesiseClip(clip);
    EXPECT_EQ(HertzAt(cut, 0), 0);
    EXPECT_EQ(cut.samples.back(), 0);
}

TEST_F(Audio, BadRecipesAreRefused)
{
    for (const auto& [fields, reason] : std::vector<std::pair<std::string, std::string>>{
             {"voices: [{notes: C4 H4}]", "'H4' is not a note"},
             {"voices: [{notes: C4 D4 | E4 |}]", "bar 2"},
             {"voices: [{pitch: [100, 0]}]", "above 0"},
             {"voices: [{echo: {delay: 1, gain: 1}}]", "echo"},
             {"tempo: 0.0000001", "five minutes"},
             {"voices: [{notes: C4 D4, step: 2000000000}]", "five minutes"},
             {"mixer: Mixer, channel: voices", "channel"},
         })
        EXPECT_THAT([&] { SynthesiseClip("length: 1, " + fields); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
}

TEST_F(Audio, EveryShippedClipIsHeardAndLeavesHeadroom)
{
    for (const char* file : {"character", "music", "screens", "world"}) {
        for (const Node& entry : Assets().File(std::string("sounds/clips/") + file + ".yaml").AsMap()) {
            const AudioClip& clip = *Assets().Find<AudioClip>(entry.key);
            const float peak = Synthesise(clip.MakeRecipe()).gain * clip.ChannelGain();
            EXPECT_GT(peak, 0.05f) << entry.key;
            EXPECT_LT(peak, 1) << entry.key;
        }
    }
}

} // namespace
