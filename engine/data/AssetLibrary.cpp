/*
 * Finds YAML files in a list of folders and turns their definitions into assets, templates and
 * scenes when they are asked for. Files are parsed once, definitions are indexed by location and
 * name, and loaded entities are kept by the address of their definition, so a parsed node must
 * never move. Where several folders have the same file or name, the first folder wins. Other
 * threads just parse: they hand back lists of nodes, and the library's own maps are changed by the
 * calling thread alone.
 */
#include "engine/data/AssetLibrary.h"

#include "engine/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/device/Parallel.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

/// About a few milliseconds' work in a piece of a scene built ahead.
constexpr std::size_t kFieldsAPiece = 2000;

/// `<location>.yaml` and the YAML files below the folder `location`, in order of name.
std::vector<std::string> FilesOf(const std::string& location)
{
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code missing;
    if (fs::is_regular_file(location + ".yaml", missing))
        paths.push_back(location + ".yaml");
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(location, missing))
        if (entry.path().extension() == ".yaml")
            paths.push_back(entry.path());
    // Folders are listed in no particular order. Sorting makes it predictable which of two files
    // with the same definition gets refused.
    std::ranges::sort(paths);
    return paths;
}

/// The files at `paths`, parsed side by side.
std::vector<Node> ParsedSideBySide(const std::vector<std::string>& paths)
{
    // Sized beforehand, so that each task writes to its own element and needs no lock.
    std::vector<Node> parsed(paths.size());
    InParallel(paths.size(), [&](std::size_t i) { parsed[i] = ParseYamlFile(paths[i]); });
    return parsed;
}

} // namespace

void Project::Describe(Fields<Project>& fields)
{
    fields.Required("scenes", &Project::scenes);
    fields.Required("tags", &Project::tags);
    fields.Required("layers", &Project::layers);
    fields.Check("layers are numbered from 0 to 31", [](const Project& project) {
        return std::ranges::all_of(project.layers, [](const auto& layer) {
            return layer.second >= 0 && layer.second < kLayerCount;
        });
    });
}

int Project::ReadLayer(const Node& node) const
{
    const auto found = layers.find(node.AsText());
    // `Refuse` must not return, because the line after it reads through `found`.
    if (found == layers.end())
        node.Refuse(fmt::format("unknown layer '{}'", node.text));
    return found->second;
}

const Project& AssetLibrary::ProjectInfo()
{
    if (!project)
        project = Read<Project>("project.yaml");
    return *project;
}

const Node& AssetLibrary::Parse(const std::string& fullPath)
{
    // May wait for another thread. Without it, a file that is being read ahead would be parsed a
    // second time here.
    TakeParsed(fullPath);
    const auto known = files.find(fullPath);
    return known != files.end() ? known->second
                                : files.emplace(fullPath, ParseYamlFile(fullPath)).first->second;
}

/// Adds those of `fullPaths` that are not parsed yet.
void AssetLibrary::ParseAll(std::vector<std::string> fullPaths)
{
    for (const std::string& path : fullPaths)
        TakeParsed(path);
    // Removed before parsing, so that paths and nodes still match by index below.
    std::erase_if(fullPaths, [&](const std::string& path) { return files.contains(path); });
    std::vector<Node> parsed = ParsedSideBySide(fullPaths);
    for (std::size_t i = 0; i < fullPaths.size(); ++i)
        files.emplace(std::move(fullPaths[i]), std::move(parsed[i]));
}

/// The files that other threads parse with `fullPath` among them, or the end.
std::vector<AssetLibrary::Parsing>::iterator AssetLibrary::BatchWith(const std::string& fullPath)
{
    // The binary search needs sorted paths, which `ReadAhead` sees to before it stores a batch.
    return std::ranges::find_if(
        parsing, [&](const Parsing& each) { return std::ranges::binary_search(each.paths, fullPath); });
}

/// Takes what other threads parsed with `fullPath`, if they were asked to.
void AssetLibrary::TakeParsed(const std::string& fullPath)
{
    const auto batch = BatchWith(fullPath);
    if (batch == parsing.end())
        return;
    // Taken out of the list before waiting. A future gives its result just once, so a batch that
    // failed must not be found again by the next request.
    Parsing taken = std::move(*batch);
    parsing.erase(batch);
    std::vector<Node> nodes;
    try {
        // Waits until the whole batch is parsed, and throws here what its thread threw.
        nodes = taken.nodes.get();
    } catch (const DataError&) {
        return; // Each file is parsed again when it is asked for, and only a bad one refused.
    }
    // A file that is already known keeps its node, as `emplace` does not replace it; indexes and
    // loaded entities may point to that node.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        files.emplace(std::move(taken.paths[i]), std::move(nodes[i]));
}

const Node* AssetLibrary::FindFile(const std::string& path)
{
    for (const std::string& folder : folders) {
        const std::string fullPath = fmt::format("{}/{}", folder, path);
        if (std::error_code missing; std::filesystem::is_regular_file(fullPath, missing))
            return &Parse(fullPath);
    }
    return nullptr;
}

