#pragma once

#include "engine/data/WriteValue.h"

namespace engine {

template <class V>
inline constexpr ValueType kValueType{
    typeid(V),
    [](const Node& node, void* value, const ReadContext& context) {
        Codec<V>::Read(node, *static_cast<V*>(value), context);
    },
    [](const void* from, void* to, const CloneMap& clones) {
        Codec<V>::Copy(*static_cast<const V*>(from), *static_cast<V*>(to), clones);
    },
    [](const void* value, JsonWriter& json) { WriteValue(*static_cast<const V*>(value), json); },
    [](const void* value) { return std::any(*static_cast<const V*>(value)); },
    [](void* value, const std::any& from) { *static_cast<V*>(value) = std::any_cast<const V&>(from); },
};

/// What a class fills in, once, in its `Describe`. That one list serves loading, cloning, checking and
/// run-time type information. State that is not listed starts afresh in a clone.
template <class T>
class Fields {
public:
    explicit Fields(Description& description) : description(description) {}

    /// Takes over all that the base class describes. A class that adds nothing still has to say this.
    template <class B>
    void Base()
    {
        description.Inherit(DescriptionOf<B>(), typeid(B),
                            [](void* owner) -> void* { return static_cast<B*>(static_cast<T*>(owner)); });
    }

    /// Data must give it: a reference may not be empty, nor may a list.
    template <class V, class Owner>
    void Required(std::string_view name, V Owner::*member)
    {
        Add(name, true, member);
    }

    /// Left out, it keeps the value that the class gave it.
    template <class V, class Owner>
    void Optional(std::string_view name, V Owner::*member)
    {
        Add(name, false, member);
    }

    /// Refuses the data with `problem` unless `holds`. It runs once all fields are read.
    void Check(std::string_view problem, bool (*holds)(const T&))
    {
        description.checks.push_back(
            {std::string(problem), [holds](void* owner) { return holds(*static_cast<T*>(owner)); }});
    }

    /// Offers a member function to controls in data and to named messages.
    template <class Result, class Owner>
    void Operation(std::string_view name, Result (Owner::*member)())
    {
        description.operations.push_back({std::string(name), false, [member](const Node*) {
                                              return [member](void* owner) {
                                                  (static_cast<T*>(owner)->*member)();
                                              };
                                          }});
    }

    template <class Result, class Owner, class Argument>
    void Operation(std::string_view name, Result (Owner::*member)(Argument))
    {
        description.operations.push_back(
            {std::string(name), true, [member](const Node* argument) {
                 return [member, value = ReadValue<std::remove_cvref_t<Argument>>(*argument)](void* owner) {
                     (static_cast<T*>(owner)->*member)(value);
                 };
             }});
    }

    /// Lets a member be read and written by name, though data and clones do not see it.
    template <class V, class Owner>
    void Property(std::string_view name, V Owner::*member)
    {
        description.members.push_back(
            {.name = std::string(name),
             .kind = MemberKind::Property,
             .get = [member](void* owner) { return std::any(static_cast<T*>(owner)->*member); },
             .set =
                 [member](void* owner, const std::any& value) {
                     static_cast<T*>(owner)->*member = std::any_cast<const V&>(value);
                 }});
    }

    // Static members through which an object of the class is reached. A base class that gives each of its
    // subclasses one lists it in a `static void DescribeStatics(Fields<T>&)`.
    using Reach = Ref<T> (*)();
    void StaticProperty(std::string_view name, Reach get)
    {
        AddStatic(name, MemberKind::Property, Access::Public, get);
    }
    void StaticField(std::string_view name, Reach get)
    {
        AddStatic(name, MemberKind::Field, Access::Public, get);
    }
    void PrivateStaticField(std::string_view name, Reach get)
    {
        AddStatic(name, MemberKind::Field, Access::NonPublic, get);
    }

private:
    void AddStatic(std::string_view name, MemberKind kind, Access access, Reach get)
    {
        description.members.push_back({std::string(name), kind, access, true,
                                       [get](void*) { return get() ? std::any(get()) : std::any(); }});
        description.locate = [](const std::any& ref) -> void* { return &*std::any_cast<const Ref<T>&>(ref); };
    }

    template <class V, class Owner>
    void Add(std::string_view name, bool isRequired, V Owner::*member)
    {
        description.fields.push_back(
            {std::string(name), isRequired, &kValueType<V>,
             [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); }});
    }

    Description& description;
};

/// Empty for a class without a `Describe`.
template <class T>
const Description& DescriptionOf()
{
    static const Description description = [] {
        Description made;
        [[maybe_unused]] Fields<T> fields(made);
        if constexpr (Described<T>)
            T::Describe(fields);
        if constexpr (requires { T::DescribeStatics(fields); })
            T::DescribeStatics(fields);
        return made;
    }();
    return description;
}

/// A plain record with a `Describe` is written as a map of its fields.
template <Described T>
struct Codec<T> {
    static void Read(const Node& node, T& record, const ReadContext& context)
    {
        const Node* const layers[] = {&node};
        DescriptionOf<T>().Read(layers, &record, context);
        DescriptionOf<T>().Check(node, &record);
    }

    static void Copy(const T& from, T& to, const CloneMap& clones)
    {
        DescriptionOf<T>().Copy(&from, &to, clones);
    }
};

} // namespace engine
