/*
 * Sorts a caught exception: the first data error is kept for the engine, and other errors are
 * logged with whatever the source's type reveals about where they arose.
 */
#include "engine/scene/Callback.h"

#include "engine/Engine.h"
#include "engine/data/TypeInfo.h"
#include "engine/device/Log.h"
#include "engine/scene/BadData.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ReportFailure(const Entity* source, const std::exception& error)
{
    if (const auto* badData = dynamic_cast<const DataError*>(&error)) {
        if (auto& first = The<BadData>().error; !first)
            first = *badData;
        // Later data errors end here too, neither stored nor logged.
        return;
    }
    // A null `source` fails both casts, which leaves the message alone.
    if (const auto* component = dynamic_cast<const Component*>(source))
        LogError("{} ({}): {}", component->Object().Path(), TypeName(typeid(*component)), error.what());
    else if (const auto* object = dynamic_cast<const SceneObject*>(source))
        LogError("{}: {}", object->Path(), error.what());
    else
        LogError("{}", error.what());
}

} // namespace engine
