#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Tells whether something is still alive, without keeping it so.
class Lifetime {
public:
    constexpr Lifetime() = default;

    bool IsAlive() const { return cell && *cell == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Entity;

    std::uint32_t* cell = nullptr;
    std::uint32_t generation = 0;
};

/// Anything that a `Ref` can point to, or that can own a callback, a tween or a routine.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Grows in order of creation and never changes.
    int Id() const { return id; }
    Lifetime Life() const { return life; }

protected:
    /// Makes every `Ref` to this read as none, ahead of the destructor.
    void Retire();

private:
    Lifetime life;
    int id;
};

class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::type_info& pointerType);
};

/// A checked handle that reads as none once its target is destroyed. Using an empty one throws.
/// `T` is an `Entity`, or an interface that one implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* pointer) : target(pointer)
    {
        if (!pointer)
            return;
        if constexpr (std::is_base_of_v<Entity, U>)
            life = pointer->Life();
        else
            life = dynamic_cast<const Entity&>(*pointer).Life();
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), life(other.Life())
    {
    }

    explicit operator bool() const { return life.IsAlive(); }

    /// The target, or null. Never keep the pointer across frames.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!life.IsAlive())
            throw EmptyRefError(typeid(T*));
        return *target;
    }

    Lifetime Life() const { return life; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Lifetime life;
};

} // namespace engine
