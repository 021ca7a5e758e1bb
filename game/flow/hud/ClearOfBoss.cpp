#include "game/flow/hud/ClearOfBoss.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Screen.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "game/flow/hud/UIHPBoss.h"
#include "game/flow/managers/UIManager.h"
#include "game/player/Damageable.h"
#include "game/player/hud/ButtonController.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float kChangesPerSecond = 4;

/// Whether `bounds` lie behind the pixels of `readout`, wholly before the lens.
bool IsBehind(const engine::Rect& readout, const engine::Bounds& bounds, const engine::Camera& camera)
{
    const engine::Mat4 box =
        glm::scale(glm::translate(engine::Mat4(1), bounds.center), 2.0f * bounds.extents);
    const std::optional<engine::Rect> seen = camera.ScreenRectOfBox(box);
    return seen && seen->Overlaps(readout);
}

} // namespace

void ClearOfBoss::Describe(engine::Fields<ClearOfBoss>& fields)
{
    fields.Optional("fadedTo", &ClearOfBoss::fadedTo);
    fields.Check("fadedTo must lie in [0, 1]",
                 [](const ClearOfBoss& self) { return self.fadedTo >= 0 && self.fadedTo <= 1; });
}

void ClearOfBoss::OnWake()
{
    group = Object().FindOrAdd<engine::CanvasGroup>();
}

void ClearOfBoss::OnLateFrame()
{
    // Real time: over a paused fight the clock stays as it was left.
    const float step = kChangesPerSecond * engine::Time().RealFrameTime();
    share = std::clamp(share + (IsOverBoss() ? -step : step), 0.0f, 1.0f);
    group->alpha = glm::mix(fadedTo, 1.0f, share);
}

bool ClearOfBoss::IsOverBoss()
{
    const engine::Ref<UIManager> screens = UIManager::Instance();
    const engine::Ref<UIHPBoss> bars =
        screens && screens->ButtonController ? screens->ButtonController->UihpBoss : engine::Ref<UIHPBoss>();
    const engine::Ref<engine::Camera> camera = engine::MainCamera();
    if (!bars || !bars->Object().IsActive() || !bars->ableRight || !camera)
        return false;

    // The boss's shape changes as it moves, but not what it is made of.
    engine::SceneObject& foe = bars->ableRight->Object();
    if (boss.Get() != &foe) {
        boss = foe;
        meshes = foe.FindAllBelow<engine::Mesh>();
    }
    // Piece by piece, as a box round all of it would take in much of the sky beside its head.
    const engine::Rect readout = engine::ScreenRectOf(Object());
    return std::ranges::any_of(meshes, [&](const engine::Ref<engine::Mesh>& mesh) {
        return mesh && mesh->IsRunning() && IsBehind(readout, mesh->WorldBounds(), *camera);
    });
}