const Node& AssetLibrary::File(const std::string& path)
{
    const Node* file = FindFile(path);
    if (!file)
        throw DataError(
            fmt::format("{}/{}: there is no such file", folders.empty() ? "" : folders.back(), path));
    return *file;
}

const AssetLibrary::Index& AssetLibrary::IndexOf(const std::string& location)
{
    // The reference handed out must outlast later additions to `indexes`: callers loop over it
    // while they load assets, which can bring in further locations.
    if (const auto known = indexes.find(location); known != indexes.end())
        return known->second;

    Index index;
    for (const std::string& folder : folders) {
        const std::vector<std::string> paths = FilesOf(fmt::format("{}/{}", folder, location));
        ParseAll(paths);
        // Names must be unique within a folder but may repeat across folders, hence an index for
        // each folder first.
        Index inFolder;
        for (const std::string& path : paths)
            for (const Node& definition : Parse(path).AsMap())
                if (const auto [first, isNew] = inFolder.emplace(definition.key, &definition); !isNew)
                    definition.Refuse(
                        fmt::format("'{}' is also defined in {}", definition.key, *first->second->file));
        // `merge` leaves out names that are already there. If the first two folders both define
        // `Coin`, the first one's stays.
        index.merge(inFolder);
    }
    // Stored once complete, so a refused definition leaves no partial index behind and the next
    // call tries again.
    return indexes[location] = std::move(index);
}

