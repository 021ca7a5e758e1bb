#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/EnumNames.h"
#include "engine/data/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/scene/LayerMask.h"

#include <map>
#include <optional>

namespace engine {

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int& value);
void ReadPlain(const Node& node, std::int64_t& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, double& value);
void ReadPlain(const Node& node, std::string& value);
void ReadPlain(const Node& node, Vec2& value); ///< A list, or one number for every axis.
void ReadPlain(const Node& node, Vec3& value);
void ReadPlain(const Node& node, Vec4& value);
void ReadPlain(const Node& node, Color& value); ///< "#rrggbb", "#rrggbbaa" or three or four numbers.
void ReadPlain(const Node& node, LayerMask& value);

/// How a value is read from data and copied into a clone. A simple type of your own needs only a
/// `ReadPlain` beside it; one that holds references specialises this.
template <class V>
struct Codec {
    static void Read(const Node& node, V& value, const ReadContext&) { ReadPlain(node, value); }
    static void Copy(const V& from, V& to, const CloneMap&) { to = from; }
};

template <class V>
V ReadValue(const Node& node, const ReadContext& context = {})
{
    V value{};
    Codec<V>::Read(node, value, context);
    return value;
}

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Node& node, E& value, const ReadContext&)
    {
        std::string known;
        for (const auto& entry : NamesOf(E{})) {
            if (entry.name == node.AsText()) {
                value = entry.value;
                return;
            }
            known.append(" ").append(entry.name);
        }
        node.Refuse("'" + node.text + "' is not one of:" + known);
    }

    static void Copy(E from, E& to, const CloneMap&) { to = from; }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(const Node& node, std::optional<V>& value, const ReadContext& context)
    {
        value = node.IsEmpty() ? std::nullopt : std::optional(ReadValue<V>(node, context));
    }

    static void Copy(const std::optional<V>& from, std::optional<V>& to, const CloneMap& clones)
    {
        to.reset();
        if (from)
            Codec<V>::Copy(*from, to.emplace(), clones);
    }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(const Node& node, std::vector<V>& list, const ReadContext& context)
    {
        list.clear();
        for (const Node& item : node.AsList())
            list.push_back(ReadValue<V>(item, context));
    }

    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& clones)
    {
        to.clear();
        for (const V& item : from) {
            V copy{};
            Codec<V>::Copy(item, copy, clones);
            to.push_back(std::move(copy));
        }
    }
};

template <class K, class V, class Less>
struct Codec<std::map<K, V, Less>> {
    static void Read(const Node& node, std::map<K, V, Less>& map, const ReadContext& context)
    {
        map.clear();
        for (const Node& entry : node.AsMap()) {
            const Node key{
                .kind = Node::Kind::Text, .line = entry.line, .file = entry.file, .text = entry.key};
            map.insert_or_assign(ReadValue<K>(key), ReadValue<V>(entry, context));
        }
    }

    static void Copy(const std::map<K, V, Less>& from, std::map<K, V, Less>& to, const CloneMap& clones)
    {
        to.clear();
        for (const auto& [key, value] : from)
            Codec<V>::Copy(value, to[key], clones);
    }
};

/// The object that `node` refers to: a name or path near the owner, or `{template: Name}`.
SceneObject& ResolveObject(const Node& node, const ReadContext& context);

/// The object that `node` refers to or its first component, whichever `fits`.
Entity& ResolveEntity(const Node& node, const ReadContext& context, const std::type_info& type,
                      bool (*fits)(Entity&));

/// The asset that `node` names, or the one that it writes out in place.
DataAsset& ResolveAsset(const Node& node, const std::type_info& type);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& ref, const ReadContext& context)
    {
        if (node.IsEmpty())
            ref = {};
        else if constexpr (std::is_base_of_v<DataAsset, T>)
            ref = static_cast<T&>(ResolveAsset(node, typeid(T)));
        else
            ref = dynamic_cast<T&>(ResolveEntity(node, context, typeid(T), [](Entity& entity) {
                return dynamic_cast<T*>(&entity) != nullptr;
            }));
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones)
    {
        const auto clone = clones.find(dynamic_cast<const Entity*>(from.Get()));
        to = clone == clones.end() ? from : Ref<T>(dynamic_cast<T*>(clone->second));
    }
};

} // namespace engine
