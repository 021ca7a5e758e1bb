/*
 * Decides before each frame what goes wrong with the device and the services, and how long that
 * frame lasts. NextFrame draws the chances one after another from a single generator, so an added,
 * removed or reordered draw changes all that follows for the same seed. ShuffleServices rewrites
 * the profile of the local services, and Explains later tells whether that accounts for an error.
 */
#include "tools/pilot/Mishaps.h"

#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "sdk/local/LocalServices.h"

using namespace engine;

namespace {

constexpr float kLongestFrame = 0.1f; // The host's pacer reports no more.
// The two empty entries give a choice of pace two chances in seven of irregular frames.
constexpr std::optional<float> kPaces[]{1.0f / 60, 1.0f / 60, 1.0f / 30, 1.0f / 144, kLongestFrame, {}, {}};
constexpr Vec2 kScreens[]{{1280, 720}, {1024, 768}, {2520, 1080}, {320, 180}, {720, 1280}};
constexpr Reachability kNetworks[]{Reachability::None, Reachability::CarrierData, Reachability::LocalNetwork};

template <class Enum>
Enum AnyUpTo(Enum last, RandomGenerator& random)
{
    return static_cast<Enum>(random.Range(0, static_cast<int>(last) + 1));
}

} // namespace

Mishaps::Mishaps(Engine& engine, std::uint64_t seed) : engine(engine), random(seed)
{
    if (OnceIn(2))
        ShuffleServices();
}

float Mishaps::NextFrame()
{
    // Losing focus is rare and regaining it quick: about one frame in 900 against one in 30. The
    // foreground and the network work likewise.
    if (OnceIn(hasFocus ? 900 : 30))
        engine.SetFocus(hasFocus = !hasFocus);
    if (OnceIn(isInForeground ? 1500 : 30))
        engine.SetForeground(isInForeground = !isInForeground);
    if (OnceIn(Device().Reachability() == Reachability::LocalNetwork ? 1200 : 40))
        Device().SetReachability(random.Pick(kNetworks));
    if (OnceIn(3000))
        Device().SetScreenSize(random.Pick(kScreens));
    if (OnceIn(1500))
        ShuffleServices();
    return FrameLength();
}

bool Mishaps::Explains(std::string_view error) const
{
    return hasWithheldDependencies && error == "REMOTE CONFIG : cannot find parameter : inter_interval";
}

void Mishaps::ShuffleServices()
{
    using namespace sdk;
    ServiceProfile& profile = engine.Get<LocalServices>().Profile();
    for (const auto& [name, format] : NamesOf(AdFormat())) {
        profile.ads[format].outcome =
            OnceIn(2) ? AdOutcome::Shown : AnyUpTo(AdOutcome::DisplayFailure, random);
        profile.ads[format].countdown = random.Range(0.0f, 1.0f);
    }
    profile.adLoadDelay = random.Range(0.0f, 2.0f);
    profile.adRefreshInterval = random.Range(1.0f, 30.0f);
    profile.dependencies =
        OnceIn(2) ? DependencyStatus::Available : AnyUpTo(DependencyStatus::Missing, random);
    // It stays set when a later shuffle makes the dependencies available again, since Explains
    // answers for the whole run so far.
    hasWithheldDependencies |= profile.dependencies != DependencyStatus::Available;
    profile.fetch = AnyUpTo(FetchOutcome::NeverEnds, random);
    profile.review = AnyUpTo(ReviewOutcome::LaunchError, random);
}

float Mishaps::FrameLength()
{
    if (OnceIn(400))
        steadyLength = random.Pick(kPaces);
    // Multiplying two random values favours short frames: 0.5 and 0.5 give 0.025 s.
    return steadyLength ? *steadyLength : kLongestFrame * random.Value() * random.Value();
}