const Node* AssetLibrary::FindDefinition(const std::string& location, std::string_view name)
{
    const Index& index = IndexOf(location);
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

DataAsset* AssetLibrary::FindAsset(const std::type_info& id, std::string_view name)
{
    const TypeInfo& type = Types().Get(id);
    const Node* definition = FindDefinition(type.location, name);
    return definition ? &LoadAsset(type, *definition, name) : nullptr;
}

DataAsset& AssetLibrary::LoadAsset(const TypeInfo& type, const Node& definition, std::string_view name)
{
    // Also true while the entity is still being read, which ends the circle when two assets refer
    // to each other.
    if (!loaded.contains(&definition)) {
        Atomically([&] {
            std::unique_ptr<Entity> made = type.create();
            // Stays valid after the move below, which passes on the ownership and leaves the
            // entity where it is.
            void* address = AddressOf(*made);
            static_cast<DataAsset&>(*made).name = name;
            Remember(definition, std::move(made));
            // The layers run from the most basic to the definition itself, so that its own fields
            // are read last and prevail.
            type.description->Read(LayersOf(type, definition), address, {}, "like");
            // Checked once, after all layers, since the rules are for the combined values.
            type.description->Check(definition, address);
        });
    }
    Entity& asset = *loaded.at(&definition);
    // The entity may have been loaded earlier as another type, so its real type is compared before
    // the cast.
    if (typeid(asset) != *type.id)
        definition.Refuse(fmt::format("'{}' is not a {}", definition.key, type.name));
    return static_cast<DataAsset&>(asset);
}

std::vector<const Node*> AssetLibrary::LayersOf(const TypeInfo& type, const Node& definition)
{
    std::vector<const Node*> layers{&definition};
    // Goes on from the front, where the latest base was put. If C is like B and B is like A, the
    // list grows from C to B, C and then A, B, C.
    while (const Node* like = layers.front()->Find("like")) {
        const Node* base = FindDefinition(type.location, like->AsText());
        if (!base)
            like->Refuse(fmt::format("unknown {} '{}'", type.name, like->text));
        // A definition that leads back to one in the list would keep this loop going forever.
        if (std::ranges::count(layers, base) > 0)
            like->Refuse(fmt::format("'{}' is like itself", like->text));
        layers.insert(layers.begin(), base);
    }
    return layers;
}

Ref<SceneObject> AssetLibrary::FindTemplate(std::string_view name)
{
    const Node* definition = FindDefinition("templates", name);
    if (!definition)
        return {};
    // Made and remembered first, then filled in, as with assets: a field that refers to this
    // template finds it already there.
    if (!loaded.contains(definition)) {
        Atomically([&] {
            const ObjectPlan plan = ObjectPlanner(*this).PlanTemplate(*definition);
            ObjectBuilder builder;
            Remember(*definition, builder.Make(plan));
            builder.ReadFields(false);
        });
    }
    return static_cast<SceneObject&>(*loaded.at(definition));
}

std::vector<Ref<Entity>> AssetLibrary::FindAt(std::string_view path)
{
    std::vector<Ref<Entity>> found;
    // The prefix test spares indexing locations that cannot match. For a location `items`, the
    // path `items` gives all its assets and `items/Sword` one; `itemsets/Red` passes the prefix
    // test but neither of the exact ones.
    for (const TypeInfo& type : Types().All())
        if (type.kind == TypeInfo::Kind::Asset && path.starts_with(type.location))
            for (const auto& [name, definition] : IndexOf(type.location))
                if (path == type.location || path == fmt::format("{}/{}", type.location, name))
                    found.emplace_back(LoadAsset(type, *definition, name));
    // Templates are named by the whole path, without a location in front.
    if (const Ref<SceneObject> object = FindTemplate(path))
        found.emplace_back(object);
    return found;
}

std::vector<std::unique_ptr<SceneObject>> AssetLibrary::Build(const Node& list, bool seesScene)
{
    // Under one holder, the objects of the list can find one another by name.
    ObjectPlan plan{.name = ""};
    ObjectPlanner(*this).PlanList(list, plan.children);
    ObjectBuilder builder;
    const auto holder = builder.Make(plan);
    builder.ReadFields(seesScene);
    // The children are taken out before the holder goes out of scope.
    return ObjectBuilder::TakeChildren(*holder);
}

std::vector<std::unique_ptr<SceneObject>> AssetLibrary::BuildScene(int index)
{
    return SceneBuild(*this, index).Take();
}

void AssetLibrary::LoadAll()
{
    for (const TypeInfo& type : Types().All())
        if (type.kind == TypeInfo::Kind::Asset)
            for (const auto& [name, definition] : IndexOf(type.location))
                LoadAsset(type, *definition, name);
    // The objects of each scene are dropped as soon as they are built. What stays is what the
    // library keeps: parsed files, assets and templates.
    for (int i = 0; i < std::ssize(ProjectInfo().scenes); ++i)
        BuildScene(i);
}

void AssetLibrary::LoadEvery(const std::type_info& id)
{
    const TypeInfo& type = Types().Get(id);
    for (const auto& [name, definition] : IndexOf(type.location))
        LoadAsset(type, *definition, name);
}

void AssetLibrary::ReadAhead(const std::string& location)
{
    std::vector<std::string> paths;
    // Leaves out files that are parsed or on their way, so that no file is read twice.
    for (const std::string& folder : folders)
        for (std::string& path : FilesOf(fmt::format("{}/{}", folder, location)))
            if (!files.contains(path) && BatchWith(path) == parsing.end())
                paths.push_back(std::move(path));
    // No path could ever match an empty batch, so it would stay in the list for good.
    if (paths.empty())
        return;
    // Each folder's paths come sorted, but several folders in a row need not be.
    std::ranges::sort(paths);
    // The thread gets its own copy of the paths, so they can be moved into the batch afterwards;
    // nodes and paths match by index. Destroying the future of such a task waits for it to end.
    auto nodes = std::async(std::launch::async, ParsedSideBySide, paths);
    parsing.push_back({std::move(paths), std::move(nodes)});
}

// Remembered before its fields are read, so that things which refer to each other find each other.
void AssetLibrary::Remember(const Node& definition, std::unique_ptr<Entity> entity)
{
    loaded.emplace(&definition, std::move(entity));
    // `Atomically` undoes a failed load from this list, so an entity missing from it would remain
    // half read.
    loadOrder.push_back(&definition);
}

void AssetLibrary::Atomically(const std::function<void()>& load)
{
    // Loads can nest. With 5 entities before, an asset that adds itself and one it refers to makes
    // 7; if it fails, both go, the newest first, even though the inner one had succeeded. Neither
    // can be left pointing to the other.
    const std::size_t before = loadOrder.size();
    try {
        load();
    } catch (...) {
        for (; loadOrder.size() > before; loadOrder.pop_back())
            loaded.erase(loadOrder.back());
        throw;
    }
}

SceneBuild::SceneBuild(AssetLibrary& library, int index) : library(library), index(index) {}

// Does one step a call, so that a caller can spread the work out. The step changes after its work
// is done, so an exception leaves it where it was.
void SceneBuild::Advance()
{
    switch (step) {
    case Step::Plan:
        // Under one holder, the objects of the list can find one another by name.
        ObjectPlanner(library).PlanList(
            library.File(fmt::format("scenes/{}.yaml", library.ProjectInfo().scenes.at(index))),
            plan.children);
        step = Step::Make;
        break;
    case Step::Make:
        holder = builder.Make(plan);
        step = Step::ReadFields;
        break;
    case Step::ReadFields:
        // Reads a limited number of fields and tells whether that was the last of them; until
        // then, the next call carries on here.
        if (builder.ReadFields(false, kFieldsAPiece)) {
            plan = {}; // Large, and no longer needed.
            step = Step::Done;
        }
        break;
    case Step::Done: break;
    }
}

std::vector<std::unique_ptr<SceneObject>> SceneBuild::Take()
{
    // Finishes whatever is left in one go, so the build may be taken at any stage, even before the
    // first step.
    while (!IsDone())
        Advance();
    return ObjectBuilder::TakeChildren(*holder);
}

AssetLibrary& Assets()
{
    return The<AssetLibrary>();
}

} // namespace engine
