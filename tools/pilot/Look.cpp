#include "tools/pilot/Look.h"

#include "engine/data/AssetLibrary.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "tools/pilot/Control.h"
#include "tools/pilot/Hands.h"
#include "tools/pilot/Session.h"

#include <deque>

using namespace engine;

namespace {

constexpr const char* kStudio = R"(
- {Atmosphere: {sky: DaySky}}
- {at: [0, -0.5, 0], size: [200, 1, 200], BoxCollider: {}, Mesh: {material: PaleChecks, color: "#cfd8e3"}}
- {at: [2.5, 2.6, -4.5], turn: [18, -29, 0], Camera: {}}
)";

/// Assets written in place point into their data, so it lives as long as the engine.
struct AddedData {
    std::deque<Node> lists;
};

void Add(const std::string& yaml)
{
    Scenes().Add(Assets().Build(The<AddedData>().lists.emplace_back(ParseYaml(yaml, "--add")), true));
}

void LetTimePass(Session& session, float seconds)
{
    for (float time = 0; time < seconds; time += Session::kFrameTime) {
        CloseAdvertisementWhenOver();
        session.Frame();
    }
}

void SetCameraUp(const std::string& view)
{
    const Node node = ParseYaml('[' + view + ']', "--view");
    const auto numbers = ReadValue<std::vector<float>>(node);
    if (numbers.size() != 6)
        node.Refuse("a view is six numbers");
    const Vec3 eye(numbers[0], numbers[1], numbers[2]);
    SceneObject& camera = Scenes().Create("View");
    camera.SetPosition(eye);
    camera.Face(Vec3(numbers[3], numbers[4], numbers[5]) - eye);
    camera.Add<Camera>();
}

} // namespace

void Look(Session& session, const LookOptions& options)
{
    if (options.isInGame) {
        session.AwaitCourse();
    } else if (options.scene) {
        session.Frame();
        if (*options.scene != 0)
            Scenes().LoadScene(*options.scene);
    } else {
        Add(kStudio);
    }
    Add(options.objects);
    LetTimePass(session, options.seconds);
    for (const std::string& name : options.taps) {
        Hands::Tap(Control(name).Object());
        LetTimePass(session, options.seconds);
    }

    if (options.views.empty())
        session.Photograph(options.name);
    for (std::size_t i = 0; i < options.views.size(); ++i) {
        SetCameraUp(options.views[i]);
        // A sign learns from a drawing how far it must give way to the screen's controls, and its board
        // follows on the next frame: so the view is drawn and a frame passes before the picture.
        session.Picture();
        session.Frame();
        session.Photograph(fmt::format("{}-{}", options.name, i + 1));
    }
}
