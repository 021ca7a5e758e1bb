#pragma once

#include "engine/graphics/Roster.h"
#include "engine/graphics/Shape.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Node;

/// The flat pictures that a particle can show to the camera.
enum class Sprite { Glow, Disc, Ring, Star, Streak };

constexpr EnumNames<Sprite, 5> NamesOf(Sprite)
{
    using enum Sprite;
    return {{{"glow", Glow}, {"disc", Disc}, {"ring", Ring}, {"star", Star}, {"streak", Streak}}};
}

/// A range to draw from. In data it is `[low, high]` or one number.
struct Interval {
    float low = 0;
    float high = 0;
};

void ReadPlain(const Node& node, Interval& interval);

/// How one particle looks at this moment, in the world.
struct ParticleLook {
    Vec3 position;
    Vec3 velocity;
    Vec3 axis; ///< A solid tumbles about it.
    float angle = 0;
    float size = 0;
    Color color;
};

/// Gives off sprites or small solids, in a burst or a stream, starting afresh whenever it is switched on.
/// It only decorates, and draws its chances from the stage's generator.
class Particles final : public Component {
public:
    /// A particle's birth. The rest of its life is worked out only when it is drawn.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Vec3 axis;
        float age;
        float lifetime;
        float size;
        float spin;
        Color color;
    };

    static void Describe(Fields<Particles>& fields);

    // These four take in every emitter on this object and below it, since together they are one effect.
    void Restart();
    void Clear(); ///< Removes the living particles; a stream goes on.
    int AliveCount() const;
    bool IsAlive() const; ///< Some particle lives or is still to come.

    std::span<const Particle> Living() const { return living; }
    ParticleLook LookOf(const Particle& particle) const;

    int burst = 0;
    float rate = 0;                ///< Particles a second.
    std::optional<float> duration; ///< Of the stream, which otherwise never ends.
    Interval lifetime{1, 1};
    Vec3 area{0}; ///< The box in which particles are born.
    Vec3 direction = kUp;
    Interval spread{0, 180}; ///< Degrees away from `direction`.
    Interval speed{1, 1};
    float gravity = 0; ///< Downwards; smoke has less than none.
    float drag = 0;
    Interval spin{0, 0}; ///< Degrees a second.
    Interval size{0.2f, 0.2f};
    std::vector<float> sizeOverLife;
    std::vector<Color> colors; ///< Each particle takes one.
    std::vector<Color> colorOverLife;
    Sprite sprite = Sprite::Glow;
    std::optional<Shape> shape; ///< Solids in place of sprites.
    Vec3 proportions{1};        ///< Of a solid.
    float glow = 0;             ///< Of a solid.
    bool isAdditive = false;    ///< Of a sprite.
    bool followsObject = false; ///< Otherwise particles stay behind when the object moves.
    bool usesRealTime = false;
    bool destroysObject = false; ///< Once the whole effect is over.

private:
    friend class Roster<Particles>;
    friend class Stage;

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Rewind();
    void Advance();
    void Emit(float age);
    bool IsStreaming() const;
    float MostAlive() const;

    std::vector<Particle> living;
    float elapsed = 0;
    float owed = 0; ///< The part of a particle that the stream has yet to give off.
    float scale = 1;
    bool isBurstDue = false;
    std::size_t rosterPlace = 0;
};

} // namespace engine
