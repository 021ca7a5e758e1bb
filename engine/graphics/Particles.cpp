/*
 * Runs one emitter's particles and works out how each looks on demand. Switching on puts the
 * emitter in the stage's roster and rewinds it; each Advance then ages and drops particles before
 * Emit adds the burst and the stream's share. A particle stores only its birth and its age, from
 * which LookOf derives place, speed, size and colour without changing anything. Restart, Clear,
 * AliveCount and IsAlive walk the object's whole subtree, while the other methods see to a single
 * emitter.
 */
#include "engine/graphics/Particles.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMaxParticles = 2000;

template <class Visit>
void ForEachEmitter(const SceneObject& object, const Visit& visit)
{
    // Emitters that are switched off are passed over, so Restart does nothing to them; OnEnabled
    // rewinds them anyway.
    for (const auto& component : object.Components())
        if (auto* emitter = dynamic_cast<Particles*>(component.get()); emitter && emitter->IsRunning())
            visit(*emitter);
    for (const auto& child : object.Children())
        ForEachEmitter(*child, visit);
}

/// Blends evenly spaced keys at `progress` in [0, 1]; with no keys it gives 1.
template <class Key, class ToValue>
auto Blend(const std::vector<Key>& keys, float progress, ToValue toValue)
{
    using Value = decltype(toValue(keys.front()));
    // Must come first, since `size() - 1` would wrap around. As a factor in LookOf, 1 changes
    // nothing.
    if (keys.empty())
        return Value(1);
    // Three keys at progress 0.75 give place 1.5, halfway between the second and third. At
    // progress 1 the next index is held at the last key.
    const float place = progress * static_cast<float>(keys.size() - 1);
    const auto first = static_cast<std::size_t>(place);
    return glm::mix(toValue(keys[first]), toValue(keys[std::min(first + 1, keys.size() - 1)]),
                    glm::fract(place));
}

float Draw(RandomGenerator& random, Interval interval)
{
    return glm::mix(interval.low, interval.high, random.Value());
}

/// A unit vector, evenly spread over the directions that lie `degrees` away from the forward axis.
Vec3 DrawDirection(RandomGenerator& random, Interval degrees)
{
    // Equal steps in the cosine cover equal areas of the sphere, whereas equal steps in the angle
    // would crowd the axis. The cosine falls as the angle grows, so the high end comes first: {0,
    // 180} draws from -1 to 1.
    const float along =
        Draw(random, {std::cos(glm::radians(degrees.high)), std::cos(glm::radians(degrees.low))});
    // Rounding could take the difference just below 0, and the root would then be NaN.
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float bearing = random.Value() * glm::two_pi<float>();
    return {across * std::cos(bearing), across * std::sin(bearing), along};
}

} // namespace

void ReadPlain(const Node& node, Interval& interval)
{
    // Equal ends pass. Describe tests only `lifetime.low`, and MostAlive reads only
    // `lifetime.high`, so both lean on this order.
    const auto ends = ReadValue<Vec2>(node);
    if (ends.x > ends.y)
        node.Refuse("the range is reversed");
    interval = {ends.x, ends.y};
}

void Particles::Describe(Fields<Particles>& fields)
{
    fields.Optional("burst", &Particles::burst);
    fields.Optional("rate", &Particles::rate);
    fields.Optional("duration", &Particles::duration);
    fields.Optional("lifetime", &Particles::lifetime);
    fields.Optional("area", &Particles::area);
    fields.Optional("direction", &Particles::direction);
    fields.Optional("spread", &Particles::spread);
    fields.Optional("speed", &Particles::speed);
    fields.Optional("gravity", &Particles::gravity);
    fields.Optional("drag", &Particles::drag);
    fields.Optional("spin", &Particles::spin);
    fields.Optional("size", &Particles::size);
    fields.Optional("sizeOverLife", &Particles::sizeOverLife);
    fields.Optional("colors", &Particles::colors);
    fields.Optional("colorOverLife", &Particles::colorOverLife);
    fields.Optional("sprite", &Particles::sprite);
    fields.Optional("shape", &Particles::shape);
    fields.Optional("proportions", &Particles::proportions);
    fields.Optional("glow", &Particles::glow);
    fields.Optional("isAdditive", &Particles::isAdditive);
    fields.Optional("followsObject", &Particles::followsObject);
    fields.Optional("usesRealTime", &Particles::usesRealTime);
    fields.Optional("destroysObject", &Particles::destroysObject);
    // LookOf divides by the lifetime.
    fields.Check("lifetime must be above 0", [](const Particles& self) { return self.lifetime.low > 0; });
    fields.Check("burst, rate, duration and drag must not be negative", [](const Particles& self) {
        return self.burst >= 0 && self.rate >= 0 && self.duration.value_or(0) >= 0 && self.drag >= 0;
    });
    fields.Check("more than 2000 particles would live at once",
                 [](const Particles& self) { return self.MostAlive() <= kMaxParticles; });
}

void Particles::Restart()
{
    ForEachEmitter(Object(), [](Particles& emitter) { emitter.Rewind(); });
}

void Particles::Clear()
{
    // A burst still waiting is dropped too, or it would appear just after the clearing. `elapsed`
    // and `owed` stay, so the stream keeps its pace.
    ForEachEmitter(Object(), [](Particles& emitter) {
        emitter.living.clear();
        emitter.isBurstDue = false;
    });
}

int Particles::AliveCount() const
{
    std::size_t count = 0;
    ForEachEmitter(Object(), [&](const Particles& emitter) { count += emitter.living.size(); });
    return static_cast<int>(count);
}

