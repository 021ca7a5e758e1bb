#pragma once

#include "engine/data/Fields.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/scene/SceneObject.h"

#include <future>

namespace engine {

/// What `project.yaml` holds: the names that every other file may use.
struct Project {
    std::vector<std::string> scenes;
    std::vector<std::string> tags;
    std::map<std::string, int> layers;

    static void Describe(Fields<Project>& fields);

    /// The layer that `node` names.
    int ReadLayer(const Node& node) const;
};

/// Reads level data on first use and keeps it. Everything here throws `DataError` on bad data and
/// then leaves nothing half loaded. docs/level-data.md describes the files.
class AssetLibrary {
public:
    /// Where several folders hold the same file or definition, the earliest wins.
    explicit AssetLibrary(std::vector<std::string> folders) : folders(std::move(folders)) {}

    const Project& ProjectInfo();

    /// A parsed file, by its path below the asset folders.
    const Node& File(const std::string& path);

    /// Null where `File` would find none.
    const Node* FindFile(const std::string& path);

    /// A whole file as one described record.
    template <class T>
    T Read(const std::string& path)
    {
        return ReadValue<T>(File(path));
    }

    /// The shared asset of class `T` with that name, or none.
    template <class T>
    Ref<T> Find(std::string_view name)
    {
        return static_cast<T*>(FindAsset(typeid(T), name));
    }

    /// The template with that name, or none: an object that never wakes and serves to be cloned.
    /// This is the resources folder.
    Ref<SceneObject> FindTemplate(std::string_view name);

    /// What lies at `path`: a folder's assets in order of name ("materials"), one asset ("materials/Brick")
    /// or the template of that name.
    std::vector<Ref<Entity>> FindAt(std::string_view path);

    /// Builds a list of objects, ready for `World::Add`. `list` must outlive the library.
    std::vector<std::unique_ptr<SceneObject>> Build(const Node& list, bool seesScene = false);

    /// The objects of the scene with that index.
    std::vector<std::unique_ptr<SceneObject>> BuildScene(int index);

    /// Loads every asset and builds every scene, to find bad data that play has not met yet.
    void LoadAll();

    /// Loads every asset of type `T` that is not loaded yet, so that what loading it sets off, such as
    /// painting a texture, can be done before a scene needs it.
    template <class T>
    void LoadEvery()
    {
        LoadEvery(typeid(T));
    }

    void LoadEvery(const std::type_info& type);

    /// Starts parsing every file below the folder `location` that has not been parsed yet, side by side on
    /// other threads. The first use of any of them takes them all, and waits for those not done yet. A bad
    /// file is refused when it is used, as it would be without this.
    void ReadAhead(const std::string& location);

    /// The entry called `name` among the files of `location`, or null.
    const Node* FindDefinition(const std::string& location, std::string_view name);

    /// The asset that the map `definition` describes, made once.
    DataAsset& LoadAsset(const TypeInfo& type, const Node& definition, std::string_view name);

private:
    using Index = std::map<std::string_view, const Node*>;

    /// Files that other threads parse, in order of path.
    struct Parsing {
        std::vector<std::string> paths;
        std::future<std::vector<Node>> nodes;
    };

    DataAsset* FindAsset(const std::type_info& type, std::string_view name);
    const Node& Parse(const std::string& fullPath);
    void ParseAll(std::vector<std::string> fullPaths);
    std::vector<Parsing>::iterator BatchWith(const std::string& fullPath);
    void TakeParsed(const std::string& fullPath);
    const Index& IndexOf(const std::string& location);
    std::vector<const Node*> LayersOf(const TypeInfo& type, const Node& definition);
    void Remember(const Node& definition, std::unique_ptr<Entity> entity);
    void Atomically(const std::function<void()>& load);

    std::vector<std::string> folders;
    std::optional<Project> project;
    std::map<std::string, Node> files;
    std::vector<Parsing> parsing;
    std::map<std::string, Index> indexes;
    std::map<const Node*, std::unique_ptr<Entity>> loaded; ///< Assets and templates by their definition.
    std::vector<const Node*> loadOrder;
};

/// The objects of a scene, built a piece at a time so that no one frame has to build them all: first the
/// plan, then the objects, then the fields of a few thousand components at a time. The result is the same
/// as that of `AssetLibrary::BuildScene`. The library must outlive it.
class SceneBuild {
public:
    SceneBuild(AssetLibrary& library, int index);

    int Index() const { return index; }
    bool IsDone() const { return step == Step::Done; }

    /// Does the next piece. Throws `DataError` on bad data, after which the build is of no further use.
    void Advance();

    /// The objects built so far, below a holder that is not part of any scene.
    const SceneObject& Holder() const { return *holder; }

    /// Builds what is left and hands over the objects, ready for `World::Add`.
    std::vector<std::unique_ptr<SceneObject>> Take();

private:
    enum class Step { Plan, Make, ReadFields, Done };

    AssetLibrary& library;
    int index;
    Step step = Step::Plan;
    ObjectPlan plan{.name = ""};
    ObjectBuilder builder;
    std::unique_ptr<SceneObject> holder = std::make_unique<SceneObject>();
};

/// The running engine's library.
AssetLibrary& Assets();

} // namespace engine
