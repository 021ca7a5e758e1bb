#pragma once

#include "engine/data/Fields.h"

// Described records as JSON. Values are spelt as in level data, and bad text throws `DataError`.

namespace engine {

Node ParseJson(std::string_view text);

template <Described T>
T FromJson(std::string_view text)
{
    return ReadValue<T>(ParseJson(text));
}

/// Only plain data can be written: a reference to an object or an asset throws.
template <Described T>
std::string ToJson(const T& record, bool isIndented = false)
{
    JsonWriter json;
    WriteValue(record, json);
    return json.Finish(isIndented);
}

} // namespace engine