bool Particles::IsAlive() const
{
    bool isAlive = false;
    // A due burst counts even when `burst` is 0, so an effect just switched on is alive until its
    // first Advance.
    ForEachEmitter(Object(), [&](const Particles& emitter) {
        isAlive = isAlive || emitter.isBurstDue || emitter.IsStreaming() || !emitter.living.empty();
    });
    return isAlive;
}

ParticleLook Particles::LookOf(const Particle& particle) const
{
    // Motion under gravity with a drag in proportion to speed has a closed form.
    const float age = particle.age;
    // Near zero drag the divisions below break down, so the plain formulas take over. At age 1,
    // drag 1 gives coasted 0.63 and fallen 0.37; no drag gives 1 and 0.5.
    const bool hasDrag = drag > 0.01f;
    const float kept = std::exp(-drag * age);
    const float coasted = hasDrag ? (1 - kept) / drag : age;
    const float fallen = hasDrag ? (age - coasted) / drag : age * age / 2;
    // `scale` is that of the emitter's latest birth, and it applies to all its living particles.
    const Vec3 pull = -kUp * gravity * scale;
    // With `followsObject` the origin is an offset from the object's position, so particles share
    // its later moves but not its later turns.
    const Vec3 origin = followsObject ? Position() + particle.origin : particle.origin;

    const float progress = age / particle.lifetime;
    const Vec4 fade = Blend(colorOverLife, progress, [](Color key) { return key.ToVector(); });
    // The lifetime in `angle` acts as a head start: at spin 90, lifetimes of 1 and 2 begin at 90
    // and 180 degrees.
    return {.position = origin + particle.velocity * coasted + pull * fallen,
            .velocity = particle.velocity * kept + pull * coasted,
            .axis = particle.axis,
            .angle = particle.spin * (age + particle.lifetime),
            .size = particle.size * Blend(sizeOverLife, progress, [](float key) { return key; }),
            .color = Color::FromVector(particle.color.ToVector() * fade)};
}

void Particles::OnWake()
{
    living.reserve(static_cast<std::size_t>(MostAlive()));
}

void Particles::OnEnabled()
{
    The<Stage>().emitters.Add(*this);
    Rewind();
}

void Particles::OnDisabled()
{
    The<Stage>().emitters.Remove(*this);
    living.clear();
}

float Particles::MostAlive() const
{
    // A stream has at most `rate` times the longest lifetime alive, or its whole output if it ends
    // sooner. Burst 100, rate 50 and lifetime up to 2 give 100 + 100 + 2 = 202.
    return static_cast<float>(burst) + rate * std::min(lifetime.high, duration.value_or(lifetime.high)) + 2;
}

bool Particles::IsStreaming() const
{
    // A rate above 0 also keeps the division by `rate` in Advance valid.
    return rate > 0 && (!duration || elapsed < *duration);
}

void Particles::Rewind()
{
    // Resets all that Advance builds on; `scale` is set anew by each Emit.
    living.clear();
    elapsed = 0;
    owed = 0;
    isBurstDue = true; // Not at once: an effect is often switched on first and put in place afterwards.
}

void Particles::Advance()
{
    const float seconds = usesRealTime ? Time().RealFrameTime() : Time().FrameTime();
    // Ageing comes before any birth, because Emit is given an age that already covers this frame.
    for (Particle& particle : living)
        particle.age += seconds;
    std::erase_if(living, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (std::exchange(isBurstDue, false))
        for (int i = 0; i < burst; ++i)
            Emit(0);

    if (IsStreaming()) {
        // `elapsed` is still the time before this frame, so the last frame counts only what is
        // left of the duration: 0.05 of a 0.1 frame that starts at 0.95 of 1. An endless stream is
        // held to one longest lifetime, since anything older would be dead already.
        owed += rate * std::min(seconds, duration ? *duration - elapsed : lifetime.high);
        elapsed += seconds;
        // Spreads births over the frame. At rate 10, an `owed` of 2.5 gives ages 0.15 and 0.05 and
        // carries 0.5 over.
        while (owed >= 1)
            Emit(--owed / rate);
    }

    // The cheap test of its own particles spares most frames the walk through the subtree, which
    // must also be over.
    if (destroysObject && living.empty() && !IsAlive())
        Scenes().Destroy(Object());
}

void Particles::Emit(float age)
{
    const Vec3 stretch = Object().Scale();
    // One factor for all axes keeps particles in proportion; the smallest is taken when the object
    // is stretched unevenly.
    scale = std::min({stretch.x, stretch.y, stretch.z});

    RandomGenerator& random = The<Stage>().random;
    const Vec3 chances{random.Value(), random.Value(), random.Value()};
    // Chances less a half centre the box on the object.
    const Vec3 origin = Object().ToWorld((chances - 0.5f) * area);
    const Vec3 heading = Object().Rotation() * RotationFacing(direction) * DrawDirection(random, spread);
    const Particle born{.origin = followsObject ? origin - Position() : origin,
                        .velocity = heading * Draw(random, speed) * scale,
                        .axis = DrawDirection(random, {0, 180}),
                        .age = age,
                        .lifetime = Draw(random, lifetime),
                        .size = Draw(random, size) * scale,
                        .spin = Draw(random, spin),
                        .color = colors.empty() ? kWhite : random.Pick(colors)};
    // After a long frame a particle may have outlived its lifetime before it is added. Leaving it
    // out keeps every age in `living` below its lifetime, so progress in LookOf stays under 1.
    if (born.age < born.lifetime)
        living.push_back(born);
}

} // namespace engine
