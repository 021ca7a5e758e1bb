/*
 * Turns a C++ value into JSON through one chain of compile-time branches on its static type.
 * Lists, maps, optionals and colours call back into the chain for their parts, and a class with
 * its own `Describe` goes through its `Description`. A type that fits no branch still compiles and
 * throws only when a value of it is written.
 */
#pragma once

#include "engine/data/Codec.h"
#include "engine/data/JsonWriter.h"

namespace engine {

template <class T>
class Fields;

/// True for a class with a `static void Describe(Fields<T>&)` of its own.
template <class T>
concept Described = requires(Fields<T>& fields)
{
    T::Describe(fields);
};

template <class T>
const Description& DescriptionOf();

// True only for an instance of the template itself: `kIsA<std::vector<int>, std::vector>` holds,
// but a class derived from a vector does not match.
template <class V, template <class...> class Template>
inline constexpr bool kIsA = false;

template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

[[noreturn]] void RefuseToWrite(const std::type_info& type);

// JSON keys are text, so the integer 7 becomes "7" and an enum its name. The last branch needs no
// return because `RefuseToWrite` never comes back.
template <class K>
std::string KeyText(const K& key)
{
    if constexpr (std::is_enum_v<K>)
        return std::string(NameOf(key));
    else if constexpr (std::is_integral_v<K>)
        return std::to_string(key);
    else if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        RefuseToWrite(typeid(K));
}

/// Writes plain data in the form in which its `Codec` reads it. Anything else throws `DataError`.
template <class V>
void WriteValue(const V& value, JsonWriter& json)
{
    // Must come before the integral branch, since `bool` counts as integral too and would be
    // written as a number.
    if constexpr (std::is_same_v<V, bool>) {
        json.Flag(value);
    } else if constexpr (std::is_integral_v<V>) {
        json.Whole(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        json.Number(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        json.Text(value);
    } else if constexpr (requires { NamesOf(value); }) {
        json.Text(NameOf(value));
    } else if constexpr (std::is_same_v<V, Color>) {
        WriteValue(value.ToVector(), json);
    } else if constexpr (std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4>) {
        json.BeginList();
        for (int i = 0; i < V::length(); ++i)
            json.Number(value[i]);
        json.End();
    } else if constexpr (kIsA<V, std::optional>) {
        value ? WriteValue(*value, json) : json.Nothing();
    } else if constexpr (kIsA<V, std::vector>) {
        json.BeginList();
        // Naming the element type gives plain `bool` items even where a `std::vector<bool>`
        // iterates over proxies, which would match no branch.
        for (const typename V::value_type& item : value)
            WriteValue(item, json);
        json.End();
    } else if constexpr (kIsA<V, std::map>) {
        json.BeginRecord();
        for (const auto& [key, item] : value) {
            json.Key(KeyText(key));
            WriteValue(item, json);
        }
        json.End();
    } else if constexpr (Described<V>) {
        DescriptionOf<V>().Write(&value, json);
    } else {
        RefuseToWrite(typeid(V));
    }
}

} // namespace engine
