#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Turn.h"

#include <memory>
#include <optional>

namespace engine {

class SceneBuild;

/// Where a copy goes, in its parent's space. What is left out is taken from the source.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// The scene that is loaded, the objects kept across scenes, and the comings and goings of both.
class World {
public:
    World();
    ~World();

    /// The change happens at the end of the frame. An unknown scene throws at once.
    void LoadScene(int index);
    void LoadScene(std::string_view name);

    /// Builds that scene outside the world, a piece at the end of each frame from the next on, so that
    /// loading it later leaves only what is left of that for its frame. Building does not touch what is
    /// running: no hook runs and nothing can find the objects. Bad data met on the way throws from the frame.
    void BuildAhead(int index);

    /// The scene built ahead, once all of it is built and until it is loaded.
    const SceneBuild* BuiltAhead() const;

    /// None until a scene has been loaded.
    std::optional<int> SceneIndex() const { return sceneIndex; }

    /// A new empty, active object.
    SceneObject& Create(std::string name, Ref<SceneObject> parent = {});

    /// Takes in objects built elsewhere; they wake and are enabled together before this returns.
    void Add(std::vector<std::unique_ptr<SceneObject>> objects, Ref<SceneObject> parent = {});

    /// Copies an object or a template with all that is below it. Described fields are copied, and
    /// references that point inside the copied tree point inside the copy.
    SceneObject& Clone(const SceneObject& source, const Placement& placement = {});

    /// Takes effect at the end of the frame.
    void Destroy(SceneObject& object);

    /// References read as none at once. The memory lasts to the end of the frame, so an object may
    /// destroy itself.
    void DestroyNow(SceneObject& object);

    /// Moves `object` to the top of the tree and lets it survive scene changes.
    void KeepAcrossScenes(SceneObject& object);

    /// Every `T` in scene order, the kept objects first.
    template <class T>
    std::vector<Ref<T>> FindAll(Among among = Among::Active) const
    {
        auto found = kept.FindAllBelow<T>(among);
        const auto inScene = scene.FindAllBelow<T>(among);
        found.insert(found.end(), inScene.begin(), inScene.end());
        return found;
    }

    template <class T>
    Ref<T> Find(Among among = Among::Active) const
    {
        const Ref<T> found = kept.FindBelow<T>(among);
        return found ? found : scene.FindBelow<T>(among);
    }

    /// An object by name or path, active or not.
    Ref<SceneObject> FindObject(std::string_view path) const;

    /// The objects at the top of the loaded scene.
    std::span<const std::unique_ptr<SceneObject>> TopObjects() const { return scene.Children(); }

    std::size_t ObjectCount() const;

private:
    friend class Engine;
    friend class SceneObject;

    void EndFrame();
    void ChangeScene(int index);
    void AdvanceBuild();
    void DestroyChildren(SceneObject& root);
    void Clear();
    void SyncActivity(SceneObject& object);
    void MarkActivity(SceneObject& object);
    void RunActivityHooks(std::size_t first);
    void Dismantle(SceneObject& object);

    SceneObject kept;
    SceneObject scene;
    std::optional<int> sceneIndex;
    std::optional<int> nextScene;
    std::unique_ptr<SceneBuild> ahead;
    bool isAheadNew = false; ///< Asked for in this frame, which may be a long one already.
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
    std::vector<Turn<Component>> changing; ///< A stack: hooks may activate further objects.
};

/// The running engine's world.
World& Scenes();

} // namespace engine
