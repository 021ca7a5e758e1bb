#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The running components of one class, in no order. Joining and leaving take constant time, because
/// each member keeps its own place in a field `rosterPlace`.
template <class T>
class Roster {
public:
    void Add(T& member)
    {
        member.rosterPlace = members.size();
        members.push_back(&member);
    }

    void Remove(T& member)
    {
        members.back()->rosterPlace = member.rosterPlace;
        members[member.rosterPlace] = members.back();
        members.pop_back();
    }

    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }
    std::size_t size() const { return members.size(); }
    T& operator[](std::size_t place) const { return *members[place]; }

private:
    std::vector<T*> members;
};

} // namespace engine
