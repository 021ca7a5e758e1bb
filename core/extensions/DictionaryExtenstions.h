#pragma once

#include <utility>

/// Operations on maps, ordered or not.
namespace Zorvik::Core::Runtime::Extensions::DictionaryExtenstions {

/// Says whether the entry was added.
template <class Map>
bool TryAddKey(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value)
{
    return dict.try_emplace(key, std::move(value)).second;
}

template <class Map>
bool AddIfKeyNotPresent(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value)
{
    return TryAddKey(dict, key, std::move(value));
}

template <class Map>
void AddOrUpdate(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value)
{
    dict.insert_or_assign(key, std::move(value));
}

} // namespace Zorvik::Core::Runtime::Extensions::DictionaryExtenstions
